#include "core/messages.h"

#include "quarnel/replace_all.h"

#include <fmt/core.h>

namespace core {
namespace {

constexpr int plainFace = 1;
constexpr int faceCount = 5;

void fillIn(std::string& text, std::string_view placeholder, std::string_view value) {
    // An empty value leaves its placeholder standing in the text.
    if (!value.empty())
        text = quarnel::replaceAll(std::move(text), placeholder, value);
}

} // namespace

void Messages::setLanguage(const Language& language, Catalogue catalogue) {
    language_ = language;
    catalogue_ = std::move(catalogue);
    log_.print(fmt::format("BOOTUP: Language is {} ({}) with font size factor: {}", language.name, language.code,
                           language.fontscale));
}

std::string Messages::messageGet(story::MessageId id) {
    if (id < 1) {
        errors_.displayEpicErrorToNoneClients(fmt::format("ERROR: receivd an invalid id {} in quarnel.messageGet", id));
        return "[No valid ID provided]";
    }
    const auto entry = catalogue_.texts.find(id);
    if (entry == catalogue_.texts.end()) {
        errors_.displayEpicErrorToNoneClients(fmt::format(
            "ERROR: Failed to load message with {} for language {} in quarnel.messageGet", id, language_.code));
        return fmt::format("[No text found for ID={}]", id);
    }
    // Reached only when the lookup succeeds; after a failed one, the id is still that of an
    // earlier text.
    lastMessageIDRequested_ = id;
    return entry->second;
}

std::string Messages::messageGet(story::MessageId id, const Placeholders& placeholders) {
    std::string text = messageGet(id);
    // XXXX goes first, so a YYYY inside its value is replaced too when yyyy is set.
    fillIn(text, "XXXX", placeholders.xxxx);
    fillIn(text, "YYYY", placeholders.yyyy);
    return text;
}

void Messages::messageSet(story::MessageId id, const Placeholders& placeholders) {
    message_ = messageGet(id, placeholders);
    log_.print(fmt::format("SCENE: message {}", id));
}

int Messages::expression() {
    const auto plainAfter = [this](const std::string& error) {
        errors_.displayEpicErrorToNoneClients(error);
        return plainFace;
    };
    // The id stays 0 until a first lookup succeeds.
    if (lastMessageIDRequested_ < 1)
        return plainAfter("ERROR: I do not know what NPC to use for message " + message_);
    const auto entry = catalogue_.expressions.find(lastMessageIDRequested_);
    if (entry == catalogue_.expressions.end())
        return plainAfter("ERROR: This message " + message_ + " does not have a valid expression set.");
    const std::optional<int> face = entry->second;
    if (!face)
        return plainAfter(fmt::format("ERROR: I ended up with a blank expression on last ID {} for message {}",
                                      lastMessageIDRequested_, message_));
    // Faces 1 to 5 pass; 0 or 6 is reported and gives face 1.
    if (*face < 1 || *face > faceCount)
        return plainAfter(fmt::format("ERROR: I ended with an out of range expression value for ID {} for message {}",
                                      lastMessageIDRequested_, message_));
    return *face;
}

} // namespace core
