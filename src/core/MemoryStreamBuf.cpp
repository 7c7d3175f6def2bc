/*
 * Presents bytes in memory as the whole get area of a stream buffer, so reading needs no refill
 * and seeking only moves the read pointer.
 */
#include "core/MemoryStreamBuf.h"

namespace srd::archive
{
MemoryStreamBuf::MemoryStreamBuf(std::string_view bytes)
{
    // The cast serves setg, which takes no const pointers.
    char* begin = const_cast<char*>(bytes.data());
    setg(begin, begin, begin + bytes.size());
}

MemoryStreamBuf::pos_type MemoryStreamBuf::seekoff(off_type offset, std::ios_base::seekdir from,
                                                   std::ios_base::openmode which)
{
    if (!(which & std::ios_base::in))
        return pos_type(off_type(-1));
    char* base = from == std::ios_base::beg ? eback() : from == std::ios_base::cur ? gptr() : egptr();
    // Distances are compared before any pointer is formed; the end itself is a valid position.
    if (offset < eback() - base || offset > egptr() - base)
        return pos_type(off_type(-1));
    setg(eback(), base + offset, egptr());
    return pos_type(gptr() - eback());
}

MemoryStreamBuf::pos_type MemoryStreamBuf::seekpos(pos_type position, std::ios_base::openmode which)
{
    return seekoff(off_type(position), std::ios_base::beg, which);
}
} // namespace srd::archive
