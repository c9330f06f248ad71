/*
 * Records posts and downloads at once but queues their callbacks on the timers, so a caller never
 * has its callback run inside the call itself.
 */
#include "support/recording_web.h"

#include <fstream>

namespace support {

void RecordingWeb::post(platform::WebPost request, OnReply onReply) {
    posts.push_back(std::move(request));
    // The reply is copied now, so changing it later does not alter an answer already on its way.
    timers_.post([onReply = std::move(onReply), answer = reply] { onReply(answer); });
}

void RecordingWeb::download(std::string url, std::filesystem::path file, std::function<void()> onComplete) {
    // An unknown address thus leaves no file at all, not an older one, and onComplete still runs.
    std::filesystem::remove(file);
    if (const auto found = files.find(url); found != files.end())
        std::ofstream(file, std::ios::binary) << found->second;
    downloads.push_back(std::move(url));
    timers_.post(std::move(onComplete));
}

std::vector<std::string> RecordingWeb::reports() const {
    std::vector<std::string> events;
    for (const platform::WebPost& post : posts)
        events.push_back(formField(post.body, "CUSTOM_PRI") + ' ' + formField(post.body, "CUSTOM_SEC"));
    return events;
}

std::string formField(const std::string& body, const std::string& name) {
    // The added '&' lets the first field match like the others and stops "b" from matching inside
    // "ab=". It also shifts positions by one: for "b" in "a=1&b=2", found is 4, where the name
    // starts in body, and the value starts at 6.
    const std::size_t found = ('&' + body).find('&' + name + '=');
    if (found == std::string::npos)
        throw std::runtime_error("No field " + name + " in " + body);

    std::string value;
    for (std::size_t at = found + name.size() + 1; at < body.size() && body[at] != '&'; ++at) {
        if (body[at] == '%') {
            value += static_cast<char>(std::stoi(body.substr(at + 1, 2), nullptr, 16));
            // With the loop's own step this passes all three characters of an escape such as
            // "%3D".
            at += 2;
        } else {
            value += body[at];
        }
    }
    return value;
}

} // namespace support
