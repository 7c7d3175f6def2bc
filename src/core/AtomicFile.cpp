#include "core/AtomicFile.h"

#include "core/FileFailure.h"
#include "core/SeamSlot.h"
#include "core/WrittenFolders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

namespace
{
constexpr char kSuffix[] = ".tmp";
constexpr std::size_t kSuffixLength = sizeof kSuffix - 1;
constexpr std::size_t kRandomLength = 6;
// What a copy's name adds to the target's: ".<random>.tmp".
constexpr std::size_t kAddedLength = 1 + kRandomLength + kSuffixLength;
constexpr char kRandomCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// The permission bits of a copy while it is written: its owner may write
// it, no one may read it.
constexpr mode_t kWritingMode = S_IWUSR;
// The links followed from a target before it is given up, as the system's
// own limit on a path.
constexpr int kMostLinks = 40;
// How often a commit waiting for another writer's rename looks again.
constexpr auto kTargetLockPoll = std::chrono::milliseconds(5);

std::mutex s_holdMutex;
std::function<void(const wxString&)> s_hold;
std::function<void(const wxString&)> s_holdInRename;

// Calls the test's hold, when one is set.
void CallHold(const std::function<void(const wxString&)>& slot, const wxString& target)
{
    std::function<void(const wxString&)> hold;
    {
        const std::lock_guard<std::mutex> lock(s_holdMutex);
        hold = slot;
    }
    if (hold)
        hold(target);
}

std::string RandomPart()
{
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kRandomCharacters - 2);
    std::string part(kRandomLength, ' ');
    for (char& c : part)
        c = kRandomCharacters[pick(generator)];
    return part;
}

