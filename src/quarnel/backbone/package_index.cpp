/*
 * Loads a package's index into a tree and looks up repeated fields, translated texts, store ids
 * and pictures in it. What field returns points into the entry it was given, so the tree must stay
 * alive and unchanged while that is in use.
 */
#include "quarnel/backbone/package_index.h"

#include "platform/encoding.h"
#include "platform/files.h"

#include <algorithm>

namespace quarnel::package_index {

namespace fs = std::filesystem;
using platform::XmlNode;

namespace {

std::string storeId(const XmlNode& element, std::string_view name) {
    const std::string id = text(element, name);
    const bool isPlain = std::ranges::all_of(id, [](char letter) {
        return platform::isAsciiLetterOrDigit(letter) || letter == '.' || letter == '_' || letter == '-';
    });
    // One unsuitable character discards the whole id: "com.game-1" stays, "a/b" becomes empty.
    return isPlain ? id : "";
}

} // namespace

std::optional<XmlNode> load(const fs::path& packageFolder) {
    return platform::loadXmlFile(packageFolder / "index.xml");
}

const XmlNode* field(const XmlNode& entry, std::string_view name) {
    const auto last = std::ranges::find(entry.child.rbegin(), entry.child.rend(), name, &XmlNode::name);
    return last == entry.child.rend() ? nullptr : &*last;
}

std::string text(const XmlNode& entry, std::string_view name) {
    const XmlNode* element = field(entry, name);
    return element ? element->value : "";
}

std::string localText(const XmlNode& entry, std::string_view name, std::string_view language) {
    std::string taken;
    for (const XmlNode& element : entry.child) {
        const std::string itsLanguage = element.property("lang");
        // A match in the wanted language replaces whatever was taken before, while English only
        // fills a gap. Asked for "fr", an English "Hi" and a French "Salut" give "Salut" in either
        // order.
        if (element.name == name && (itsLanguage == language || (itsLanguage == "en" && taken.empty())))
            taken = element.value;
    }
    return taken;
}

StoreIds storeIds(const XmlNode& element) {
    return {.androidAppPackageName = storeId(element, "androidAppPackageName"),
            .iOSAppId = storeId(element, "iOSAppId"),
            .nookAppEAN = storeId(element, "nookAppEAN"),
            .windowsAppId = storeId(element, "windowsAppId")};
}

std::optional<fs::path> pictureFile(const fs::path& packageFolder, std::string_view img) {
    if (!platform::staysInsideFolder(img))
        return std::nullopt;

    std::error_code ignored;
    fs::path path = fs::absolute(packageFolder, ignored);
    // Each step below the package's folder is tested, not just the last, because a linked folder
    // halfway could lead elsewhere.
    for (const fs::path& step : fs::path(img)) {
        path /= step;
        if (fs::is_symlink(path, ignored))
            return std::nullopt;
    }
    // A missing file, a folder or an error from the file system all give nothing.
    return fs::is_regular_file(path, ignored) ? std::optional(path) : std::nullopt;
}

} // namespace quarnel::package_index
