/*
 * Turns one piece of music and two metronome clicks into a single stereo stream. An operation
 * changes the state of a voice and makes sure the output runs; the output then calls Mix, which
 * adds up the sounding voices and moves their cursors on. A cursor at the end clears its voice's
 * sounding flag, which is how the end of the music becomes known to IsPlaying. The output has to
 * be opened first, since its rate sets how music is decoded, how clicks are synthesised and how
 * milliseconds convert to frames.
 */
#include "timeline/AudioEngine.h"

#include "core/SingletonRegistry.h"
#include "platform/AudioModule.h"
#include "platform/SilentAudioOutput.h"
#include "platform/SoundFileDecoder.h"

#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace
{
// Guards the instance pointer and the maker. Where locks nest, the order is this one, then _mutex,
// then _mixMutex; taking them the other way round could deadlock.
std::mutex s_engineMutex;
AudioEngine* s_engine = nullptr;

// A function-local static is built on first use, so the slot is valid even when a maker is set
// during static initialisation.
AudioEngine::OutputMaker& OutputMakerSlot()
{
    static AudioEngine::OutputMaker maker;
    return maker;
}
} // namespace

// The sustain end plus the release equals the duration (0.042 + 0.008 = 0.05 s), so the click
// fades to zero just as its samples end and is not cut off audibly. The accent keeps the same rule
// with 0.034 + 0.006 = 0.04 s, at a higher pitch and louder.
const AudioEngine::ClickShape AudioEngine::kClick{6283.1855f, 0.05f, 0.002f, 0.042f, 0.008f, 0.6f, 0.5f};
const AudioEngine::ClickShape AudioEngine::kAccentClick{9424.778f, 0.04f, 0.001f, 0.034f, 0.006f, 0.75f, 0.65f};

AudioEngine* AudioEngine::GetInstance()
{
    std::lock_guard<std::mutex> lock(s_engineMutex);
    if (!s_engine)
    {
        // An empty slot and a maker that returns null both fall through to the module's output.
        // The maker runs with s_engineMutex held, so it must not call GetInstance, SoundClick or
        // SetOutputMaker.
        std::unique_ptr<AudioOutput> output = OutputMakerSlot() ? OutputMakerSlot()() : nullptr;
        if (!output)
            output = AudioModule::MakeOutput();
        s_engine = new AudioEngine(std::move(output));
        SingletonRegistry::Register("AudioEngine", &AudioEngine::DestroyInstance, &AudioEngine::DestroyInstance);
    }
    return s_engine;
}

void AudioEngine::DestroyInstance()
{
    std::lock_guard<std::mutex> lock(s_engineMutex);
    // Deleting under the lock means SoundClick either finishes before the engine goes or finds a
    // null pointer afterwards. Pointers kept from GetInstance are invalid from here on.
    delete s_engine;
    s_engine = nullptr;
}

void AudioEngine::SoundClick(bool accent)
{
    std::lock_guard<std::mutex> lock(s_engineMutex);
    if (!s_engine)
        return;
    if (accent)
        s_engine->PlayAccentClick();
    else
        s_engine->PlayClick();
}

AudioEngine::OutputMaker AudioEngine::SetOutputMaker(OutputMaker maker)
{
    std::lock_guard<std::mutex> lock(s_engineMutex);
    OutputMaker previous = std::move(OutputMakerSlot());
    // Assigned right after the move, because a moved-from std::function has no specified content.
    // An engine that exists already keeps its output.
    OutputMakerSlot() = std::move(maker);
    return previous;
}

AudioEngine::AudioEngine(std::unique_ptr<AudioOutput> output) : _output(std::move(output))
{
    // Decoded music is interleaved stereo and Frames() divides by this count. It is set before the
    // output opens and the callback can read it.
    _music.channels = 2;
    // An engine without a device shows up as the device check's error.
    InitEngine();
}

AudioEngine::~AudioEngine()
{
    // The output closes first: its callback reads the click voices freed below and the members
    // destroyed after them.
    Shutdown();
    FreeClick();
    FreeAccentClick();
}

bool AudioEngine::InitEngine()
{
    // The callback keeps a plain pointer to this engine, so the engine must outlive the open
    // output. The same callback is given to the silent output if the first one does not open.
    const AudioOutput::Fill fill = [this](float* out, int frames) { Mix(out, frames); };
    if (!_output->Open(fill))
    {
        // The music is still loaded and played, silently, at the pace of
        // the system clock: the drill keeps its music and its time.
        wxLogError("AudioEngine::InitEngine: No sound output could be opened; the music plays silently");
        _output = std::make_unique<SilentAudioOutput>();
        _outputMissing = true;
        // On this return _sampleRate stays 0, the mark that LoadFile, GetPosition and
        // prv_InitClick test before they use the rate.
        if (!_output->Open(fill))
            return false;
    }
    _sampleRate = _output->GetSampleRate();
    return true;
}

