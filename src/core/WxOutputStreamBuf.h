#pragma once

#include <streambuf>

class wxOutputStream;

// A standard stream buffer that gathers output and hands it to a toolkit
// output stream in large writes. A block larger than the free room is written
// straight through.
class WxOutputStreamBuf : public std::streambuf
{
public:
    explicit WxOutputStreamBuf(wxOutputStream* stream);
    ~WxOutputStreamBuf() override;

    WxOutputStreamBuf(const WxOutputStreamBuf&) = delete;
    WxOutputStreamBuf& operator=(const WxOutputStreamBuf&) = delete;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize n) override;
    int sync() override;

private:
    static constexpr std::streamsize kBufferSize = 65535;

    void prv_ResetPutArea();

    wxOutputStream* _stream;
    char _buffer[kBufferSize];
};
