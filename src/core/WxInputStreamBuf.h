#pragma once

#include <memory>
#include <streambuf>

class wxInputStream;

// A standard stream buffer that reads from a toolkit input stream.
// RapidJSON's standard-stream wrapper reads one character at a time (peek,
// get and put back), so the bytes are fetched in large blocks into a get
// area; a few bytes of the previous block are kept in front of it so that
// characters just read can always be put back.
class WxInputStreamBuf : public std::streambuf
{
public:
    explicit WxInputStreamBuf(wxInputStream* stream);

    WxInputStreamBuf(const WxInputStreamBuf&) = delete;
    WxInputStreamBuf& operator=(const WxInputStreamBuf&) = delete;

protected:
    int_type underflow() override;
    std::streamsize xsgetn(char* buffer, std::streamsize n) override;

private:
    static constexpr std::size_t kBlockSize = 65536;
    static constexpr std::size_t kPutbackSize = 4;

    wxInputStream* _stream;
    std::unique_ptr<char[]> _buffer;
};
