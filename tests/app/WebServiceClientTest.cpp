// The web service client against a loopback HTTP server: the exact requests,
// the handling of release notes, notifications and the history, and the
// release-notes completion on every way a request can end.
#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/regex.h>
#include <wx/utils.h>

#include <memory>

#include "app/WebServiceClient.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/PumpEvents.h"
#include "support/RecordingServiceUi.h"

using testsupport::CannedReply;
using testsupport::LoopbackHttpServer;
using testsupport::PumpUntil;

namespace
{
using testsupport::kServiceBase;

// Gives a folder under the test home, made with its parents if need be. A folder that is already
// there is kept with its contents, so callers needing a clean start must choose new names inside
// it.
std::string TempFolder(const char* name)
{
    wxString home;
    wxGetEnv("STRIDERA_HOME", &home);
    const wxString folder = home + "/" + name;
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return std::string(folder.utf8_str());
}

// Joins a client to the loopback server, a settings file of its own and a recording user
// interface. Tests set replies and settings first, then make the client, send a request, pump
// events until it is handled, and look at what the server and the interface recorded.
class WebServiceClientTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { server = new LoopbackHttpServer(TempFolder("http")); }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(server->GetPort(), 0) << "the loopback server did not start";
        server->ClearReplies();
        server->ClearRequests();
        wxSetEnv("STRIDERA_SERVICE_URL", server->GetUrl(kServiceBase));
        // Counts on over all tests of the suite, so each gets a new settings file and no
        // notification time stored by an earlier one.
        static int configNumber = 0;
        const wxString configPath = wxString::Format("%s/%d.ini", TempFolder("config"), ++configNumber);
        // Only the local file is used; without this flag wxFileConfig would also read a
        // system-wide one.
        config = std::make_unique<wxFileConfig>("StrideraV2", "", configPath, "", wxCONFIG_USE_LOCAL_FILE);
        settings.major = 2;
        settings.minor = 2;
        settings.revision = 2;
        // The fixture keeps ownership; the client gets a plain pointer, so the config must outlive
        // each client made from these settings.
        settings.config = config.get();
        settings.http.timeoutSeconds = 5;
        settings.downloadsDir = wxString(TempFolder("downloads"));
    }

    void TearDown() override { wxUnsetEnv("STRIDERA_SERVICE_URL"); }

    // Builds the client from the settings as they are now, so a test changes them before it calls
    // this.
    std::unique_ptr<WebServiceClient> MakeClient()
    {
        return std::make_unique<WebServiceClient>(settings, ui);
    }

    // Runs the request and waits until its reply has been handled.
    void WaitForReplies(WebServiceClient& client)
    {
        // A failed wait ends only this helper; the test goes on and fails at its next checks.
        ASSERT_TRUE(PumpUntil([&] { return client.GetHttpClient().GetPendingCount() == 0; }));
    }

    static LoopbackHttpServer* server;
    WebServiceSettings settings;
    testsupport::RecordingServiceUi ui;
    std::unique_ptr<wxFileConfig> config;
};

LoopbackHttpServer* WebServiceClientTest::server = nullptr;

// --- requests -----------------------------------------------------------

TEST_F(WebServiceClientTest, EachRequestCarriesItsExactQuery)
{
    int osMajor = 0;
    int osMinor = 0;
    wxGetOsVersion(&osMajor, &osMinor);
    // A stored time is sent as it stands in the "since" part of the notifications request.
    config->Write("lastNotificationTimestamp", "2025-01-10T00:00:00Z");
    settings.operative = true;
    auto client = MakeClient();

    // Each request is waited for before the next is sent, so the server's list is in the order of
    // the calls and can be checked by index.
    client->CheckForNewVersion();
    WaitForReplies(*client);
    client->FetchVersionUpdatesFromAPI("2.3.04.7", nullptr);
    WaitForReplies(*client);
    client->CheckForNotifications();
    WaitForReplies(*client);

    const std::vector<std::string> requests = server->GetRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], kServiceBase + "/update?version=1.0&major=2&minor=2&revision=2&os=linux&osMajor=" +
                               std::to_string(osMajor) + "&osMinor=" + std::to_string(osMinor) +
                               "&operative=true");
    EXPECT_EQ(requests[1], kServiceBase + "/version?major=2&minor=3&revision=4");
    EXPECT_EQ(requests[2], kServiceBase + "/notifications?major=2&minor=2&revision=2&os=linux&since=2025-01-10T00:00:00Z");
}

