#pragma once

#include "platform/web.h"

#include <chrono>
#include <memory>

namespace platform {

class Timers;

/// How long a request may take in all, from looking up the server's name to the last byte of the answer. One that takes
/// longer has failed.
struct WebTimeLimits {
    std::chrono::milliseconds post = std::chrono::minutes(1);
    std::chrono::milliseconds download = std::chrono::minutes(15);
};

/// The web on libcurl. All requests run side by side on one thread, which the first of them starts. Those that are
/// unanswered at the exit are dropped at once.
class CurlWeb final : public Web {
public:
    /// Servers are trusted by the system's certificates, or by those in `certificateFile` if there is one.
    explicit CurlWeb(Timers& timers, std::filesystem::path certificateFile = {}, WebTimeLimits limits = {});
    ~CurlWeb() override;

    void post(WebPost request, OnReply onReply) override;
    void download(std::string url, std::filesystem::path file, std::function<void()> onComplete) override;

private:
    class Session;

    Session& session();

    Timers& timers_;
    std::filesystem::path certificateFile_;
    WebTimeLimits limits_;
    std::unique_ptr<Session> session_;
};

} // namespace platform
