#pragma once
// Runs the built program as a child process on the test display, with a home
// folder of its own, and reads what it logs.

#include "app/GlobalSettings.h"
#include "frame/Stridera.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace testsupport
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

    // `variables` are added to the environment ("NAME=value"), in place of
    // the test's own of those names.
    bool Start(const std::string& executable, const wxString& home, std::vector<std::string> arguments = {},
               std::vector<std::string> variables = {})
    {
        std::vector<std::string> replaced = {"STRIDERA_HOME=", "STRIDERA_SERVICE_URL="};
        for (const std::string& variable : variables)
            replaced.push_back(variable.substr(0, variable.find('=') + 1));
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry)
        {
            const std::string inherited(*entry);
            if (std::none_of(replaced.begin(), replaced.end(),
                             [&inherited](const std::string& name) { return inherited.rfind(name, 0) == 0; }))
                environment.push_back(inherited);
        }
        environment.push_back("STRIDERA_HOME=" + home.utf8_string());
        // A program started in a home without settings asks for its
        // version's release notes, and shows them, when a service of the
        // test gives them, in a box that would hold the test still: the
        // settings of a home that has seen them come first.
        const wxString settings = home + "/.local/share/Stridera/Stridera.cfg";
        if (!wxFileExists(settings))
            GlobalSettings::WriteFreshFile(settings, Stridera::GetBuildVersionString());
        // The program asks the web service at start-up: a closed loopback port
        // answers at once and keeps the run off the network (unless the test
        // names a service of its own).
        if (std::none_of(variables.begin(), variables.end(), [](const std::string& variable) {
                return variable.rfind("STRIDERA_SERVICE_URL=", 0) == 0;
            }))
            environment.push_back("STRIDERA_SERVICE_URL=http://127.0.0.1:9/api");
        for (std::string& variable : variables)
            environment.push_back(std::move(variable));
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
    // Holds the program still, and lets it go on.
    void Pause() const { kill(_pid, SIGSTOP); }
    void Resume() const { kill(_pid, SIGCONT); }
    // Ends the program the way a crash or power cut would.
    void Kill()
    {
        kill(_pid, SIGKILL);
        WaitForExit(std::chrono::seconds(30));
    }
    int Status() const { return _status; }
    // The process id while the program runs; -1 before and after.
    pid_t Pid() const { return _pid; }

private:
    pid_t _pid = -1;
    int _status = 0;
};

// Reads a file another process may still be writing: the toolkit's
// ReadAll asserts when the file grows while it reads.
inline wxString ReadText(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A write caught half way may end inside a character: keep whole lines.
    wxString content = wxString::FromUTF8(bytes);
    if (content.empty() && !bytes.empty())
        content = wxString::FromUTF8(bytes.substr(0, bytes.rfind('\n') + 1));
    return content;
}

// A fresh home folder below the harness's.
inline wxString MakeHome()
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
inline bool WaitForLog(ChildProgram& program, const wxString& logPath, const wxString& text)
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

// The id of a process that has ended: what a run that crashed leaves in the
// names of its files.
inline pid_t EndedProcessId()
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

inline std::string Executable()
{
    // ctest runs the tests from the build folder, where the program is built.
    return (wxGetCwd() + "/stridera").utf8_string();
}
} // namespace testsupport