TEST_F(WebServiceClientTest, UpdateCheckOmitsOperativeWhenNotSet)
{
    auto client = MakeClient();
    EXPECT_FALSE(client->GetUpdateCheckUrl().Contains("operative"));
}

TEST_F(WebServiceClientTest, WithoutStoredTimeNotificationsAskForTheLastThirtyDays)
{
    auto client = MakeClient();
    client->CheckForNotifications();
    WaitForReplies(*client);
    client->RequestNotificationHistory();
    WaitForReplies(*client);
    // The stored time is written only before the third request, which is a history request: it
    // must still ask for thirty days and not for the time since January 10.
    config->Write("lastNotificationTimestamp", "2025-01-10T00:00:00Z");
    client->RequestNotificationHistory();
    WaitForReplies(*client);

    const std::vector<std::string> requests = server->GetRequests();
    ASSERT_EQ(requests.size(), 3u);
    const std::string prefix = kServiceBase + "/notifications?major=2&minor=2&revision=2&os=linux&since=";
    for (const std::string& request : requests)
    {
        // Asserted because the next line cuts the prefix off by its length, which makes sense only
        // if the request begins with it.
        ASSERT_EQ(request.rfind(prefix, 0), 0u) << request;
        // The history requests go on with "&limit=50", which is cut here; the first has nothing
        // after the time, and BeforeFirst then returns the whole text.
        const wxString since = wxString(request.substr(prefix.size())).BeforeFirst('&');
        EXPECT_TRUE(wxRegEx("^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z$").Matches(since)) << since;
        wxDateTime when;
        // The Z is taken off because ParseISOCombined doesn't accept a zone. The result holds UTC
        // clock figures read as local time, and ToUTC below shifts the present moment in the same
        // way, so the two can be subtracted in any time zone.
        ASSERT_TRUE(when.ParseISOCombined(since.BeforeLast('Z'), 'T'));
        const wxDateTime expected = wxDateTime::UNow().ToUTC() - wxDateSpan::Days(30);
        // Two minutes of leeway cover the time between building the request and checking it.
        EXPECT_LT(std::abs((when - expected).GetSeconds().ToLong()), 120) << since;
    }
    EXPECT_FALSE(wxString(requests[0]).Contains("limit"));
    EXPECT_TRUE(wxString(requests[1]).EndsWith("&limit=50"));
    EXPECT_TRUE(wxString(requests[2]).EndsWith("&limit=50")) << "the history never uses the stored time";
}

TEST_F(WebServiceClientTest, HistoryQueryAtAGivenMoment)
{
    // The figures are meant as UTC, and MakeFromUTC turns them into that moment whatever the
    // machine's zone. Thirty days back from May 1 is April 1, at the same hour.
    wxDateTime now(1, wxDateTime::May, 2024, 12, 0, 0);
    now.MakeFromUTC();
    EXPECT_EQ(MakeClient()->GetNotificationHistoryUrl(now),
              server->GetUrl(kServiceBase) +
                  "/notifications?major=2&minor=2&revision=2&os=linux&since=2024-04-01T12:00:00Z&limit=50");
}

TEST_F(WebServiceClientTest, StoredTimeFromAReplyCannotChangeTheQuery)
{
    // Unescaped, this value would end "since" at the ampersand and add a second "os" to the query.
    // Escaped, & becomes %26, = becomes %3D and the blank %20, so all of it stays one value.
    config->Write("lastNotificationTimestamp", "x&os=mac z");
    auto client = MakeClient();
    EXPECT_TRUE(client->GetNotificationsUrl().EndsWith("&since=x%26os%3Dmac%20z"));
}

