/*
 * Starts a python3 script with pipes on its standard input and output, and takes the first line it
 * prints as its port. The write end of the input pipe is then held open for the object's life, as
 * the script's sign that this process is still there. The destructor closes it, ends the script
 * and waits for it.
 */
#include "support/LoopbackProcess.h"

#include "support/FirstLine.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern char** environ;

namespace testsupport
{
std::string LoopbackProcess::GetSupportDir()
{
    // The tests are given their data folder, a sibling of this one.
    if (const char* data = std::getenv("STRIDERA_TEST_DATA"))
    {
        // Trailing slashes go first, or the last part cut off would be empty: "/a/tests/data/"
        // becomes "/a/tests/data", then "/a/tests/support".
        std::string folder = data;
        while (!folder.empty() && folder.back() == '/')
            folder.pop_back();
        return folder.substr(0, folder.find_last_of('/')) + "/support";
    }
    std::string file = __FILE__;
    return file.substr(0, file.find_last_of('/'));
}

int LoopbackProcess::GetClosedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port is left at 0, which makes the system pick a free one; getsockname then tells which.
    // The socket is bound but doesn't listen, and 0 is returned if a call fails.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

bool LoopbackProcess::MakeSelfSignedCertificate(const std::string& folder)
{
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" +
                                folder + "/key.pem' -out '" + folder + "/cert.pem' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

LoopbackProcess::LoopbackProcess(const std::string& script, const std::vector<std::string>& arguments)
{
    int in[2];
    int out[2];
    if (::pipe(in) != 0)
        return;
    if (::pipe(out) != 0)
    {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    const std::string path = GetSupportDir() + "/" + script;
    std::vector<std::string> words = {"/usr/bin/python3", path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of words, which must stay unchanged until the spawn;
    // the list has to end with a null.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // The child must not keep the write end of its own input, or it would see no end of input when
    // this process goes away.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    // Kept before the result is checked, so that the destructor closes it after a failed spawn
    // too.
    _stdin = in[1];
    if (spawned != 0)
    {
        ::close(out[0]);
        return;
    }
    _pid = pid;

    // The first line is the port; give the interpreter ten seconds.
    const std::string line = testsupport::ReadFirstLine(out[0], 10000);
    ::close(out[0]);
    // A line without a number gives 0, the value for a server that did not start; the destructor
    // still stops the process.
    _port = std::atoi(line.c_str());
}

LoopbackProcess::~LoopbackProcess()
{
    if (_stdin >= 0)
        ::close(_stdin);
    // The pid is -1 unless the spawn succeeded, and kill with -1 would signal every process it may
    // reach. The wait afterwards leaves no zombie behind.
    if (_pid > 0)
    {
        ::kill(_pid, SIGTERM);
        int status = 0;
        ::waitpid(_pid, &status, 0);
    }
}
} // namespace testsupport
