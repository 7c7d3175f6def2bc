/*
 * Serves reads from a get area that underflow refills block by block from the wrapped stream,
 * which must outlive the buffer.
 */
#include "core/WxInputStreamBuf.h"

#include <wx/stream.h>

#include <algorithm>
#include <cstring>

WxInputStreamBuf::WxInputStreamBuf(wxInputStream* stream)
    : _stream(stream), _buffer(new char[kPutbackSize + kBlockSize])
{
    char* start = _buffer.get() + kPutbackSize;
    // An empty get area sends the first read to underflow.
    setg(start, start, start);
}

WxInputStreamBuf::int_type WxInputStreamBuf::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (_stream == nullptr || _stream->Eof())
        return traits_type::eof();

    const std::size_t keep = std::min<std::size_t>(kPutbackSize, gptr() - eback());
    char* start = _buffer.get() + kPutbackSize;
    // Runs before Read overwrites the block. The ranges can overlap: after a 2-byte block, 4 kept
    // bytes move down by only 2, hence memmove.
    std::memmove(start - keep, gptr() - keep, keep);

    _stream->Read(start, kBlockSize);
    const std::size_t got = _stream->LastRead();
    if (got == 0)
        return traits_type::eof();
    setg(start - keep, start, start + got);
    return traits_type::to_int_type(*gptr());
}

std::streamsize WxInputStreamBuf::xsgetn(char* buffer, std::streamsize n)
{
    std::streamsize done = 0;
    while (done < n)
    {
        // At the end of input the loop stops and the count returned falls short of n.
        if (gptr() == egptr() && traits_type::eq_int_type(underflow(), traits_type::eof()))
            break;
        const std::streamsize chunk = std::min<std::streamsize>(n - done, egptr() - gptr());
        std::memcpy(buffer + done, gptr(), static_cast<std::size_t>(chunk));
        gbump(static_cast<int>(chunk));
        done += chunk;
    }
    return done;
}
