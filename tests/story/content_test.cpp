/*
 * Checks the story's rules and its asset folder against each other. Helpers gather the links, or
 * the rules of one kind, out of `yard()`, and the tests then count them, follow the ids and paths
 * they name, and measure whether the links can be reached by touch. Most of these tests read the
 * shared `yard()` and `layout()` without changing them, so their order does not matter. The last
 * test differs: it starts games from damaged copies of the data folders and expects the start to
 * fail.
 */
#include "story/content_error.h"
#include "story/hint_table.h"
#include "story/milestones.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using namespace story;
using support::layout;
using support::yard;

const std::filesystem::path assets = TORQUEMOOR_ASSETS;

// The pointers reach into the object that `yard()` returns, so they are good only while it lives
// and its views stay unchanged. Links come view by view, and within a view in the order of its
// list.
std::vector<const Link*> allLinks() {
    std::vector<const Link*> links;
    for (const auto& [id, view] : yard().views())
        for (const Link& link : view.links)
            links.push_back(&link);
    return links;
}

// Looks through the actions of links alone, not through milestones or view hooks. Repeats are
// kept: a link with two sounds adds two entries, so the size counts uses rather than distinct
// values.
template <typename Kind>
std::vector<Kind> inLinks() {
    std::vector<Kind> all;
    for (const Link* link : allLinks())
        std::ranges::copy(allOf<Kind>(link->actions), std::back_inserter(all));
    return all;
}

// Adds the milestones and the view hooks to what the links do. The tests that look for dangling
// references need this wider net, since a wrong id in a hook would slip past `inLinks`.
template <typename Kind>
std::vector<Kind> inAllRules() {
    std::vector<Kind> all = inLinks<Kind>();
    std::ranges::copy(allOf<Kind>(storyMilestones()), std::back_inserter(all));
    for (const auto& [id, view] : yard().views())
        std::ranges::copy(allOf<Kind>(view.hook), std::back_inserter(all));
    return all;
}

// A rule that is dropped or doubled by a slip of the hand moves one of these figures.
TEST(Content, TheYardIsWhole) {
    // A set, so that a picture shared by several overlays counts once.
    std::set<PictureId> pictures;
    int viewsWithOverlays = 0;
    for (const auto& [id, view] : yard().views()) {
        // The bool adds 0 or 1, so a view with three overlays still counts as one view.
        viewsWithOverlays += !view.overlays.empty();
        for (const Overlay& overlay : view.overlays)
            pictures.insert(overlay.picture);
    }
    const auto links = allLinks();
    // A link that fills the whole picture but has a guard is not counted here; its guard puts it
    // among the 129 below.
    const auto isCatchAll = [](const Link* link) {
        return !link->guard && layout().rectangle(link->id) == wholePicture;
    };

    // The totals are exact, so a deliberate change to the story has to be made here as well. One
    // more unguarded link with a single `GoTo`, for instance, raises the links from 1525 to 1526
    // and the `GoTo` count from 439 to 440.
    EXPECT_EQ(yard().views().size(), 251U);
    EXPECT_EQ(pictures.size(), 927U);
    EXPECT_EQ(viewsWithOverlays, 191);
    EXPECT_EQ(links.size(), 1525U);
    EXPECT_EQ(std::ranges::count_if(links, [](const Link* link) { return link->guard.has_value(); }), 129);
    EXPECT_EQ(std::ranges::count_if(links, isCatchAll), 72);
    EXPECT_EQ(inLinks<change::GoTo>().size(), 439U);
    EXPECT_EQ(inLinks<effect::Sound>().size(), 313U);
    // Counts the actions that set a flag to true; those that clear one are left out of the 174.
    EXPECT_EQ(std::ranges::count(inLinks<change::Set>(), true, &change::Set::value), 174);
    EXPECT_EQ(inLinks<effect::Objective>().size(), 105U);
    EXPECT_EQ(inLinks<effect::PickUp>().size(), 100U);
    EXPECT_EQ(inLinks<change::UseUp>().size(), 82U);
    EXPECT_EQ(inLinks<effect::Collectible>().size(), 36U);
    EXPECT_EQ(inLinks<effect::ItemSound>().size(), 157U);
    EXPECT_EQ(inLinks<effect::Achievement>().size(), 11U);
    EXPECT_EQ(inLinks<effect::OtherGame>().size(), 9U);
    EXPECT_EQ(objectives().size(), 108U);
    EXPECT_EQ(hints().size(), 191U);
}

