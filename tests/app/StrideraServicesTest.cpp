// The application's online services at the main frame's start-up, against
// loopback servers: the update, notification and release-notes requests, and
// the offer to send the log of a run that did not close properly.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <fstream>
#include <memory>
#include <string>

#include "FreshHome.h"
#include "support/PromptsDouble.h"
#include "app/AdministrationSettings.h"
#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "app/LogUploader.h"
#include "frame/Stridera.h"
#include "app/WebServiceClient.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/LoopbackProcess.h"
#include "support/PumpEvents.h"
#include "support/RecordingServiceUi.h"
#include "core/SeamSlot.h"

namespace
{
const std::string kBase = "/api/v1/stridera";
const char* const kLogUser = "uploader";
const char* const kLogPassword = "Correct-Horse-Battery-42";

// Makes a folder for the whole suite under the harness's home. With wxPATH_MKDIR_FULL a folder
// that already exists is no error.
std::string SuiteFolder(const char* name)
{
    wxString home;
    wxGetEnv("STRIDERA_HOME", &home);
    const wxString folder = home + "/services-" + name;
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return std::string(folder.utf8_str());
}

// A Stridera object beside the harness's application (which keeps running
// the toolkit), with the web service's dialogs replaced by a recorder.
class StrideraServicesTest : public FreshHome
{
protected:
    // Both servers are started once and shared by the tests of the suite, so SetUp has to clear
    // what an earlier test left in them.
    static void SetUpTestSuite()
    {
        http = new testsupport::LoopbackHttpServer(SuiteFolder("http"));
        ftpRoot = new std::string(SuiteFolder("ftp"));
        ftp = new testsupport::LoopbackProcess("loopback_ftp.py", {*ftpRoot, kLogUser, kLogPassword});
    }
    static void TearDownTestSuite()
    {
        delete ftp;
        delete ftpRoot;
        delete http;
    }

    // Also called from inside tests, after TearDown, to imitate another start of the program.
    // Whatever is set up here must therefore stand being set up repeatedly within one test.
    void SetUp() override
    {
        FreshHome::SetUp();
        ASSERT_NE(http->GetPort(), 0) << "the loopback HTTP server did not start";
        ASSERT_NE(ftp->GetPort(), 0) << "the loopback FTP server did not start";
        http->ClearReplies();
        http->ClearRequests();
        http->SetReply(kBase + "/update", {200, "{}"});
        http->SetReply(kBase + "/notifications", {200, "{\"notifications\": []}"});
        wxSetEnv("STRIDERA_SERVICE_URL", http->GetUrl(kBase));
        _uploads = wxString(*ftpRoot) + "/StrideraLogs";
        // Emptied and made again, so that Uploaded() counts only files sent since this SetUp.
        wxFileName::Rmdir(_uploads, wxPATH_RMDIR_RECURSIVE);
        wxFileName::Mkdir(_uploads);
        prompts = PromptsDouble::Install(wxYES);

        harness = wxApp::GetInstance();
        app = std::make_unique<Stridera>();
        // Constructing a wxApp object registers it as the application instance. The harness's
        // application is put back at once because it is the one running the event loop.
        wxApp::SetInstance(harness);
        app->InitVersionInfo();
        auto recorder = std::make_unique<testsupport::RecordingServiceUi>();
        // The slot takes ownership of the recorder; this plain pointer is kept for reading what
        // was recorded and is valid only while the slot holds that object.
        ui = recorder.get();
        SeamSlot<WebServiceUi>::Set(std::move(recorder));
    }

    void TearDown() override
    {
        // Destroying the application object clears the toolkit's instance pointer, so the harness
        // can be registered again only after this.
        app.reset();
        wxApp::SetInstance(harness);
        wxUnsetEnv("STRIDERA_SERVICE_URL");
        SeamSlot<UserPrompts>::Set(nullptr);
        FreshHome::TearDown();
    }

    // Requests finish through the event loop, so events are pumped until none is pending. Call it
    // before looking at the requests or the recorded dialogs.
    void WaitForReplies()
    {
        ASSERT_TRUE(testsupport::PumpUntil(
            [&] { return app->GetWebServiceClient().GetHttpClient().GetPendingCount() == 0; }));
    }

