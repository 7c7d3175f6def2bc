// Starts the built program as a child process on the test display and closes
// it the way a session end does, with a terminate signal.
#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace
{
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The program with its own home folder; killed if a test leaves it running.
class ChildProgram
{
public:
    ~ChildProgram()
    {
        if (_pid > 0)
        {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }

    bool Start(const std::string& executable, const wxString& home, std::vector<std::string> arguments = {})
    {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry)
        {
            if (std::string(*entry).rfind("STRIDERA_HOME=", 0) != 0 &&
                std::string(*entry).rfind("STRIDERA_SERVICE_URL=", 0) != 0)
                environment.emplace_back(*entry);
        }
        environment.push_back("STRIDERA_HOME=" + home.utf8_string());
        // The program asks the web service at start-up: a closed loopback port
        // answers at once and keeps the run off the network.
        environment.push_back("STRIDERA_SERVICE_URL=http://127.0.0.1:9/api");
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);

        // The program's own output goes to a file, for the failure message.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string output = (home + "/output.txt").utf8_string();
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);

        std::vector<char*> argv = {const_cast<char*>(executable.c_str())};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int error = posix_spawn(&_pid, executable.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            _pid = -1;
        return error == 0;
    }

    // True once the child has ended within the time allowed; its wait status is kept.
    bool WaitForExit(std::chrono::seconds limit)
    {
        const auto deadline = Clock::now() + limit;
        while (Clock::now() < deadline)
        {
            if (HasExited())
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    bool HasExited()
    {
        if (_pid <= 0)
            return true;
        if (waitpid(_pid, &_status, WNOHANG) == _pid)
        {
            _pid = -1;
            return true;
        }
        return false;
    }

    void Terminate() const { kill(_pid, SIGTERM); }
    // Ends the program the way a crash or power cut would.
    void Kill()
    {
        kill(_pid, SIGKILL);
        WaitForExit(std::chrono::seconds(30));
    }
    int Status() const { return _status; }

private:
    pid_t _pid = -1;
    int _status = 0;
};

wxString ReadText(const wxString& path)
{
    wxString content;
    if (wxFileExists(path))
        wxFFile(path).ReadAll(&content);
    return content;
}

// A fresh home folder below the harness's.
wxString MakeHome()
{
    wxString harnessHome;
    wxGetEnv("STRIDERA_HOME", &harnessHome);
    const wxString home = wxFileName::CreateTempFileName(harnessHome + "/run-");
    wxRemoveFile(home);
    wxFileName::Mkdir(home, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return home;
}

// True once the log holds the text; false when the program ended first or
// the time ran out.
bool WaitForLog(ChildProgram& program, const wxString& logPath, const wxString& text)
{
    const auto deadline = Clock::now() + 60s;
    while (Clock::now() < deadline && !program.HasExited())
    {
        if (ReadText(logPath).Contains(text))
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return ReadText(logPath).Contains(text);
}

std::string Executable()
{
    // ctest runs the tests from the build folder, where the program is built.
    return (wxGetCwd() + "/stridera").utf8_string();
}

const char* const kMarkedOpen = "Stridera::prv_OnMainFrameInit the run is marked as open.";
const char* const kUnclean = "the previous run did not close properly";
} // namespace

TEST(StrideraRun, StartsLogsAndShutsDownCleanlyOnTerminate)
{
    // ctest runs the tests from the build folder, where the program is built.
    const std::string executable = (wxGetCwd() + "/stridera").utf8_string();
    ASSERT_TRUE(wxFileExists(executable)) << executable;

    wxString harnessHome;
    wxGetEnv("STRIDERA_HOME", &harnessHome);
    const wxString home = wxFileName::CreateTempFileName(harnessHome + "/run-");
    wxRemoveFile(home);
    ASSERT_TRUE(wxFileName::Mkdir(home, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    const wxString logPath = home + "/Documents/Stridera/StrideraLog_1.log";

    ChildProgram program;
    ASSERT_TRUE(program.Start(executable, home));

    const auto deadline = Clock::now() + 60s;
    bool started = false;
    while (!started && Clock::now() < deadline && !program.HasExited())
    {
        started = ReadText(logPath).Contains("Stridera::OnInit Done");
        if (!started)
            std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(started) << "log:\n" << ReadText(logPath) << "\noutput:\n" << ReadText(home + "/output.txt");

    program.Terminate();
    ASSERT_TRUE(program.WaitForExit(30s)) << ReadText(logPath);
    EXPECT_TRUE(WIFEXITED(program.Status()) && WEXITSTATUS(program.Status()) == 0)
        << "wait status " << program.Status() << "\n" << ReadText(home + "/output.txt");

    const wxString log = ReadText(logPath);
    EXPECT_TRUE(log.Contains("] Starting Stridera Logging...\n")) << log;
    EXPECT_TRUE(log.Contains("] Stridera Version: 2.2.02\n")) << log;
    EXPECT_TRUE(log.EndsWith("] Shutdown completed successfully\n")) << log;
}

TEST(StrideraRun, AnUncleanExitIsNoticedAtTheNextStartOnly)
{
    const wxString home = MakeHome();
    const wxString logPath = home + "/Documents/Stridera/StrideraLog_1.log";
    {
        ChildProgram program;
        ASSERT_TRUE(program.Start(Executable(), home));
        ASSERT_TRUE(WaitForLog(program, logPath, kMarkedOpen)) << ReadText(logPath);
        EXPECT_FALSE(ReadText(logPath).Contains(kUnclean));
        program.Kill();
    }
    // Each run's own log: the previous one is rotated away only at the start.
    wxRemoveFile(logPath);
    {
        ChildProgram program;
        ASSERT_TRUE(program.Start(Executable(), home));
        ASSERT_TRUE(WaitForLog(program, logPath, kMarkedOpen)) << ReadText(logPath);
        EXPECT_TRUE(ReadText(logPath).Contains(kUnclean)) << ReadText(logPath);
        program.Terminate();
        ASSERT_TRUE(program.WaitForExit(30s));
    }
    wxRemoveFile(logPath);
    {
        ChildProgram program;
        ASSERT_TRUE(program.Start(Executable(), home));
        ASSERT_TRUE(WaitForLog(program, logPath, kMarkedOpen)) << ReadText(logPath);
        EXPECT_FALSE(ReadText(logPath).Contains(kUnclean)) << ReadText(logPath);
        program.Terminate();
        ASSERT_TRUE(program.WaitForExit(30s));
    }
}

TEST(StrideraRun, ASecondInstanceRunsBesideTheFirst)
{
    const wxString home = MakeHome();
    const wxString logPath = home + "/Documents/Stridera/StrideraLog_1.log";
    ChildProgram first;
    ASSERT_TRUE(first.Start(Executable(), home));
    ASSERT_TRUE(WaitForLog(first, logPath, kMarkedOpen)) << ReadText(logPath);

    // The first run keeps writing into its file; the second writes its own.
    wxRemoveFile(logPath);
    ChildProgram second;
    ASSERT_TRUE(second.Start(Executable(), home));
    ASSERT_TRUE(WaitForLog(second, logPath, kMarkedOpen)) << ReadText(logPath);
    const wxString log = ReadText(logPath);
    EXPECT_TRUE(log.Contains("another instance is running")) << log;
    EXPECT_FALSE(log.Contains(kUnclean)) << log;

    second.Terminate();
    first.Terminate();
    ASSERT_TRUE(second.WaitForExit(30s));
    ASSERT_TRUE(first.WaitForExit(30s));
    EXPECT_TRUE(WIFEXITED(first.Status()) && WEXITSTATUS(first.Status()) == 0);
    EXPECT_TRUE(WIFEXITED(second.Status()) && WEXITSTATUS(second.Status()) == 0);
}

TEST(StrideraRun, AnUnknownArgumentEndsTheStartWithTheUsageMessage)
{
    const wxString home = MakeHome();
    ChildProgram program;
    ASSERT_TRUE(program.Start(Executable(), home, {"--no-such-option"}));
    ASSERT_TRUE(program.WaitForExit(60s));
    EXPECT_FALSE(WIFEXITED(program.Status()) && WEXITSTATUS(program.Status()) == 0);
    const wxString output = ReadText(home + "/output.txt");
    EXPECT_TRUE(output.Contains("Usage")) << output;
    EXPECT_FALSE(ReadText(home + "/Documents/Stridera/StrideraLog_1.log").Contains("Stridera::OnInit Done"));
}
