/*
 * Carries bytes from a writer to a stream on a second thread through a fixed set of blocks. Put
 * fills the current block without a lock; prv_Pass queues it in _full and takes another from
 * _free, while prv_Store writes the queue in order and returns the blocks. One condition variable
 * wakes either side. For a complete entry call Finish, then WaitForEnd, then IsOk.
 */
#include "files/ZipEntryPipe.h"

#include <wx/stream.h>

ZipEntryPipe::ZipEntryPipe(wxOutputStream& stream) : _stream(stream)
{
    for (std::size_t i = 0; i < kBlocks; ++i)
    {
        _memory.emplace_back(new char[kBlockSize]);
        _free.push_back(_memory.back().get());
    }
    _block = _free.back();
    _free.pop_back();
    _next = _block;
    _end = _block + kBlockSize;
    _thread = std::thread([this] { prv_Store(); });
}

ZipEntryPipe::~ZipEntryPipe()
{
    Stop();
}

void ZipEntryPipe::prv_Pass()
{
    std::unique_lock<std::mutex> lock(_mutex);
    if (_ended || _finished)
    {
        // Nothing more is stored: the block is used again.
        _next = _block;
        return;
    }
    const std::size_t length = static_cast<std::size_t>(_next - _block);
    _full.emplace_back(_block, length);
    _written += length;
    _changed.notify_all();
    // The storing hands every block back when it ends.
    _changed.wait(lock, [this] { return !_free.empty(); });
    _block = _free.back();
    _free.pop_back();
    _next = _block;
    _end = _block + kBlockSize;
}

void ZipEntryPipe::Finish()
{
    if (_finished)
        return;
    // The last block goes over before _finished is set, because prv_Pass drops the bytes once that
    // flag is on.
    prv_Pass();
    std::lock_guard<std::mutex> lock(_mutex);
    _finished = true;
    _changed.notify_all();
}

bool ZipEntryPipe::WaitForEnd(std::chrono::milliseconds most)
{
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, most, [this] { return _ended; });
}

void ZipEntryPipe::Stop()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopped = true;
        _changed.notify_all();
    }
    if (_thread.joinable())
        _thread.join();
}

bool ZipEntryPipe::IsOk() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return !_failed;
}

void ZipEntryPipe::prv_Store()
{
    std::unique_lock<std::mutex> lock(_mutex);
    while (true)
    {
        // Finishing ends the loop only when the queue is empty; stopping ends it with blocks still
        // queued.
        _changed.wait(lock, [this] { return _stopped || _finished || !_full.empty(); });
        if (_stopped || _full.empty())
            break;
        const std::pair<char*, std::size_t> block = _full.front();
        _full.pop_front();
        // The lock is released during the write so that the writer can go on queueing blocks.
        lock.unlock();
        _stream.Write(block.first, block.second);
        const bool ok = _stream.IsOk();
        lock.lock();
        _free.push_back(block.first);
        _stored.fetch_add(block.second, std::memory_order_relaxed);
        _changed.notify_all();
        if (!ok)
        {
            _failed = true;
            break;
        }
    }
    for (const auto& block : _full)
        _free.push_back(block.first);
    _full.clear();
    _ended = true;
    _changed.notify_all();
}