TEST_F(WebServiceClientTest, BaseAddressFromEnvironmentSettingOrBuiltIn)
{
    // The environment comes before the setting, and the setting before the built-in address. The
    // setting's closing slash is dropped, so that paths such as "/update" can be appended.
    settings.baseUrlSetting = "https://service.example.invalid/api/";
    auto client = MakeClient();
    EXPECT_EQ(client->GetBaseUrl(), server->GetUrl(kServiceBase));
    // The same client then gives another address, so the environment is looked up on each call and
    // not kept from construction.
    wxUnsetEnv("STRIDERA_SERVICE_URL");
    EXPECT_EQ(client->GetBaseUrl(), "https://service.example.invalid/api");
    settings.baseUrlSetting.clear();
    EXPECT_TRUE(MakeClient()->GetBaseUrl().Contains(".invalid/"));
}

// --- release notes --------------------------------------------------------

struct ReleaseNotesCase
{
    // Names the case in failure messages and, with other characters replaced, in the test's own
    // name.
    const char* name;
    CannedReply reply;
    const char* html;
    const char* plain;
    // The error the log must contain; a case that gives no text here must log no error at all.
    const char* errorLine;
};

// GoogleTest finds this by its name and argument type; without it a failing case would be printed
// as the raw bytes of the structure.
void PrintTo(const ReleaseNotesCase& c, std::ostream* out)
{
    *out << c.name;
}

// Adds the case as a parameter to the fixture, so each reply runs as a test of its own with a new
// client and settings file.
class ReleaseNotesTest : public WebServiceClientTest, public ::testing::WithParamInterface<ReleaseNotesCase>
{
};

TEST_P(ReleaseNotesTest, CompletionRunsOnceWithTheNotes)
{
    const ReleaseNotesCase& c = GetParam();
    // Both limits must be set before the client is made. They are chosen to fit the table: one
    // second is less than the three that Slow waits, and 4096 bytes less than the 8000 that
    // Oversized sends.
    settings.http.timeoutSeconds = 1;
    settings.http.maxBodyBytes = 4096;
    server->SetReply(kServiceBase + "/version", c.reply);
    auto client = MakeClient();
    testsupport::LogCapture log;

    int calls = 0;
    wxString html;
    wxString plain;
    client->FetchVersionUpdatesFromAPI("2.2.02", [&](const wxString& h, const wxString& p) {
        ++calls;
        html = h;
        plain = p;
    });
    ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
    // Events are pumped a little longer after the first call, so a second call of the completion
    // would be counted.
    testsupport::PumpFor(50);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(html, wxString::FromUTF8(c.html));
    EXPECT_EQ(plain, wxString::FromUTF8(c.plain));
    if (*c.errorLine)
        EXPECT_TRUE(log.Contains(c.errorLine, wxLOG_Error)) << c.errorLine;
    else
        EXPECT_EQ(log.Count(wxLOG_Error), 0);
}

