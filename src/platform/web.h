#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct WebPost {
    std::string url;
    /// Whole lines, such as "Accept-Language: en-US".
    std::vector<std::string> headers;
    std::string body;
};

/// Requests over https, and nothing else. They return at once and complete on the event thread. The HTTP status is not
/// looked at: a request fails only when no whole answer arrives in time from a server that proves who it is.
class Web {
public:
    static constexpr std::size_t largestReply = 64 << 10;
    static constexpr std::size_t largestDownload = 32 << 20;

    /// Gets the body of the reply, or nothing when the request failed.
    using OnReply = std::function<void(const std::optional<std::string>&)>;

    virtual ~Web() = default;

    virtual void post(WebPost request, OnReply onReply) = 0;
    /// When it completes, `file` holds the whole answer or does not exist.
    virtual void download(std::string url, std::filesystem::path file, std::function<void()> onComplete) = 0;
};

} // namespace platform