    // True if a request begins with the given text after the base path. Since only the beginning
    // is compared, "/update?" matches whatever parameters follow.
    bool Requested(const std::string& start) const
    {
        for (const std::string& request : http->GetRequests())
            if (request.rfind(kBase + start, 0) == 0)
                return true;
        return false;
    }

    // Points the settings at the loopback FTP server and writes a log under file number 2, which
    // stands for the previous run's log. Call it after SetUp and before the step that should
    // upload.
    static void SetUpLogServer()
    {
        GlobalSettings* settings = GlobalSettings::GetInstance();
        settings->SetLogServerHost(wxString::Format("127.0.0.1:%d", ftp->GetPort()));
        settings->SetLogServerUser(kLogUser);
        settings->SetLogServerPassword(kLogPassword);
        const wxString log = srd::misc::GetSrdDocumentsDir(true) + AdministrationSettings::GetLogFileName(2);
        std::ofstream(std::string(log.fn_str()), std::ios::binary) << "previous run\n";
    }

    int Uploaded() const
    {
        wxArrayString files;
        // Without wxDIR_DIRS the search does not go down into subfolders.
        return static_cast<int>(wxDir::GetAllFiles(_uploads, &files, wxEmptyString, wxDIR_FILES));
    }

    static testsupport::LoopbackHttpServer* http;
    static std::string* ftpRoot;
    static testsupport::LoopbackProcess* ftp;
    wxAppConsole* harness = nullptr;
    std::unique_ptr<Stridera> app;
    testsupport::RecordingServiceUi* ui = nullptr;
    std::shared_ptr<PromptsDouble::Record> prompts;
    wxString _uploads;
};

testsupport::LoopbackHttpServer* StrideraServicesTest::http = nullptr;
std::string* StrideraServicesTest::ftpRoot = nullptr;
testsupport::LoopbackProcess* StrideraServicesTest::ftp = nullptr;
} // namespace

TEST_F(StrideraServicesTest, StartUpAsksForUpdatesNotificationsAndTheNotesOfANewVersion)
{
    http->SetReply(kBase + "/version", {200, "{\"release_notes\": \"Fixed things\"}"});
    app->OnMainFrameInit();
    WaitForReplies();
    EXPECT_TRUE(Requested("/update?version=1.0&major=2&minor=2&revision=2&os=linux"));
    // The text ends at "since=", so the value sent there is left unchecked.
    EXPECT_TRUE(Requested("/notifications?major=2&minor=2&revision=2&os=linux&since="));
    EXPECT_TRUE(Requested("/version?major=2&minor=2&revision=2"));
    ASSERT_EQ(ui->releaseNotes.size(), 1u);
    EXPECT_EQ(ui->releaseNotes[0], (std::vector<wxString>{"2.2.02", "", "Fixed things"}));
    // The running program counts as not closed properly until it shuts down, which is how a later
    // start can notice a crash.
    EXPECT_FALSE(GlobalSettings::GetInstance()->GetAdministrationSettings()->GetClosedProperly());

    // The version is stored as seen, also in the settings file.
    GlobalSettings::DeleteInstance();
    EXPECT_FALSE(GlobalSettings::GetInstance()->IsNewVersion("2.2.02"));
    http->ClearRequests();
    // A second call on the same object plays the next start. The version is no longer new, so its
    // notes are not requested and the recorded count stays at 1.
    app->OnMainFrameInit();
    WaitForReplies();
    EXPECT_TRUE(Requested("/update?"));
    EXPECT_FALSE(Requested("/version?"));
    EXPECT_EQ(ui->releaseNotes.size(), 1u);
}