CannedReply Reply(int status, const std::string& body)
{
    CannedReply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

// The body is valid, so where this reply fails, the delay is the reason. If the time limit were
// ignored, "late" would turn up as the notes.
CannedReply Slow()
{
    CannedReply reply = Reply(200, "{\"release_notes\":\"late\"}");
    reply.delaySeconds = 3;
    return reply;
}

// Tells the size limit's two paths apart: with a length the client can know at the start that the
// body is too large, without one it finds out only while receiving. The JSON is well-formed, so
// parsing isn't what refuses it.
CannedReply Oversized(bool announced)
{
    CannedReply reply = Reply(200, "{\"release_notes\":\"" + std::string(8000, 'x') + "\"}");
    reply.noLength = !announced;
    return reply;
}

// Two shapes are read: camel-case names inside the wrapper and names with underscores at the top
// level. They don't mix: once there is a wrapper, top-level notes are ignored. The number 42 is
// taken as the text "42". Replies that fail in any way still run the completion, with both texts
// empty.
const ReleaseNotesCase kReleaseNotesCases[] = {
    {"wrapped", Reply(200, R"({"StrideraUpdateResponse":{"releaseNotesHtml":"<p>h</p>","releaseNotes":"p"}})"),
     "<p>h</p>", "p", ""},
    {"flat", Reply(200, R"({"release_notes_html":"<b>h</b>","release_notes":"plain é"})"), "<b>h</b>", "plain é",
     ""},
    {"wrapper wins even with flat members only inside",
     Reply(200, R"({"StrideraUpdateResponse":{"release_notes":"x"},"release_notes":"y"})"), "", "",
     "Response doesn't contain release notes"},
    {"null and other types", Reply(200, R"({"release_notes_html":null,"release_notes":42})"), "", "42", ""},
    {"comments and trailing commas tolerated", Reply(200, "{\"release_notes\":\"a\", /* c */}"), "", "a", ""},
    {"malformed", Reply(200, "{\"release_notes\": "), "", "", "ERROR: the JSON document is not well-formed"},
    {"root is an array", Reply(200, "[1,2]"), "", "", "Response doesn't contain release notes"},
    {"too deep", Reply(200, std::string(100, '[') + std::string(100, ']')), "", "",
     "ERROR: the JSON document is not well-formed"},
    {"http error", Reply(500, "{\"release_notes\":\"x\"}"), "", "", "Error retrieving version updates"},
    {"unauthorized", Reply(401, ""), "", "", "Error retrieving version updates"},
    {"timeout", Slow(), "", "", "Error retrieving version updates"},
    {"oversized with length", Oversized(true), "", "", "Error retrieving version updates"},
    {"oversized without length", Oversized(false), "", "", "Error retrieving version updates"},
};

INSTANTIATE_TEST_SUITE_P(Replies, ReleaseNotesTest, ::testing::ValuesIn(kReleaseNotesCases),
                         [](const ::testing::TestParamInfo<ReleaseNotesCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "root is an array" becomes "root_is_an_array". Two cases
                             // must not end up with the same name.
                             std::string name = info.param.name;
                             // The cast matters for bytes above 127: where char is signed they are
                             // negative, and isalnum is not defined for them.
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST_F(WebServiceClientTest, UnreachableServiceCompletesWithEmptyNotes)
{
    // Replaces the address from SetUp by a port nobody listens on, so there is no connection at
    // all, unlike an error status, which is a reply.
    wxSetEnv("STRIDERA_SERVICE_URL",
             wxString::Format("http://127.0.0.1:%d/api", testsupport::LoopbackProcess::GetClosedPort()));
    auto client = MakeClient();
    testsupport::LogCapture log;
    int calls = 0;
    client->FetchVersionUpdatesFromAPI("2.2.02", [&](const wxString& h, const wxString& p) {
        ++calls;
        EXPECT_TRUE(h.empty() && p.empty());
    });
    ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
    testsupport::PumpFor(50);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("Error retrieving version updates", wxLOG_Error));
}

TEST_F(WebServiceClientTest, UnparsableVersionCompletesAtOnceAndSendsNothing)
{
    auto client = MakeClient();
    // Among these, "2.2" has too few parts, "2.x.1" a letter, "2..1" a gap, "2.-1.3" a sign, and
    // 99999999999 is beyond the 2147483647 a 32-bit int can hold.
    for (const char* version : {"2.2", "2.x.1", "2..1", "2.-1.3", "", "99999999999.1.1"})
    {
        testsupport::LogCapture log;
        int calls = 0;
        client->FetchVersionUpdatesFromAPI(version, [&](const wxString& h, const wxString& p) {
            ++calls;
            EXPECT_TRUE(h.empty() && p.empty());
        });
        // No events have been pumped yet, so the completion must have run inside the call itself.
        // Callers have to be ready for that.
        EXPECT_EQ(calls, 1) << version;
        EXPECT_TRUE(log.Contains("Failed to parse version string", wxLOG_Error)) << version;
    }
    EXPECT_EQ(client->GetHttpClient().GetPendingCount(), 0u);
    // Gives a request sent by mistake time to reach the server before its record is checked.
    testsupport::PumpFor(100);
    EXPECT_TRUE(server->GetRequests().empty());
}

TEST_F(WebServiceClientTest, DestroyedClientDropsItsReplies)
{
    server->SetReply(kServiceBase + "/version", Slow());
    // Declared outside the inner block because the completion refers to it and must not outlive
    // it.
    int calls = 0;
    {
        // The block ends with the reply still three seconds away, so the client is destroyed with
        // its request open. Unlike a timeout or a refused connection, this doesn't run the
        // completion with empty notes; it isn't run at all.
        auto client = MakeClient();
        client->FetchVersionUpdatesFromAPI("2.2.02", [&](const wxString&, const wxString&) { ++calls; });
    }
    testsupport::PumpFor(100);
    EXPECT_EQ(calls, 0);
}

// --- notifications ------------------------------------------------------------

TEST_F(WebServiceClientTest, NotificationsAreShownAndTheNewestSeenDateStored)
{
    server->SetReply(kServiceBase + "/notifications", Reply(200, R"({"notifications":[
        {"id":5,"title":"Later","contentHtml":"<p>l</p>","publishDateUtc":"2025-02-01T00:00:00Z"},
        {"id":6,"title":"Seen","contentPlain":"s","linkUrl":"https://x.org","linkText":"Go",
         "publishDateUtc":"2025-01-10T00:00:00Z"},
        {"id":"7","title":null,"contentHtml":null,"publishDateUtc":"2025-01-02T00:00:00Z"},
        {"title":"No date"}
    ]})"));
    // The answers go by title. 1 puts a notification off, so its date isn't stored; 2 counts it as
    // seen.
    ui.choices["Later"] = 1;
    ui.choices["Seen"] = 2;
    auto client = MakeClient();
    client->CheckForNotifications();
    WaitForReplies(*client);

    ASSERT_EQ(ui.notifications.size(), 4u);
    EXPECT_EQ(ui.notifications[0].id, 5);
    EXPECT_EQ(ui.notifications[0].contentHtml, "<p>l</p>");
    EXPECT_EQ(ui.notifications[1].linkUrl, "https://x.org");
    EXPECT_EQ(ui.notifications[1].linkText, "Go");
    EXPECT_EQ(ui.notifications[1].contentPlain, "s");
    EXPECT_EQ(ui.notifications[2].id, 0) << "an id given as text counts as 0";
    // A null title is replaced by a general one, while null content simply becomes empty text.
    // Neither keeps the notification from being shown.
    EXPECT_EQ(ui.notifications[2].title, "Stridera Notification");
    EXPECT_EQ(ui.notifications[2].contentHtml, "");
    EXPECT_EQ(ui.notifications[3].id, 0);
    // The deferred one's later date stays out; the closed one counts as seen.
    EXPECT_EQ(config->Read("lastNotificationTimestamp", ""), "2025-01-10T00:00:00Z");
}

TEST_F(WebServiceClientTest, NewestSeenDateWinsInEitherOrder)
{
    for (const char* body : {R"({"notifications":[{"publishDateUtc":"2025-01-02T00:00:00Z"},
                                                  {"publishDateUtc":"2025-01-10T00:00:00Z"}]})",
                             R"({"notifications":[{"publishDateUtc":"2025-01-10T00:00:00Z"},
                                                  {"publishDateUtc":"2025-01-02T00:00:00Z"}]})"})
    {
        // Removes the date stored in the first round, which would otherwise make the second one
        // pass without storing anything.
        config->DeleteAll();
        server->SetReply(kServiceBase + "/notifications", Reply(200, body));
        auto client = MakeClient();
        client->CheckForNotifications();
        WaitForReplies(*client);
        EXPECT_EQ(config->Read("lastNotificationTimestamp", ""), "2025-01-10T00:00:00Z");
    }
}

