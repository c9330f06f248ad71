#pragma once

#include "platform/timers.h"
#include "platform/web.h"
#include "platform/worker.h"

#include <map>

namespace support {

/// A web that keeps what is sent to it and answers, on the next turn of the loop, with what a test has put there.
class RecordingWeb final : public platform::Web {
public:
    explicit RecordingWeb(platform::Timers& timers) : timers_(timers) {}

    void post(platform::WebPost request, OnReply onReply) override;
    void download(std::string url, std::filesystem::path file, std::function<void()> onComplete) override;

    /// The events that were reported home, as "MILESTONE 2". Nothing is, unless the settings name a server.
    std::vector<std::string> reports() const;

    /// What every post is answered with. Without one, posts fail.
    std::optional<std::string> reply = "";
    /// What can be downloaded, by address.
    std::map<std::string, std::string> files;

    std::vector<platform::WebPost> posts;
    std::vector<std::string> downloads;

private:
    platform::Timers& timers_;
};

/// The value of one field of a form's body, with its escapes undone.
std::string formField(const std::string& body, const std::string& name);

/// Does the work on the spot, and reports it done on the next turn of the loop.
class InlineWorker final : public platform::Worker {
public:
    explicit InlineWorker(platform::Timers& timers) : timers_(timers) {}

private:
    void start(std::function<void()> work, std::function<void()> onDone) override {
        work();
        timers_.post(std::move(onDone));
    }

    platform::Timers& timers_;
};

} // namespace support
