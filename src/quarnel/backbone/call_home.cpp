/*
 * Posts game events to the server as form-encoded reports and sorts the replies. A report runs
 * from callHome through reportBody, which puts in a key from generateRequestKey, and out to the
 * web. The reply comes back to tindermothServerResponseOrError, which ends in a log line or hands
 * a new configuration to serverUpdate_. The language and configuration version are read when a
 * report is built, so they must be set before the events that should carry them.
 */
#include "quarnel/backbone/call_home.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/encoding.h"
#include "platform/log.h"
#include "platform/native_events.h"
#include "platform/web.h"
#include "quarnel/backbone/config_text.h"
#include "quarnel/game_identity.h"

#include <fmt/core.h>

#include <numeric>

namespace quarnel {

using platform::urlEscape;

namespace {

constexpr std::string_view testConfigToken = "ritr.mughvf";

// Keeps a field from being sent blank when the device cannot supply its value.
std::string orPlaceholder(const std::string& value) {
    return value.empty() ? "ERROR" : value;
}

// Bytes are added as unsigned, so those beyond ASCII count as 128 to 255 and never as negative
// numbers. "Hi" gives 72 + 105 = 177.
std::size_t byteSum(std::string_view text) {
    return std::accumulate(text.begin(), text.end(), std::size_t{0},
                           [](std::size_t sum, unsigned char byte) { return sum + byte; });
}

} // namespace

CallHome::CallHome(const BuildSettings& settings, const platform::Platform& platform)
    : settings_(settings), log_(platform.log), clock_(platform.clock), device_(platform.device), web_(platform.web),
      later_(platform.timers) {
    if (settings_.features.useBackbone && platform.nativeEvents.isOnPhone()) {
        // Escaped here because reportBody writes the device id into the body as it stands.
        windowsUniqueID_ = urlEscape(platform.nativeEvents.dispatch("Native_GetWindowsLiveAnonymousID"));
        log_.print("BACKBONE: Windows ANID is " + *windowsUniqueID_);
    }
}

void CallHome::callHome(std::string_view event, std::string_view value) {
    const ServerSettings& server = settings_.server;
    // An event that arrives while any of these conditions fails is dropped without a log line.
    if (!settings_.features.useBackbone || !server.reportsEnabled || server.location.empty())
        return;
    web_.post(
        {.url = server.location + "callhome.php",
         .headers = {"Content-Type: application/x-www-form-urlencoded", "Accept-Language: en-US"},
         .body = reportBody(event, value)},
        later_.guard([this](const std::optional<std::string>& reply) { tindermothServerResponseOrError(reply); }));
}

void CallHome::callHomeGameSharedOver(std::string_view service) {
    callHome("GAME_SHARED", service == "share" ? "other" : service);
}

void CallHome::callHomeRateGameButtonPressed(RatingAnswer answer) {
    // The order must match the enumerators of RatingAnswer, whose value is the index: cancelled is
    // 2 and picks "CANCELLED".
    constexpr std::array<std::string_view, 3> values{"LIKEDIT", "DIDNOTLIKEIT", "CANCELLED"};
    callHome("RATE_GAME", values.at(static_cast<std::size_t>(answer)));
}

// The server relies on the order of the fields, and on which of them are escaped.
std::string CallHome::reportBody(std::string_view primary, std::string_view secondary) {
    const platform::DeviceInfo& info = device_.info();
    // The phone's own id wins if it was fetched. An empty id from either source becomes the
    // placeholder.
    const std::string deviceId = orPlaceholder(windowsUniqueID_ ? *windowsUniqueID_ : device_.deviceId());
    const std::string_view token = settings_.simulatorTestConfig ? testConfigToken : gameGetShortcode();
    // A build for no store, or one running in a simulator, reports its market as "simulator"
    // whatever the settings say.
    const bool isFromAStore = info.targetStore != "none" && !device_.isSimulator();
    const std::string_view market = isFromAStore ? nameOf(settings_.market) : "simulator";

    // The request key is worked out from the event and value before they are escaped, while the
    // body carries them escaped.
    return fmt::format("TINDERMOTH=INC&REQUEST_KEY={}&SERVER_CONFIG={}&DID={}&GID={}&BID={}&MID={}&VID={}&LID={}"
                       "&OSCID={}&OSLID={}&CUSTOM_PRI={}&CUSTOM_SEC={}",
                       urlEscape(generateRequestKey(deviceId, token, market, primary, secondary)), serverConfigVersion_,
                       deviceId, urlEscape(token), settings_.fullVersion ? "full" : "lite", market, gameGetVersion(),
                       urlEscape(language_), urlEscape(orPlaceholder(info.country)),
                       urlEscape(orPlaceholder(info.localeLanguage)), urlEscape(primary), urlEscape(secondary));
}

std::string CallHome::generateRequestKey(std::string_view deviceId, std::string_view token, std::string_view market,
                                         std::string_view primary, std::string_view secondary) {
    // Texts shorter than two characters, even empty ones, are fine here: substr takes what there
    // is. "simulator" gives "si".
    const auto initials = [](std::string_view text) { return urlEscape(text.substr(0, 2)); };
    const int opening = device_.random(1, settings_.server.requestKeyBounds[0]);
    const int closing = device_.random(1, settings_.server.requestKeyBounds[1]);
    // With opening 7, time 1000, device "abcd", token "xy1", market "simulator", event "Hi", value
    // "A" and closing 3, the text before base64 is "7:1000:ab:xy:si:177:65:3".
    return platform::base64(fmt::format("{}:{}:{}:{}:{}:{}:{}:{}", opening, clock_.seconds(), initials(deviceId),
                                        initials(token), initials(market), byteSum(primary), byteSum(secondary),
                                        closing));
}

void CallHome::tindermothServerResponseOrError(const std::optional<std::string>& reply) {
    if (!reply) {
        log_.print("BACKBONE: Call home failed. Network error. No worries, do nothing.");
        return;
    }
    if (reply->empty()) {
        log_.print("BACKBONE: Call home worked! No need to update our server configs :)");
        return;
    }

    const ConfigPairs pairs = splitServerString(*reply);
    // This looks at the raw reply and comes first, so a comma anywhere refuses the reply even if
    // it also holds a version. An error pair likewise outweighs a version.
    if (reply->find(',') != std::string::npos) {
        logRefusal("The invalid configs ... the server is not recognizing that we're even an app! why? ");
    } else if (pairs.contains(config::error)) {
        logRefusal("Server detected server-size app config errors (wake up developer). server message:" +
                   valueOf(pairs, config::error));
    } else if (!pairs.contains(config::version)) {
        logRefusal("Server configs missing critical NEW_SERVER_CONFIG value.. not taking it.");
    } else {
        log_.print("BACKBONE: Call home worked and we received new configs.");
        // With no receiver set, the new configuration is dropped after the log line.
        if (serverUpdate_)
            serverUpdate_(valueOf(pairs, config::version), *reply);
    }
}

void CallHome::logRefusal(std::string_view reason) {
    // The parentheses matter: braces would make a string of two characters instead of 24
    // asterisks.
    const std::string rule(24, '*');
    log_.print(rule);
    log_.print(fmt::format("BACKBONE: FAIL: {}", reason));
    log_.print(rule);
}

} // namespace quarnel
