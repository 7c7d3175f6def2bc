/*
 * Finds the end record in the file's tail, loads the directory it points to and walks its headers,
 * adding one entry for each. Results are appended to the caller's vector without clearing it, and
 * entries added before a bad header stay there, so the list is complete only when true is
 * returned.
 */
#include "core/ZipCentralDirectory.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace
{
std::uint32_t Little(const unsigned char* bytes, int count)
{
    // Starts from the last byte, the most significant: 34 12 in hex gives 0x1234. A count above 4
    // would overflow the result.
    std::uint32_t value = 0;
    for (int i = count; i-- > 0;)
        value = (value << 8) | bytes[i];
    return value;
}
} // namespace

namespace srd::zip
{
bool ReadCentralDirectory(const wxString& path, std::vector<StoredEntry>& entries)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    // The end record (22 bytes) follows the directory, perhaps with a
    // comment of up to 65535 bytes.
    const std::streamoff tailLength = std::min<std::streamoff>(length, 22 + 65535);
    if (!in || tailLength < 22)
        return false;
    std::vector<unsigned char> tail(static_cast<size_t>(tailLength));
    in.seekg(length - tailLength);
    in.read(reinterpret_cast<char*>(tail.data()), tailLength);
    if (!in)
        return false;
    std::streamoff end = -1;
    // Searches backwards from the last place where 22 bytes still fit, so the match nearest the
    // end of the file wins.
    for (std::streamoff at = tailLength - 22; at >= 0 && end < 0; --at)
        if (Little(&tail[static_cast<size_t>(at)], 4) == 0x06054b50)
            end = at;
    if (end < 0)
        return false;
    const unsigned char* record = &tail[static_cast<size_t>(end)];
    const std::uint32_t count = Little(record + 10, 2), size = Little(record + 12, 4), offset = Little(record + 16, 4);
    // The sum is taken in streamoff so that two 32-bit values do not wrap, and it limits the
    // allocation below to the file's length.
    if (count == 0xFFFF || size == 0xFFFFFFFF || offset == 0xFFFFFFFF ||
        std::streamoff(offset) + std::streamoff(size) > length)
        return false;
    std::vector<unsigned char> directory(size);
    in.seekg(offset);
    in.read(reinterpret_cast<char*>(directory.data()), size);
    if (!in)
        return false;
    size_t at = 0;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        if (at + 46 > directory.size() || Little(&directory[at], 4) != 0x02014b50)
            return false;
        const unsigned char* header = &directory[at];
        const size_t nameLength = Little(header + 28, 2);
        // A header is 46 fixed bytes plus three variable fields; at 0 with a 5-byte name and the
        // other two empty, the next one starts at 51.
        const size_t next = at + 46 + nameLength + Little(header + 30, 2) + Little(header + 32, 2);
        if (next > directory.size())
            return false;
        StoredEntry entry;
        entry.name.assign(reinterpret_cast<const char*>(header + 46), nameLength);
        // Made on unix: the file type is in the high half of the attributes.
        entry.link = (Little(header + 4, 2) >> 8) == 3 && ((Little(header + 38, 4) >> 16) & S_IFMT) == S_IFLNK;
        entries.push_back(entry);
        at = next;
    }
    return true;
}
} // namespace srd::zip
