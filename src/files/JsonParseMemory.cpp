#include "files/JsonParseMemory.h"

#include <mutex>

namespace
{
struct KeptBlock
{
    std::mutex mutex;
    std::unique_ptr<char[]> block;
    std::size_t size = 0;
};

KeptBlock& Kept()
{
    static KeptBlock kept;
    return kept;
}
} // namespace

JsonParseMemory::JsonParseMemory(std::size_t bytes)
{
    KeptBlock& kept = Kept();
    {
        std::lock_guard<std::mutex> lock(kept.mutex);
        if (kept.block && kept.size >= bytes)
        {
            _block = std::move(kept.block);
            _size = kept.size;
            kept.size = 0;
            return;
        }
    }
    // Left uninitialised: the parse touches only what it uses.
    _block.reset(new char[bytes]);
    _size = bytes;
}

JsonParseMemory::~JsonParseMemory()
{
    if (!_block || _size > kMaxKeptBytes)
        return;
    KeptBlock& kept = Kept();
    std::unique_ptr<char[]> dropped;
    std::lock_guard<std::mutex> lock(kept.mutex);
    if (kept.block && kept.size >= _size)
        return;
    // The smaller block is freed after the lock is released.
    dropped = std::move(kept.block);
    kept.block = std::move(_block);
    kept.size = _size;
}
