/*
 * Turns one element of the news package into a NewsEntry, dropping the parts that cannot be used
 * rather than refusing the entry. Style reads the numbers for styledText(), which gives a text
 * only when its words and all the numbers it needs are there. What is left out stays empty, and
 * the popup code chooses its behaviour by that.
 */
#include "quarnel/news/news_entry.h"

#include "quarnel/backbone/package_index.h"
#include "quarnel/game_identity.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace quarnel {

using platform::XmlNode;

namespace {

/// Reads the numbers of a style element, and remembers whether any was missing.
class Style {
public:
    explicit Style(const XmlNode* element) : element_(element) {}

    float number(std::string_view attribute) {
        const std::string text = element_ ? element_->property(attribute) : "";
        float value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole value must be one finite number: "12.5" passes, while "12px", "nan" and an
        // empty value mark the style incomplete. The mark is not lifted by later good numbers.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            isComplete_ = false;
        return value;
    }

    // Maps 0 to 255 onto 0 to 1, so 51 becomes 0.2. A value of 300 is cut to 1 and does not make
    // the style incomplete.
    float colorPart(std::string_view attribute) { return std::clamp(number(attribute) / 255, 0.F, 1.F); }
    [[nodiscard]] bool isComplete() const { return isComplete_; }

private:
    const XmlNode* element_;
    bool isComplete_ = true;
};

enum class Box { none, given };

std::optional<NewsText> styledText(std::string words, const XmlNode* styleElement, Box box) {
    Style style(styleElement);
    NewsText text{.text = std::move(words),
                  .offset = {style.number("x"), style.number("y")},
                  .fontSize = style.number("fontsize"),
                  .color = {style.colorPart("red"), style.colorPart("green"), style.colorPart("blue")}};
    // Read only on request, so that a title without width and height still counts as complete.
    if (box == Box::given)
        text.box = {style.number("width"), style.number("height")};
    return !text.text.empty() && style.isComplete() ? std::optional(text) : std::nullopt;
}

/// Any other kind of address could start a program of the server's choosing.
bool isWebAddress(std::string link) {
    std::ranges::transform(link, link.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return (link.starts_with("http://") || link.starts_with("https://")) &&
           std::ranges::none_of(link, [](unsigned char letter) { return std::iscntrl(letter) != 0; });
}

} // namespace

NewsEntry readNewsEntry(const XmlNode& element, const std::filesystem::path& packageFolder, std::string_view language) {
    using namespace package_index;

    // Without a usable picture the path is empty, and renderNews() then shows no popup.
    NewsEntry entry{.picture = pictureFile(packageFolder, text(element, "img")).value_or(""),
                    .storeIds = storeIds(element),
                    .shortcode = text(element, "shortcode")};
    // The title goes in before the description, and either may be missing.
    for (auto& words :
         {styledText(localText(element, "title", language), field(element, "titlestyle"), Box::none),
          styledText(localText(element, "description", language), field(element, "descripstyle"), Box::given)}) {
        if (words)
            entry.texts.push_back(*words);
    }
    if (const std::string link = text(element, "webLink"); isWebAddress(link))
        entry.webLink = link;
    if (entry.shortcode.empty())
        entry.shortcode = entry.storeIds.androidAppPackageName;
    // Looks at the shortcode elements themselves, so the package name filled in above plays no
    // part in the comparison.
    entry.isAboutThisGame = std::ranges::any_of(element.child, [](const XmlNode& child) {
        return child.name == "shortcode" && child.value == gameGetShortcode();
    });
    return entry;
}

} // namespace quarnel
