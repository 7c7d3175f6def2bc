#include "app/AtomicFileOutputStream.h"

AtomicFileOutputStream::AtomicFileOutputStream(const wxString& path)
{
    if (!_file.Open(path))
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
        total += count;
        if (bytes > maxBytes || total > maxTotal)
            return Fill::kTooLarge;
        if (Write(buffer, count).LastWrite() != count)
            return Fill::kWriteFailed;
    }
    return in.GetLastError() == wxSTREAM_READ_ERROR ? Fill::kReadFailed : Fill::kFilled;
}

bool AtomicFileOutputStream::Commit()
{
    if (!IsOk() || !_file.Flush())
    {
        Discard();
        return false;
    }
    return _file.Commit();
}

void AtomicFileOutputStream::Discard()
{
    if (_file.IsOpened())
        _file.Discard();
}

size_t AtomicFileOutputStream::OnSysWrite(const void* buffer, size_t size)
{
    if (!_file.Write(buffer, size))
    {
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return 0;
    }
    return size;
}
