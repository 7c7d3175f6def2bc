#pragma once
// A read-only stream buffer over bytes already in memory. It tells its
// position, which the input archive asks for to bound what it reads, and it
// lets the archive read its tokens in place rather than a character at a time.

#include <cstddef>
#include <string_view>
#include <streambuf>

namespace srd::archive
{
class MemoryStreamBuf : public std::streambuf
{
public:
    // The bytes must outlive the buffer.
    explicit MemoryStreamBuf(std::string_view bytes);

    // The unread bytes: [Next(), End()).
    const char* Next() const { return gptr(); }
    const char* End() const { return egptr(); }
    // Moves past `count` unread bytes (at most End() - Next()).
    void Skip(std::size_t count) { setg(eback(), gptr() + count, egptr()); }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;
};
} // namespace srd::archive
