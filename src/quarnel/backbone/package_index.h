#pragma once

#include "platform/xml.h"
#include "quarnel/service_settings.h"

/// Reading a package's "index.xml": what the news and the carousel have in common. All of it is text from outside.
namespace quarnel::package_index {

/// The root, whose children are the entries.
[[nodiscard]] std::optional<platform::XmlNode> load(const std::filesystem::path& packageFolder);

/// Of an element that is repeated, the last one counts. Null, or empty, when there is none.
[[nodiscard]] const platform::XmlNode* field(const platform::XmlNode& entry, std::string_view name);
[[nodiscard]] std::string text(const platform::XmlNode& entry, std::string_view name);

/// The text in that language, or else the first English one.
[[nodiscard]] std::string localText(const platform::XmlNode& entry, std::string_view name, std::string_view language);

/// The ids among the element's children. One that is anything but a plain word is left out, as it goes into an address.
[[nodiscard]] StoreIds storeIds(const platform::XmlNode& element);

/// The file that an `img` names, provided that it is a plain file and really lies in the package's folder.
[[nodiscard]] std::optional<std::filesystem::path> pictureFile(const std::filesystem::path& packageFolder,
                                                               std::string_view img);

} // namespace quarnel::package_index
