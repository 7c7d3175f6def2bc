#include "files/JsonReadStream.h"

#include <wx/stream.h>

JsonReadStream::JsonReadStream(wxInputStream* stream) : _stream(stream), _buffer(new Ch[kBufferSize])
{
    prv_Fill();
}

JsonReadStream::Ch JsonReadStream::prv_TakeLast()
{
    if (_position >= _valid)
        return '\0';
    const Ch c = _buffer[_position++];
    if (_position == _valid)
        prv_Fill();
    return c;
}

void JsonReadStream::prv_Fill()
{
    _before += _valid;
    _position = 0;
    _valid = 0;
    if (_exhausted || _stream == nullptr || _stream->Eof())
    {
        _exhausted = true;
        return;
    }
    _stream->Read(_buffer.get(), kBufferSize);
    _valid = _stream->LastRead();
    if (_valid == 0)
        _exhausted = true;
}
