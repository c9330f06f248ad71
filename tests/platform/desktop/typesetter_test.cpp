/*
 * Sets real text in several languages and checks line counts, sizes, missing glyphs and the font
 * families chosen. The language passed beside the text matters as much as the text: it picks the
 * national form of shared characters and decides where lines may break.
 */
#include "platform/desktop/typesetter.h"

#include <gtest/gtest.h>

// Fontconfig keeps some of its pointers as offsets, which LeakSanitizer cannot follow.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    // LeakSanitizer looks this hook up by its fixed name, hence the C linkage and the reserved
    // identifier.
    return "leak:libfontconfig";
}

namespace platform {
namespace {

TEST(Typesetter, WrapsEveryScriptWithinTheWidthAndNoticesMissingGlyphs) {
    Typesetter typesetter;
    for (const auto& [language, words] : {std::pair{"de", "Die Schrottplatzverwaltung grüßt."},
                                          {"ru", "На свалке можно найти всё, что нужно."},
                                          {"ja", "廃車置き場には、必要なものが何でもあります。"},
                                          {"ko", "폐차장에는 필요한 것이 무엇이든 있습니다."}}) {
        const TextOptions text{.text = words, .font = "Prime", .size = 30, .width = 250};
        const int lines = typesetter.countLines(text, language);
        EXPECT_GT(lines, 1) << language;
        EXPECT_LE(typesetter.measure(text, language).width, 250) << language;
        // A line of size 30 should be about 36 high, so two lines may measure 72, give or take 10.
        EXPECT_NEAR(typesetter.measure(text, language).height, 36 * lines, 5 * lines) << language;
        EXPECT_EQ(typesetter.countMissingGlyphs(text, language), 0) << language;
    }
    EXPECT_EQ(typesetter.countMissingGlyphs({.text = "a\U0010FFFD"}, "en"), 1);
}

// The same character is drawn differently in Japan and in Korea, and Korean lines break between words.
TEST(Typesetter, SetsJapaneseAndKoreanInTheirOwnFormsAndBreaksKoreanAtItsSpaces) {
    Typesetter typesetter;
    const TextOptions shared{.text = "骨 Wren", .size = 30};
    EXPECT_EQ(typesetter.familiesUsed(shared, "ja"), (std::set<std::string>{"Play", "Noto Sans CJK JP"}));
    EXPECT_EQ(typesetter.familiesUsed(shared, "ko"), (std::set<std::string>{"Play", "Noto Sans CJK KR"}));
    EXPECT_EQ(typesetter.familiesUsed({.text = "Свалка", .size = 30}, "ru"), std::set<std::string>{"Play"});

    const float word = typesetter.measure({.text = "자동차는", .size = 30}, "ko").width;
    // Four syllables fill one word width, so 1.6 widths hold about six, too few for seven and a
    // space. A break inside the second word would leave a first line wider than `word`, which the
    // last check rules out.
    const TextOptions sentence{.text = "자동차는 빠르다", .size = 30, .width = word * 1.6F};
    EXPECT_EQ(typesetter.countLines(sentence, "ko"), 2);
    EXPECT_NEAR(typesetter.measure(sentence, "ko").width, word, 1);
}

} // namespace
} // namespace platform
