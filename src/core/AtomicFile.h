#pragma once
// A file that replaces its target whole or not at all. What is written goes
// to a temporary file beside the target, named after it
// ("<target name>.<six letters or digits>.tmp") and given the target's
// permission bits (a new target gets those the file mask allows). Commit
// flushes it to the disk and renames it over the target: the target's name
// holds the old file or the new one at every moment, even when the program
// is killed or the power fails in between, and is never removed. A
// successful Commit also removes the temporary files that earlier writes of
// the same target left when they were cut short. A file dropped without
// Commit, or whose Commit fails, is removed, and the target stays as it was.
// A failure keeps the system's error number and is noted for the thread's
// FileFailure::Watch, so that the user can be told why.

#include <wx/string.h>

#include <sys/types.h>

#include <cstddef>
#include <string>

class AtomicFile
{
public:
    explicit AtomicFile(const wxString& target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // False when the temporary file could not be made (no folder, no
    // permission).
    bool IsOpened() const { return _fd >= 0; }
    // Whether a write failed (the disk is full, say): the file can then no
    // longer be committed.
    bool HasFailed() const { return _failed; }
    // The system's error number of the first failure; 0 while none.
    int GetError() const { return _error; }
    // Writes all of the bytes; false, and failed from then on, when they
    // cannot all be written.
    bool Write(const void* data, std::size_t size);
    // As lseek; -1 when it fails.
    off_t Seek(off_t offset, int whence);
    off_t Tell() const;
    off_t Length() const;

    // Flushes the file to the disk and renames it over the target; false,
    // with the temporary file removed and the target as it was, when the
    // file was not made, a write failed, or the flush or the rename fails.
    bool Commit();
    // Drops what was written; the target stays as it was.
    void Discard();

    const wxString& GetTarget() const { return _target; }
    const wxString& GetTemporaryPath() const { return _temporary; }
    // Whether a file of that name (no folder) is a temporary file of a
    // target of that name.
    static bool IsTemporaryName(const wxString& fileName, const wxString& targetName);

private:
    bool prv_Open();
    void prv_RemoveStaleTemporaries() const;
    // Keeps the error of the first failure and notes it.
    void prv_Fail(int error);

    wxString _target;
    wxString _temporary;
    std::string _targetBytes;
    std::string _temporaryBytes;
    int _fd = -1;
    bool _failed = false;
    int _error = 0;
};
