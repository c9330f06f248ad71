/*
 * Sends web requests from a thread of its own, so the event thread never waits for the network.
 * `post` and `download` wrap a request in a `Transfer` and queue it with the `Session`, whose
 * thread hands it to curl and drives it. When a transfer ends, its conclusion runs on that thread
 * and returns a function, which is posted to `Timers` for the event thread. The queue is the only
 * container that both threads touch, and the mutex guards it.
 */
#include "platform/desktop/curl_web.h"

#include "platform/timers.h"

#include <curl/curl.h>

#include <fstream>
#include <map>
#include <thread>
#include <utility>

namespace platform {
namespace {

constexpr long mostRedirects = 5;
constexpr long connectSeconds = 30;
/// A transfer that has stood still for this long has failed.
constexpr long stallSeconds = 60;
// Only an upper limit, since a new transfer and the destructor both wake the poll early.
constexpr int longestSleepMilliseconds = 60'000;

using Reply = std::optional<std::string>;

/// One request and what has come back of it so far.
class Transfer {
public:
    /// Runs on the web's thread, and returns what is to run on the event thread.
    using Conclusion = std::function<std::function<void()>(Reply)>;

    // Gives curl the address of this object for `receive`, so a transfer must never move. It is
    // therefore passed around by `unique_ptr`.
    Transfer(const std::string& url, std::size_t largestAnswer, std::chrono::milliseconds timeLimit,
             Conclusion conclusion)
        : largestAnswer_(largestAnswer), conclusion_(std::move(conclusion)) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_CONNECTTIMEOUT, connectSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, stallSeconds);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L); // Or a name server that is silent would hold up the exit.
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
    }

    // The size has to be set before the body: curl then copies that many bytes, where it would
    // otherwise stop at the first zero byte.
    void makePost(const WebPost& request) {
        for (const std::string& header : request.headers)
            headers_.reset(curl_slist_append(headers_.release(), header.c_str()));
        set(CURLOPT_HTTPHEADER, headers_.get());
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }

    void trust(const std::filesystem::path& certificateFile) { set(CURLOPT_CAINFO, certificateFile.c_str()); }
    CURL* handle() const { return handle_.get(); }

    // May be called once only, as it gives the conclusion away. A failed transfer yields nothing
    // at all, not the part that had arrived.
    std::function<void()> conclude(CURLcode result) {
        return std::exchange(conclusion_, nullptr)(result == CURLE_OK ? Reply(std::move(answer_)) : std::nullopt);
    }

private:
    template <typename Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    // Taking fewer bytes than were offered fails the transfer.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // The answer never grows past the limit, so the subtraction cannot wrap. With 90 of 100
        // bytes taken, 10 more are accepted and 11 end the transfer.
        if (count > self.largestAnswer_ - self.answer_.size())
            return 0;
        self.answer_.append(bytes, count);
        return count;
    }

    std::size_t largestAnswer_;
    Conclusion conclusion_;
    std::string answer_;
    // Curl does not copy the header list. Declared before `handle_`, it is destroyed after it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

// The old file goes first, so a failed download leaves no file rather than a stale one. Closing
// before the check catches errors from the last write, and a half-written file is removed as well.
void saveOrRemove(const std::filesystem::path& path, const Reply& reply) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (!reply)
        return;
    std::ofstream file(path, std::ios::binary);
    file << *reply;
    file.close();
    if (!file)
        std::filesystem::remove(path, ignored);
}

} // namespace

/// The thread, and the transfers that it drives.
class CurlWeb::Session {
public:
    Session(Timers& timers, std::filesystem::path certificateFile)
        : timers_(timers), certificateFile_(std::move(certificateFile)) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started last, because `serve` uses `multi_` at once.
        thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
    }

    ~Session() {
        // The stop has to be requested before the wake-up, or the thread could go back to sleep
        // without noticing it. Once it has been joined, `running_` can be touched from here.
        // Transfers that are still open are dropped without their conclusions being run.
        thread_.request_stop();
        curl_multi_wakeup(multi_);
        thread_.join();
        for (const auto& [handle, transfer] : running_)
            curl_multi_remove_handle(multi_, handle);
        running_.clear();
        waiting_.clear();
        curl_multi_cleanup(multi_);
    }

    void add(std::unique_ptr<Transfer> transfer) {
        // Done while the transfer still belongs to the caller, since the web's thread may start it
        // as soon as it is queued.
        if (!certificateFile_.empty())
            transfer->trust(certificateFile_);
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_);
    }

private:
    void serve(const std::stop_token& stop) {
        // Each round takes in new transfers, moves all of them on, concludes those that ended, and
        // sleeps until there is traffic or a wake-up. A wake-up that comes before the poll is not
        // lost: curl lets the next poll return at once.
        while (!stop.stop_requested()) {
            startWaiting();
            int count = 0;
            curl_multi_perform(multi_, &count);
            // The handle and the result are read from the message before `finish` removes the
            // handle, which makes the message invalid.
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count))
                finish(message->easy_handle, message->data.result);
            curl_multi_poll(multi_, nullptr, 0, longestSleepMilliseconds, nullptr);
        }
    }

    void startWaiting() {
        const std::lock_guard lock(mutex_);
        for (auto& transfer : std::exchange(waiting_, {})) {
            CURL* handle = transfer->handle();
            // Entered before curl gets the handle, because `finish` looks for it here. A handle
            // that curl refuses is concluded as a failure, so the caller still hears of it.
            running_[handle] = std::move(transfer);
            if (curl_multi_add_handle(multi_, handle) != CURLM_OK)
                finish(handle, CURLE_FAILED_INIT);
        }
    }

    void finish(CURL* handle, CURLcode result) {
        curl_multi_remove_handle(multi_, handle);
        // Taking the transfer out of the map also ends its life, but only after its conclusion has
        // been posted.
        timers_.post(running_.extract(handle).mapped()->conclude(result));
    }

    Timers& timers_;
    std::filesystem::path certificateFile_;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> waiting_;
    // Used by the web's thread alone until that has been joined, so it needs no lock.
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    std::jthread thread_;
};

CurlWeb::CurlWeb(Timers& timers, std::filesystem::path certificateFile, WebTimeLimits limits)
    : timers_(timers), certificateFile_(std::move(certificateFile)), limits_(limits) {}

CurlWeb::~CurlWeb() = default;

CurlWeb::Session& CurlWeb::session() {
    // The thread starts with the first request, so a game that makes none never has one.
    if (!session_)
        session_ = std::make_unique<Session>(timers_, certificateFile_);
    return *session_;
}

void CurlWeb::post(WebPost request, OnReply onReply) {
    Session& web = session();
    auto transfer = std::make_unique<Transfer>(request.url, largestReply, limits_.post,
                                               [onReply = std::move(onReply)](Reply reply) {
                                                   // The outer function packs the reply on the web's
                                                   // thread, and the inner one hands it to `onReply` on
                                                   // the event thread.
                                                   return [onReply, reply = std::move(reply)] { onReply(reply); };
                                               });
    transfer->makePost(request);
    web.add(std::move(transfer));
}

void CurlWeb::download(std::string url, std::filesystem::path file, std::function<void()> onComplete) {
    session().add(
        std::make_unique<Transfer>(url, largestDownload, limits_.download,
                                   [file = std::move(file), onComplete = std::move(onComplete)](const Reply& reply) {
                                       // The file is written on the web's thread, which spares the
                                       // event thread the disk. `onComplete` is called after a
                                       // failure too and is told nothing, so whether the file
                                       // exists is the only sign of success.
                                       saveOrRemove(file, reply);
                                       return onComplete;
                                   }));
}

} // namespace platform