TEST_F(WebServiceClientTest, AllDeferredLeavesTheStoredDate)
{
    // Nothing in this reply counts as seen, so the older time must stay; the notification is then
    // asked for again next time.
    config->Write("lastNotificationTimestamp", "2024-12-01T00:00:00Z");
    server->SetReply(kServiceBase + "/notifications",
                     Reply(200, R"({"notifications":[{"title":"A","publishDateUtc":"2025-01-02T00:00:00Z"}]})"));
    ui.choices["A"] = 1;
    auto client = MakeClient();
    client->CheckForNotifications();
    WaitForReplies(*client);
    EXPECT_EQ(ui.notifications.size(), 1u);
    EXPECT_EQ(config->Read("lastNotificationTimestamp", ""), "2024-12-01T00:00:00Z");
}

TEST_F(WebServiceClientTest, RepliesWithoutNotificationsShowNothing)
{
    // (Debug lines say which; the log level of tests and of the program
    // drops them.)
    const std::pair<const char*, int> cases[] = {
        {"{}", 0},
        {R"({"notifications":[]})", 0},
        {R"({"notifications":{"id":1}})", 0},
        {R"({"notifications":[)", 2},
        {"[]", 0},
    };
    // Well-formed replies without a usable array pass without an error, even when the member is an
    // object or the root an array. Only the cut-off document logs errors, two of them.
    for (const auto& c : cases)
    {
        server->SetReply(kServiceBase + "/notifications", Reply(200, c.first));
        auto client = MakeClient();
        testsupport::LogCapture log;
        client->CheckForNotifications();
        WaitForReplies(*client);
        EXPECT_EQ(log.Count(wxLOG_Error), c.second) << c.first;
        if (c.second)
            EXPECT_TRUE(log.Contains("ERROR: notifications JSON document is not well-formed", wxLOG_Error));
    }
    EXPECT_TRUE(ui.notifications.empty());
    // With nothing seen no time is written, not even an empty one, so the next check again asks
    // for the last thirty days.
    EXPECT_FALSE(config->HasEntry("lastNotificationTimestamp"));
}

