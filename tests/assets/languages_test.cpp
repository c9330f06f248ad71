/*
 * Measures the texts of each supported language against the room that the game gives them. The
 * boxes are read from three games played in that language: the start, a view with its pages, and
 * the ending. boxesIn() plays them once for a language and keeps the result, and the tests then
 * hold the catalogue's texts against it with expectFit(). Within a game the order of the readings
 * is fixed, since each tap leads to the screen that is read next. Placeholders, glyphs and the
 * unpacked carousel are checked as well.
 */
#include "platform/button.h"
#include "platform/desktop/typesetter.h"
#include "quarnel/backbone/package_index.h"
#include "quarnel/carousel/carousel_assets.h"
#include "quarnel/carousel/carousel_game.h"
#include "quarnel/game_identity.h"
#include "story/common_messages.h"
#include "story/cut_scene_table.h"
#include "story/hint_table.h"
#include "support/test_game.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

namespace core {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Language. Failures then show the language's name.
void PrintTo(const Language& language, std::ostream* stream) {
    *stream << language.name;
}

} // namespace core

namespace {

using namespace story;
using Ids = std::vector<MessageId>;

/// Where a text is set, and how much room it has there.
struct TextBox {
    // Only tells in a failure which box was too small.
    std::string name;
    /// As the game sets it in the language, which may scale it.
    float fontSize = 0;
    // The limit for the measured width, and for a box with a height also where the text is
    // wrapped.
    float width = 0;
    /// Nought for one line that is not wrapped.
    float height = 0;
    /// Where the box is drawn for a number of lines rather than a height; nought for no such limit.
    int maxLines = 0;
};

// The boxes are read from games that show them. A text's box is the one that the game sets it in where there is one,
// and else the room that it has in the group that holds it (which the game makes as large as the part of a picture
// that it may fill), or on what it is drawn on (a band, a touch area), from where it is anchored: from an anchored
// edge to the far side, and from an anchored middle to the nearer side, both ways.

/// How far a text may reach from `at` and stay between `from` and `to`. The anchor's share says where `at` lies.
float reach(float share, float at, float from, float to) {
    // With room from 0 to 960 and `at` 100, a left anchor (share 0) leaves 860 and a right one
    // (share 1) leaves 100. A middle anchor leaves 200, as the text grows both ways and meets the
    // nearer side first.
    if (share <= 0)
        return to - at;
    if (share >= 1)
        return at - from;
    return 2 * std::min(at - from, to - at);
}

// The point that stays put when the text grows: bounds from 100 with a width of 50 and an anchor
// of 0.5 give 125.
float anchorX(const support::SetText& text) {
    return text.seen.bounds.x + text.anchor.x * text.seen.bounds.width;
}

float anchorY(const support::SetText& text) {
    return text.seen.bounds.y + text.anchor.y * text.seen.bounds.height;
}

/// A line that is not wrapped, as long as it may grow inside `room`.
TextBox lineIn(std::string name, const support::SetText& text, const platform::Rect& room) {
    // The height stays nought, which makes expectFit() measure the text without wrapping.
    return {std::move(name), text.options.size, reach(text.anchor.x, anchorX(text), room.x, room.right())};
}

/// A line that is not wrapped, as long as it may grow inside the group that holds it.
TextBox lineInItsRoom(std::string name, const support::SetText& text) {
    return lineIn(std::move(name), text, text.group);
}

/// A line as long as the game wraps it at.
TextBox lineOfItsWidth(std::string name, const support::SetText& text) {
    // The height is left out on purpose: the game would wrap a longer text here, and the test is
    // to fail instead.
    return {std::move(name), text.options.size, text.options.width};
}

/// A wrapped text, as high as it may grow inside `room`.
TextBox wrappedIn(std::string name, const support::SetText& text, const platform::Rect& room, int maxLines = 0) {
    // The game sets the width, but the height comes from the room, measured from the anchor that
    // the text grows from.
    return {std::move(name), text.options.size, text.options.width,
            reach(text.anchor.y, anchorY(text), room.y, room.bottom()), maxLines};
}

/// A text that the game gives a box of its own.
TextBox itsOwnBox(std::string name, const support::SetText& text) {
    return {std::move(name), text.options.size, text.options.width, text.options.height};
}

TextBox buttonLabel(std::string name, const support::SetText& label) {
    // The label's group is as wide as the button, and the margin is kept free on both sides.
    return {std::move(name), label.options.size, label.group.width - 2 * platform::Button::labelMargin};
}

TextBox tighter(const TextBox& one, const TextBox& other) {
    // Where several places share their texts, a text that fits the narrower one fits them all. The
    // font size comes along with the chosen box.
    return one.width <= other.width ? one : other;
}

/// The topmost text on the stage that reads `words`, seen or not.
support::SetText textReading(const support::TestGame& game, std::string_view words) {
    const std::vector<support::SetText> texts = game.textsOnStage();
    // Searched from the back, since what is drawn last lies on top. The whole text has to match,
    // not a part of it.
    const auto found =
        std::ranges::find(texts.rbegin(), texts.rend(), words, [](const auto& text) { return text.seen.name; });
    // Throwing ends the test at once. Going on would measure against a box that was never read.
    if (found == texts.rend())
        throw std::runtime_error("the game has not set " + std::string(words));
    return *found;
}

platform::Rect pictureBox(const support::TestGame& game, std::string_view path) {
    const auto found = game.findPicture(path);
    if (!found)
        throw std::runtime_error("not in sight: " + std::string(path));
    return found->bounds;
}

/// The topmost plain shape at the text's middle that does not cover the whole screen: its band, panel or touch area.
platform::Rect shapeUnder(const support::TestGame& game, const support::SetText& text) {
    const platform::Point middle = text.seen.bounds.center();
    const std::vector<support::Seen> shapes = game.shapesOnStage();
    // Goes from the topmost shape down. One that contains the whole content area is passed over,
    // as its edges say nothing about the room for this text.
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape)
        if (shape->bounds.contains(middle) && !shape->bounds.contains(platform::contentArea))
            return shape->bounds;
    throw std::runtime_error("nothing lies under " + text.seen.name);
}

