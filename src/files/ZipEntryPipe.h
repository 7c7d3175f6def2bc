#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

class wxOutputStream;

// An output stream for RapidJSON's writer whose bytes are stored into an
// output stream (an entry of a zip archive being written) by a thread of its
// own, block by block, while the writer goes on: the entry's compression
// runs beside the writing instead of after it. The stream receives the same
// bytes in the same order, so what it writes is unchanged.
//
// The writer blocks only when every block is waiting to be stored. Once the
// storing has ended (stopped, or the stream failed), further bytes are
// dropped.
class ZipEntryPipe
{
public:
    typedef char Ch;

    static constexpr std::size_t kBlockSize = std::size_t(1) << 18;
    static constexpr std::size_t kBlocks = 8;

    // Starts the storing thread. The stream is not owned and must not be
    // used by anyone else until the pipe is destroyed.
    explicit ZipEntryPipe(wxOutputStream& stream);
    // Stops the storing (dropping what is not stored yet) and waits for it.
    ~ZipEntryPipe();

    ZipEntryPipe(const ZipEntryPipe&) = delete;
    ZipEntryPipe& operator=(const ZipEntryPipe&) = delete;

    void Put(Ch c)
    {
        if (_next == _end)
            prv_Pass();
        *_next++ = c;
    }
    // The writer flushes at the end of the document; the bytes are passed
    // on by Finish.
    void Flush() {}

    // Passes on the last bytes: the storing ends once they are stored.
    void Finish();
    // Waits until the storing has ended or the time has passed; true when
    // it has ended.
    bool WaitForEnd(std::chrono::milliseconds most);
    // Ends the storing soon, dropping what is not stored yet, and waits.
    void Stop();

    // Bytes put so far, and bytes stored.
    std::size_t GetWritten() const { return _written + static_cast<std::size_t>(_next - _block); }
    std::size_t GetStored() const { return _stored.load(std::memory_order_relaxed); }
    // False when the stream failed.
    bool IsOk() const;

private:
    // Hands the current block over and takes a free one.
    void prv_Pass();
    void prv_Store();

    wxOutputStream& _stream;
    std::vector<std::unique_ptr<char[]>> _memory;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    // Blocks waiting to be stored, with their lengths, and blocks free.
    std::deque<std::pair<char*, std::size_t>> _full;
    std::vector<char*> _free;
    bool _finished = false;
    bool _stopped = false;
    bool _ended = false;
    bool _failed = false;
    std::atomic<std::size_t> _stored{0};
    // The writer's side: bytes of blocks passed on, and the current block.
    std::size_t _written = 0;
    char* _block = nullptr;
    char* _next = nullptr;
    char* _end = nullptr;
    std::thread _thread;
};
