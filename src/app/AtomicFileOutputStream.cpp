/*
 * Passes the writes, seeks and bulk copies of a wxWidgets output stream on to one AtomicFile,
 * whose target is replaced only through Commit. A failed open shows in IsOk; a failed write does
 * not, so a caller learns of it from HasFailed or from the result of Commit.
 */
#include "app/AtomicFileOutputStream.h"

#include <cstdio>

AtomicFileOutputStream::AtomicFileOutputStream(const wxString& path) : _file(path)
{
    if (!_file.IsOpened())
        m_lasterror = wxSTREAM_WRITE_ERROR;
}

bool AtomicFileOutputStream::IsOk() const
{
    return wxOutputStream::IsOk() && _file.IsOpened();
}

AtomicFileOutputStream::Fill AtomicFileOutputStream::FillFrom(wxInputStream& in, unsigned long long maxBytes,
                                                              unsigned long long maxTotal, unsigned long long& total)
{
    char buffer[65536];
    unsigned long long bytes = 0;
    while (true)
    {
        const size_t count = in.Read(buffer, sizeof buffer).LastRead();
        if (count == 0)
            break;
        bytes += count;
        // Both counts grow before the limits are tested, so the chunk that crosses a limit is
        // counted but not written.
        total += count;
        if (bytes > maxBytes || total > maxTotal)
            return Fill::kTooLarge;
        if (!_file.Write(buffer, count))
            return Fill::kWriteFailed;
    }
    // A read of no bytes ends the loop at the end of the input and on an error alike; the last
    // error tells the two apart.
    return in.GetLastError() == wxSTREAM_READ_ERROR ? Fill::kReadFailed : Fill::kFilled;
}

bool AtomicFileOutputStream::Commit()
{
    if (!IsOk())
    {
        Discard();
        return false;
    }
    return _file.Commit();
}

void AtomicFileOutputStream::Discard()
{
    _file.Discard();
}

size_t AtomicFileOutputStream::OnSysWrite(const void* buffer, size_t size)
{
    // A failure is remembered by the file, which then writes nothing more.
    _file.Write(buffer, size);
    return size;
}

wxFileOffset AtomicFileOutputStream::OnSysSeek(wxFileOffset position, wxSeekMode mode)
{
    const int whence = mode == wxFromStart ? SEEK_SET : mode == wxFromCurrent ? SEEK_CUR : SEEK_END;
    return _file.Seek(position, whence);
}
