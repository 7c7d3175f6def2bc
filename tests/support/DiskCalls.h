#pragma once
// The file system calls the program makes, seen from inside the test
// program, which defines unlink, remove, rename, fsync and write itself and
// passes each on to the C library. While a DiskCallLog lives, the removals,
// renames and flushes are recorded in order; while a FullFolder lives,
// writes to files below its folder fail as on a full disk (ENOSPC) once
// its room is used up.
//
// The test programs link these definitions (they pass every call on while
// neither lives); no test may define any of the five calls itself.

#include <cstddef>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testsupport
{
struct DiskCall
{
    enum class Kind
    {
        kFlush,
        kRename,
        kRemove
    };
    Kind kind;
    // The file flushed or removed, or the one renamed to, made absolute
    // and normal.
    std::string path;
    // The file renamed (renames only).
    std::string from;
};

class DiskCallLog
{
public:
    // Records from now on; one log at a time.
    DiskCallLog();
    ~DiskCallLog();
    DiskCallLog(const DiskCallLog&) = delete;
    DiskCallLog& operator=(const DiskCallLog&) = delete;

    std::vector<DiskCall> Calls() const;
    void Clear();

    // Whether the file was removed (at any point of the log).
    bool Removed(const std::filesystem::path& file) const;
    // The file last renamed onto the target; empty when none was.
    std::string ReplacedFrom(const std::filesystem::path& target) const;
    // Whether the file last renamed onto the target had been flushed before.
    bool FlushedBeforeReplaced(const std::filesystem::path& target) const;
    // The target was replaced as every file of the program is: by a
    // flushed file named after it, renamed over it, and it was never
    // removed.
    ::testing::AssertionResult ReplacedSafely(const std::filesystem::path& target) const;
};

class FullFolder
{
public:
    // Writes to files below the folder fail from now on, once they have
    // written room bytes (the last write that fits writes only a part);
    // one at a time.
    explicit FullFolder(const std::filesystem::path& folder, std::size_t room = 0);
    ~FullFolder();
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;
};

// The path made absolute and normal, its links resolved where it exists, as
// the log records paths.
std::string NormalPath(const std::filesystem::path& path);
} // namespace testsupport