/// Every box, as games in one language show them.
struct Boxes {
    // Filled by readStart(), readView() and readEnding() together. A box that none of them read
    // would keep a width of nought, and every text with any width would fail in it.
    TextBox bubble, noteCard, checklistRow, checklistTitle, popupLine, popupTitle, hintHeading, hintTitle, hintColumn,
        hintButton, cutSceneBand, cutSceneLine, inventoryLabel, inventoryButton, rateButton, closeUpCaption,
        landingText, landingTitle, playButton, privacyButton, bannerCaption, policyClose, policyPage, photoCaption,
        photoSignature, carouselTitle, carouselButton, moreLabel, showcaseButton, showcaseTurn, showcaseText, endTitle,
        endMessage, endButton;
};

using Texts = std::unordered_map<MessageId, std::string>;

// Goes from the landing page to the privacy policy and back, and on into the first cut scene.
void readStart(Boxes& boxes, const Texts& texts, const support::GameOptions& options, std::string_view name) {
    support::TestGame game(options);
    game.advance(4100);
    const auto title = textReading(game, name);
    // It is placed by its right end, whatever its length.
    boxes.landingTitle = {"title", title.options.size, reach(1, title.seen.bounds.right(), 0, core::width)};
    boxes.landingText = itsOwnBox("landing page", textReading(game, texts.at(2369)));
    boxes.playButton = buttonLabel("play button", textReading(game, texts.at(57)));
    boxes.privacyButton = buttonLabel("privacy button", textReading(game, texts.at(9083)));
    boxes.bannerCaption = itsOwnBox("banner", textReading(game, texts.at(6794)));

    game.tapText(texts.at(9083));
    game.advance(100);
    boxes.policyClose = buttonLabel("policy's close button", textReading(game, texts.at(527)));
    // The button's text is the word and its page number, so it has to be looked up with the
    // number.
    boxes.policyPage = buttonLabel("policy's page button", textReading(game, texts.at(9240) + " 3"));
    game.tapText(texts.at(527));
    game.advance(300);

    game.tap(640, 100);
    game.advance(2500);
    const auto band = textReading(game, texts.at(cutScenes().front().frames.front().message));
    // The room under the text may be high enough for more, so the limit of two lines is given
    // separately. The box after it comes from the same band but allows one line.
    boxes.cutSceneBand = wrappedIn("cut-scene band", band, shapeUnder(game, band), 2);
    boxes.cutSceneLine = lineOfItsWidth("one-line cut-scene band", band);
}