void AudioEngine::Shutdown()
{
    // The callback is not called once the output is closed.
    _output->Close();
    prv_UnloadMusic();
}

// ---------------------------------------------------------------- music

void AudioEngine::prv_UnloadMusic()
{
    // Declared outside the inner block so that a long music's memory is freed after _mixMutex is
    // released, without holding up the callback.
    std::vector<std::int16_t> released;
    {
        std::lock_guard<std::mutex> mix(_mixMutex);
        released.swap(_music.samples);
        _music.cursor = 0;
        _music.sounding = false;
    }
    _musicLoaded = false;
    _musicPlaying = false;
    _musicPaused = false;
    _musicFilePath.clear();
}

bool AudioEngine::LoadFile(const wxString& path)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // The old music goes before the new one is decoded, so two decoded files are not held at once.
    // The private step is used because UnloadFile would lock _mutex again, and it would also rest
    // the output.
    if (_musicLoaded)
        prv_UnloadMusic();
    const std::string bytes = path.utf8_string();
    SoundFileDecoder::Result decoded;
    if (_sampleRate == 0)
    {
        decoded.error = -1;
        decoded.message = "no sound output is ready";
    }
    else
        decoded = SoundFileDecoder::DecodeFile(bytes, _sampleRate);
    if (!decoded.ok)
    {
        _loadFailure = SoundFileDecoder::Reason(decoded, bytes);
        wxLogError("AudioEngine::LoadFile: Failed to load audio file: %s (error: %d, %s)", path, decoded.error,
                   _loadFailure);
        return false;
    }
    _loadFailure.clear();
    {
        std::lock_guard<std::mutex> mix(_mixMutex);
        // A swap only exchanges pointers, so the callback is held up for a moment and not for a
        // copy of the whole music.
        _music.samples.swap(decoded.frames);
        _music.cursor = 0;
        _music.sounding = false;
        _music.volume = static_cast<float>(_volume);
    }
    _musicFilePath = path;
    _musicLoaded = true;
    // Multiplying before dividing keeps the fraction of a second: 72000 frames at 48000 Hz give
    // 1500 ms, where dividing first would give 1000.
    _musicLengthMs = _music.Frames() * 1000ULL / _sampleRate;
    return true;
}

wxString AudioEngine::GetLoadFailure()
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _loadFailure;
}

void AudioEngine::UnloadFile()
{
    std::lock_guard<std::mutex> lock(_mutex);
    prv_UnloadMusic();
    prv_RestOutput();
}

bool AudioEngine::Play()
{
    std::lock_guard<std::mutex> lock(_mutex);
    // The device is checked before any state changes, so a failed start leaves the music as it
    // was, paused or stopped.
    if (!_musicLoaded || !EnsureDeviceRunning())
        return false;
    {
        std::lock_guard<std::mutex> mix(_mixMutex);
        // A music that ran to its end starts over, as a finished voice does.
        if (_music.cursor >= _music.Frames())
            _music.cursor = 0;
        _music.sounding = true;
    }
    _musicPlaying = true;
    _musicPaused = false;
    return true;
}

bool AudioEngine::Pause()
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Music that is already paused or stopped gives false, and its cursor stays where it is.
    if (!_musicLoaded || !_musicPlaying)
        return false;
    {
        std::lock_guard<std::mutex> mix(_mixMutex);
        _music.sounding = false;
    }
    // Only the music stops: the output runs on, so a metronome click that is
    // sounding ends as it would have.
    _musicPlaying = false;
    _musicPaused = true;
    return true;
}

bool AudioEngine::Stop()
{
    std::lock_guard<std::mutex> lock(_mutex);
    // As a pause, it stops the music alone.
    if (!_musicLoaded)
        return false;
    {
        std::lock_guard<std::mutex> mix(_mixMutex);
        _music.sounding = false;
        _music.cursor = 0;
    }
    _musicPlaying = false;
    _musicPaused = false;
    return true;
}

bool AudioEngine::Seek(long long milliseconds)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_musicLoaded)
        return false;
    // At 48000 Hz, 1500 ms become frame 72000. The sounding flag is left alone: playing music goes
    // on from the new place and paused music stays paused.
    const long long frame = milliseconds * static_cast<long long>(_sampleRate) / 1000;
    std::lock_guard<std::mutex> mix(_mixMutex);
    // Before the start reads from the start; past the end stays silent there.
    _music.cursor = std::min<std::uint64_t>(static_cast<std::uint64_t>(std::max(frame, 0LL)), _music.Frames());
    return true;
}