TEST_F(WebServiceClientTest, AFloodOfNotificationsIsCut)
{
    std::string body = "{\"notifications\":[";
    // The comma is put before each entry but the first, which keeps the list valid JSON. All 500
    // entries can be read, so it is the limit of 20 that cuts them.
    for (int i = 0; i < 500; ++i)
        body += std::string(i ? "," : "") + "{\"id\":" + std::to_string(i) + "}";
    body += "]}";
    server->SetReply(kServiceBase + "/notifications", Reply(200, body));
    auto client = MakeClient();
    client->CheckForNotifications();
    WaitForReplies(*client);
    EXPECT_EQ(ui.notifications.size(), 20u);
}

// --- history ------------------------------------------------------------------

TEST_F(WebServiceClientTest, HistoryIsHandedOverWhole)
{
    // "action" is there to show that the entries reach the interface as the service sent them,
    // with members the notification tests don't use.
    server->SetReply(kServiceBase + "/notifications",
                     Reply(200, R"({"notifications":[{"id":1,"title":"T","action":"dismissed"}]})"));
    auto client = MakeClient();
    client->RequestNotificationHistory();
    WaitForReplies(*client);
    ASSERT_EQ(ui.historyCalls, 1);
    ASSERT_TRUE(ui.history.IsArray());
    EXPECT_STREQ(ui.history[0]["action"].GetString(), "dismissed");

    // The interface gets whatever "notifications" holds, so the receiver must check the type
    // before it treats the value as a list.
    server->SetReply(kServiceBase + "/notifications", Reply(200, R"({"notifications":"none"})"));
    client->RequestNotificationHistory();
    WaitForReplies(*client);
    ASSERT_EQ(ui.historyCalls, 2) << "a value that is not an array is still handed over";
    EXPECT_TRUE(ui.history.IsString());
}