// Stays in view 1544 and opens one thing after another over it: bubble, checklist, hint page,
// inventory, close-up and popup.
void readView(Boxes& boxes, const Texts& texts, const support::GameOptions& options) {
    constexpr ObjectiveId firstJob = 333;
    const std::string& job = texts.at(objectiveWithId(firstJob).descriptionLanguageID);
    // The wrench has to be in the player's hands from the start: its label and close-up are read
    // below, and the last tap uses it.
    support::TestGame game(support::stateAt(1544, {}, {Item::wrench}), options);
    game.advance(300);
    boxes.noteCard = itsOwnBox("note", textReading(game, texts.at(4149)));
    boxes.photoCaption = lineOfItsWidth("photo frame", textReading(game, texts.at(4093)));
    boxes.photoSignature = lineOfItsWidth("photo frame's signature", textReading(game, texts.at(7205)));

    constexpr LinkId fence = 4959;
    const auto& links = support::yard().views().at(1544).links;
    game.tapLink(fence);
    // The words are taken from the rules of the link, so the test follows when another message is
    // put there. The link has to be in this view and have at least one message.
    const MessageId said = allOf<effect::Message>(std::ranges::find(links, fence, &Link::id)->actions).front().id;
    boxes.bubble = itsOwnBox("bubble", textReading(game, texts.at(said)));

    game.tap(support::spot::checklistTab);
    game.advance(320);
    boxes.checklistTitle = lineOfItsWidth("checklist title", textReading(game, texts.at(2)));
    const auto row = textReading(game, job);
    // Read from the bare job. TheStoryFitsItsBoxes measures the row with text 9 in front, which
    // needs more of the same room.
    boxes.checklistRow = lineIn("checklist row", row, row.group);
    game.tapText(job);
    game.advance(100);
    const Objective& objective = objectiveWithId(firstJob);
    // The title counts the pages: for an objective with 3 hints it ends in "- 1 / 3".
    boxes.hintTitle = lineOfItsWidth(
        "hint page title", textReading(game, fmt::format("{} - 1 / {}", texts.at(557), objective.hints.size())));
    boxes.hintHeading = lineOfItsWidth("hint heading", textReading(game, job));
    const Hint& hint = *findHint(objective.hints.front());
    // The text keeps the width that the game wraps it at, but may grow no higher than the hint's
    // picture allows.
    boxes.hintColumn = wrappedIn("hint page", textReading(game, texts.at(hint.hintDescriptionLanguageID)),
                                 pictureBox(game, hint.picturePath()));
    boxes.hintButton = buttonLabel("hint page's button", textReading(game, texts.at(18)));
    // The hint page has to be left before the inventory can be opened and read.
    game.tapText(texts.at(story::word::exit));
    game.advance(300);

    game.openInventory();
    boxes.inventoryLabel =
        lineOfItsWidth("inventory label", textReading(game, texts.at(info(Item::wrench).shortNameLanguageID)));
    boxes.inventoryButton = buttonLabel("inventory button", textReading(game, texts.at(story::word::exit)));
    boxes.rateButton = buttonLabel("rate button", textReading(game, texts.at(story::word::rate)));
    game.tap(game.findPicture(picturePath(Item::wrench)).value().bounds.center());
    game.advance(400);
    boxes.closeUpCaption =
        itsOwnBox("close-up caption", textReading(game, texts.at(info(Item::wrench).longNameLanguageID)));
    game.settle();

    game.tapLink(4957);
    game.advance(1200);
    boxes.popupTitle = lineOfItsWidth("popup title", textReading(game, texts.at(36)));
    std::string line = texts.at(37);
    // The game puts the job in place of the four letters, so the line is only found with the same
    // done here. replace() would throw if the placeholder were missing from the translation.
    line.replace(line.find("YYYY"), 4, job);
    boxes.popupLine = itsOwnBox("popup", textReading(game, line));
}