// Each exit needs an existing target, but only left and right are held to a way back. If view A
// has a left exit to B, then B needs a right exit to A; a left exit from B to A would not do.
TEST(Content, EveryWayLeadsToAViewAndEveryTurnCanBeTurnedBack) {
    for (const auto go : inAllRules<change::GoTo>())
        EXPECT_TRUE(yard().find(go.view)) << go.view;
    for (const auto& [id, view] : yard().views()) {
        for (const Exit& exit : view.exits) {
            // `ASSERT_TRUE` leaves the test at the first missing target, because `target->exits`
            // is read further down.
            const View* target = yard().find(exit.target);
            ASSERT_TRUE(target) << id;
            if (exit.arrow != Arrow::left && exit.arrow != Arrow::right)
                continue;
            const auto isWayBack = [&, from = id](const Exit& other) {
                return other.target == from && other.arrow == (exit.arrow == Arrow::left ? Arrow::right : Arrow::left);
            };
            EXPECT_TRUE(std::ranges::any_of(target->exits, isWayBack)) << id << " to " << exit.target;
        }
    }
}

// Gathers the message ids from each place that can name one, as a set, so that an id used many
// times is checked and reported once. The check runs against the English texts.
TEST(Content, EveryTextThatIsNamedExistsWithItsFace) {
    std::set<MessageId> named;
    for (const auto message : inAllRules<effect::Message>())
        named.insert(message.id);
    for (const auto note : inAllRules<effect::Note>())
        named.insert(note.message);
    for (const Item item : allItems)
        named.insert({info(item).shortNameLanguageID, info(item).longNameLanguageID});
    for (const Objective& objective : objectives())
        named.insert(objective.descriptionLanguageID);
    for (const Hint& hint : hints())
        named.insert(hint.hintDescriptionLanguageID);
    for (const CutScene& scene : cutScenes())
        for (const CutSceneFrame& frame : scene.frames)
            named.insert(frame.message);

    const auto catalogue = core::Catalogue::load(assets, "en");
    for (const MessageId id : named)
        EXPECT_TRUE(catalogue.texts.contains(id)) << id;
    // Goes the other way, from the catalogue's texts to their expressions, and so covers texts
    // that nothing names too. A text fails if it has no expression or one outside 1 to 5, such as
    // 0 or 6.
    for (const auto& [id, text] : catalogue.texts)
        EXPECT_THAT(catalogue.expressions,
                    testing::Contains(testing::Pair(id, testing::AllOf(testing::Ge(1), testing::Le(5)))));
}

/// The asset paths that the modules name in their sources, such as "quarnel/sound.click.mp3".
std::set<std::string> pathsInSources(std::initializer_list<std::string_view> endings) {
    std::set<std::string> named;
    // The sources are expected beside the asset folder. If they are not there the iterator throws,
    // so the calling test fails instead of passing with an empty set.
    for (const auto& source : std::filesystem::recursive_directory_iterator(assets / "../src")) {
        std::ifstream stream(source.path());
        // Cutting at each quote mark turns `play("quarnel/sound.click.mp3")` into `play(`, the
        // path and `)`. Code between the quotes comes through as pieces too, so a piece must have
        // a wanted ending and a slash, and no space. One with a brace is dropped as well, since a
        // pattern such as "a/{}.png" is no finished path. Directories yield nothing.
        for (std::string piece; source.is_regular_file() && std::getline(stream, piece, '"');)
            if (std::ranges::any_of(endings, [&](std::string_view ending) { return piece.ends_with(ending); }) &&
                piece.find('/') != std::string::npos && piece.find_first_of(" {") == std::string::npos)
                named.insert(piece);
    }
    return named;
}

