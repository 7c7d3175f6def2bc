#pragma once
// SHA-256 of a file or of bytes, written as 64 lower-case hex digits; used to
// check a download against the checksum the web service gives.

#include <cstddef>
#include <cstdint>
#include <string>

namespace srd::net
{
class Sha256
{
public:
    Sha256();
    void Update(const void* data, std::size_t size);
    // The digest in hex; the object is spent afterwards.
    std::string Finish();

    static std::string OfText(const std::string& text);
    // Empty when the file cannot be read.
    static std::string OfFile(const std::string& path);

private:
    void prv_Block(const std::uint8_t* block);

    std::uint32_t _state[8];
    std::uint8_t _buffer[64];
    std::size_t _buffered = 0;
    std::uint64_t _length = 0;
};
} // namespace srd::net
