#pragma once

#include "platform/timers.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace support {

/// An HTTPS server on this machine, with a certificate of its own making. It also listens for plain HTTP, to catch a
/// client that falls back to it.
class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::string redirectTo;
        /// The request is left hanging for as long as the server lives.
        bool neverComes = false;
        /// Each byte of the body comes this long after the one before it.
        std::chrono::milliseconds trickle{};
    };

    struct Request {
        std::string path;
        std::string body;
        std::string contentType;
        std::string acceptLanguage;
    };

    /// `certifiedFor` is the name in the certificate.
    explicit LoopbackServer(const std::string& certifiedFor = "IP:127.0.0.1");
    ~LoopbackServer();

    [[nodiscard]] std::string url(const std::string& path) const;
    [[nodiscard]] std::string plainUrl(const std::string& path) const;
    [[nodiscard]] std::filesystem::path certificateFile() const;

    /// Any other path is answered with an error page.
    void serve(const std::string& path, Answer answer);
    [[nodiscard]] std::vector<Request> requests() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// Runs what other threads post, without moving the clock, until `isDone`. False if that takes many real seconds.
[[nodiscard]] bool runUntil(platform::Timers& timers, const std::function<bool()>& isDone);

} // namespace support
