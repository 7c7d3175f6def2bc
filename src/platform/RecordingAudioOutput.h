#pragma once
// An audio output without a device thread: whoever holds it pulls blocks of
// frames by hand and reads back every frame the engine mixed, so that
// positions, clicks and mixing can be checked frame by frame. Its device can
// be missing, stopped, or refuse to start, as a real one can.

#include "platform/AudioOutput.h"

#include <vector>

class RecordingAudioOutput : public AudioOutput
{
public:
    explicit RecordingAudioOutput(unsigned sampleRate = 48000) : _sampleRate(sampleRate) {}

    bool Open(Fill fill) override;
    void Close() override;
    bool IsOpen() const override { return _open; }
    State GetState() const override { return _open ? (_started ? kStarted : kStopped) : kClosed; }
    int Start() override;
    void Stop() override { _started = false; }
    unsigned GetSampleRate() const override { return _sampleRate; }

    // Asks the engine for frameCount frames, as the device thread would,
    // and keeps them; a device that is not started records nothing.
    void Pull(int frameCount);
    // Every stereo frame pulled so far, interleaved.
    const std::vector<float>& GetRecorded() const { return _recorded; }
    void ClearRecorded() { _recorded.clear(); }

    // The machine has no sound device: Open fails.
    void SetHasDevice(bool has) { _hasDevice = has; }
    // The device stops by itself, as it does when the computer sleeps.
    void StopDevice() { _started = false; }
    // Start answers this code (0 starts the device).
    void SetStartResult(int result) { _startResult = result; }

private:
    Fill _fill;
    unsigned _sampleRate;
    bool _hasDevice = true;
    bool _open = false;
    bool _started = false;
    int _startResult = 0;
    std::vector<float> _recorded;
};
