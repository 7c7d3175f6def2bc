#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/arrstr.h>
#include <wx/dir.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/AdministrationSettings.h"
#include "app/ContentFolders.h"
#include "frame/Stridera.h"
#include "app/wxTranslationHelper.h"
#include "core/SingletonRegistry.h"
#include "support/LogCapture.h"
#include "support/FullDisk.h"
#include "support/PromptsDouble.h"

namespace
{
// Keeps the messages that reach it, so a test can see what went to the
// toolkit's default target.
class RecordingLog : public wxLog
{
public:
    std::vector<std::pair<wxLogLevel, wxString>> records;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        records.emplace_back(level, msg);
    }
};

// Each case runs in a home folder of its own, with a Stridera object beside
// the harness's application. Constructing an application object makes it the
// toolkit's application, so the harness's is put back at once: the toolkit
// keeps running on it while the test drives the Stridera object directly.
class StrideraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxGetEnv("STRIDERA_HOME", &_previousHome);
        const wxString home = wxFileName::CreateTempFileName(_previousHome + "/app-");
        wxRemoveFile(home);
        wxFileName::Mkdir(home, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxSetEnv("STRIDERA_HOME", home);
        SingletonRegistry::ResetAll();

        _harnessApp = wxApp::GetInstance();
        _previousTimestamp = wxLog::GetTimestamp();
        _previousRepetition = wxLog::GetRepetitionCounting();
    }

    void TearDown() override
    {
        EndRun();
        wxLog::SetTimestamp(_previousTimestamp);
        wxLog::SetRepetitionCounting(_previousRepetition);
        wxSetEnv("STRIDERA_HOME", _previousHome);
    }

    // One start of the program as far as logging goes: construction (log
    // rotation, file opened) and InitLogging with the version known.
    Stridera& StartRun()
    {
        EndRun();
        _app = std::make_unique<Stridera>();
        wxApp::SetInstance(_harnessApp);
        _app->InitVersionInfo();
        _targetBefore = wxLog::GetActiveTarget();
        _app->InitLogging();
        return *_app;
    }

    // Ends the run the way the toolkit does: the log target goes first, then
    // the application object with its streams.
    void EndRun()
    {
        if (!_app)
            return;
        if (wxLog::GetActiveTarget() != _targetBefore)
            delete wxLog::SetActiveTarget(_targetBefore);
        _app.reset();
        wxApp::SetInstance(_harnessApp);
    }

    static wxString ReadLog(int number)
    {
        wxString content;
        wxFFile(srd::misc::GetSrdDocumentsDir(true) + AdministrationSettings::GetLogFileName(number))
            .ReadAll(&content);
        return content;
    }

    // The lines of a log without their time stamps.
    static std::vector<wxString> Messages(const wxString& log)
    {
        std::vector<wxString> messages;
        for (const wxString& line : wxSplit(log, '\n', '\0'))
        {
            if (line.empty())
                continue;
            EXPECT_TRUE(line.StartsWith("[") && line.Mid(20, 2) == "] ") << line;
            messages.push_back(line.Mid(22));
        }
        return messages;
    }

private:
    std::unique_ptr<Stridera> _app;
    wxAppConsole* _harnessApp = nullptr;
    wxLog* _targetBefore = nullptr;
    wxString _previousHome;
    wxString _previousTimestamp;
    bool _previousRepetition = false;
};
} // namespace

TEST_F(StrideraTest, TheLogBeginsWithTheBannerAndOneTestLinePerLevel)
{
    StartRun();
    wxLogDebug("Stridera::Test a debug line");
    wxLogStatus("Stridera::Test last line");
    EndRun();

    const std::vector<wxString> messages = Messages(ReadLog(1));
    ASSERT_EQ(messages.size(), 11u);
    for (int line = 0; line < 3; ++line)
        EXPECT_FALSE(messages[line].empty());
    EXPECT_NE(messages[0].Find("Stridera"), wxNOT_FOUND);
    EXPECT_EQ(messages[3], "Starting Stridera Logging...");
    EXPECT_TRUE(messages[4].StartsWith("Date is ")) << messages[4];
    EXPECT_EQ(messages[5], "Stridera Version: 2.2.02");
    EXPECT_EQ(messages[6], "on computer running " + wxGetOsDescription());
    EXPECT_EQ(messages[7], "Warning: Stridera Warning Test.");
    EXPECT_EQ(messages[8], "Error: Stridera Error Test.");
    EXPECT_EQ(messages[9], "Stridera Log Status Test.");
    EXPECT_EQ(messages[10], "Stridera::Test last line");
}