unsigned long long AudioEngine::GetPosition()
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_musicLoaded || _sampleRate == 0)
        return 0;
    std::lock_guard<std::mutex> mix(_mixMutex);
    // The cursor moves by a whole mixed block at a time, so the position advances in steps and
    // tells what has been handed to the output.
    return _music.cursor * 1000ULL / _sampleRate;
}

unsigned long long AudioEngine::GetLength()
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _musicLoaded ? _musicLengthMs : 0;
}

void AudioEngine::SetVolume(double volume)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (_musicLoaded)
    {
        std::lock_guard<std::mutex> mix(_mixMutex);
        // The callback reads the voice's gain, so it changes under _mixMutex; _volume is the copy
        // that LoadFile gives to the next music.
        _music.volume = static_cast<float>(volume);
    }
    _volume = volume;
}

double AudioEngine::GetVolume()
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _volume;
}

bool AudioEngine::IsLoaded()
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _musicLoaded;
}

bool AudioEngine::IsPlaying()
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_musicLoaded)
        return false;
    std::lock_guard<std::mutex> mix(_mixMutex);
    // Asks the voice and not _musicPlaying, because the callback clears only the voice's flag at
    // the end of the music.
    return _music.sounding;
}

bool AudioEngine::IsPaused()
{
    std::lock_guard<std::mutex> lock(_mutex);
    // After music has run to its end _musicPlaying is still set, so it counts as neither playing
    // nor paused.
    return _musicLoaded && !_musicPlaying && _musicPaused;
}

// ---------------------------------------------------------------- device

bool AudioEngine::EnsureDeviceRunning()
{
    if (!_output->IsOpen())
    {
        wxLogError("AudioEngine::EnsureDeviceRunning: Audio device is null");
        return false;
    }
    const AudioOutput::State state = _output->GetState();
    if (state == AudioOutput::kStarted)
        return true;
    // Only a device that stopped by itself is news; a resting one starts.
    if (_outputStarted)
        wxLogWarning("AudioEngine::EnsureDeviceRunning: Audio device not running (state=%d). Attempting restart...",
                     static_cast<int>(state));
    return prv_StartOutput();
}

bool AudioEngine::RestartDeviceIfNeeded()
{
    // A resting output is started by the next sound, as at any other time.
    if (!_outputStarted)
        return true;
    return prv_StartOutput();
}

bool AudioEngine::prv_StartOutput()
{
    if (!_output->IsOpen())
        return false;
    const int result = _output->Start();
    if (result != 0)
    {
        wxLogError("AudioEngine::RestartDeviceIfNeeded: Failed to restart audio device: %d", result);
        return false;
    }
    _sampleRate = _output->GetSampleRate();
    _outputStarted = true;
    wxLogDebug("AudioEngine::RestartDeviceIfNeeded: Audio device restarted successfully");
    return true;
}

void AudioEngine::prv_RestOutput()
{
    {
        std::lock_guard<std::mutex> mix(_mixMutex);
        // A click cut short here would otherwise sound its remaining part when the next sound
        // starts the output.
        _click.voice.sounding = false;
        _accent.voice.sounding = false;
    }
    if (_output->IsOpen())
        _output->Stop();
    // Tells EnsureDeviceRunning that the stop was intended, so the next start logs no warning.
    _outputStarted = false;
}

// ---------------------------------------------------------------- clicks

std::vector<float> AudioEngine::SynthesiseClick(const ClickShape& shape, unsigned rate)
{
    // For kClick at 48000 Hz this is 48000 × 0.05 = 2400 frames.
    const auto frames = static_cast<std::uint64_t>(static_cast<float>(rate) * shape.duration);
    std::vector<float> samples(frames);
    for (std::uint64_t i = 0; i < frames; ++i)
    {
        // The envelope follows this time in seconds. With kClick, 0.001 s is halfway up the attack
        // (0.5), and 0.046 s is halfway down the release (1 − 0.004 / 0.008 = 0.5).
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        float envelope = 1.0f;
        if (t < shape.attack)
            envelope = t / shape.attack;
        else if (t >= shape.sustainEnd)
            envelope = std::max(0.0f, 1.0f - (t - shape.sustainEnd) / shape.release);
        samples[i] = std::sin(shape.angularFrequency * t) * envelope * shape.amplitude;
    }
    return samples;
}

