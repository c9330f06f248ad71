/*
 * Runs one TLS and one plain HTTP server on the loopback address and sends what both receive to
 * Parts::handle. The handler runs on server threads: under the mutex it records the request and
 * looks up the answer, then builds the response with the mutex released. The test's thread reaches
 * the same records and answers through serve and requests, under the same mutex. On destruction,
 * closing is fulfilled first, so that handlers still waiting return before the listeners join
 * their threads.
 */
#include "support/loopback_server.h"

#include "support/temp_folder.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <future>

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr auto host = "127.0.0.1";

/// A self-signed certificate and its key.
struct Identity {
    Identity(const std::string& certifiedFor, const std::filesystem::path& file) {
        constexpr long hour = 3600;
        X509* made = certificate.get();
        X509_set_version(made, X509_VERSION_3);
        // Valid from an hour before now until an hour after, so a handshake made at once already
        // falls inside the range.
        X509_gmtime_adj(X509_getm_notBefore(made), -hour);
        X509_gmtime_adj(X509_getm_notAfter(made), hour);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "O", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("Loopback"), -1, -1, 0);
        X509_set_issuer_name(made, X509_get_subject_name(made));
        X509_set_pubkey(made, key.get());
        X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, certifiedFor.c_str());
        X509_add_ext(made, names, -1);
        // X509_add_ext stores a copy, so this one is still ours to free.
        X509_EXTENSION_free(names);
        // The signature covers every field set above, so signing has to come last.
        X509_sign(made, key.get(), EVP_sha256());

        // Only the certificate is written, for a client to trust. The key stays in memory.
        const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), BIO_free);
        PEM_write_bio_X509(out.get(), made);
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

/// Serves on a free port for as long as it lives.
class Listener {
public:
    Listener(httplib::Server& server, const httplib::Server::Handler& handler)
        : server_(server), port_(server.Get(".*", handler).Post(".*", handler).bind_to_any_port(host)) {
        // One request for each connection, so no server thread is held by an idle client.
        server.set_keep_alive_max_count(1);
        thread_ = std::jthread([&server] { server.listen_after_bind(); });
        // The destructor's stop() takes effect on a running server, so the constructor waits until
        // it is one.
        while (!server.is_running())
            std::this_thread::sleep_for(1ms);
    }
    // stop() makes listen_after_bind return. Then thread_ joins as it is destroyed, which is why
    // its declaration comes last.
    ~Listener() { server_.stop(); }

    std::string address() const { return host + (':' + std::to_string(port_)); }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

} // namespace

struct LoopbackServer::Parts {
    explicit Parts(const std::string& certifiedFor) : identity(certifiedFor, certificateFile) {}
    // This body runs before any member is destroyed. Without it, a handler that waits on closed
    // would keep its listener's thread from ending, and the join would hang.
    ~Parts() { closing.set_value(); }

    void handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.path, request.body, request.get_header_value("Content-Type"),
                            request.get_header_value("Accept-Language")});
        // Copied, because serve may replace the entry once the lock is released.
        const Answer answer = answers.contains(request.path) ? answers.at(request.path) : Answer{"Not here", 404};
        // Unlocked before any wait, so that one hanging request does not block other requests or
        // the test.
        lock.unlock();

        if (answer.neverComes)
            std::shared_future(closed).wait();
        response.status = answer.status;
        if (answer.trickle > 0ms)
            response.set_content_provider(answer.body.size(), "application/octet-stream",
                                          [body = answer.body, pause = answer.trickle,
                                           closed = closed](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // Called once for each byte, with offset one further
                                              // each time: a body of 5 bytes and a pause of 20 ms
                                              // take about 100 ms. The wait doubles as the pause,
                                              // and when the server closes it ends early and the
                                              // false result breaks off the transfer.
                                              return closed.wait_for(pause) != std::future_status::ready &&
                                                     sink.write(&body[offset], 1);
                                          });
        else
            response.set_content(answer.body, "application/octet-stream");
        // set_redirect sets its own status, 302 by default, over answer.status.
        if (!answer.redirectTo.empty())
            response.set_redirect(answer.redirectTo);
    }

    // The order of these members matters. The folder exists before the certificate is written into
    // it, and the identity before the server that uses it. The listeners come last because a
    // request may arrive as soon as one is built, and because they must be gone before anything
    // that handle touches.
    TempFolder folder;
    std::filesystem::path certificateFile = folder.path() / "certificate.pem";
    Identity identity;
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
    std::promise<void> closing;
    std::shared_future<void> closed = closing.get_future();
    httplib::SSLServer secureServer{identity.certificate.get(), identity.key.get()};
    httplib::Server plainServer;
    Listener secure{secureServer, std::bind_front(&Parts::handle, this)};
    Listener plain{plainServer, std::bind_front(&Parts::handle, this)};
};

LoopbackServer::LoopbackServer(const std::string& certifiedFor) : parts_(std::make_unique<Parts>(certifiedFor)) {}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::url(const std::string& path) const {
    return "https://" + parts_->secure.address() + path;
}

std::string LoopbackServer::plainUrl(const std::string& path) const {
    return "http://" + parts_->plain.address() + path;
}

std::filesystem::path LoopbackServer::certificateFile() const {
    return parts_->certificateFile;
}

void LoopbackServer::serve(const std::string& path, Answer answer) {
    const std::lock_guard lock(parts_->mutex);
    parts_->answers[path] = std::move(answer);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(parts_->mutex);
    return parts_->requests;
}

bool runUntil(platform::Timers& timers, const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!isDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
        timers.advanceTo(timers.now());
    }
    // Asked again, since the last pass before the deadline may have finished the work. isDone must
    // therefore bear being called after it has returned true.
    return isDone();
}

} // namespace support
