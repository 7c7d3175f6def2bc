#pragma once
// One version of a file on disk: which file it is (a save that replaces a
// file by a rename makes another) with its size and modification time. A
// window keeps the stamp of the file it read or wrote, and learns before it
// saves whether the file has changed since (another program, or another
// window of this one, saved it).

#include <wx/string.h>

#include <sys/types.h>

#include <ctime>

class FileStamp
{
public:
    // No file.
    FileStamp() = default;
    // The file at the path as it is now; no file when it does not exist.
    static FileStamp Of(const wxString& path);

    bool Exists() const { return _exists; }
    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }

private:
    bool _exists = false;
    dev_t _device = 0;
    ino_t _inode = 0;
    off_t _size = 0;
    timespec _modified{};
};
