/*
 * Runs CurlWeb against an HTTPS server on this machine and checks what reaches the caller, and
 * what reaches the server. Outcomes are delivered through Timers, so the helpers run the timers
 * until an answer has come. A client trusts the test server only when it is given that server's
 * certificate file.
 */
#include "platform/desktop/curl_web.h"

#include "support/loopback_server.h"
#include "support/package_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;
using support::LoopbackServer;
using support::runUntil;

class CurlWebTest : public testing::Test {
protected:
    // Two optionals tell two things apart: the outer one is filled once the callback has run, the
    // inner one is empty when the request failed. The callback must also come on the thread that
    // made the request.
    std::optional<std::string> post(Web& client, const std::string& url) {
        std::optional<std::optional<std::string>> outcome;
        client.post({.url = url, .body = "a=b"}, [&, thread = std::this_thread::get_id()](const auto& reply) {
            EXPECT_EQ(std::this_thread::get_id(), thread);
            // emplace fills the outer optional even when the reply is empty, so a failure ends the
            // wait too.
            outcome.emplace(reply);
        });
        EXPECT_TRUE(runUntil(timers, [&] { return outcome.has_value(); }));
        return outcome.value_or(std::nullopt);
    }

    void download(const std::string& path) { download(web, path); }
    // The callback says only that the download is over. Whether it worked shows in the file.
    void download(Web& client, const std::string& path) {
        bool isDone = false;
        client.download(server.url(path), file, [&] { isDone = true; });
        EXPECT_TRUE(runUntil(timers, [&] { return isDone; }));
    }

    // The client is built from the server's certificate and the timers, so both stand before it,
    // and it is destroyed before them.
    LoopbackServer server;
    Timers timers;
    CurlWeb web{timers, server.certificateFile()};
    support::TempFolder folder;
    std::filesystem::path file = folder.path() / "download";
};

TEST_F(CurlWebTest, GivesWhatArrivesWhateverItsStatus) {
    server.serve("/broken", {.body = "oops", .status = 500});
    EXPECT_EQ(post(web, server.url("/broken")), "oops");

    download("/missing");
    EXPECT_EQ(support::readFile(file), "Not here");
}

TEST_F(CurlWebTest, TalksOnlyToAServerThatProvesWhoItIs) {
    CurlWeb untrusting(timers);
    EXPECT_EQ(post(untrusting, server.url("/")), std::nullopt);
    // An empty list shows that the connection broke off before the request was sent, so its body
    // never left the client.
    EXPECT_TRUE(server.requests().empty());

    // This certificate is trusted but made out to another name, so only the check of the host name
    // can refuse it.
    const LoopbackServer impostor("DNS:somebody.example");
    CurlWeb trusting(timers, impostor.certificateFile());
    EXPECT_EQ(post(trusting, impostor.url("/")), std::nullopt);
    EXPECT_TRUE(impostor.requests().empty());
}

TEST_F(CurlWebTest, NeverLeavesHttps) {
    server.serve("/target", {.body = "arrived"});
    server.serve("/downgrade", {.redirectTo = server.plainUrl("/target")});
    server.serve("/local", {.redirectTo = "file://" + server.certificateFile().string()});
    for (const std::string& url : {server.plainUrl("/target"), server.url("/downgrade"), server.url("/local")})
        EXPECT_EQ(post(web, url), std::nullopt) << url;
    // The plain address must not be asked at all. The other two are each asked once and their
    // redirects are not followed, which makes 0 + 1 + 1.
    EXPECT_EQ(server.requests().size(), 2U);

    server.serve("/moved", {.redirectTo = server.url("/target")});
    EXPECT_EQ(post(web, server.url("/moved")), "arrived");
}

TEST_F(CurlWebTest, DropsAnAnswerThatIsTooLarge) {
    server.serve("/fits", {std::string(Web::largestReply, 'x')});
    server.serve("/long", {std::string(Web::largestReply + 1, 'x')});
    EXPECT_NE(post(web, server.url("/fits")), std::nullopt);
    EXPECT_EQ(post(web, server.url("/long")), std::nullopt);

    // A failed download also removes what an earlier one left, so old contents cannot pass for the
    // new.
    support::writeFile(file, "left from before");
    server.serve("/huge", {std::string(Web::largestDownload + 1, 'x')});
    download("/huge");
    EXPECT_FALSE(std::filesystem::exists(file));
}

// A byte now and then is enough to keep a transfer from counting as stalled.
TEST_F(CurlWebTest, GivesUpOnAnAnswerThatTakesLongerThanItsKindMay) {
    // Five bytes at 100ms each take about 0.5s: too long for a post at 300ms, but within the 1s of
    // a download. The hundred bytes of the other path need about 5s and exceed both.
    server.serve("/trickle", {.body = "12345", .trickle = 100ms});
    server.serve("/longer", {.body = std::string(100, 'x'), .trickle = 50ms});
    CurlWeb hurried(timers, server.certificateFile(), {.post = 300ms, .download = 1s});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(post(hurried, server.url("/trickle")), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);

    download(hurried, "/trickle");
    EXPECT_EQ(support::readFile(file), "12345");
    download(hurried, "/longer");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(CurlWebTest, ASilentServerHoldsUpNeitherOtherRequestsNorTheExit) {
    server.serve("/silent", {.neverComes = true});
    server.serve("/prompt", {.body = "here"});
    std::optional<CurlWeb> client(std::in_place, timers, server.certificateFile());
    client->post({.url = server.url("/silent")}, [](const auto&) { FAIL(); });
    // The silent request must have reached the server first, or the prompt one would not prove
    // that they run side by side.
    ASSERT_TRUE(runUntil(timers, [&] { return !server.requests().empty(); }));
    EXPECT_EQ(post(*client, server.url("/prompt")), "here");

    const auto start = std::chrono::steady_clock::now();
    // Destroys the client with the silent request still open. That must neither wait for the
    // server nor run the callback, which would fail the test.
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

} // namespace
} // namespace platform