// Without notes (the service could not be reached, or answered none) no
// box opens, and the version stays unseen: the next start asks again, and
// shows the notes once they come.
TEST_F(StrideraServicesTest, WithoutNotesNothingIsShownAndTheNextStartAsksAgain)
{
    // One reply is a server failure, the other a success that carries no notes; both must leave
    // the version unseen.
    for (const testsupport::CannedReply& noNotes :
         {testsupport::CannedReply{500, "down"}, testsupport::CannedReply{200, "{}"}})
    {
        SCOPED_TRACE(noNotes.body);
        // The framework has already called SetUp, so each round ends that state first; the
        // framework's own TearDown then closes the last round.
        TearDown();
        SetUp();
        http->SetReply(kBase + "/version", noNotes);
        app->OnMainFrameInit();
        WaitForReplies();
        EXPECT_TRUE(Requested("/version?"));
        EXPECT_TRUE(ui->releaseNotes.empty());
        // Dropping the settings object makes the next GetInstance build a new one, so the check
        // does not rest on values held in memory.
        GlobalSettings::DeleteInstance();
        EXPECT_TRUE(GlobalSettings::GetInstance()->IsNewVersion("2.2.02"));

        // Forgets the first start's requests; otherwise the "/version?" check below would pass
        // without a second one.
        http->ClearRequests();
        http->SetReply(kBase + "/version", {200, "{\"release_notes\": \"Fixed things\"}"});
        app->OnMainFrameInit();
        WaitForReplies();
        EXPECT_TRUE(Requested("/version?"));
        ASSERT_EQ(ui->releaseNotes.size(), 1u);
        EXPECT_EQ(ui->releaseNotes[0], (std::vector<wxString>{"2.2.02", "", "Fixed things"}));
        EXPECT_FALSE(GlobalSettings::GetInstance()->IsNewVersion("2.2.02"));
    }
}

TEST_F(StrideraServicesTest, TheLogIsOfferedAfterAnUncleanExitOnlyWithALogServer)
{
    const struct
    {
        bool server;
        bool uncleanExit;
        int answer;
        // How many prompts are expected, and below it how many files should reach the server.
        int asked;
        int uploaded;
    } cases[] = {
        {false, true, wxYES, 0, 0}, // nothing to offer without a server
        {true, false, wxYES, 0, 0}, // the last run ended properly
        {true, true, wxNO, 1, 0},
        {true, true, wxYES, 1, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.server << c.uncleanExit << c.answer);
        // Each case is a fresh start of the program in a home of its own.
        TearDown();
        SetUp();
        // Replaces the double that SetUp installed with a yes answer, so it has to come after
        // SetUp.
        prompts = PromptsDouble::Install(c.answer);
        if (c.server)
            SetUpLogServer();
        // Set before OnMainFrameInit, which reads the flag of the last run and then marks the new
        // one as open.
        GlobalSettings::GetInstance()->GetAdministrationSettings()->SetClosedProperly(!c.uncleanExit);
        testsupport::LogCapture log;
        app->OnMainFrameInit();
        WaitForReplies();
        EXPECT_EQ(static_cast<int>(prompts->asked.size()), c.asked);
        // An expected upload can be waited for. An unwanted one cannot, so events are pumped for
        // 200 ms to give it time to show up.
        if (c.uploaded)
            EXPECT_TRUE(testsupport::PumpUntil([&] { return Uploaded() == 1; }));
        else
            testsupport::PumpFor(200);
        EXPECT_EQ(Uploaded(), c.uploaded);
        // Sending is switched on only by a yes to a question really asked: the first case has the
        // answer wxYES but asks nothing, so it stays off.
        EXPECT_EQ(GlobalSettings::GetInstance()->GetAdministrationSettings()->GetSendLogs(), c.answer == wxYES && c.asked);
        EXPECT_FALSE(log.Contains(kLogPassword));
    }
}

TEST_F(StrideraServicesTest, SendLogToServerUsesTheAccountOfTheSettings)
{
    // With no log server in the settings, the call reports failure.
    EXPECT_FALSE(app->GetLogUploader().IsConfigured());
    EXPECT_FALSE(app->SendLogToServer(true));
    TearDown();
    SetUp();
    SetUpLogServer();
    // A folder other than the StrideraLogs one used above, so a file found there shows that the
    // folder setting was followed.
    GlobalSettings::GetInstance()->SetLogServerFolder("elsewhere");
    wxFileName::Mkdir(wxString(*ftpRoot) + "/elsewhere", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(app->SendLogToServer(true));
    wxArrayString files;
    EXPECT_EQ(wxDir::GetAllFiles(wxString(*ftpRoot) + "/elsewhere", &files, wxEmptyString, wxDIR_FILES), 1u);
}