// Has to run before the tap in readEnding() that leads on to the carousel.
void readEndPopup(Boxes& boxes, const Texts& texts, const support::TestGame& game) {
    boxes.endTitle = lineOfItsWidth("end popup title", textReading(game, texts.at(107)));
    boxes.endMessage = itsOwnBox("end popup", textReading(game, texts.at(1631)));
    // Read from the rating button, but it also serves for the other labels that the popup's button
    // can have.
    boxes.endButton = lineInItsRoom("end popup button", textReading(game, texts.at(story::word::rate)));
    boxes.moreLabel = lineInItsRoom("more games", textReading(game, texts.at(106)));
}

void readCarousel(Boxes& boxes, const Texts& texts, const support::TestGame& game) {
    boxes.carouselTitle = lineInItsRoom("carousel title", textReading(game, texts.at(109)));
    // Both buttons are read, as their labels are checked against one box.
    boxes.carouselButton = tighter(lineInItsRoom("carousel button", textReading(game, texts.at(110))),
                                   lineInItsRoom("carousel button", textReading(game, texts.at(story::word::restart))));
}

void readShowcase(Boxes& boxes, const Texts& texts, const support::TestGame& game, std::string_view code) {
    const auto previous = textReading(game, texts.at(116));
    const auto next = textReading(game, texts.at(117));
    // Each label lies on a touch area of its own, and the narrower one counts for both.
    boxes.showcaseTurn = tighter(lineIn("showcase arrow", previous, shapeUnder(game, previous)),
                                 lineIn("showcase arrow", next, shapeUnder(game, next)));

    // Which of the four labels is up depends on the game shown, so the first one found stands for
    // the button.
    const auto label = [&] {
        for (const MessageId id : {112, 113, 114, 115})
            if (game.showsText(texts.at(id)))
                return textReading(game, texts.at(id));
        throw std::runtime_error("the showcase shows no button");
    }();
    boxes.showcaseButton = lineInItsRoom("showcase button", label);

    // The description is not in the catalogue but in the carousel that the game has unpacked into
    // the device's documents. The showcase opened here shows the first entry.
    const std::filesystem::path folder = game.device.documentsFolder() / "defaultcarousel";
    const auto index = quarnel::package_index::load(folder).value();
    boxes.showcaseText = itsOwnBox(
        "showcase", textReading(game, quarnel::readCarouselGame(index.child.front(), folder, code).description));
}

// One game passes through three screens: the end popup, the carousel after the first tap, and the
// showcase after the second.
void readEnding(Boxes& boxes, const Texts& texts, const support::GameOptions& options, std::string_view code) {
    support::TestGame game(support::stateAt(endView), options);
    game.advance(1500);
    readEndPopup(boxes, texts, game);
    game.tap(30, 30);
    game.advance(500);
    readCarousel(boxes, texts, game);
    game.tap(640, 345);
    game.advance(1000);
    readShowcase(boxes, texts, game, code);
}

/// The boxes of one language, read once.
const Boxes& boxesIn(const core::Language& language, const Texts& texts) {
    // Kept across tests, as GoogleTest makes a new fixture for each of them and playing three
    // games every time would be slow. The keys are views, so the codes have to outlive the map.
    static std::map<std::string_view, Boxes> read;
    if (const auto known = read.find(language.code); known != read.end())
        return known->second;
    // The games measure with the same kind of typesetter as expectFit(), so the font sizes that
    // they choose to make a text fit are the ones tested.
    platform::Typesetter typesetter;
    const support::GameOptions options{
        .platform = {.device = {.localeLanguage = std::string(language.code)}, .measurer = &typesetter}};
    Boxes boxes;
    readStart(boxes, texts, options, quarnel::gameGetName(language.code));
    readView(boxes, texts, options);
    readEnding(boxes, texts, options, language.code);
    return read.emplace(language.code, std::move(boxes)).first->second;
}

