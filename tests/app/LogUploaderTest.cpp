// The log upload against a loopback FTP server: the account comes from the
// settings, nothing is sent without one, and the password never reaches the
// log.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/regex.h>
#include <wx/utils.h>

#include <fstream>
#include <sstream>

#include "app/ContentFolders.h"
#include "app/LogUploader.h"
#include "support/TestFiles.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/LoopbackProcess.h"
#include "support/PumpEvents.h"

namespace
{
// The same pair goes to the server process and into the settings, so logins match unless a test
// changes one side. The password is also the text searched for in the captured log.
const char* const kUser = "uploader";
const char* const kPassword = "Correct-Horse-Battery-42";

// One server process serves the whole suite, while the upload folder, the settings and the two
// local logs are made anew before each test.
class LogUploaderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The folder comes first because its path is an argument of the server process.
        root = new std::string(testsupport::TempFolder("ftp-root"));
        ftp = new testsupport::LoopbackProcess("loopback_ftp.py", {*root, kUser, kPassword});
    }
    static void TearDownTestSuite()
    {
        delete ftp;
        delete root;
    }

    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs against a server
        // that has no port.
        ASSERT_NE(ftp->GetPort(), 0) << "the loopback FTP server did not start";
        uploads = wxString(*root) + "/StrideraLogs";
        // The server and its root outlive each test, so files of an earlier test would still be
        // here. Tests that count uploads need the folder to be empty.
        wxFileName::Rmdir(uploads, wxPATH_RMDIR_RECURSIVE);
        wxFileName::Mkdir(uploads);
        settings.ftpHost = wxString::Format("127.0.0.1:%d", ftp->GetPort());
        settings.ftpUser = kUser;
        settings.ftpPassword = kPassword;
        settings.connectTimeoutSeconds = 5;
        settings.timeoutSeconds = 20;
        // Number 1 is the current run and number 2 the previous one. The texts differ so that a
        // test can tell from the uploaded bytes which log was sent.
        WriteLog(1, "current run\n");
        WriteLog(2, "previous run\nwith a crash\n");
    }

    static void WriteLog(int number, const std::string& text)
    {
        // The file name is appended without a separator, so the folder must come with its own at
        // the end.
        const wxString path = srd::misc::GetSrdDocumentsDir(true) + wxString::Format("StrideraLog_%d.log", number);
        // Binary mode keeps the line feeds as given, which the byte comparison after the upload
        // relies on. The temporary stream closes at the end of the statement, so the log is
        // complete on return.
        std::ofstream(std::string(path.fn_str()), std::ios::binary | std::ios::trunc) << text;
    }

    // Gives an empty list when the folder cannot be opened. The order of the names is not defined,
    // so tests use the first one only after checking that there is exactly one.
    std::vector<wxString> Uploaded() const
    {
        std::vector<wxString> names;
        wxDir dir(uploads);
        wxString name;
        for (bool more = dir.IsOpened() && dir.GetFirst(&name); more; more = dir.GetNext(&name))
            names.push_back(name);
        return names;
    }

    static std::string* root;
    static testsupport::LoopbackProcess* ftp;
    LogUploadSettings settings;
    wxString uploads;
};

std::string* LogUploaderTest::root = nullptr;
testsupport::LoopbackProcess* LogUploaderTest::ftp = nullptr;

TEST(LogUploader, RemoteNameCarriesTheTime)
{
    // Each part is padded to its full width: 14 March 2025, 9:30:05 becomes 20250314 followed by
    // 093005.
    EXPECT_EQ(LogUploader::GetRemoteFileName(wxDateTime(14, wxDateTime::Mar, 2025, 9, 30, 5)),
              "StrideraLog20250314093005.log");
    EXPECT_TRUE(LogUploader::GetLocalLogPath(true).EndsWith("/StrideraLog_2.log"));
    EXPECT_TRUE(LogUploader::GetLocalLogPath(false).EndsWith("/StrideraLog_1.log"));
}

TEST_F(LogUploaderTest, PreviousRunsLogIsUploadedUnderATimedName)
{
    LogUploader uploader(settings);
    testsupport::LogCapture log;
    ASSERT_TRUE(uploader.IsConfigured());
    ASSERT_TRUE(uploader.SendLogToServer(true));
    const std::vector<wxString> names = Uploaded();
    ASSERT_EQ(names.size(), 1u);
    // The upload is named after the current time, so only the shape can be checked: four digits
    // for the year and two for each of the five other parts make 14.
    EXPECT_TRUE(wxRegEx("^StrideraLog[0-9]{14}\\.log$").Matches(names[0])) << names[0];
    EXPECT_EQ(testsupport::ReadBytes(uploads + "/" + names[0]), "previous run\nwith a crash\n");
    EXPECT_TRUE(log.Contains("Wrote Log to server successfully."));
    EXPECT_FALSE(log.Contains(kPassword)) << "the password is never logged";
}

