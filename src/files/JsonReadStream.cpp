/*
 * Keeps a byte ready for Peek by refilling the buffer as soon as its last byte is taken.
 */
#include "files/JsonReadStream.h"

#include <wx/stream.h>

JsonReadStream::JsonReadStream(wxInputStream* stream) : _stream(stream), _buffer(new Ch[kBufferSize])
{
    _next = _buffer.get();
    _end = _next;
    prv_Fill();
}

JsonReadStream::Ch JsonReadStream::prv_TakeLast()
{
    if (_next >= _end)
        return '\0';
    const Ch c = *_next++;
    prv_Fill();
    return c;
}

void JsonReadStream::prv_Fill()
{
    // Added before the pointers reset, so Tell runs on: 65,536 after one full buffer, 0 at the
    // first fill.
    _before += static_cast<std::size_t>(_end - _buffer.get());
    _next = _buffer.get();
    _end = _next;
    if (_exhausted || _stream == nullptr || _stream->Eof())
    {
        _exhausted = true;
        return;
    }
    _stream->Read(_buffer.get(), kBufferSize);
    _end = _next + _stream->LastRead();
    // A read that yields nothing ends the input for good, even without Eof.
    if (_end == _next)
        _exhausted = true;
}
