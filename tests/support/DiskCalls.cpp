/*
 * Stands in front of the C library's unlink, remove, rename, fsync and write, so that tests can
 * see the order of disk calls and meet a full disk. The wrappers note or limit a call and hand it
 * on to the real function. DiskCallLog turns the recording on while it lives and answers questions
 * about it; FullFolder limits the writes below one folder. Both work on static state, so one of
 * each can be in use at a time.
 */
#include "support/DiskCalls.h"

#include "core/AtomicFile.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>

namespace testsupport
{
namespace
{
// The flags are atomic so that a wrapper can leave early without the lock; s_mutex guards the
// calls, the folder and the room.
std::atomic<bool> s_logging{false};
std::atomic<bool> s_folderFull{false};
std::mutex s_mutex;
std::vector<DiskCall> s_calls;
std::string s_fullFolder;
std::size_t s_room = 0;

std::string PathOfDescriptor(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t length = readlink(link, target, sizeof target - 1);
    // readlink adds no terminating zero, so the string is built from the length.
    return length > 0 ? std::string(target, static_cast<size_t>(length)) : std::string();
}

void Record(DiskCall::Kind kind, const std::string& path, const std::string& from = std::string())
{
    if (!s_logging)
        return;
    // The paths are resolved before the lock is taken and before the real call, while the file
    // still has its old name.
    DiskCall call{kind, NormalPath(path), from.empty() ? std::string() : NormalPath(from)};
    const std::lock_guard<std::mutex> lock(s_mutex);
    s_calls.push_back(std::move(call));
}

// How much of a write to the descriptor fits: all of it outside the full
// folder, what room is left inside it.
std::size_t Fitting(int fd, std::size_t size)
{
    if (!s_folderFull)
        return size;
    const std::string path = PathOfDescriptor(fd);
    const std::lock_guard<std::mutex> lock(s_mutex);
    // Asked again under the lock, since the FullFolder may have ended meanwhile. s_fullFolder ends
    // in a slash, so /a/b/ does not match /a/bc/x.
    if (!s_folderFull || path.compare(0, s_fullFolder.size(), s_fullFolder) != 0)
        return size;
    // With room for 10, a write of 16 gets 10 and the next one 0.
    const std::size_t fitting = std::min(size, s_room);
    s_room -= fitting;
    return fitting;
}

template <typename Function>
Function Real(const char* name)
{
    // RTLD_NEXT looks behind this program's own definition; otherwise the wrapper could find and
    // call itself.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
} // namespace

std::string NormalPath(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // Resolves links in the part that exists and accepts a missing end, so the path of a file not
    // yet created can be compared too.
    const std::filesystem::path normal = std::filesystem::weakly_canonical(absolute, error);
    return (error ? absolute.lexically_normal() : normal).string();
}

DiskCallLog::DiskCallLog()
{
    Clear();
    s_logging = true;
}

DiskCallLog::~DiskCallLog()
{
    s_logging = false;
    Clear();
}

std::vector<DiskCall> DiskCallLog::Calls() const
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    return s_calls;
}

void DiskCallLog::Clear()
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    s_calls.clear();
}

bool DiskCallLog::Removed(const std::filesystem::path& file) const
{
    const std::string path = NormalPath(file);
    for (const DiskCall& call : Calls())
        if (call.kind == DiskCall::Kind::kRemove && call.path == path)
            return true;
    return false;
}

std::string DiskCallLog::ReplacedFrom(const std::filesystem::path& target) const
{
    const std::string path = NormalPath(target);
    std::string from;
    for (const DiskCall& call : Calls())
        if (call.kind == DiskCall::Kind::kRename && call.path == path)
            from = call.from;
    return from;
}

bool DiskCallLog::FlushedBeforeReplaced(const std::filesystem::path& target) const
{
    const std::string path = NormalPath(target);
    const std::vector<DiskCall> calls = Calls();
    bool flushed = false;
    for (std::size_t i = 0; i < calls.size(); ++i)
    {
        if (calls[i].kind != DiskCall::Kind::kRename || calls[i].path != path)
            continue;
        // Each rename onto the target starts afresh, so the last one decides. Only a flush of its
        // source earlier in the log counts: flush then rename gives true, rename then flush gives
        // false.
        flushed = false;
        for (std::size_t j = 0; j < i; ++j)
            if (calls[j].kind == DiskCall::Kind::kFlush && calls[j].path == calls[i].from)
                flushed = true;
    }
    return flushed;
}

::testing::AssertionResult DiskCallLog::ReplacedSafely(const std::filesystem::path& target) const
{
    const std::filesystem::path from = ReplacedFrom(target);
    if (from.empty())
        return ::testing::AssertionFailure() << "nothing was renamed onto " << target;
    // The faults are gathered, so that one failure message names them all.
    std::string faults;
    if (Removed(target))
        faults += "; it was removed";
    if (!FlushedBeforeReplaced(target))
        faults += "; " + from.string() + " was not flushed before it replaced it";
    if (!AtomicFile::IsTemporaryCopy(wxString::FromUTF8(from.string()), wxString::FromUTF8(NormalPath(target))))
        faults += "; " + from.string() + " is not named after it";
    if (faults.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << target << faults;
}

FullFolder::FullFolder(const std::filesystem::path& folder, std::size_t room)
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    s_fullFolder = NormalPath(folder) + "/";
    s_room = room;
    s_folderFull = true;
}

FullFolder::~FullFolder()
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    s_folderFull = false;
    s_fullFolder.clear();
}
} // namespace testsupport

using testsupport::DiskCall;

extern "C" int unlink(const char* path)
{
    static const auto real = testsupport::Real<int (*)(const char*)>("unlink");
    testsupport::Record(DiskCall::Kind::kRemove, path);
    return real(path);
}

extern "C" int remove(const char* path)
{
    static const auto real = testsupport::Real<int (*)(const char*)>("remove");
    testsupport::Record(DiskCall::Kind::kRemove, path);
    return real(path);
}

extern "C" int rename(const char* from, const char* to)
{
    static const auto real = testsupport::Real<int (*)(const char*, const char*)>("rename");
    // The target goes first, as the log keeps a rename under the path it replaces.
    testsupport::Record(DiskCall::Kind::kRename, to, from);
    return real(from, to);
}

extern "C" int fsync(int fd)
{
    static const auto real = testsupport::Real<int (*)(int)>("fsync");
    testsupport::Record(DiskCall::Kind::kFlush, testsupport::PathOfDescriptor(fd));
    return real(fd);
}

extern "C" ssize_t write(int fd, const void* data, size_t size)
{
    static const auto real = testsupport::Real<ssize_t (*)(int, const void*, size_t)>("write");
    // A write that fits in part goes through shortened, and the short count leaves the caller to
    // write the rest, which then fails with ENOSPC. An empty write passes as it is, so that its 0
    // is not taken for a full disk.
    const std::size_t fitting = size > 0 ? testsupport::Fitting(fd, size) : size;
    if (fitting == 0 && size > 0)
    {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, data, fitting);
}
