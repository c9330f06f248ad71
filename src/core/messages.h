#pragma once

#include "core/catalogue.h"
#include "core/error_reporter.h"
#include "core/languages.h"
#include "quarnel/host.h"

namespace core {

/// What stands in for the placeholders "XXXX" and "YYYY" of a text.
struct Placeholders {
    std::string xxxx;
    std::string yyyy;
};

/// Every text of the game in the player's language, and the one that Wren is about to say.
class Messages final : public quarnel::Texts {
public:
    Messages(platform::Log& log, ErrorReporter& errors) : log_(log), errors_(errors) {}

    void setLanguage(const Language& language, Catalogue catalogue);
    [[nodiscard]] const Language& language() const { return language_; }
    [[nodiscard]] std::string languageCode() const override { return std::string(language_.code); }
    [[nodiscard]] float fontGetSizeScale(float size) const { return size * language_.fontscale; }

    /// A text that is missing is reported, and a stand-in is returned. No other language is tried.
    std::string messageGet(story::MessageId id) override;
    std::string messageGet(story::MessageId id, const Placeholders& placeholders);

    /// Makes a text the pending message, which the next redraw with the interface shows.
    void messageSet(story::MessageId id, const Placeholders& placeholders = {});
    [[nodiscard]] const std::string& pending() const { return message_; }
    void clearPending() { message_.clear(); }

    /// The face for the pending message: that of the last text fetched, by whoever.
    int expression();

private:
    platform::Log& log_;
    ErrorReporter& errors_;
    Language language_ = supportedLanguagues.front();
    Catalogue catalogue_;
    std::string message_;
    story::MessageId lastMessageIDRequested_ = 0;
};

} // namespace core
