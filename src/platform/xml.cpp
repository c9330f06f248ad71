/*
 * Loads a small XML file into a tree of XmlNode values that no longer depends on the parser's
 * document. loadXmlFile checks the size and parses, then convert copies the root and its
 * descendants. One element nested too deep voids the whole load.
 */
#include "platform/xml.h"

#include <pugixml.hpp>

namespace platform {
namespace {

constexpr std::uintmax_t largestFile = 1 << 20;
constexpr int deepestElement = 32;

std::string trimmed(const std::string& text) {
    constexpr auto whiteSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    // For "  ab " the first is 2 and the last 3, which leaves two characters.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(whiteSpace) + 1 - first);
}

std::optional<XmlNode> convert(const pugi::xml_node& element, int depth) {
    if (depth > deepestElement)
        return std::nullopt;

    XmlNode node{.name = element.name()};
    for (const pugi::xml_attribute& attribute : element.attributes())
        node.properties[attribute.name()] = attribute.value();
    for (const pugi::xml_node& part : element.children()) {
        // Text around child elements is joined and trimmed only at the end, so "a <b/>c" gives "a
        // c".
        if (part.type() != pugi::node_element)
            node.value += part.value();
        else if (auto child = convert(part, depth + 1))
            node.child.push_back(std::move(*child));
        else
            return std::nullopt;
    }
    node.value = trimmed(node.value);
    return node;
}

} // namespace

std::string XmlNode::property(std::string_view attribute) const {
    const auto found = properties.find(attribute);
    return found == properties.end() ? "" : found->second;
}

std::optional<XmlNode> loadXmlFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    pugi::xml_document document;
    if (error || size > largestFile || !document.load_file(file.c_str()))
        return std::nullopt;
    // The root counts as level 1, so 32 levels load and a 33rd does not.
    return convert(document.document_element(), 1);
}

} // namespace platform