// Joins the sounds that the rules, exits, items and cut scenes name with those written out in the
// sources. Exits and items may have no sound and are then passed over.
TEST(Content, EverySoundThatIsNamedExists) {
    std::set<std::string> named;
    for (const auto sound : inAllRules<effect::Sound>())
        named.insert(sound.path());
    for (const auto& [id, view] : yard().views())
        for (const Exit& exit : view.exits)
            if (exit.sound)
                named.insert(exit.sound->path());
    for (const Item item : allItems)
        if (const auto path = soundPath(item))
            named.insert(*path);
    for (const CutScene& scene : cutScenes())
        named.emplace(scene.musicToPlay);

    named.merge(pathsInSources({".mp3"}));
    // Those under carousel/ belong to the older asset set, which only the maker's older games ship.
    std::erase_if(named, [](const std::string& path) { return path.starts_with("carousel/"); });
    for (const std::string& path : named)
        EXPECT_TRUE(exists(assets / path)) << path;
}

// The game never meets a missing picture: a view, an overlay, a cut scene, a hint, an item or a piece of the interface.
TEST(Content, EveryPictureThatIsNamedExists) {
    // The literal paths from the sources come first; the loops below add those that are put
    // together from ids at run time, which a search of the sources cannot find.
    std::set<std::string> named = pathsInSources({".png", ".jpg"});
    for (const auto& [id, view] : yard().views()) {
        named.insert(viewPicturePath(id));
        for (const Overlay& overlay : view.overlays)
            named.insert(overlayPicturePath(overlay.picture));
    }
    for (const CutScene& scene : cutScenes())
        for (const CutSceneFrame& frame : scene.frames)
            named.insert(frame.picturePath());
    for (const Hint& hint : hints())
        named.insert(hint.picturePath());
    for (const Item item : allItems)
        named.insert(picturePath(item));
    // Those under carousel/ and news/ belong to the older asset set, which only the maker's older games ship, and the
    // mini-game is switched off and ships none of its own.
    std::erase_if(named, [](const std::string& path) {
        return path.starts_with("carousel/") || path.starts_with("news/") || path.find("fuelracer.") != path.npos;
    });
    // The folder is put in front of a path that begins with neither "quarnel" nor "game":
    // "smoke/puff.png" is looked for as "quarnel/gfx_particles/smoke/puff.png".
    for (const std::string& path : named) {
        // The particles name their pictures within their own folder.
        const bool isParticle = !path.starts_with("quarnel") && !path.starts_with("game");
        EXPECT_TRUE(exists(assets / (isParticle ? "quarnel/gfx_particles/" + path : path))) << path;
    }
}

TEST(Content, EveryOverlayHasItsPlace) {
    for (const auto& [id, view] : yard().views())
        for (const Overlay& overlay : view.overlays)
            EXPECT_TRUE(layout().overlayBox(overlay.picture)) << "overlay " << overlay.picture << " of view " << id;
}

TEST(Content, ObjectivesAndHintsAgreeWithTheRules) {
    for (const auto announced : inLinks<effect::Objective>())
        EXPECT_NO_THROW((void)objectiveWithId(announced.id));

    // The hint ids that the objectives use, each once. Being as many as the hints, and each being
    // found below, they leave no hint without an objective, provided that no two hints share an
    // id.
    std::set<HintId> used;
    for (const Objective& objective : objectives())
        used.insert(objective.hints.begin(), objective.hints.end());
    EXPECT_EQ(used.size(), hints().size());
    for (const HintId id : used) {
        const Hint* hint = findHint(id);
        // Both lookups must succeed before the next line, which reads through the two pointers. A
        // hint without a spot passes there; one with a spot must name a link of the hint's own
        // view.
        ASSERT_TRUE(hint && yard().find(hint->view)) << id;
        EXPECT_TRUE(!hint->spot || std::ranges::count(yard().find(hint->view)->links, hint->spot, &Link::id)) << id;
    }
}