bool IsRandomPart(const std::string& text)
{
    if (text.size() != kRandomLength)
        return false;
    for (const char c : text)
        if (!(('A' <= c && c <= 'Z') || ('a' <= c && c <= 'z') || ('0' <= c && c <= '9')))
            return false;
    return true;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string InFolder(const std::string& folder, const std::string& name)
{
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// The longest name the folder takes.
std::size_t NameLimit(const std::string& folder)
{
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

// What the names of the target's copies start with: the target's name, or
// where the whole name would pass the limit, as much of it as fits (cut at
// the end of a character) with a mark of the whole name, so that targets
// that begin alike keep copies of their own.
std::string CopyStem(const std::string& targetName, std::size_t limit)
{
    constexpr std::size_t kMarkLength = 9;
    if (targetName.size() + kAddedLength <= limit || limit <= kAddedLength + kMarkLength)
        return targetName;
    std::size_t cut = limit - kAddedLength - kMarkLength;
    while (cut > 0 && (static_cast<unsigned char>(targetName[cut]) & 0xC0) == 0x80)
        --cut;
    std::uint32_t hash = 2166136261u;
    for (const char c : targetName)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    char mark[kMarkLength + 1];
    std::snprintf(mark, sizeof mark, "~%08x", static_cast<unsigned>(hash));
    return targetName.substr(0, cut) + mark;
}

bool IsCopyName(const std::string& name, const std::string& stem)
{
    return name.size() == stem.size() + kAddedLength && name.compare(0, stem.size(), stem) == 0 &&
           name[stem.size()] == '.' && IsRandomPart(name.substr(stem.size() + 1, kRandomLength)) &&
           name.compare(name.size() - kSuffixLength, kSuffixLength, kSuffix) == 0;
}

// Whether the name is that of a copy of some target.
bool IsAnyCopyName(const std::string& name)
{
    return name.size() > kAddedLength && IsCopyName(name, name.substr(0, name.size() - kAddedLength));
}

// The path with its symbolic links followed, as far as they lead (a link to
// no file leads to the name it gives); error is ELOOP for a circle.
std::string FollowLinks(const std::string& path, int& error)
{
    std::string current = path;
    for (int hop = 0; hop < kMostLinks; ++hop)
    {
        struct stat status;
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current;
        std::string leads(PATH_MAX, '\0');
        const ssize_t length = ::readlink(current.c_str(), leads.data(), leads.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= leads.size())
            return current;
        leads.resize(static_cast<std::size_t>(length));
        current = leads.front() == '/' ? leads : InFolder(FolderOf(current), leads);
    }
    error = ELOOP;
    return current;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the descriptor is still the file of that name, which another
// writer may have removed before the lock was taken.
bool StillNamed(int fd, const std::string& path)
{
    struct stat open;
    struct stat named;
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && SameFile(open, named);
}

int LockNow(int fd, int how)
{
    int result;
    do
        result = ::flock(fd, how);
    while (result != 0 && errno == EINTR);
    return result;
}

// Calls use with the copy locked when no running writer holds it (it was
// left by a writer that is gone); false, calling nothing, when one does or
// that cannot be told (the file cannot be opened, or its file system keeps
// no locks).
bool WithUnheldCopy(const std::string& path, const std::function<void(int fd)>& use)
{
    // Opened for writing where it may be: a lock over a network needs it.
    int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    const bool unheld = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                        LockNow(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, path);
    if (unheld)
        use(fd);
    ::close(fd);
    return unheld;
}

// The names in the folder that pass the test.
std::vector<std::string> NamesIn(const std::string& folder, const std::function<bool(const std::string&)>& test)
{
    std::vector<std::string> names;
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return names;
    while (const dirent* entry = ::readdir(entries))
        if (test(entry->d_name))
            names.emplace_back(entry->d_name);
    ::closedir(entries);
    return names;
}

// The copies of the target that no running writer holds, in the folder of
// the file it leads to.
std::vector<std::string> UnheldCopies(const std::string& target, const std::function<void(const std::string&)>& use)
{
    int error = 0;
    const std::string file = FollowLinks(target, error);
    const std::string folder = FolderOf(file);
    const std::string stem = CopyStem(NameOf(file), NameLimit(folder));
    std::vector<std::string> copies;
    for (const std::string& name : NamesIn(folder, [&stem](const std::string& n) { return IsCopyName(n, stem); }))
    {
        const std::string copy = InFolder(folder, name);
        if (WithUnheldCopy(copy, [&](int) { use(copy); }))
            copies.push_back(copy);
    }
    return copies;
}

enum class TargetLock
{
    kTaken,
    // The file system keeps no locks: the compare goes on without one.
    kNone,
    // The wait for another writer was given up.
    kGivenUp
};

// Takes the lock of the target's file that writers comparing it take, for
// as long as the lock is kept. Another writer holds it from its compare to
// its rename, which takes microseconds unless the disk stalls: the wait
// lasts as long as that writer holds it, unless `waiting` gives it up.
TargetLock LockTarget(int fd, const std::function<bool()>& waiting)
{
    while (LockNow(fd, LOCK_EX | LOCK_NB) != 0)
    {
        if (errno != EWOULDBLOCK)
            return TargetLock::kNone;
        if (waiting && !waiting())
            return TargetLock::kGivenUp;
        std::this_thread::sleep_for(kTargetLockPoll);
    }
    return TargetLock::kTaken;
}

wxString FromBytes(const std::string& path)
{
    return wxString(path.c_str(), *wxConvFileName);
}
} // namespace

AtomicFile::AtomicFile(const wxString& target) : _target(target)
{
    if (!prv_Open())
        prv_Fail(errno != 0 ? errno : ENOENT);
}

AtomicFile::~AtomicFile()
{
    Discard();
}

wxString AtomicFile::Resolve(const wxString& target)
{
    int error = 0;
    const std::string file = FollowLinks(std::string(target.fn_str()), error);
    // The folder named plainly ("links/../real" as "real").
    char* folder = ::realpath(FolderOf(file).c_str(), nullptr);
    const std::string plain = folder ? InFolder(folder, NameOf(file)) : file;
    std::free(folder);
    return FromBytes(plain);
}

bool AtomicFile::IsTemporaryCopy(const wxString& file, const wxString& target)
{
    int error = 0;
    const std::string resolved = FollowLinks(std::string(target.fn_str()), error);
    const std::string copy(file.fn_str());
    const std::string folder = FolderOf(resolved);
    struct stat copyFolder;
    struct stat targetFolder;
    const bool sameFolder = FolderOf(copy) == folder || (::stat(FolderOf(copy).c_str(), &copyFolder) == 0 &&
                                                         ::stat(folder.c_str(), &targetFolder) == 0 &&
                                                         SameFile(copyFolder, targetFolder));
    return sameFolder && IsCopyName(NameOf(copy), CopyStem(NameOf(resolved), NameLimit(folder)));
}

std::vector<wxString> AtomicFile::LeftCopies(const wxString& target)
{
    std::vector<wxString> copies;
    for (const std::string& copy : UnheldCopies(std::string(target.fn_str()), [](const std::string&) {}))
        copies.push_back(FromBytes(copy));
    return copies;
}

bool AtomicFile::IsWholeCopy(const wxString& copy)
{
    struct stat status;
    return ::lstat(copy.fn_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 07777) != kWritingMode;
}

void AtomicFile::RemovePartialCopies(const wxString& folder)
{
    const std::string path(folder.fn_str());
    for (const std::string& name : NamesIn(path, IsAnyCopyName))
    {
        const std::string copy = InFolder(path, name);
        WithUnheldCopy(copy, [&copy](int fd) {
            struct stat status;
            if (::fstat(fd, &status) == 0 && (status.st_mode & 07777) == kWritingMode)
                ::unlink(copy.c_str());
        });
    }
}

void AtomicFile::HoldBeforeRename(std::function<void(const wxString&)> hold)
{
    const std::lock_guard<std::mutex> lock(s_holdMutex);
    s_hold = std::move(hold);
}

void AtomicFile::HoldInRename(std::function<void(const wxString&)> hold)
{
    const std::lock_guard<std::mutex> lock(s_holdMutex);
    s_holdInRename = std::move(hold);
}

bool AtomicFile::prv_Open()
{
    int error = 0;
    _targetBytes = FollowLinks(std::string(_target.fn_str()), error);
    if (error != 0)
    {
        errno = error;
        return false;
    }
    const std::string name = NameOf(_targetBytes);
    if (name.empty())
    {
        errno = EISDIR;
        return false;
    }
    // Named before anything is written: a copy cut short there is found at
    // the next start.
    SeamSlot<WrittenFolders>::Get().Writing(FromBytes(FolderOf(_targetBytes)));
    const std::string stem = CopyStem(name, NameLimit(FolderOf(_targetBytes)));
    const std::string start = _targetBytes.substr(0, _targetBytes.size() - name.size()) + stem + ".";
    // Made with the mode a new file gets (the file mask applies); a target
    // that exists passes its own on.
    for (int attempt = 0; attempt < 100 && _fd < 0; ++attempt)
    {
        _temporaryBytes = start + RandomPart() + kSuffix;
        const int fd = ::open(_temporaryBytes.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
        // Held until the copy is in place or removed. Another writer's
        // clearing may have taken the new copy away before the lock: then
        // another name. Where the file system keeps no locks, the copy is
        // written unheld (and nothing there is ever cleared as unheld).
        if (fd >= 0 && (LockNow(fd, LOCK_EX) != 0 || StillNamed(fd, _temporaryBytes)))
            _fd = fd;
        else if (fd >= 0)
            ::close(fd);
    }
    if (_fd < 0)
    {
        const int failure = errno != 0 ? errno : EEXIST;
        _temporaryBytes.clear();
        errno = failure;
        return false;
    }
    _temporary = FromBytes(_temporaryBytes);
    struct stat status;
    if (::stat(_targetBytes.c_str(), &status) == 0 || ::fstat(_fd, &status) == 0)
        _finalMode = status.st_mode & 07777;
    ::fchmod(_fd, kWritingMode);
    return true;
}

bool AtomicFile::Write(const void* data, std::size_t size)
{
    if (!IsOpened() || _failed)
        return false;
    const char* bytes = static_cast<const char*>(data);
    while (size > 0)
    {
        const ssize_t written = ::write(_fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            prv_Fail(written < 0 ? errno : ENOSPC);
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

off_t AtomicFile::Seek(off_t offset, int whence)
{
    return IsOpened() ? ::lseek(_fd, offset, whence) : -1;
}

off_t AtomicFile::Tell() const
{
    return IsOpened() ? ::lseek(_fd, 0, SEEK_CUR) : -1;
}

off_t AtomicFile::Length() const
{
    struct stat status;
    return IsOpened() && ::fstat(_fd, &status) == 0 ? status.st_size : -1;
}

void AtomicFile::ReplaceOnlyIf(const FileStamp& target)
{
    _checksTarget = true;
    _expected = target;
}

void AtomicFile::WhileTargetHeld(std::function<bool()> waiting)
{
    _waiting = std::move(waiting);
}

bool AtomicFile::Commit()
{
    if (IsOpened() && !_failed)
        prv_Complete();
    if (!IsOpened() || _failed)
    {
        Discard();
        return false;
    }
    CallHold(s_hold, _target);
    int targetLock = -1;
    bool givenUp = false;
    if (_checksTarget && !prv_TargetAsExpected(targetLock, givenUp))
    {
        if (givenUp)
            prv_Fail(ECANCELED);
        else
        {
            _targetChanged = true;
            _failed = true;
        }
    }
    else
    {
        CallHold(s_holdInRename, _target);
        // Renamed while the copy is still held, so that no other writer
        // takes it for one left behind.
        if (::rename(_temporaryBytes.c_str(), _targetBytes.c_str()) != 0)
            prv_Fail(errno);
    }
    if (targetLock >= 0)
        ::close(targetLock);
    if (_failed)
    {
        Discard();
        return false;
    }
    // Flushed before: what close could still report is no longer the
    // file's, which is in place.
    ::close(_fd);
    _fd = -1;
    _temporaryBytes.clear();
    prv_RemoveStaleTemporaries();
    return true;
}

void AtomicFile::prv_Complete()
{
    // Whole now: the copy takes its final bits (unless its writer set some
    // of its own) before the flush that puts them on the disk with it.
    struct stat status;
    if (::fstat(_fd, &status) == 0 && (status.st_mode & 07777) == kWritingMode)
        ::fchmod(_fd, _finalMode);
    if (::fsync(_fd) != 0)
        prv_Fail(errno);
}

bool AtomicFile::prv_TargetAsExpected(int& lockFd, bool& givenUp) const
{
    lockFd = ::open(_targetBytes.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const TargetLock locked = lockFd >= 0 ? LockTarget(lockFd, _waiting) : TargetLock::kNone;
    if (lockFd >= 0 && locked != TargetLock::kTaken)
    {
        ::close(lockFd);
        lockFd = -1;
    }
    givenUp = locked == TargetLock::kGivenUp;
    if (givenUp)
        return false;
    // Another writer that held the lock has put its file in place by now:
    // the name then leads to another file than the one locked.
    const FileStamp now = FileStamp::Of(FromBytes(_targetBytes));
    return !now.Exists() || now == _expected;
}

void AtomicFile::Discard()
{
    if (!IsOpened())
        return;
    ::unlink(_temporaryBytes.c_str());
    ::close(_fd);
    _fd = -1;
    _temporaryBytes.clear();
}

void AtomicFile::prv_Fail(int error)
{
    _failed = true;
    if (_error != 0)
        return;
    _error = error;
    FileFailure::Note(_target, error);
}

void AtomicFile::prv_RemoveStaleTemporaries() const
{
    UnheldCopies(_targetBytes, [](const std::string& copy) { ::unlink(copy.c_str()); });
}