TEST_F(StrideraTest, SuccessiveRunsKeepTheLogsOfTheThreePreviousRuns)
{
    for (int run = 1; run <= 5; ++run)
    {
        StartRun();
        wxLogStatus("Stridera::Test run %d", run);
        EndRun();
    }
    for (int number = 1; number <= 4; ++number)
    {
        const wxString log = ReadLog(number);
        EXPECT_TRUE(log.StartsWith("[")) << number;
        EXPECT_NE(log.Find(wxString::Format("Stridera::Test run %d\n", 6 - number)), wxNOT_FOUND)
            << number;
    }
    EXPECT_FALSE(wxFileExists(srd::misc::GetSrdDocumentsDir(true) + "StrideraLog_5.log"));
}

TEST_F(StrideraTest, ALogFileThatCannotBeOpenedLeavesTheDefaultTargetWithAWarning)
{
    // Folders in place of every log file: nothing can be rotated or opened.
    for (int number = 1; number <= 4; ++number)
    {
        const wxString folder =
            srd::misc::GetSrdDocumentsDir(true) + AdministrationSettings::GetLogFileName(number);
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxFFile(folder + "/keep", "w").Write("x");
    }
    auto* recording = new RecordingLog;
    wxLog* harnessTarget = wxLog::SetActiveTarget(recording);

    StartRun();
    wxLogStatus("Stridera::Test still logging");

    EXPECT_EQ(wxLog::GetActiveTarget(), recording);
    const std::pair<wxLogLevel, wxString> warning{wxLOG_Warning,
                                                  "creating log outputfile stream failed."};
    EXPECT_NE(std::find(recording->records.begin(), recording->records.end(), warning),
              recording->records.end());
    EXPECT_EQ(recording->records.back().second, "Stridera::Test still logging");

    EndRun();
    delete wxLog::SetActiveTarget(harnessTarget);
}

