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
