// The HTTP client's own guarantees: certificates are checked, only web
// addresses are fetched, and a cancelled or abandoned request still ends
// exactly once (or never, once its client is gone).
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/utils.h>

#include "platform/HttpClient.h"
#include "support/LoopbackHttpServer.h"
#include "support/PumpEvents.h"

using srd::net::HttpClient;
using srd::net::HttpResult;
using srd::net::HttpState;

namespace
{
std::string TempFolder(const char* name)
{
    wxString home;
    wxGetEnv("STRIDERA_HOME", &home);
    const wxString folder = home + "/" + name;
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return std::string(folder.utf8_str());
}

TEST(HttpClient, UntrustedCertificateIsRefused)
{
    testsupport::LoopbackHttpServer server(TempFolder("tls"), true);
    ASSERT_NE(server.GetPort(), 0) << "the loopback HTTPS server did not start";
    testsupport::CannedReply reply;
    reply.body = "secret";
    server.SetReply("/x", reply);

    HttpClient client;
    std::vector<HttpResult> results;
    ASSERT_TRUE(client.Get(3, server.GetUrl("/x"), {}, [&](const HttpResult& r) { results.push_back(r); }));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results[0].id, 3);
    EXPECT_EQ(results[0].state, HttpState::Failed);
    EXPECT_TRUE(results[0].body.empty());
    EXPECT_TRUE(results[0].errorDescription.Lower().Contains("certificate")) << results[0].errorDescription;
}

TEST(HttpClient, OnlyWebAddressesAreFetched)
{
    HttpClient client;
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)", ""})
        EXPECT_EQ(client.Get(1, url, {}, [](const HttpResult&) { FAIL(); }), nullptr) << url;
    EXPECT_EQ(HttpClient::Perform(1, "file:///etc/passwd", {}).state, HttpState::Failed);
}

TEST(HttpClient, RedirectsStayOnTheWeb)
{
    testsupport::LoopbackHttpServer server(TempFolder("redirect"));
    ASSERT_NE(server.GetPort(), 0);
    testsupport::CannedReply target;
    target.body = "arrived";
    server.SetReply("/target", target);
    testsupport::CannedReply toWeb;
    toWeb.status = 302;
    toWeb.location = server.GetUrl("/target");
    server.SetReply("/to-web", toWeb);
    testsupport::CannedReply toFile;
    toFile.status = 302;
    toFile.location = "file:///etc/hostname";
    server.SetReply("/to-file", toFile);

    HttpClient client;
    std::vector<HttpResult> results;
    for (const char* path : {"/to-web", "/to-file", "/missing"})
    {
        client.Get(1, server.GetUrl(path), {}, [&](const HttpResult& r) { results.push_back(r); });
        ASSERT_TRUE(testsupport::PumpUntil([&] { return client.GetPendingCount() == 0; }));
    }
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].state, HttpState::Completed);
    EXPECT_EQ(results[0].body, "arrived");
    EXPECT_EQ(results[1].state, HttpState::Failed);
    EXPECT_TRUE(results[1].body.empty());
    EXPECT_EQ(results[2].state, HttpState::Failed);
    EXPECT_EQ(results[2].status, 404);
}

TEST(HttpClient, CancelledRequestEndsOnceAsCancelled)
{
    testsupport::LoopbackHttpServer server(TempFolder("cancel"));
    ASSERT_NE(server.GetPort(), 0);
    testsupport::CannedReply slow;
    slow.body = "late";
    slow.delaySeconds = 5;
    server.SetReply("/slow", slow);

    HttpClient client;
    int calls = 0;
    HttpState state = HttpState::Completed;
    client.Get(1, server.GetUrl("/slow"), {}, [&](const HttpResult& r) {
        ++calls;
        state = r.state;
    });
    client.CancelAll();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return calls > 0; }, 4000)) << "a cancel ends the wait at once";
    testsupport::PumpFor(50);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(state, HttpState::Cancelled);
    EXPECT_EQ(client.GetPendingCount(), 0u);
}
} // namespace
