#pragma once
// A disk that fills up while a file is written: while a FullDisk lives, no
// file of this process grows past a few kilobytes (or the room given; none
// for a disk that is full already), and a write beyond fails with "File too
// large" (the signal the system sends with it is ignored).

#include <csignal>
#include <sys/resource.h>

namespace testsupport
{
class FullDisk
{
public:
    explicit FullDisk(rlim_t room = 4096) : _previousSignal(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_previous);
        rlimit small = _previous;
        small.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previousSignal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _previous{};
    void (*_previousSignal)(int);
};
} // namespace testsupport