// Gathers the numbers of all texts that actions of one kind show in any view. The field is passed
// in because it has another name in each kind, such as Message::id and Note::message.
template <typename Kind>
Ids idsInRules(MessageId Kind::*field) {
    Ids ids;
    for (const auto& [id, view] : support::yard().views()) {
        // The view's own actions and those of its links are joined into one nest, which allOf()
        // then searches in one go.
        Actions all = view.hook;
        for (const Link& link : view.links)
            all = {all, link.actions};
        for (const Kind& action : allOf<Kind>(all))
            ids.push_back(action.*field);
    }
    // Sorting comes first because std::unique drops only equal neighbours. A message used in
    // several places is then measured once.
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

class EachLanguage : public testing::TestWithParam<core::Language> {
protected:
    // Loads the catalogue anew for each test, so a test may change its copy.
    EachLanguage() : texts_(core::Catalogue::load(TORQUEMOOR_ASSETS, GetParam().code).texts) {}

    void expectFit(const TextBox& box, const std::string& text, MessageId id = 0) {
        // A width of nought turns wrapping off. A box 300 wide without a height thus fails a text
        // of 310, while one with a height lets it wrap and then checks how high it gets. The width
        // is compared either way, since a single long word could still stick out.
        const platform::TextOptions options{.text = text,
                                            .font = std::string(platform::gameFontName),
                                            .size = box.fontSize,
                                            .width = box.height > 0 ? box.width : 0};
        const platform::Size size = typesetter_.measure(options, GetParam().code);
        const int lines = typesetter_.countLines(options, GetParam().code);
        EXPECT_TRUE(size.width <= box.width && (box.height == 0 || size.height <= box.height) &&
                    (box.maxLines == 0 || lines <= box.maxLines))
            << id << " takes " << size.width << " by " << size.height << " in " << lines << " lines in the " << box.name
            << ": " << text;
    }

    void expectFit(const TextBox& box, const Ids& ids) {
        // A number that the language lacks makes at() throw, which fails the test.
        for (const MessageId id : ids)
            expectFit(box, texts_.at(id), id);
    }

    // Read on the first call, so a test that needs no boxes plays no games for them.
    const Boxes& boxes() { return boxesIn(GetParam(), texts_); }

    platform::Typesetter typesetter_;
    std::unordered_map<MessageId, std::string> texts_;
};

TEST_P(EachLanguage, HasEveryTextWithItsPlaceholdersInGlyphsThatTheFontsHave) {
    const auto english = core::Catalogue::load(TORQUEMOOR_ASSETS, "en").texts;
    // Chinese characters are drawn in the Korean forms for Korean and in the Japanese ones for everybody else.
    const std::vector<std::string> gameFamilies{"Play",
                                                GetParam().code == "ko" ? "Noto Sans CJK KR" : "Noto Sans CJK JP"};
    // Has to come before the loop, in which texts_[id] adds an empty entry for a missing number.
    // Equal sizes and no empty text for any English number together mean that both catalogues hold
    // the same numbers.
    EXPECT_EQ(texts_.size(), english.size());
    for (const auto& [id, original] : english) {
        const std::string& text = texts_[id];
        EXPECT_FALSE(text.empty()) << id;
        // Both must have the placeholder or both must lack it: a lost one would drop a name from
        // the sentence, and a stray one would show as letters.
        for (const char* placeholder : {"XXXX", "YYYY"})
            EXPECT_EQ(text.find(placeholder) == std::string::npos, original.find(placeholder) == std::string::npos)
                << id;
        const platform::TextOptions options{.text = text, .font = std::string(platform::gameFontName)};
        EXPECT_EQ(typesetter_.countMissingGlyphs(options, GetParam().code), 0) << id;
        for (const std::string& family : typesetter_.familiesUsed(options, GetParam().code))
            EXPECT_TRUE(std::ranges::find(gameFamilies, family) != gameFamilies.end())
                << id << " falls back on " << family << ": " << text;
        // Short texts, such as names, may rightly be the same in both languages. From 30 bytes on
        // an equal text counts as not translated.
        EXPECT_TRUE(GetParam().code == "en" || original.size() < 30 || text != original) << id << " is still English";
    }
}

// Takes the texts from the rules and tables where it can, so a new message, objective, hint or
// item is measured without a change here.
TEST_P(EachLanguage, TheStoryFitsItsBoxes) {
    const Boxes& box = boxes();
    expectFit(box.bubble, idsInRules(&effect::Message::id));
    expectFit(box.bubble, Ids{1396, 1598, 4159});
    expectFit(box.noteCard, idsInRules(&effect::Note::message));
    for (const Objective& objective : objectives()) {
        const MessageId id = objective.descriptionLanguageID;
        expectFit(box.checklistRow, texts_.at(9) + ' ' + texts_.at(id), id);
        expectFit(box.hintHeading, texts_.at(id), id);
        std::string popup = texts_.at(37);
        // replace() changes the copy and returns it, so what is measured is the whole line with
        // the job in it.
        expectFit(box.popupLine, popup.replace(popup.find("YYYY"), 4, texts_.at(id)), id);
    }
    for (const Hint& hint : hints())
        expectFit(box.hintColumn, Ids{hint.hintDescriptionLanguageID});
    expectFit(box.hintTitle, texts_.at(557) + " - 8 / 8", 557);
    for (const CutScene& scene : cutScenes())
        for (const CutSceneFrame& frame : scene.frames)
            expectFit(frame.twoLinesNeeded ? box.cutSceneBand : box.cutSceneLine, Ids{frame.message});
    for (const Item item : allItems) {
        expectFit(box.inventoryLabel, Ids{info(item).shortNameLanguageID});
        expectFit(box.closeUpCaption, Ids{info(item).longNameLanguageID});
    }
}

// Each list holds the texts that share a box, though the box was read with only one of them in it.
TEST_P(EachLanguage, TheInterfaceFitsItsBoxes) {
    const Boxes& box = boxes();
    expectFit(box.landingTitle, quarnel::gameGetName(GetParam().code));
    expectFit(box.checklistTitle, Ids{2});
    expectFit(box.popupTitle, Ids{36});
    expectFit(box.landingText, Ids{2369});
    expectFit(box.bannerCaption, Ids{6794});
    expectFit(box.photoCaption, Ids{4093});
    expectFit(box.photoSignature, Ids{7205});
    expectFit(box.playButton, Ids{57});
    expectFit(box.privacyButton, Ids{9083});
    expectFit(box.policyClose, Ids{527});
    expectFit(box.policyPage, texts_.at(9240) + " 3", 9240);
    // The inventory's combining mode has its two buttons where the exit and the restart are.
    expectFit(box.inventoryButton, Ids{29, 38, 58, 4083});
    expectFit(box.rateButton, Ids{25});
    expectFit(box.hintButton, Ids{18, 19});
    expectFit(box.carouselTitle, Ids{109});
    expectFit(box.carouselButton, Ids{38, 110, 111});
    expectFit(box.moreLabel, Ids{106});
    expectFit(box.showcaseButton, Ids{112, 113, 114, 115});
    expectFit(box.endButton, Ids{14, 25, 32});
    expectFit(box.showcaseTurn, Ids{116, 117});
    expectFit(box.endTitle, Ids{107, 108});
    expectFit(box.endMessage, Ids{1631, 2370});
}

// Covers every entry of the unpacked carousel, while the box itself was read with the first one
// showing.
TEST_P(EachLanguage, TheGameStartsInItAndUnpacksACarouselThatFits) {
    support::TestGame game({.platform = {.device = {.localeLanguage = std::string(GetParam().code)}}});
    game.advance(4100);
    EXPECT_TRUE(game.showsText(texts_.at(57)));
    EXPECT_THAT(game.reportedErrors(), testing::IsEmpty());

    const std::filesystem::path folder = game.device.documentsFolder() / "defaultcarousel";
    const auto index = quarnel::package_index::load(folder).value();
    for (const platform::XmlNode& entry : index.child) {
        const std::string description = quarnel::readCarouselGame(entry, folder, GetParam().code).description;
        expectFit(boxes().showcaseText, description);
        // Compares two truths: in English the descriptions must be the same, and in any other
        // language they must differ, or the entry was not translated.
        EXPECT_EQ(description == quarnel::readCarouselGame(entry, folder, "en").description, GetParam().code == "en");
    }
}

// The code becomes part of the test's name, where GoogleTest allows only letters, digits and
// underscores, and no name twice.
INSTANTIATE_TEST_SUITE_P(Languages, EachLanguage, testing::ValuesIn(core::supportedLanguagues),
                         [](const auto& test) { return std::string(test.param.code); });

} // namespace
