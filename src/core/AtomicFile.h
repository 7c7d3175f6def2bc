#pragma once
// A file that replaces its target whole or not at all. What is written goes
// to a temporary copy beside the target, named after it
// ("<target name>.<six letters or digits>.tmp"; where that would pass the
// folder's limit on the length of a name, the target's name is cut short and
// ends in a mark of the whole name, "~<eight hex digits>") and given
// the target's permission bits (a new target gets those the file mask
// allows). A target that is a symbolic link is followed: the copy lies
// beside the file the link leads to and takes that file's name, so that the
// link stays a link. Commit flushes the copy to the disk and renames it over
// the target: the target's name holds the old file or the new one at every
// moment, even when the program is killed or the power fails in between, and
// is never removed. A file dropped without Commit, or whose Commit fails, is
// removed, and the target stays as it was. A failure keeps the system's
// error number and is noted for the thread's FileFailure::Watch, so that the
// user can be told why.
//
// A writer holds a lock on its copy until the copy is in place or removed,
// so that other writers (in this process or another) can tell a copy in
// flight from one that a write cut short left: a successful Commit removes
// the copies of the same target that no running writer holds, and never one
// that another window is still writing. While it is written a copy may only
// be written by its owner (no one reads a part); it takes its final
// permission bits just before its flush, so that a copy still marked so was
// cut short while it was written (a partial copy), and one that is not was
// complete. A writer that sets the copy's bits itself keeps them.

#include "core/FileStamp.h"

#include <wx/string.h>

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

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
    // The system's error number of the first failure; 0 while none (also
    // when Commit found the target changed).
    int GetError() const { return _error; }
    // Writes all of the bytes; false, and failed from then on, when they
    // cannot all be written.
    bool Write(const void* data, std::size_t size);
    // As lseek; -1 when it fails.
    off_t Seek(off_t offset, int whence);
    off_t Tell() const;
    off_t Length() const;

    // Commit is to replace the target only while it is still the file of
    // that stamp (or there is no file: nothing is lost then). The target
    // is compared just before the rename, under a lock that other writers
    // of the same target that compare take too, so that of two saves that
    // overlap, the second finds the first one's file.
    void ReplaceOnlyIf(const FileStamp& target);
    // While another writer that compares holds the target (its rename has
    // not come, a stalled network share or a sleeping disk), the commit
    // waits for it, however long: the compare must see that writer's file.
    // `waiting` is called every few milliseconds meanwhile; false gives the
    // wait up, and the commit then fails (ECANCELED) with the target as it
    // was. Without it the commit waits until the other writer is done.
    void WhileTargetHeld(std::function<bool()> waiting);
    // Whether Commit failed because the target was no longer the file of
    // the stamp given to ReplaceOnlyIf; the target is then as it was.
    bool FoundTargetChanged() const { return _targetChanged; }

    // Flushes the file to the disk and renames it over the target; false,
    // with the temporary file removed and the target as it was, when the
    // file was not made, a write failed, the flush or the rename fails, or
    // the target changed (ReplaceOnlyIf).
    bool Commit();
    // Drops what was written; the target stays as it was.
    void Discard();

    // The target as given (a link stays named so in what the user is told).
    const wxString& GetTarget() const { return _target; }
    const wxString& GetTemporaryPath() const { return _temporary; }

    // The file a write of the target replaces: the target with its
    // symbolic links followed (the target itself when it is none).
    static wxString Resolve(const wxString& target);
    // Whether the file is a temporary copy that a write of the target
    // makes (beside the file the target leads to, named after it).
    static bool IsTemporaryCopy(const wxString& file, const wxString& target);
    // The temporary copies of the target that no running writer holds:
    // what writes cut short left, whole or partial.
    static std::vector<wxString> LeftCopies(const wxString& target);
    // Whether a copy that no writer holds was written whole before its
    // writer stopped (false for one cut short while it was written).
    static bool IsWholeCopy(const wxString& copy);
    // Removes the partial copies in the folder, of any target, that no
    // running writer holds; what a write killed midway left there.
    static void RemovePartialCopies(const wxString& folder);

    // Test runs only: hold is called with the target (as given) just
    // before each commit compares and renames it, on the committing
    // thread, so that a test can make another save overlap with one held
    // there. An empty function ends it.
    static void HoldBeforeRename(std::function<void(const wxString& target)> hold);
    // Test runs only: the same, called after the compare, with the target's
    // lock held, just before the rename itself: a rename that stalls.
    static void HoldInRename(std::function<void(const wxString& target)> hold);

private:
    bool prv_Open();
    // Gives the whole copy its final bits and flushes it.
    void prv_Complete();
    // True when the target is as ReplaceOnlyIf expects; the lock taken to
    // compare it stays with lockFd (-1: none) until the rename is done.
    // False with givenUp set when the wait for another writer was given up.
    bool prv_TargetAsExpected(int& lockFd, bool& givenUp) const;
    void prv_RemoveStaleTemporaries() const;
    // Keeps the error of the first failure and notes it.
    void prv_Fail(int error);

    wxString _target;
    wxString _temporary;
    // The file replaced, its links followed.
    std::string _targetBytes;
    std::string _temporaryBytes;
    int _fd = -1;
    // The permission bits the copy takes once it is complete.
    mode_t _finalMode = 0;
    bool _failed = false;
    int _error = 0;
    bool _checksTarget = false;
    FileStamp _expected;
    std::function<bool()> _waiting;
    bool _targetChanged = false;
};
