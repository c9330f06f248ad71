#include "layers/proofs.h"

#include <gmock/gmock.h>

namespace painter {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// The ladder, whose wrench (link 4950, overlays 8303 to 8306) the tests put in the right place and in wrong ones.
constexpr story::ViewId ladder = 1543;
constexpr story::LinkId wrenchLink = 4950;
constexpr story::PictureId wrenchOverlay = 8303;

class Layers : public testing::Test {
protected:
    /// Surveys a stage that has a ball in `place` while the wrench is there.
    Survey surveyWithBall(std::optional<Region> place) const {
        const auto set = [&](Stage& stage) {
            stage.ground(std::nullopt);
            stage.light().backdrop = Backdrop::Nothing;
            if (place && stage.shows(wrenchOverlay)) {
                stage.fit(sphere(1, material::matte(palette::red)), *place, on::depth(3)).subject(wrenchLink);
            }
        };
        return {studio, view, set, Survey::Extent::Whole};
    }

    const Studio studio{PAINTER_ASSETS};
    const story::View& view = *studio.yard.find(ladder);
};

TEST_F(Layers, OpenBoxesAreFittedAroundWhatChangesAndTooSmallOnesAreCaught) {
    constexpr Region ball{500, 640, 300, 440};
    const Survey survey = surveyWithBall(ball);
    ViewLayout layout = fittedLayout(studio.layout, survey);

    Region covered;
    for (const Region& box : layout.boxes) {
        covered = covered | box;
    }
    EXPECT_EQ(covered & ball, ball);
    EXPECT_EQ(covered & ball.grown(24), covered);
    EXPECT_THAT(proveStacking(survey, layout), IsEmpty());
    EXPECT_THAT(proveLinks(survey, layout, studio.history.deeds(view)), IsEmpty());

    std::ranges::fill(layout.boxes, Region{490, 600, 290, 450});
    EXPECT_THAT(proveStacking(survey, layout), Contains(HasSubstr("wrong things")));
}

TEST_F(Layers, AnItemOutsideItsLinkIsCaught) {
    const Survey survey = surveyWithBall(Region{100, 200, 100, 200});
    EXPECT_THAT(proveLinks(survey, fittedLayout(studio.layout, survey), studio.history.deeds(view)),
                Contains(HasSubstr("4950")));
}

TEST_F(Layers, AnOverlayThatChangesNothingIsCaught) {
    const Survey survey = surveyWithBall(std::nullopt);
    EXPECT_THAT(proveStacking(survey, fittedLayout(studio.layout, survey)),
                Contains(HasSubstr("8306 changes nothing")));
}

TEST_F(Layers, FilesFromAnotherStageAreCaught) {
    const Survey survey = surveyWithBall(Region{500, 640, 300, 440});
    EXPECT_THAT(proveFiles(survey, fittedLayout(studio.layout, survey), studio.assets),
                Contains(HasSubstr("1543.jpg")));
}

} // namespace
} // namespace painter
