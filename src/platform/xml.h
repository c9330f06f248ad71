#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// An element of an XML document.
struct XmlNode {
    std::string name;
    /// The element's own text, without the white space around it.
    std::string value;
    std::map<std::string, std::string, std::less<>> properties;
    std::vector<XmlNode> child;

    /// Empty when there is no such attribute.
    [[nodiscard]] std::string property(std::string_view attribute) const;
};

/// The root element, or nothing for a file that cannot be read or parsed, or that is absurdly large or deep.
/// External entities are never followed.
[[nodiscard]] std::optional<XmlNode> loadXmlFile(const std::filesystem::path& file);

} // namespace platform
