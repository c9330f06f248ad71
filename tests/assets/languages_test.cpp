#include "platform/desktop/typesetter.h"
#include "quarnel/backbone/package_index.h"
#include "quarnel/carousel/carousel_game.h"
#include "quarnel/game_identity.h"
#include "story/hint_table.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace core {

void PrintTo(const Language& language, std::ostream* stream) {
    *stream << language.name;
}

} // namespace core

namespace {

using namespace story;
using Ids = std::vector<MessageId>;

/// Where a text is set, and how much room it has there.
struct TextBox {
    const char* name;
    float fontSize;
    float width;
    /// Nought for one line that is not wrapped.
    float height = 0;
    bool isScaledForLanguage = true;
    /// Where the box is drawn for a number of lines rather than a height; nought for no such limit.
    int maxLines = 0;
};

// clang-format off
constexpr TextBox bubble         {"bubble", 28, 1083, 104};
constexpr TextBox noteCard       {"note", 26, 324, 130};
constexpr TextBox checklistRow   {"checklist row", 26, 860};
constexpr TextBox popupLine      {"popup", 26, 490, 95};
constexpr TextBox popupTitle     {"popup title", 34, 430};
constexpr TextBox hintHeading    {"hint heading", 26, 640};
constexpr TextBox hintTitle      {"hint page title", 40, 640};
constexpr TextBox hintColumn     {"hint page", 36, 512, 288};
constexpr TextBox cutSceneBand   {"cut-scene band", 28, 1216, 90, true, 2};
constexpr TextBox cutSceneLine   {"one-line cut-scene band", 28, 1216};
constexpr TextBox inventoryLabel {"inventory label", 22, 265};
constexpr TextBox closeUpCaption {"close-up caption", 36, 1280, 115};
constexpr TextBox landingText    {"landing page", 32, 816, 235};
constexpr TextBox bannerCaption  {"banner", 32, 350, 96};
constexpr TextBox titleLine      {"title", 36, 1000};
constexpr TextBox photoCaption   {"photo frame", 40, 900};
constexpr TextBox carouselTitle  {"carousel title", 40, 900, 0, false};
constexpr TextBox carouselLabel  {"carousel button", 26, 290, 0, false};
constexpr TextBox showcaseTurn   {"showcase arrow", 22, 150, 0, false};
constexpr TextBox showcaseText   {"showcase", 20, 310, 230, false};
constexpr TextBox endTitle       {"end popup title", 30, 870, 0, false};
constexpr TextBox endMessage     {"end popup", 20, 515, 215, false};
// clang-format on

constexpr TextBox button(float width, float fontSize) {
    return {"button", fontSize, width - 24};
}

template <typename Kind>
Ids idsInRules(MessageId Kind::*field) {
    Ids ids;
    for (const auto& [id, view] : support::yard().views()) {
        Actions all = view.hook;
        for (const Link& link : view.links)
            all = {all, link.actions};
        for (const Kind& action : allOf<Kind>(all))
            ids.push_back(action.*field);
    }
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

class EachLanguage : public testing::TestWithParam<core::Language> {
protected:
    EachLanguage() : texts_(core::Catalogue::load(TORQUEMOOR_ASSETS, GetParam().code).texts) {}

    void expectFit(const TextBox& box, const std::string& text, MessageId id = 0) {
        const platform::TextOptions options{.text = text,
                                            .font = std::string(platform::gameFontName),
                                            .size = box.fontSize * (box.isScaledForLanguage ? GetParam().fontscale : 1),
                                            .width = box.height > 0 ? box.width : 0};
        const platform::Size size = typesetter_.measure(options, GetParam().code);
        const int lines = typesetter_.countLines(options, GetParam().code);
        EXPECT_TRUE(size.width <= box.width && (box.height == 0 || size.height <= box.height) &&
                    (box.maxLines == 0 || lines <= box.maxLines))
            << id << " takes " << size.width << " by " << size.height << " in " << lines << " lines in the " << box.name
            << ": " << text;
    }

    void expectFit(const TextBox& box, const Ids& ids) {
        for (const MessageId id : ids)
            expectFit(box, texts_.at(id), id);
    }

    platform::Typesetter typesetter_;
    std::unordered_map<MessageId, std::string> texts_;
};

TEST_P(EachLanguage, HasEveryTextWithItsPlaceholdersInGlyphsThatTheFontsHave) {
    const auto english = core::Catalogue::load(TORQUEMOOR_ASSETS, "en").texts;
    // Chinese characters are drawn in the Korean forms for Korean and in the Japanese ones for everybody else.
    const std::vector<std::string> gameFamilies{"Play",
                                                GetParam().code == "ko" ? "Noto Sans CJK KR" : "Noto Sans CJK JP"};
    EXPECT_EQ(texts_.size(), english.size());
    for (const auto& [id, original] : english) {
        const std::string& text = texts_[id];
        EXPECT_FALSE(text.empty()) << id;
        for (const char* placeholder : {"XXXX", "YYYY"})
            EXPECT_EQ(text.find(placeholder) == std::string::npos, original.find(placeholder) == std::string::npos)
                << id;
        const platform::TextOptions options{.text = text, .font = std::string(platform::gameFontName)};
        EXPECT_EQ(typesetter_.countMissingGlyphs(options, GetParam().code), 0) << id;
        for (const std::string& family : typesetter_.familiesUsed(options, GetParam().code))
            EXPECT_TRUE(std::ranges::find(gameFamilies, family) != gameFamilies.end())
                << id << " falls back on " << family << ": " << text;
        EXPECT_TRUE(GetParam().code == "en" || original.size() < 30 || text != original) << id << " is still English";
    }
}

TEST_P(EachLanguage, TheStoryFitsItsBoxes) {
    expectFit(bubble, idsInRules(&effect::Message::id));
    expectFit(bubble, Ids{1396, 1598, 4159});
    expectFit(noteCard, idsInRules(&effect::Note::message));
    for (const Objective& objective : objectives()) {
        const MessageId id = objective.descriptionLanguageID;
        expectFit(checklistRow, texts_.at(9) + ' ' + texts_.at(id), id);
        expectFit(hintHeading, texts_.at(id), id);
        std::string popup = texts_.at(37);
        expectFit(popupLine, popup.replace(popup.find("YYYY"), 4, texts_.at(id)), id);
    }
    for (const Hint& hint : hints())
        expectFit(hintColumn, Ids{hint.hintDescriptionLanguageID});
    expectFit(hintTitle, texts_.at(557) + " - 8 / 8", 557);
    for (const CutScene& scene : cutScenes())
        for (const CutSceneFrame& frame : scene.frames)
            expectFit(frame.twoLinesNeeded ? cutSceneBand : cutSceneLine, Ids{frame.message});
    for (const Item item : allItems) {
        expectFit(inventoryLabel, Ids{info(item).shortNameLanguageID});
        expectFit(closeUpCaption, Ids{info(item).longNameLanguageID});
    }
}

TEST_P(EachLanguage, TheInterfaceFitsItsBoxes) {
    expectFit(titleLine, quarnel::gameGetName(GetParam().code));
    expectFit(titleLine, Ids{2});
    expectFit(popupTitle, Ids{36});
    expectFit(landingText, Ids{2369});
    expectFit(bannerCaption, Ids{6794});
    expectFit(photoCaption, Ids{4093, 7205});
    expectFit(button(400, 40), Ids{57});
    expectFit(button(200, 20), Ids{9083});
    expectFit(button(180, 26), Ids{527});
    expectFit(button(180, 22), texts_.at(9240) + " 3", 9240);
    expectFit(button(300, 30), Ids{29, 38, 58, 4083});
    expectFit(button(220, 24), Ids{25});
    expectFit(button(340, 32), Ids{18, 19});
    expectFit(carouselTitle, Ids{109});
    expectFit(carouselLabel, Ids{38, 106, 110, 111, 112, 113, 114, 115, 14, 25, 32});
    expectFit(showcaseTurn, Ids{116, 117});
    expectFit(endTitle, Ids{107, 108});
    expectFit(endMessage, Ids{1631, 2370});
}

TEST_P(EachLanguage, TheGameStartsInItAndUnpacksACarouselThatFits) {
    support::TestGame game({.platform = {.device = {.localeLanguage = std::string(GetParam().code)}}});
    game.advance(4100);
    EXPECT_TRUE(game.showsText(texts_.at(57)));
    EXPECT_THAT(game.reportedErrors(), testing::IsEmpty());

    const std::filesystem::path folder = game.device.documentsFolder() / "defaultcarousel";
    const auto index = quarnel::package_index::load(folder).value();
    for (const platform::XmlNode& entry : index.child) {
        const std::string description = quarnel::readCarouselGame(entry, folder, GetParam().code).description;
        expectFit(showcaseText, description);
        EXPECT_EQ(description == quarnel::readCarouselGame(entry, folder, "en").description, GetParam().code == "en");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EachLanguage, testing::ValuesIn(core::supportedLanguagues),
                         [](const auto& test) { return std::string(test.param.code); });

} // namespace
