#pragma once
// The sound card through SDL's audio subsystem (only that subsystem is
// started). SDL converts the stereo float frames to what the device takes;
// SDL_AUDIODRIVER=dummy plays to nowhere at the real pace. A paused SDL
// device still streams silence to the system, so Stop closes the device and
// the next Start opens it again at the rate the engine decoded for.

#include "platform/AudioOutput.h"

#include <SDL2/SDL_audio.h>

class SdlAudioOutput : public AudioOutput
{
public:
    SdlAudioOutput() = default;
    ~SdlAudioOutput() override;

    bool Open(Fill fill) override;
    void Close() override;
    bool IsOpen() const override { return _device != 0 || _resting; }
    State GetState() const override;
    int Start() override;
    void Stop() override;
    unsigned GetSampleRate() const override { return _sampleRate; }

private:
    static void SDLCALL prv_Callback(void* self, Uint8* stream, int length);
    // The first opening takes the device's own rate; later ones keep it.
    bool prv_OpenDevice();

    Fill _fill;
    SDL_AudioDeviceID _device = 0;
    bool _subsystemStarted = false;
    // Stopped: the device is closed until the next Start.
    bool _resting = false;
    unsigned _sampleRate = 0;
};