// A home whose folders cannot be made, or whose disk is full: the user is
// told so first, in plain words, with the folders, why where it is known
// and what it means; a home that works says nothing.
TEST_F(StrideraTest, FoldersThatCannotBeWrittenAreToldInPlainWords)
{
    enum class Home
    {
        Open,
        Blocked,
        Full
    };
    const struct
    {
        Home home;
        const char* name;
        const char* reason;
    } cases[] = {
        {Home::Open, "/open", ""},
        {Home::Blocked, "/blocked", ""},
        {Home::Full, "/full", "The file is too large for the disk."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        wxString home;
        wxGetEnv("STRIDERA_HOME", &home);
        home += c.name;
        wxFileName::Mkdir(home, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxSetEnv("STRIDERA_HOME", home);
        if (c.home == Home::Blocked)
            for (const char* name : {"/Documents", "/.local", "/.config"})
                wxFFile(home + name, "w").Write("a file where a folder should be");
        SingletonRegistry::ResetAll();
        const auto prompts = PromptsDouble::Install();

        Stridera& app = StartRun();
        {
            // Nothing more fits on the disk: its folders are there, and
            // writable, but no file in them grows.
            std::optional<testsupport::FullDisk> full;
            if (c.home == Home::Full)
                full.emplace(0);
            app.CheckUserFolders();
        }
        ASSERT_EQ(prompts->asked.size(), c.home == Home::Open ? 0u : 1u);
        if (c.home == Home::Open)
            continue;
        const wxString told = prompts->asked[0];
        EXPECT_TRUE(told.StartsWith("Stridera cannot create or write its folders")) << told;
        for (const char* folder : {"/Documents/Stridera", "/.local/share/Stridera", "/.config/Stridera"})
            EXPECT_TRUE(told.Contains(home + folder)) << told;
        EXPECT_TRUE(told.Contains(c.reason)) << told;
        EXPECT_TRUE(told.Contains("settings") && told.Contains("recovery")) << told;
        EXPECT_FALSE(told.Contains("::")) << told;
        wxArrayString left;
        wxDir::GetAllFiles(home, &left, "*.tmp");
        EXPECT_TRUE(left.empty()) << left[0];
        EndRun();
    }
}

namespace
{
// The folders the start's check names, as a user without the superuser's
// rights would find them: the superuser writes into any folder, so there
// the check runs in a child process that has given up the right to
// override folders' permissions.
std::vector<wxString> UnwritableFoldersForAUser()
{
    if (geteuid() != 0)
        return srd::misc::GetUnwritableUserFolders();
    int channel[2];
    if (pipe(channel) != 0)
        return {"pipe failed"};
    const pid_t child = fork();
    if (child == 0)
    {
        close(channel[0]);
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (syscall(SYS_capget, &header, data) != 0)
            _exit(2);
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            for (auto* set : {&data[0].effective, &data[0].permitted})
                *set &= ~(1u << capability);
        if (syscall(SYS_capset, &header, data) != 0)
            _exit(2);
        std::string named;
        for (const wxString& folder : srd::misc::GetUnwritableUserFolders())
            named += folder.utf8_string() + "\n";
        const ssize_t written = write(channel[1], named.data(), named.size());
        _exit(written == static_cast<ssize_t>(named.size()) ? 0 : 3);
    }
    close(channel[1]);
    std::string named;
    char buffer[512];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        named.append(buffer, static_cast<size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::vector<wxString> folders;
    for (const wxString& line : wxSplit(wxString::FromUTF8(named), '\n'))
        if (!line.empty())
            folders.push_back(line);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        folders.push_back("the check did not run");
    return folders;
}
} // namespace

// A content folder that cannot be written (a Drills folder made read-only)
// is named at the start with the others: drills cannot be saved there and
// autosave cannot keep anything.
TEST_F(StrideraTest, AContentFolderThatCannotBeWrittenIsNamedAtTheStart)
{
    wxString home;
    wxGetEnv("STRIDERA_HOME", &home);
    const wxString content = home + "/Documents/Stridera";
    for (const char* name : {"/Drills", "/Uniforms"})
        ASSERT_TRUE(wxFileName::Mkdir(content + name, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_EQ(chmod((content + "/Drills").utf8_str(), 0555), 0);
    const std::vector<wxString> named = UnwritableFoldersForAUser();
    EXPECT_EQ(named, std::vector<wxString>{content + "/Drills"});
}

TEST_F(StrideraTest, BuiltInSettingsAndVersion)
{
    Stridera& app = StartRun();
    EXPECT_EQ(app.GetVersionString(), "2.2.02");
    EXPECT_EQ(app.GetInstallerName(), "Stridera_Setup_v2.2.02.exe");
    EXPECT_EQ(app.GetFileVersion(), 32);
    EXPECT_EQ(app.GetBuildSetting("ENABLE_CASCADE_TOOL"), "false");
    EXPECT_FALSE(app.IsBuildSettingEnabled("ENABLE_CASCADE_TOOL"));
    EXPECT_EQ(app.GetBuildSetting("NO_SUCH_KEY"), "");
    EXPECT_FALSE(app.IsBuildSettingEnabled("NO_SUCH_KEY"));
    const wxString url = app.GetBuildSetting(Stridera::kApiUrlKey);
    EXPECT_TRUE(url.StartsWith("https://") && url.EndsWith("/api/v1/stridera")) << url;
}

TEST_F(StrideraTest, AFrameInitialisationRequestWithoutAFrameIsLogged)
{
    Stridera& app = StartRun();
    testsupport::LogCapture log;
    wxCommandEvent other(wxEVT_BUTTON, 2);
    app.SafelyProcessEvent(other);
    EXPECT_FALSE(log.Contains("DrillFrame is NULL"));
    wxCommandEvent request(wxEVT_BUTTON, 1);
    app.SafelyProcessEvent(request);
    EXPECT_TRUE(log.Contains("Stridera::prv_OnInitDrillFrame - DrillFrame is NULL", wxLOG_Error));
}

TEST_F(StrideraTest, TheChineseLocaleIsRecognisedByItsCatalogue)
{
    EXPECT_FALSE(StartRun().IsChineseLocale());

    const wxString folder = srd::misc::GetUserDocumentsDir(true) + "Translations";
    wxFileName::Mkdir(folder + "/zh_CN", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(wxCopyFile(srd::misc::GetResourcesDir(true) + "Translations/zh_CN/Stridera.mo",
                           folder + "/zh_CN/Stridera.mo"));
    wxTranslationHelper helper(nullptr, folder);
    helper.CreateLocale(wxLANGUAGE_CHINESE_SIMPLIFIED);
    Stridera& app = StartRun();
    EXPECT_TRUE(app.IsChineseLocale());
    EXPECT_TRUE(app.IsChineseLocale());
    EndRun();
}
