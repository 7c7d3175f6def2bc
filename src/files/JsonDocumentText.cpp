#include "files/JsonDocumentText.h"

#include <wx/stream.h>

#include <algorithm>
#include <cstring>

namespace
{
// Bytes asked of the stream at a time: large enough that the toolkit's calls
// cost nothing beside the inflating, small enough to see a cancel soon. The
// toolkit clears the bytes asked for before each read, at every stream of the
// chain: a piece that stays in the cache makes that clearing cheap, where a
// megabyte went out to memory and back.
constexpr std::size_t kReadSize = 1 << 16;
} // namespace

JsonDocumentText::JsonDocumentText(char* room, std::size_t roomSize)
    : _data(room), _capacity(room ? roomSize : 0)
{
    prv_Reserve(0);
    _data[0] = '\0';
}

bool JsonDocumentText::Read(wxInputStream& stream, const std::atomic<bool>* cancel)
{
    while (true)
    {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return false;
        std::size_t read = 0;
        if (_length + 1 < _capacity)
        {
            read = stream.Read(_data + _length, std::min(kReadSize, _capacity - _length - 1)).LastRead();
        }
        else
        {
            // The room is full: a text of exactly its size must not be
            // moved only to find the end.
            char probe[4096];
            read = stream.Read(probe, sizeof probe).LastRead();
            prv_Reserve(std::max(read, kReadSize));
            std::memcpy(_data + _length, probe, read);
        }
        _length += read;
        _data[_length] = '\0';
        if (read == 0)
            return true;
    }
}

void JsonDocumentText::prv_Reserve(std::size_t more)
{
    const std::size_t needed = _length + more + 1;
    if (needed <= _capacity)
        return;
    std::vector<char> grown(std::max(needed, _capacity * 2));
    if (_length > 0)
        std::memcpy(grown.data(), _data, _length);
    _own.swap(grown);
    _data = _own.data();
    _capacity = _own.size();
}