TEST_F(LogUploaderTest, CurrentRunsLogOnRequest)
{
    LogUploader uploader(settings);
    ASSERT_TRUE(uploader.SendLogToServer(false));
    const std::vector<wxString> names = Uploaded();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(testsupport::ReadBytes(uploads + "/" + names[0]), "current run\n");
}

TEST_F(LogUploaderTest, NothingIsSentWithoutAnAccount)
{
    // Rounds 0, 1 and 2 clear the host, the user and the password in turn. Each starts from a full
    // copy, so exactly one value is absent and any single gap must stop the upload.
    for (int missing = 0; missing < 3; ++missing)
    {
        LogUploadSettings partial = settings;
        (missing == 0 ? partial.ftpHost : missing == 1 ? partial.ftpUser : partial.ftpPassword).clear();
        LogUploader uploader(partial);
        EXPECT_FALSE(uploader.IsConfigured());
        EXPECT_FALSE(uploader.SendLogToServer(true));
    }
    EXPECT_TRUE(Uploaded().empty());
}

TEST_F(LogUploaderTest, FailuresReturnFalse)
{
    struct Case
    {
        const char* name;
        std::function<void(LogUploadSettings&)> change;
        const char* errorLine;
    };
    const Case cases[] = {
        {"wrong password", [](LogUploadSettings& s) { s.ftpPassword = "wrong"; }, "Couldn't connect to"},
        {"no server", [](LogUploadSettings& s) {
             s.ftpHost = wxString::Format("127.0.0.1:%d", testsupport::LoopbackProcess::GetClosedPort());
         }, "Couldn't connect to"},
        {"host with a path", [](LogUploadSettings& s) { s.ftpHost += "/etc"; }, "Couldn't connect to"},
        {"missing folder", [](LogUploadSettings& s) { s.remoteFolder = "Elsewhere"; }, nullptr},
    };
    for (const Case& c : cases)
    {
        LogUploadSettings changed = settings;
        c.change(changed);
        LogUploader uploader(changed);
        // A new capture for each case keeps an error line of an earlier case from satisfying this
        // one.
        testsupport::LogCapture log;
        EXPECT_FALSE(uploader.SendLogToServer(true)) << c.name;
        if (c.errorLine)
            EXPECT_TRUE(log.Contains(c.errorLine, wxLOG_Error)) << c.name;
        EXPECT_FALSE(log.Contains(kPassword)) << c.name;
    }
    EXPECT_TRUE(Uploaded().empty());
}

TEST_F(LogUploaderTest, MissingLocalLogIsReported)
{
    // Only the previous run's log is removed; the current one still exists and must not be sent in
    // its place.
    wxRemoveFile(LogUploader::GetLocalLogPath(true));
    LogUploader uploader(settings);
    testsupport::LogCapture log;
    EXPECT_FALSE(uploader.SendLogToServer(true));
    EXPECT_TRUE(log.Contains("Failed to open " + std::string(LogUploader::GetLocalLogPath(true).utf8_str()),
                             wxLOG_Error));
    EXPECT_TRUE(Uploaded().empty());
}

TEST_F(LogUploaderTest, NotificationPageIsCalledAndItsFailureDoesNotStopTheUpload)
{
    testsupport::LoopbackHttpServer web(testsupport::TempFolder("web"));
    ASSERT_NE(web.GetPort(), 0);
    testsupport::CannedReply reply;
    reply.body = "ok";
    web.SetReply("/downloads/emailOnLog.php", reply);
    settings.notifyUrl = wxString(web.GetUrl("/downloads/emailOnLog.php"));
    ASSERT_TRUE(LogUploader(settings).SendLogToServer(true));
    // Comparing the whole list also shows that the page was called once, not merely that it was
    // called.
    EXPECT_EQ(web.GetRequests(), std::vector<std::string>{"/downloads/emailOnLog.php"});

    settings.notifyUrl =
        wxString::Format("http://127.0.0.1:%d/downloads/emailOnLog.php", testsupport::LoopbackProcess::GetClosedPort());
    // Capturing starts after the first upload, so the error found below belongs to the second.
    testsupport::LogCapture log;
    // Within one second both uploads may share a name; the later replaces it.
    EXPECT_TRUE(LogUploader(settings).SendLogToServer(true));
    EXPECT_TRUE(log.Contains("Sending email failed", wxLOG_Error));
    // Two files if the clock moved on to another second between the uploads, otherwise one.
    EXPECT_GE(Uploaded().size(), 1u);
}

TEST_F(LogUploaderTest, BackgroundUploadReportsOnTheGuiThread)
{
    LogUploader uploader(settings);
    int calls = 0;
    bool sent = false;
    // The callback writes to locals of this test by reference. The pump below keeps them alive
    // until it has run or the limit is reached.
    uploader.SendLogToServerInBackground(true, [&](bool result) {
        ++calls;
        sent = result;
        EXPECT_TRUE(wxThread::IsMain());
    });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return calls > 0; }, 30000));
    EXPECT_TRUE(sent);
    EXPECT_EQ(Uploaded().size(), 1u);
}
} // namespace