// A history that cannot be had or read is not shown, and the user hears why.
TEST_F(WebServiceClientTest, BadHistoryRepliesAreToldToTheUser)
{
    auto client = MakeClient();
    // Three stages can fail: reading the JSON, finding the array's member, and the request itself.
    // One client goes through all of them, so a failure must not block the next request.
    const std::pair<CannedReply, const char*> cases[] = {
        {Reply(200, "{"), "Failed to parse notification history response"},
        {Reply(200, "{}"), "No notifications array in history response"},
        {Reply(404, ""), "Error fetching history"},
    };
    for (const auto& c : cases)
    {
        server->SetReply(kServiceBase + "/notifications", c.first);
        testsupport::LogCapture log;
        // The interface keeps its messages from round to round, while the log capture is new each
        // time; without clearing, the count of one would fail in the second round.
        ui.historyMessages.clear();
        client->RequestNotificationHistory();
        WaitForReplies(*client);
        EXPECT_TRUE(log.Contains(c.second, wxLOG_Error)) << c.second;
        // Each failure is logged once, unlike a damaged reply to the notifications check, which
        // logs two errors.
        EXPECT_EQ(log.Count(wxLOG_Error), 1) << log.Messages(wxLOG_Error);
        ASSERT_EQ(ui.historyMessages.size(), 1u) << c.second;
        EXPECT_TRUE(ui.historyMessages[0].StartsWith("The notification history could not be read: "))
            << ui.historyMessages[0];
    }
    EXPECT_EQ(ui.historyCalls, 0);
}

// Asked again before the service has answered, the history is asked for
// twice and each answer is shown on its own.
TEST_F(WebServiceClientTest, AHistoryAskedForAgainIsShownForEachAnswer)
{
    CannedReply slow = Reply(200, R"({"notifications":[{"id":1}]})");
    // The delay keeps the first request open while the second is sent. It stays well below the
    // fixture's limit of five seconds, so neither times out.
    slow.delaySeconds = 1;
    server->SetReply(kServiceBase + "/notifications", slow);
    auto client = MakeClient();
    client->RequestNotificationHistory();
    client->RequestNotificationHistory();
    // Checked before any events are pumped: asking a second time doesn't itself give the user a
    // message.
    EXPECT_TRUE(ui.historyMessages.empty());
    WaitForReplies(*client);
    EXPECT_EQ(server->GetRequests().size(), 2u);
    EXPECT_EQ(ui.historyCalls, 2);
    EXPECT_TRUE(ui.historyMessages.empty());
}

// A damaged reply of any length is logged as its first characters and its
// size, never whole.
TEST_F(WebServiceClientTest, RepliesAreLoggedAsExcerpts)
{
    // The text is never closed, so parsing fails for each kind of request. The body is 200,010
    // bytes long, 10 before the run of x and 200,000 in it, and that figure must appear in the
    // log.
    const std::string body = "{\"notes\":\"" + std::string(200000, 'x');
    for (const char* path : {"/update", "/version", "/notifications"})
        server->SetReply(kServiceBase + path, Reply(200, body));
    auto client = MakeClient();
    testsupport::LogCapture log;
    client->CheckForNewVersion();
    WaitForReplies(*client);
    client->FetchVersionUpdatesFromAPI("2.2.02", nullptr);
    WaitForReplies(*client);
    client->CheckForNotifications();
    WaitForReplies(*client);
    client->RequestNotificationHistory();
    WaitForReplies(*client);
    // Holds for every captured message, the parse errors included, so none of them may quote the
    // reply at length.
    EXPECT_LE(log.LongestMessage(), 400u);
    for (const char* reply : {"Website version message", "Version updates response", "Notifications response",
                              "Notification history response"})
        EXPECT_TRUE(log.Contains(std::string(reply) + ": {\"notes\":\"xxx", wxLOG_Status)) << reply;
    EXPECT_TRUE(log.Contains("xx... (" + std::to_string(body.size()) + " bytes)", wxLOG_Status));
}
} // namespace
