/*
 * Collects bytes in a fixed array and passes them on when it is full, on a flush or at
 * destruction.
 */
#include "core/WxOutputStreamBuf.h"

#include <wx/stream.h>

#include <cstring>

WxOutputStreamBuf::WxOutputStreamBuf(wxOutputStream* stream) : _stream(stream)
{
    prv_ResetPutArea();
}

WxOutputStreamBuf::~WxOutputStreamBuf()
{
    // The result is dropped here, so a caller that must know whether the last bytes were written
    // has to flush beforehand, while the stream still exists.
    sync();
}

void WxOutputStreamBuf::prv_ResetPutArea()
{
    setp(_buffer, _buffer + kBufferSize);
}

WxOutputStreamBuf::int_type WxOutputStreamBuf::overflow(int_type c)
{
    if (sync() != 0)
        return traits_type::eof();
    // The flush has made room for c; an eof argument asks for the flush alone.
    if (!traits_type::eq_int_type(c, traits_type::eof()))
    {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize WxOutputStreamBuf::xsputn(const char* data, std::streamsize n)
{
    if (epptr() - pptr() >= n)
    {
        std::memcpy(pptr(), data, static_cast<std::size_t>(n));
        pbump(static_cast<int>(n));
        return n;
    }
    // Earlier bytes go out first, or the direct write below would overtake them.
    if (sync() != 0)
        return 0;
    _stream->Write(data, static_cast<std::size_t>(n));
    return static_cast<std::streamsize>(_stream->LastWrite());
}

int WxOutputStreamBuf::sync()
{
    const std::ptrdiff_t n = pptr() - pbase();
    if (n <= 0)
        return 0;
    _stream->Write(pbase(), static_cast<std::size_t>(n));
    if (_stream->LastWrite() != static_cast<std::size_t>(n))
        return -1;
    prv_ResetPutArea();
    return 0;
}
