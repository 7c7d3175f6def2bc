#pragma once
// Reading an archive file: the file is mapped (or read) whole into memory,
// the archive read from there, and any damage caught and logged, so that the caller only
// learns whether the object came out complete, and why not.

#include "core/ArchivesFwd.h"

#include <wx/string.h>

#include <functional>
#include <string>
#include <string_view>

namespace srd::archive
{
// What reading an archive came to.
struct FileRead
{
    enum class Outcome
    {
        Read,
        // The file could not be opened or read.
        Unreadable,
        // The archive library refused the file; `code` holds its error code.
        Refused,
        // A value was out of bounds, or the file ended too early.
        Damaged
    };
    Outcome outcome = Outcome::Read;
    long code = 0;
    std::string what;
    // Refused or damaged at the end of the bytes: the file was cut short
    // (a write or a copy that did not finish), not damaged within.
    bool cutShort = false;

    explicit operator bool() const { return outcome == Outcome::Read; }
};

using ArchiveReader = std::function<void(InputArchive&)>;

// Reads the archive in the bytes through `read`; throws on any damage. Every archive the program
// writes ends with a line break, so a read that reaches the end of the bytes
// was cut short and counts as damaged.
void ReadFromBytes(std::string_view bytes, const ArchiveReader& read);
// The same, with any damage caught and logged; `context` names the caller in
// the log.
FileRead ReadArchiveBytes(std::string_view bytes, const ArchiveReader& read, const char* context);
// The same for the file at the path, mapped whole (see MappedFile) or read
// whole first.
FileRead ReadArchiveFile(const wxString& path, const ArchiveReader& read, const char* context);
// The whole file; false when it cannot be read.
bool ReadFileBytes(const wxString& path, std::string& bytes);
} // namespace srd::archive
