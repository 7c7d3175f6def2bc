#include "core/AtomicFile.h"

#include "core/FileFailure.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace
{
constexpr char kSuffix[] = ".tmp";
constexpr std::size_t kSuffixLength = sizeof kSuffix - 1;
constexpr std::size_t kRandomLength = 6;
constexpr char kRandomCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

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

bool IsTemporaryOf(const std::string& name, const std::string& targetName)
{
    const std::size_t length = targetName.size() + 1 + kRandomLength + kSuffixLength;
    return name.size() == length && name.compare(0, targetName.size(), targetName) == 0 &&
           name[targetName.size()] == '.' && IsRandomPart(name.substr(targetName.size() + 1, kRandomLength)) &&
           name.compare(length - kSuffixLength, kSuffixLength, kSuffix) == 0;
}
} // namespace

AtomicFile::AtomicFile(const wxString& target) : _target(target), _targetBytes(target.fn_str())
{
    if (!prv_Open())
        prv_Fail(errno != 0 ? errno : ENOENT);
}

AtomicFile::~AtomicFile()
{
    Discard();
}

bool AtomicFile::IsTemporaryName(const wxString& fileName, const wxString& targetName)
{
    return IsTemporaryOf(std::string(fileName.fn_str()), std::string(targetName.fn_str()));
}

bool AtomicFile::prv_Open()
{
    const std::string name = NameOf(_targetBytes);
    if (name.empty())
    {
        errno = EISDIR;
        return false;
    }
    const std::string folder = _targetBytes.substr(0, _targetBytes.size() - name.size());
    // Made with the mode a new file gets (the file mask applies); a target
    // that exists passes its own on.
    for (int attempt = 0; attempt < 100 && _fd < 0; ++attempt)
    {
        _temporaryBytes = folder + name + "." + RandomPart() + kSuffix;
        _fd = ::open(_temporaryBytes.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (_fd < 0 && errno != EEXIST)
            break;
    }
    if (_fd < 0)
    {
        const int error = errno;
        _temporaryBytes.clear();
        errno = error;
        return false;
    }
    _temporary = wxString(_temporaryBytes.c_str(), *wxConvFileName);
    struct stat existing;
    if (::stat(_targetBytes.c_str(), &existing) == 0)
        ::fchmod(_fd, existing.st_mode & 07777);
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

bool AtomicFile::Commit()
{
    if (IsOpened() && !_failed && ::fsync(_fd) != 0)
        prv_Fail(errno);
    if (!IsOpened() || _failed)
    {
        Discard();
        return false;
    }
    const int fd = _fd;
    _fd = -1;
    if (::close(fd) != 0 || ::rename(_temporaryBytes.c_str(), _targetBytes.c_str()) != 0)
    {
        prv_Fail(errno);
        ::unlink(_temporaryBytes.c_str());
        _temporaryBytes.clear();
        return false;
    }
    _temporaryBytes.clear();
    prv_RemoveStaleTemporaries();
    return true;
}

void AtomicFile::Discard()
{
    if (!IsOpened())
        return;
    ::close(_fd);
    _fd = -1;
    ::unlink(_temporaryBytes.c_str());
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
    const std::string folder = FolderOf(_targetBytes);
    const std::string name = NameOf(_targetBytes);
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return;
    while (const dirent* entry = ::readdir(entries))
        if (IsTemporaryOf(entry->d_name, name))
            ::unlink((folder + "/" + entry->d_name).c_str());
    ::closedir(entries);
}
