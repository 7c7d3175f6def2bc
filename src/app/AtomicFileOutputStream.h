#pragma once
// A stream onto a file that is written whole or not at all (AtomicFile): it
// writes to a temporary file beside the target, and Commit flushes that to
// the disk before renaming it over the target, so that a crash after a save
// reported as done never leaves a file whose content is still only in
// memory, and no crash at any moment leaves the target's name empty. A
// stream destroyed without Commit leaves the target as it was.
//
// A write that fails (a full disk) fails Commit, but the stream itself goes
// on taking bytes as if written: the toolkit's zip stream, which is often
// written onto this one, frees part of itself when its parent fails a write
// within an entry and then crashes in its own Close. A long writer asks
// HasFailed to stop early.

#include "core/AtomicFile.h"

#include <wx/stream.h>

class AtomicFileOutputStream : public wxOutputStream
{
public:
    explicit AtomicFileOutputStream(const wxString& path);
    AtomicFileOutputStream(const AtomicFileOutputStream&) = delete;
    AtomicFileOutputStream& operator=(const AtomicFileOutputStream&) = delete;

    // Whether the temporary file was made.
    bool IsOk() const override;
    // Whether a write failed: Commit then fails.
    bool HasFailed() const { return _file.HasFailed(); }
    // The system's error number of the failure; 0 while none.
    int GetError() const { return _file.GetError(); }
    enum class Fill
    {
        kFilled,
        kTooLarge,
        kReadFailed,
        kWriteFailed
    };
    // Writes the rest of the input (an open archive entry, say), which is
    // outside input: its bytes are added to total as they are read, and
    // the fill stops with kTooLarge once they pass maxBytes or total passes
    // maxTotal, so a bounded reader never reads an entry whole first.
    Fill FillFrom(wxInputStream& in, unsigned long long maxBytes, unsigned long long maxTotal,
                  unsigned long long& total);
    // Flushes the temporary file to the disk, then renames it over the
    // target; false (the target as it was) when a write, the flush or the
    // rename failed.
    bool Commit();
    // Drops what was written; the target stays as it was.
    void Discard();
    bool Close() override { return Commit(); }

    wxFileOffset GetLength() const override { return _file.Length(); }
    bool IsSeekable() const override { return true; }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;
    wxFileOffset OnSysSeek(wxFileOffset position, wxSeekMode mode) override;
    wxFileOffset OnSysTell() const override { return _file.Tell(); }

private:
    AtomicFile _file;
};