bool AudioEngine::prv_InitClick(Click& click, const ClickShape& shape, const char* name)
{
    if (click.ready)
        prv_FreeClick(click);
    if (_sampleRate == 0)
    {
        wxLogError("AudioEngine::%s: Failed to create %s audio buffer: %d", name,
                   &shape == &kClick ? "metronome" : "accent metronome", -1);
        return false;
    }
    std::vector<float> samples = SynthesiseClick(shape, _sampleRate);
    // Counted before the swap below, which leaves samples with the voice's former content.
    const auto frames = static_cast<unsigned long long>(samples.size());
    {
        std::lock_guard<std::mutex> mix(_mixMutex);
        click.voice.samples.swap(samples);
        click.voice.channels = 1;
        click.voice.cursor = 0;
        click.voice.sounding = false;
        click.voice.volume = shape.voiceVolume;
    }
    click.ready = true;
    wxLogDebug("AudioEngine::%s: %s click sound initialized (%llu frames at %u Hz)", name,
               &shape == &kClick ? "Metronome" : "Accent metronome", frames, _sampleRate);
    return true;
}

void AudioEngine::prv_FreeClick(Click& click)
{
    if (!click.ready)
        return;
    std::vector<float> released;
    {
        std::lock_guard<std::mutex> mix(_mixMutex);
        released.swap(click.voice.samples);
        click.voice.cursor = 0;
        click.voice.sounding = false;
    }
    // With ready cleared, the next request for this click synthesises it again.
    click.ready = false;
}

bool AudioEngine::InitMetronomeSound()
{
    return prv_InitClick(_click, kClick, "InitMetronomeSound");
}

bool AudioEngine::InitAccentMetronomeSound()
{
    return prv_InitClick(_accent, kAccentClick, "InitAccentMetronomeSound");
}

void AudioEngine::FreeClick()
{
    prv_FreeClick(_click);
}

void AudioEngine::FreeAccentClick()
{
    prv_FreeClick(_accent);
}

bool AudioEngine::prv_PlayClick(Click& click, bool (AudioEngine::*init)())
{
    std::lock_guard<std::mutex> lock(_mutex);
    // The first request synthesises the click and later ones reuse it. The init step runs with
    // _mutex held, so it must not lock it again.
    if (!click.ready && !(this->*init)())
        return false;
    if (!EnsureDeviceRunning())
        return false;
    std::lock_guard<std::mutex> mix(_mixMutex);
    // A click still sounding starts over rather than doubling.
    click.voice.cursor = 0;
    click.voice.sounding = true;
    return true;
}

bool AudioEngine::PlayClick()
{
    return prv_PlayClick(_click, &AudioEngine::InitMetronomeSound);
}

bool AudioEngine::PlayAccentClick()
{
    return prv_PlayClick(_accent, &AudioEngine::InitAccentMetronomeSound);
}

// ---------------------------------------------------------------- mixing

template <class Sample>
void AudioEngine::prv_MixVoice(Voice<Sample>& voice, float* out, int frameCount)
{
    // The caller holds _mixMutex, since the cursor and this flag change here.
    if (!voice.sounding)
        return;
    // 16-bit samples are read as the fraction of full scale they stand for.
    const float volume = std::is_same_v<Sample, std::int16_t> ? voice.volume / 32768.0f : voice.volume;
    const std::uint64_t total = voice.Frames();
    // The test keeps the unsigned subtraction from wrapping. With 2400 frames, the cursor at 2300
    // and a block of 512, 100 frames are mixed, the other 412 get nothing from this voice, and it
    // stops sounding.
    const std::uint64_t available = voice.cursor < total ? total - voice.cursor : 0;
    const auto frames = static_cast<std::uint64_t>(std::min<std::uint64_t>(available, static_cast<std::uint64_t>(frameCount)));
    // The cursor counts frames while the samples are interleaved, hence the factor of channels.
    const Sample* in = voice.samples.data() + voice.cursor * static_cast<std::uint64_t>(voice.channels);
    if (voice.channels == 2)
    {
        for (std::uint64_t i = 0; i < 2 * frames; ++i)
            out[i] += static_cast<float>(in[i]) * volume;
    }
    else
    {
        for (std::uint64_t i = 0; i < frames; ++i)
        {
            const float sample = static_cast<float>(in[i]) * volume;
            // A mono sample goes to both sides, so a click sounds in the middle.
            out[2 * i] += sample;
            out[2 * i + 1] += sample;
        }
    }
    voice.cursor += frames;
    if (voice.cursor >= total)
        voice.sounding = false;
}

void AudioEngine::Mix(float* out, int frameCount)
{
    // The voices add to the block, so it must start as silence; with no voice sounding it stays
    // that way. Clearing needs no lock.
    std::fill(out, out + 2 * static_cast<std::size_t>(std::max(frameCount, 0)), 0.0f);
    std::lock_guard<std::mutex> mix(_mixMutex);
    prv_MixVoice(_music, out, frameCount);
    prv_MixVoice(_click.voice, out, frameCount);
    prv_MixVoice(_accent.voice, out, frameCount);
}
