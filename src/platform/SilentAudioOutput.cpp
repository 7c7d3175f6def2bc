/*
 * Runs a thread that calls the fill callback for the blocks due by the steady clock. _mutex guards
 * _closing while the thread runs, and Stop joins the thread, so Close can clear _fill knowing that
 * no call is still using it.
 */
#include "platform/SilentAudioOutput.h"

#include <chrono>
#include <vector>

SilentAudioOutput::~SilentAudioOutput()
{
    Close();
}

bool SilentAudioOutput::Open(Fill fill)
{
    // Ends a running thread before its callback is replaced.
    Close();
    _fill = std::move(fill);
    _open = true;
    return true;
}

void SilentAudioOutput::Close()
{
    Stop();
    _open = false;
    _fill = nullptr;
}

int SilentAudioOutput::Start()
{
    if (!_open)
        return -1;
    if (!_thread.joinable())
    {
        _closing = false;
        _thread = std::thread(&SilentAudioOutput::prv_Run, this);
    }
    return 0;
}

void SilentAudioOutput::Stop()
{
    if (!_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _closing = true;
    }
    _wake.notify_all();
    _thread.join();
}

void SilentAudioOutput::prv_Run()
{
    using Clock = std::chrono::steady_clock;
    std::vector<float> block(2 * static_cast<std::size_t>(kBlockFrames));
    const Clock::time_point start = Clock::now();
    long long pulled = 0;
    std::unique_lock<std::mutex> lock(_mutex);
    while (!_closing)
    {
        // Every frame that is due by now, a block at a time, as a device
        // takes them; a late wake-up catches up rather than drifting.
        const long long due =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count() * kRate / 1000000;
        // 50 ms after the start 2400 frames are due: two blocks go out and 352 frames wait.
        while (pulled + kBlockFrames <= due && !_closing)
        {
            // Released during the callback so that Stop can set _closing meanwhile; Stop then
            // waits for that block to end.
            lock.unlock();
            _fill(block.data(), kBlockFrames);
            lock.lock();
            pulled += kBlockFrames;
        }
        const auto next = start + std::chrono::microseconds((pulled + kBlockFrames) * 1000000 / kRate);
        _wake.wait_until(lock, next, [this] { return _closing; });
    }
}
