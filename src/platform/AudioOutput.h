#pragma once
// Where the audio engine's sound goes: a device that asks for sound on a
// thread of its own, one block of interleaved stereo float frames at a time,
// at the device's rate. The engine hands over the function that mixes the
// block; the output never waits on anything else.

#include <functional>

class AudioOutput
{
public:
    // Fills frameCount stereo frames (2 × frameCount floats).
    using Fill = std::function<void(float* frames, int frameCount)>;
    // Device states, as the engine logs them.
    enum State
    {
        kClosed = 0,
        kStopped = 1,
        kStarted = 2,
    };

    AudioOutput() = default;
    virtual ~AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the default device with the function that fills it, stopped:
    // nothing is asked for until Start. False when there is no device to
    // open.
    virtual bool Open(Fill fill) = 0;
    // Stops the device; the fill function is not called after it returns.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual State GetState() const = 0;
    // Starts (or restarts) the open device; 0 on success, else an error code.
    virtual int Start() = 0;
    // Pauses the open device until the next Start: the fill function is not
    // called after it returns, and the system's sound stream rests.
    virtual void Stop() = 0;
    // Frames per second of the open device.
    virtual unsigned GetSampleRate() const = 0;
};
