#pragma once

#include <rapidjson/rapidjson.h>

#include <cstddef>
#include <memory>

class wxInputStream;

// The input side of the JSON parser for the toolkit's input streams (a file
// or an entry of a zip archive): presents the bytes to RapidJSON's reader one
// at a time from a buffer that is refilled with 65,536-byte reads, so a large
// production document parses without small calls into the toolkit.
class JsonReadStream
{
public:
    typedef char Ch;

    static constexpr std::size_t kBufferSize = 65536;

    // Allocates the buffer and fills it once. The stream is not owned.
    explicit JsonReadStream(wxInputStream* stream);

    JsonReadStream(const JsonReadStream&) = delete;
    JsonReadStream& operator=(const JsonReadStream&) = delete;

    // The next byte, or '\0' at the end of the input.
    Ch Peek() const { return _next < _end ? *_next : '\0'; }
    // The parser takes every byte through here: all but the last byte of a
    // buffer are taken without a call.
    Ch Take() { return _next + 1 < _end ? *_next++ : prv_TakeLast(); }
    // Bytes taken so far.
    std::size_t Tell() const { return _before + static_cast<std::size_t>(_next - _buffer.get()); }

    // Writing is not supported; the reader never writes to a non-in-situ stream.
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    std::size_t PutEnd(Ch*) { return 0; }

private:
    Ch prv_TakeLast();
    void prv_Fill();

    wxInputStream* _stream;
    std::unique_ptr<Ch[]> _buffer;
    // The next byte to take and the end of the valid bytes in the buffer.
    const Ch* _next = nullptr;
    const Ch* _end = nullptr;
    // Bytes of the buffers used up before this one.
    std::size_t _before = 0;
    bool _exhausted = false;
};

// The name under which the drill-package reader knows this stream.
using WxFileJsonStream = JsonReadStream;
