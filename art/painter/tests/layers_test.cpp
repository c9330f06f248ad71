/*
 * Checks that the proofs report faults in a layered picture, and stay silent where there are none.
 * A test sets up a stage with one red ball or none, surveys it, and hands the survey to the prove
 * functions, whose findings are matched as text. Several tests first prove a sound arrangement and
 * then spoil a single thing, so that the finding can have no other cause.
 */
#include "layers/proofs.h"

#include <gmock/gmock.h>

namespace painter {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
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
            // The ball is there only in states that show overlay 8303, and with no ground or
            // backdrop it is all that can differ between them. With no place given, nothing
            // changes from state to state.
            if (place && stage.shows(wrenchOverlay)) {
                stage.fit(sphere(1, material::matte(palette::red)), *place, on::depth(3)).subject(wrenchLink);
            }
        };
        return {studio, view, set, Survey::Extent::Whole};
    }

    // Must stay above view, which is looked up in it: members are initialised in the order of
    // their declaration.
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
    // The first check says that the boxes hold the whole ball, the second that they reach no more
    // than 24 beyond it, so not outside 476 to 664 across.
    EXPECT_EQ(covered & ball, ball);
    EXPECT_EQ(covered & ball.grown(24), covered);
    EXPECT_THAT(proveStacking(survey, layout), IsEmpty());
    EXPECT_THAT(proveLinks(survey, layout, studio.history.deeds(view)), IsEmpty());

    // These boxes stop at 600 across while the ball goes on to 640, so they miss its right side.
    std::ranges::fill(layout.boxes, Region{490, 600, 290, 450});
    EXPECT_THAT(proveStacking(survey, layout), Contains(HasSubstr("wrong things")));
}

TEST_F(Layers, AnItemOutsideItsLinkIsCaught) {
    // The boxes are fitted to the ball wherever it is, so what is left to find is that the ball is
    // away from its link.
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

// The ladder's link to the cab (4952) lies under the wrench's (4950) and over the back arrow.
TEST_F(Layers, ASubjectMustTakeAFingersTapWhereItIsSeen) {
    // A null fault means that nothing may be found. The second and third balls differ mainly in
    // their lower edge, 460 against 510, which lets the third show below link 4950.
    const struct {
        Region ball;
        const char* fault;
    } cases[]{
        {{560, 760, 510, 620}, nullptr},
        {{480, 660, 280, 460}, "under link 4950, which comes first"},
        {{480, 660, 320, 510}, "under link 4950"}, // A sliver below it is too thin for a finger.
        {{876, 946, 630, 700}, "under the arrows"},
    };
    for (const auto& [ball, fault] : cases) {
        const Survey survey(
            studio, view,
            [&](Stage& stage) {
                stage.ground(std::nullopt);
                stage.light().backdrop = Backdrop::Nothing;
                stage.fit(sphere(1, material::matte(palette::red)), ball, on::depth(3)).subject(4952);
            },
            Survey::Extent::Whole);
        const Findings findings = proveSubjects(survey, ViewLayout(studio.layout, view), studio.history);
        // HasSubstr makes a string of its argument, so a null fault must not reach it.
        if (fault) {
            EXPECT_THAT(findings, Contains(AllOf(HasSubstr("link 4952"), HasSubstr(fault))));
        } else {
            EXPECT_THAT(findings, IsEmpty());
        }
    }
}

TEST_F(Layers, AHintsRingMustHoldWhatAnswers) {
    const Survey survey = surveyWithBall(std::nullopt);
    ViewLayout layout(studio.layout, view);
    EXPECT_THAT(proveSubjects(survey, layout, studio.history), IsEmpty());

    // Rectangles go by the same index as the view's links, so the link's position in one list
    // finds its rectangle in the other.
    const auto wrench = std::ranges::find(view.links, wrenchLink, &story::Link::id) - view.links.begin();
    layout.rectangles[wrench] = {860, 970, 600, 720};
    EXPECT_THAT(proveSubjects(survey, layout, studio.history), Contains(HasSubstr("hint 488 rings link 4950")));
}

// The clearing's wide view has an overlay for the standing tower.
TEST_F(Layers, AStoryThingMustLookAsTheStoryHasIt) {
    const story::View& clearing = *studio.yard.find(1561);
    const auto survey = [&](bool followsTheStory) {
        return Survey(
            studio, clearing,
            [=](Stage& stage) {
                stage.ground(std::nullopt);
                stage.light().backdrop = Backdrop::Nothing;
                // The second choice draws the tower as at the start in every state, so it still
                // stands after the story has felled it.
                const GameState drawn = followsTheStory ? stage.state() : stage.stateAt(Flag::phaseStart);
                stage.fit(depicting(things::tower, drawn, sphere(1, material::matte(palette::red))),
                          {500, 700, 200, 400}, on::depth(3));
            },
            Survey::Extent::Whole);
    };
    EXPECT_THAT(proveStoryThings(survey(true), studio.history), IsEmpty());
    EXPECT_THAT(proveStoryThings(survey(false), studio.history),
                ElementsAre(AllOf(HasSubstr("the parts tower as standing"), HasSubstr("as fallen"),
                                  HasSubstr("from knockedDownTower"))));
}

} // namespace
} // namespace painter
