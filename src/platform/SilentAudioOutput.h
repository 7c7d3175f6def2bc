#pragma once
// An output for a machine without sound: a thread of its own asks the engine
// for blocks at the pace of the system clock, as a device would, and throws
// them away. Music positions and clicks keep their time; nothing is heard.

#include "platform/AudioOutput.h"

#include <condition_variable>
#include <mutex>
#include <thread>

class SilentAudioOutput : public AudioOutput
{
public:
    static constexpr unsigned kRate = 48000;
    static constexpr int kBlockFrames = 1024;

    SilentAudioOutput() = default;
    ~SilentAudioOutput() override;

    bool Open(Fill fill) override;
    void Close() override;
    bool IsOpen() const override { return _open; }
    State GetState() const override { return _thread.joinable() ? kStarted : _open ? kStopped : kClosed; }
    // The thread runs only while started.
    int Start() override;
    void Stop() override;
    unsigned GetSampleRate() const override { return kRate; }

private:
    void prv_Run();

    Fill _fill;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _closing = false;
    bool _open = false;
};
