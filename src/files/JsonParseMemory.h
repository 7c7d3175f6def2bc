#pragma once
// A block of memory for the values of a parsed production document, kept
// from one read to the next. Memory touched for the first time is costly
// (every page faults in), and a parse on a worker thread takes its memory
// from an allocator arena of that thread, which hands it back to the system
// once the document is freed: each read of a large package paid for all of it
// again, more than the parse itself. The kept block is in place already.
//
// One block is kept for the process, the largest asked for up to
// kMaxKeptBytes; a block asked for while it is lent is made afresh.
//
// A block is made of whole huge pages where the system has them: a large
// document then faults in once every 2 MB instead of once every 4 KB (tens of
// thousands of faults for the first read of a large package).

#include <cstddef>
#include <memory>

class JsonParseMemory
{
public:
    // The memory of a block, given back to the C library.
    struct Free
    {
        void operator()(char* block) const;
    };
    using Block = std::unique_ptr<char[], Free>;

    static constexpr std::size_t kMaxKeptBytes = std::size_t(256) << 20;

    // At least `bytes`: the kept block when it is free and large enough.
    explicit JsonParseMemory(std::size_t bytes);
    // Hands the block back to be kept.
    ~JsonParseMemory();

    JsonParseMemory(const JsonParseMemory&) = delete;
    JsonParseMemory& operator=(const JsonParseMemory&) = delete;

    char* GetData() const { return _block.get(); }
    std::size_t GetSize() const { return _size; }
    // True when the block was made for this use: none of it has been touched.
    bool IsFresh() const { return _fresh; }
    // Makes the pages of the bytes from `from` to `to` ready to be written,
    // without changing what they hold (another thread may be writing them);
    // false where the system cannot.
    bool Prefault(std::size_t from, std::size_t to) const;

private:
    // At least `bytes`, in huge pages where the system has them.
    static Block prv_Make(std::size_t& bytes);

    Block _block;
    std::size_t _size = 0;
    bool _fresh = false;
};
