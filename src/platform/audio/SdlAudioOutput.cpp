#include "platform/audio/SdlAudioOutput.h"

#include <SDL2/SDL.h>

#include <wx/log.h>

#include <cstring>

namespace
{
// The rate asked for; the device may give another, which the engine follows.
constexpr int kPreferredRate = 48000;
// About 21 ms a block at 48 kHz: short enough for clicks on the count.
constexpr Uint16 kBlockFrames = 1024;
} // namespace

SdlAudioOutput::~SdlAudioOutput()
{
    Close();
}

bool SdlAudioOutput::Open(Fill fill)
{
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        wxLogError("SdlAudioOutput::Open: %s", SDL_GetError());
        return false;
    }
    _subsystemStarted = true;
    _fill = std::move(fill);
    _sampleRate = 0;
    if (!prv_OpenDevice())
    {
        Close();
        return false;
    }
    // Opened to learn the device's rate; it rests until something plays.
    Stop();
    return true;
}

bool SdlAudioOutput::prv_OpenDevice()
{
    SDL_AudioSpec wanted;
    std::memset(&wanted, 0, sizeof(wanted));
    const bool first = _sampleRate == 0;
    wanted.freq = first ? kPreferredRate : static_cast<int>(_sampleRate);
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBlockFrames;
    wanted.callback = &SdlAudioOutput::prv_Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained;
    std::memset(&obtained, 0, sizeof(obtained));
    // Once the music is decoded at a rate, SDL converts to the device's.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, first ? SDL_AUDIO_ALLOW_FREQUENCY_CHANGE : 0);
    if (_device == 0)
    {
        wxLogError("SdlAudioOutput::Open: %s", SDL_GetError());
        return false;
    }
    _sampleRate = static_cast<unsigned>(obtained.freq);
    return true;
}

void SdlAudioOutput::Close()
{
    if (_device != 0)
    {
        // Closing waits for a callback in progress and calls no other.
        SDL_CloseAudioDevice(_device);
        _device = 0;
    }
    _resting = false;
    if (_subsystemStarted)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystemStarted = false;
    }
}

AudioOutput::State SdlAudioOutput::GetState() const
{
    if (_resting)
        return kStopped;
    if (_device == 0)
        return kClosed;
    switch (SDL_GetAudioDeviceStatus(_device))
    {
    case SDL_AUDIO_PLAYING:
        return kStarted;
    case SDL_AUDIO_PAUSED:
        return kStopped;
    default:
        return kClosed;
    }
}

int SdlAudioOutput::Start()
{
    if (!IsOpen())
        return -1;
    // A device that was lost (unplugged, or gone while the computer slept)
    // is opened again with the same fill function, as is a resting one.
    if (_device != 0 && SDL_GetAudioDeviceStatus(_device) == SDL_AUDIO_STOPPED)
    {
        SDL_CloseAudioDevice(_device);
        _device = 0;
    }
    if (_device == 0)
    {
        if (!prv_OpenDevice())
            return -2;
        _resting = false;
    }
    SDL_PauseAudioDevice(_device, 0);
    return 0;
}

void SdlAudioOutput::Stop()
{
    if (_device == 0)
        return;
    SDL_CloseAudioDevice(_device);
    _device = 0;
    _resting = true;
}

void SDLCALL SdlAudioOutput::prv_Callback(void* self, Uint8* stream, int length)
{
    auto* output = static_cast<SdlAudioOutput*>(self);
    const int frames = length / static_cast<int>(2 * sizeof(float));
    if (output->_fill)
        output->_fill(reinterpret_cast<float*>(stream), frames);
    else
        std::memset(stream, 0, static_cast<std::size_t>(length));
}
