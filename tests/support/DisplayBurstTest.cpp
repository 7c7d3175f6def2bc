// The test display must never refuse a client. Xvfb started without
// -noreset resets whenever its last client disconnects and refuses whoever
// connects during the reset; test programs start and stop in parallel all the
// time, so one of them would fail to start its toolkit now and then. This
// starts a private server with the options scripts/test uses and lets bursts of
// short-lived clients connect and disconnect while no other client holds it.
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
std::vector<std::string> ServerArgs()
{
    std::ifstream file(testsupport::SourceDir() / "scripts/xvfb-server-args");
    std::vector<std::string> args;
    std::string word;
    while (file >> word)
        args.push_back(word);
    return args;
}

class PrivateServer
{
public:
    explicit PrivateServer(const std::vector<std::string>& args)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        _pid = fork();
        if (_pid == 0)
        {
            close(fds[0]);
            std::vector<std::string> all = {"Xvfb", "-displayfd", std::to_string(fds[1])};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (auto& a : all)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execvp("Xvfb", argv.data());
            _exit(127);
        }
        close(fds[1]);
        // The server writes its display number and a newline once it accepts
        // clients; the number may arrive in pieces.
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            _display = ":" + number;
    }
    ~PrivateServer()
    {
        if (_pid > 0)
        {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }
    const std::string& Display() const { return _display; }

private:
    pid_t _pid = -1;
    std::string _display;
};

// Starts `count` clients at once, each connecting after a short stagger,
// doing one round trip and disconnecting; returns how many were refused.
int Burst(const std::string& display, int count, int round)
{
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i)
    {
        const pid_t pid = fork();
        if (pid == 0)
        {
            usleep(static_cast<useconds_t>(((i * 7 + round * 13) % 20) * 1000));
            Display* connection = XOpenDisplay(display.c_str());
            if (!connection)
                _exit(1);
            XSync(connection, False);
            XCloseDisplay(connection);
            _exit(0);
        }
        children.push_back(pid);
    }
    int refused = 0;
    for (pid_t pid : children)
    {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ++refused;
    }
    return refused;
}
} // namespace

TEST(DisplayBurst, EveryClientOfParallelBurstsConnects)
{
    const auto args = ServerArgs();
    ASSERT_FALSE(args.empty());
    PrivateServer server(args);
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";

    int refused = 0;
    for (int round = 0; round < 12; ++round)
        refused += Burst(server.Display(), 12, round);
    EXPECT_EQ(refused, 0) << "clients refused by display " << server.Display()
                          << ", started with the test options";
}

TEST(DisplayBurst, EveryClientConnectsToTheTestDisplay)
{
    const char* display = std::getenv("DISPLAY");
    ASSERT_NE(display, nullptr) << "run the tests through scripts/test";
    int refused = 0;
    for (int round = 0; round < 6; ++round)
        refused += Burst(display, 12, round);
    EXPECT_EQ(refused, 0) << "clients refused by the test display " << display;
}