/// Whether some square of that side lies in `link` and touches nothing of `above`.
bool keepsClear(const Box& link, const std::vector<Box>& above, int side) {
    // Trying these corners is enough. A square that fits anywhere can be slid left and up until it
    // rests against an edge of the link or the far edge of a box. Take a link from 0 to 100 across
    // and 0 to 50 down, with a box over its left 60: a square of side 40 fits at x = 60, while one
    // of 41 would end at 101 and fails.
    std::vector<int> lefts{link.x1};
    std::vector<int> tops{link.y1};
    for (const Box& box : above) {
        // A box may end to the left of the link or above it; `max` keeps the corner inside.
        lefts.push_back(std::max(box.x2, link.x1));
        tops.push_back(std::max(box.y2, link.y1));
    }
    for (const int x : lefts) {
        for (const int y : tops) {
            // The comparisons are strict, so a square may share an edge with a box without
            // touching it.
            const auto touches = [&](const Box& box) {
                return box.x1 < x + side && x < box.x2 && box.y1 < y + side && y < box.y2;
            };
            if (x + side <= link.x2 && y + side <= link.y2 && std::ranges::none_of(above, touches))
                return true;
        }
    }
    return false;
}

// A link is needed when it moves the player, sets or clears a flag, or yields an item or
// collectible. One that merely speaks or makes a sound may be smaller than a finger.
bool isNeeded(const Link& link) {
    return !allOf<change::GoTo>(link.actions).empty() || !allOf<change::Set>(link.actions).empty() ||
           !allOf<effect::PickUp>(link.actions).empty() || !allOf<effect::Collectible>(link.actions).empty();
}

TEST(Content, EveryLinkCanBeHitAndThoseThatAreNeededByAFinger) {
    for (const auto& [id, view] : yard().views()) {
        // The order of `view.links` matters: a link is tested against the ones before it, which
        // count as lying above. The second list starts with the boxes of the interface and
        // otherwise grows in step with the first.
        std::vector<Box> earlier;
        std::vector<Box> earlierAndInterface = support::interfaceOver(view);
        for (const Link& link : view.links) {
            const Box& box = layout().rectangle(link.id);
            // A given rectangle stays as it is, even where the interface covers it.
            const bool isGiven = layout().isFixedLink(link.id);
            EXPECT_TRUE(keepsClear(box, isGiven ? earlier : earlierAndInterface, 1))
                << "link " << link.id << " of view " << id;
            // Reads as "if it wants room, it must have it": a link that is not needed, or whose
            // rectangle is given, passes whatever its size.
            const bool wantsRoom = isNeeded(link) && !isGiven;
            EXPECT_TRUE(!wantsRoom || keepsClear(box, earlierAndInterface, fingerSide))
                << "link " << link.id << " of view " << id;
            // Added after its own test, or the link would cover itself. A guarded link is left
            // out, as it does not cover the ones below it when its guard fails.
            if (!link.guard) {
                earlier.push_back(box);
                earlierAndInterface.push_back(box);
            }
        }
    }
}

// Each case gets fresh copies of both folders with one file replaced, so no damage carries over to
// the next. The error must name the file as well as the complaint. In the case of entry 4950 the
// new file lays it out once, so the clash is with a rectangle from elsewhere.
TEST(Content, ABrokenDataFileStopsTheStartAndIsNamed) {
    const struct {
        const char* file;
        const char* content;
        const char* complaint;
    } cases[]{
        {"layout/bus.json", R"({"links": {)", "parse error"},
        {"layout/bus.json", "{}", "has no rectangle"},
        {"layout/bus.json", R"({"links": {"7": [0, 1281, 0, 720]}})", "entry 7: is empty or reaches outside"},
        {"layout/bus.json", R"({"overlays": {"7": [11, 10, 50, 50]}})",
         "entry 7: has an edge that is not a whole number"},
        {"layout/bus.json", R"({"links": {"4950": [0, 9, 0, 9]}})", "entry 4950: is laid out twice"},
        {"messages/en.json", R"({"ten": "OK"})", "\"ten\" is not an id"},
        {"messages/en.json", R"({"10": 5})", "entry 10"},
        {"messages/expression.json", "[]", "is not a JSON object"},
    };
    for (const auto& [file, content, complaint] : cases) {
        const support::TempFolder resources;
        for (const char* folder : {"layout", "messages"})
            std::filesystem::copy(assets / folder, resources.path() / folder);
        // Replaces the whole file. The stream is a temporary that closes at the end of this
        // statement, so the content is on disk before the game reads it.
        std::ofstream(resources.path() / file) << content;
        EXPECT_THAT([&] { support::TestGame({.platform = {.device = {.resourceFolder = resources.path()}}}); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(complaint))));
    }
}

} // namespace
