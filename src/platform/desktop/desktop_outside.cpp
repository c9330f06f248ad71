/*
 * Opens links, mail and store pages by starting the desktop's helper programs in sessions of their
 * own. Links and store pages alike go through openUrl(), which checks the scheme first, while mail
 * is packed into a mailto address. Both end in the launch function given to the constructor, and
 * its result is what the caller gets.
 */
#include "platform/desktop/desktop_outside.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

// Works byte by byte, so a character of several bytes becomes several escapes: "a&b" gives
// "a%26b", and an é in UTF-8 gives "%C3%A9".
std::string percentEncoded(std::string_view text) {
    constexpr std::string_view plainMarks = "-._~@";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if ((byte < 0x80 && std::isalnum(byte)) || plainMarks.find(character) != std::string_view::npos)
            encoded += character;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

bool isOutsideLink(std::string_view url) {
    // A colon that was found means the text is not empty, so front() may be read. Lowering the
    // case first refuses "FILE:" like "file:", and "notes/a:b" fails on its slash.
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(url.front())))
        return false;
    std::string scheme(url.substr(0, colon));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return scheme != "file" && scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz+-.") == std::string::npos;
}

} // namespace

bool launchDetached(Command command) {
    // These pointers lead into the strings of `command`, which must stay unchanged until the
    // spawn. The list has to end with a null pointer.
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // A browser must neither write into the game's log nor end when the game's terminal does.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t child = 0;
    const bool isStarted = posix_spawnp(&child, arguments.front(), &files, &attributes, arguments.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    // Someone has to wait for the child, or it would stay a zombie after its end. A detached
    // thread does so without holding up the caller.
    if (isStarted)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return isStarted;
}

bool DesktopOutside::openUrl(std::string_view url) {
    return isOutsideLink(url) && launch_({"xdg-open", std::string(url)});
}

// The words travel inside the address, where none of them can pass for an option.
bool DesktopOutside::composeMail(const Mail& mail) {
    Command command{"xdg-email", "--utf8"};
    for (const auto& attachment : mail.attachments) {
        // One file that is missing would keep the whole mail from opening.
        if (std::error_code ignored; std::filesystem::is_regular_file(attachment, ignored))
            command.insert(command.end(), {"--attach", std::filesystem::absolute(attachment)});
    }
    // Escaping keeps the fields apart: the subject "Q&A" travels as "Q%26A", where a bare & would
    // start a new field.
    command.push_back(fmt::format("mailto:{}?subject={}&body={}", percentEncoded(mail.to), percentEncoded(mail.subject),
                                  percentEncoded(mail.body)));
    return launch_(std::move(command));
}

bool DesktopOutside::showStorePopup(const StoreListing& listing) {
    return openUrl(storePage(listing));
}

bool DesktopOutside::showRatingPopup(const StoreListing& listing) {
    // The fragment has to come last in an address, after the query that storePage() may have
    // added.
    return openUrl(storePage(listing) + "#rate");
}

// Any target store other than the two named here, "none" included, uses the Android package name.
// Without an id the plain store address is opened.
std::string DesktopOutside::storePage(const StoreListing& listing) const {
    const std::string& id = targetStore_ == "apple"  ? listing.iOSAppId
                            : targetStore_ == "nook" ? listing.nookAppEAN
                                                     : listing.androidAppPackageName;
    return id.empty() ? storeUrl_ : storeUrl_ + "?id=" + percentEncoded(id);
}

} // namespace platform
