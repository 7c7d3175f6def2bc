// The audio engine against a recording output (frame by frame) and against
// SDL's dummy driver (the real callback thread, at the real pace).
#include <gtest/gtest.h>

#include "platform/RecordingAudioOutput.h"
#include "platform/AudioModule.h"
#include "support/LogCapture.h"
#include "support/SoundFiles.h"
#include "support/TestFiles.h"
#include "timeline/AudioEngine.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <thread>

namespace
{
// Half a step of a 16-bit sample, and a little for the float sums.
constexpr float kHalfStep = 0.5f / 32768.0f + 1e-6f;

// An engine on a recording output, and tone files written for it.
struct RecordedEngine
{
    RecordingAudioOutput* output;
    AudioEngine engine;
    explicit RecordedEngine(unsigned rate = 48000) : RecordedEngine(std::make_unique<RecordingAudioOutput>(rate)) {}
    explicit RecordedEngine(std::unique_ptr<RecordingAudioOutput> made) : output(made.get()), engine(std::move(made))
    {
    }
};

wxString TonePath(const char* name)
{
    return wxFileName(wxStandardPaths::Get().GetTempDir(), wxString::Format("stridera-%s-%lu", name,
                                                                          static_cast<unsigned long>(wxGetProcessId())))
        .GetFullPath();
}

// A tone file that is removed with the test.
struct ToneFile
{
    wxString path;
    ToneFile(const char* extension, int format, int rate, int channels, long frames)
        : path(TonePath(extension) + "." + extension)
    {
        EXPECT_TRUE(testsupport::WriteTone(path.utf8_string(), format, rate, channels, frames)) << extension;
    }
    ~ToneFile() { wxRemoveFile(path); }
};

TEST(AudioEngineClickTest, FrameCountsEnvelopeAndFirstSample)
{
    struct Case
    {
        unsigned rate;
        std::size_t click, accent;
    };
    for (const Case& c : {Case{48000, 2400, 1920}, Case{44100, 2205, 1764}})
    {
        const std::vector<float> click = AudioEngine::SynthesiseClick(AudioEngine::kClick, c.rate);
        const std::vector<float> accent = AudioEngine::SynthesiseClick(AudioEngine::kAccentClick, c.rate);
        EXPECT_EQ(click.size(), c.click) << c.rate;
        EXPECT_EQ(accent.size(), c.accent) << c.rate;
        EXPECT_EQ(click[0], 0.0f);
        EXPECT_EQ(accent[0], 0.0f);
    }
    // At 48 kHz the attack of 2 ms ends on frame 96, where the envelope is
    // exactly 1: the sample is the bare sine at full amplitude.
    const std::vector<float> click = AudioEngine::SynthesiseClick(AudioEngine::kClick, 48000);
    const float t = 96.0f / 48000.0f;
    EXPECT_EQ(click[96], std::sin(6283.1855f * t) * 0.6f);
    // The release ends at the last frame.
    EXPECT_LT(std::fabs(click.back()), 0.6f * 0.01f);
}

TEST(AudioEngineTransportTest, NothingLoaded)
{
    RecordedEngine recorded;
    AudioEngine& engine = recorded.engine;
    EXPECT_FALSE(engine.Play());
    EXPECT_FALSE(engine.Pause());
    EXPECT_FALSE(engine.Stop());
    EXPECT_FALSE(engine.Seek(100));
    EXPECT_EQ(engine.GetPosition(), 0u);
    EXPECT_EQ(engine.GetLength(), 0u);
    EXPECT_FALSE(engine.IsPlaying());
    EXPECT_FALSE(engine.IsPaused());
    EXPECT_FALSE(engine.IsLoaded());
}

TEST(AudioEngineTransportTest, StateTable)
{
    RecordedEngine recorded(44100);
    AudioEngine& engine = recorded.engine;
    const ToneFile tone("wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2, 44100);
    ASSERT_TRUE(engine.LoadFile(tone.path));
    EXPECT_EQ(engine.GetLength(), 1000u);

    struct Step
    {
        const char* name;
        bool (AudioEngine::*operation)();
        bool result, playing, paused;
    };
    const Step steps[] = {
        {"Pause while stopped", &AudioEngine::Pause, false, false, false},
        {"Play", &AudioEngine::Play, true, true, false},
        {"Play again", &AudioEngine::Play, true, true, false},
        {"Pause", &AudioEngine::Pause, true, false, true},
        {"Pause while paused", &AudioEngine::Pause, false, false, true},
        {"Play resumes", &AudioEngine::Play, true, true, false},
        {"Stop", &AudioEngine::Stop, true, false, false},
        {"Stop while stopped", &AudioEngine::Stop, true, false, false},
        {"Play", &AudioEngine::Play, true, true, false},
        {"Pause", &AudioEngine::Pause, true, false, true},
        {"Stop while paused", &AudioEngine::Stop, true, false, false},
    };
    for (const Step& step : steps)
    {
        EXPECT_EQ((engine.*step.operation)(), step.result) << step.name;
        EXPECT_EQ(engine.IsPlaying(), step.playing) << step.name;
        EXPECT_EQ(engine.IsPaused(), step.paused) << step.name;
        recorded.output->Pull(441);
    }
    EXPECT_EQ(engine.GetPosition(), 0u) << "Stop rewinds";
}

TEST(AudioEngineTransportTest, SeekPositionAndPlayingToTheEnd)
{
    RecordedEngine recorded(44100);
    AudioEngine& engine = recorded.engine;
    const ToneFile tone("wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, 3 * 44100);
    ASSERT_TRUE(engine.LoadFile(tone.path));
    ASSERT_TRUE(engine.Play());
    ASSERT_TRUE(engine.Pause());
    EXPECT_TRUE(engine.Seek(1500));
    EXPECT_EQ(engine.GetPosition(), 1500u);
    // Frame 66150: playing on reads from there.
    ASSERT_TRUE(engine.Play());
    recorded.output->Pull(4410);
    EXPECT_EQ(engine.GetPosition(), 1600u);
    // The music runs to its end and stops by itself: neither playing nor
    // paused, which the music player reads as stopped.
    recorded.output->Pull(3 * 44100);
    EXPECT_FALSE(engine.IsPlaying());
    EXPECT_FALSE(engine.IsPaused());
    EXPECT_EQ(engine.GetPosition(), 3000u);
}

TEST(AudioEngineTransportTest, LengthTruncatesToWholeMilliseconds)
{
    RecordedEngine recorded(44100);
    const ToneFile tone("wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, 100);
    ASSERT_TRUE(recorded.engine.LoadFile(tone.path));
    EXPECT_EQ(recorded.engine.GetLength(), 2u);
}

TEST(AudioEngineTransportTest, VolumeBeforeLoadAppliesToTheMusic)
{
    RecordedEngine recorded(48000);
    AudioEngine& engine = recorded.engine;
    engine.SetVolume(0.3);
    EXPECT_EQ(engine.GetVolume(), 0.3);
    const ToneFile tone("wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 4800);
    ASSERT_TRUE(engine.LoadFile(tone.path));
    ASSERT_TRUE(engine.Play());
    recorded.output->Pull(4800);
    const std::vector<float> expected = testsupport::ToneSamples(48000, 2, 4800);
    const std::vector<float>& heard = recorded.output->GetRecorded();
    ASSERT_EQ(heard.size(), expected.size());
    // The music is kept as 16-bit samples: within half a step of full scale.
    for (std::size_t i = 0; i < heard.size(); i += 97)
        EXPECT_NEAR(heard[i], expected[i] * 0.3f, 0.3f * kHalfStep) << i;
}

TEST(AudioEngineLoadTest, FailedLoadAfterAGoodOneLeavesNothingLoaded)
{
    RecordedEngine recorded;
    AudioEngine& engine = recorded.engine;
    const ToneFile tone("wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 48000);
    ASSERT_TRUE(engine.LoadFile(tone.path));
    testsupport::LogCapture log;
    const wxString missing = TonePath("missing") + ".wav";
    EXPECT_FALSE(engine.LoadFile(missing));
    EXPECT_TRUE(log.Contains(("Failed to load audio file: " + missing + " (error: ").ToStdString(), wxLOG_Error));
    EXPECT_FALSE(engine.IsLoaded());
    EXPECT_EQ(engine.GetLength(), 0u);
    EXPECT_FALSE(engine.Play());
}

TEST(AudioEngineLoadTest, DecodesGeneratedFilesAtTheOutputsRate)
{
    // Files at 44.1 kHz, mono and stereo, played on a 48 kHz output: the
    // length is the file's, counted in the output's frames.
    for (const testsupport::SoundFormat& format : testsupport::SoundFormats())
        for (int channels : {1, 2})
        {
            RecordedEngine recorded(48000);
            const ToneFile tone(format.extension, format.format, 44100, channels, 44100);
            ASSERT_TRUE(recorded.engine.LoadFile(tone.path)) << format.extension << " " << channels;
            // MP3 frames pad the start and end of the stream a little.
            EXPECT_NEAR(static_cast<double>(recorded.engine.GetLength()), 1000.0, 80.0) << format.extension;
            ASSERT_TRUE(recorded.engine.Play());
            recorded.output->Pull(9600);
            float peak = 0.0f;
            for (float sample : recorded.output->GetRecorded())
                peak = std::max(peak, std::fabs(sample));
            EXPECT_NEAR(peak, 0.5f, 0.05f) << format.extension << " " << channels;
        }
}

// Music converted to the output's rate keeps its whole length: the end of
// the file sounds as the rest does.
TEST(AudioEngineLoadTest, ConvertedMusicKeepsItsEnd)
{
    RecordedEngine recorded(48000);
    AudioEngine& engine = recorded.engine;
    const ToneFile tone("wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 2 * 44100);
    ASSERT_TRUE(engine.LoadFile(tone.path));
    EXPECT_EQ(engine.GetLength(), 2000u);
    ASSERT_TRUE(engine.Seek(1980));
    ASSERT_TRUE(engine.Play());
    recorded.output->Pull(960);
    float peak = 0.0f;
    for (float sample : recorded.output->GetRecorded())
        peak = std::max(peak, std::fabs(sample));
    EXPECT_NEAR(peak, 0.5f, 0.05f) << "the last 20 ms";
}

// A concert programme of half an hour plays; music past the longest taken
// is refused, whatever its own rate. At a low output rate the test stays
// small: the bound counts the output's frames.
TEST(AudioEngineLoadTest, LongProgrammesLoadUpToTheBound)
{
    const struct
    {
        int fileRate;
        int minutes;
        bool loads;
    } cases[] = {{2000, 30, true}, {4000, 30, true}, {2000, 46, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.fileRate << " Hz, " << c.minutes << " min");
        RecordedEngine recorded(2000);
        const wxString path = TonePath("long") + ".flac";
        ASSERT_TRUE(testsupport::WriteSilence(path.utf8_string(), SF_FORMAT_FLAC | SF_FORMAT_PCM_16, c.fileRate, 1,
                                              static_cast<long>(c.minutes) * 60 * c.fileRate));
        testsupport::LogCapture log;
        EXPECT_EQ(recorded.engine.LoadFile(path), c.loads);
        EXPECT_EQ(recorded.engine.GetLength(), c.loads ? c.minutes * 60000u : 0u);
        wxRemoveFile(path);
    }
}

// A few kilobytes of FLAC that hold a quarter of an hour of silence at 192
// and 384 kHz (in the largest blocks the format has) kept their decoder busy
// for seconds: a file is read into no more frames than its size can hold,
// whether it says how long it runs or not. Silence written by the usual
// encoders, at every rate, is far within that and loads.
TEST(AudioEngineLoadTest, MusicPastWhatItsSizeCanHoldIsRefused)
{
    const auto corpus = testsupport::SourceDir() / "fuzz/corpus/MusicFile";
    std::string unknownLength = testsupport::ReadBytes(corpus / "finding-music-flac-384k-silence-empty.flac");
    ASSERT_GT(unknownLength.size(), 26u);
    // The stream information's count of frames, 36 bits from the low half
    // of its 14th byte: 0 when the encoder did not know it.
    unknownLength[21] = static_cast<char>(unknownLength[21] & 0xF0);
    std::fill(unknownLength.begin() + 22, unknownLength.begin() + 26, '\0');
    const struct
    {
        const char* what;
        std::string bytes;
    } refused[] = {
        {"192 kHz", testsupport::ReadBytes(corpus / "finding-music-flac-192k-silence.flac")},
        {"384 kHz", testsupport::ReadBytes(corpus / "finding-music-flac-384k-silence-empty.flac")},
        {"384 kHz, its length not known", unknownLength},
    };
    const wxString path = TonePath("packed") + ".flac";
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.bytes.empty());
        testsupport::WriteBytes(std::filesystem::path(path.utf8_string()), c.bytes);
        RecordedEngine recorded(2000);
        testsupport::LogCapture log;
        EXPECT_FALSE(recorded.engine.LoadFile(path));
        EXPECT_FALSE(recorded.engine.IsLoaded());
    }
    wxRemoveFile(path);
    for (int fileRate : {44100, 384000})
    {
        SCOPED_TRACE(fileRate);
        RecordedEngine recorded(2000);
        ASSERT_TRUE(testsupport::WriteSilence(path.utf8_string(), SF_FORMAT_FLAC | SF_FORMAT_PCM_16, fileRate, 1,
                                              10L * fileRate));
        EXPECT_TRUE(recorded.engine.LoadFile(path));
        EXPECT_EQ(recorded.engine.GetLength(), 10000u);
        wxRemoveFile(path);
    }
}

TEST(AudioEngineLoadTest, DamagedFilesAreRefused)
{
    const ToneFile tone("wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 2, 48000);
    wxFFile file(tone.path, "rb");
    std::string content(static_cast<std::size_t>(file.Length()), '\0');
    file.Read(&content[0], content.size());
    file.Close();
    const wxString damagedPath = TonePath("damaged") + ".wav";
    const std::string damaged[] = {content.substr(0, 20), std::string(200, 'x'), std::string()};
    for (const std::string& bytesOfFile : damaged)
    {
        wxFFile out(damagedPath, "wb");
        out.Write(bytesOfFile.data(), bytesOfFile.size());
        out.Close();
        RecordedEngine recorded;
        testsupport::LogCapture log;
        EXPECT_FALSE(recorded.engine.LoadFile(damagedPath)) << bytesOfFile.size();
        EXPECT_FALSE(recorded.engine.IsLoaded());
    }
    wxRemoveFile(damagedPath);
}

// A file refused says why in words the user can act on; a load that works
// leaves no reason behind.
TEST(AudioEngineLoadTest, ARefusedFileSaysWhy)
{
    const ToneFile tone("wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 2, 48000);
    const std::string wave = testsupport::ReadBytes(std::filesystem::path(tone.path.utf8_string()));
    const wxString refused = TonePath("refused") + ".wav";
    const struct
    {
        const char* what;
        std::string bytes; // none: no file
        const char* reason;
    } cases[] = {
        {"no file", "", "does not exist"},
        {"text", "These are the notes of the rehearsal.\n", "not a sound file"},
        {"a header cut short", wave.substr(0, 20), "damaged"},
    };
    RecordedEngine recorded;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(refused.utf8_string());
        if (!c.bytes.empty())
            ASSERT_TRUE(wxFFile(refused, "wb").Write(c.bytes.data(), c.bytes.size()));
        testsupport::LogCapture log;
        EXPECT_FALSE(recorded.engine.LoadFile(refused));
        EXPECT_TRUE(recorded.engine.GetLoadFailure().Contains(c.reason)) << recorded.engine.GetLoadFailure();
        ASSERT_TRUE(recorded.engine.LoadFile(tone.path));
        EXPECT_TRUE(recorded.engine.GetLoadFailure().empty());
    }
    std::filesystem::remove(refused.utf8_string());
}

TEST(AudioEngineClickMixTest, MusicAndClicksAreMixed)
{
    RecordedEngine recorded(48000);
    AudioEngine& engine = recorded.engine;
    const ToneFile tone("wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 48000);
    ASSERT_TRUE(engine.LoadFile(tone.path));
    ASSERT_TRUE(engine.Play());
    ASSERT_TRUE(engine.PlayClick());
    recorded.output->Pull(1200);
    // Half the click in: asked again, it starts over rather than doubling.
    ASSERT_TRUE(engine.PlayClick());
    recorded.output->Pull(2400);

    const std::vector<float> music = testsupport::ToneSamples(48000, 2, 3600);
    const std::vector<float> click = AudioEngine::SynthesiseClick(AudioEngine::kClick, 48000);
    const std::vector<float>& heard = recorded.output->GetRecorded();
    ASSERT_EQ(heard.size(), music.size());
    for (std::size_t frame = 0; frame < 3600; frame += 37)
    {
        const std::size_t c = frame < 1200 ? frame : frame - 1200;
        const float expected = music[2 * frame] + click[c] * 0.5f;
        EXPECT_NEAR(heard[2 * frame], expected, kHalfStep) << frame;
        EXPECT_NEAR(heard[2 * frame + 1], expected, kHalfStep) << frame;
    }
    // The accent has a voice of its own, louder and shorter.
    recorded.output->ClearRecorded();
    ASSERT_TRUE(engine.Stop());
    ASSERT_TRUE(engine.PlayAccentClick());
    recorded.output->Pull(2000);
    const std::vector<float> accent = AudioEngine::SynthesiseClick(AudioEngine::kAccentClick, 48000);
    EXPECT_NEAR(recorded.output->GetRecorded()[2 * 500], accent[500] * 0.65f, 1e-6f);
    EXPECT_EQ(recorded.output->GetRecorded()[2 * 1950], 0.0f);
}

// Pause and Stop stop the music alone: the output runs on, and a click
// that is sounding plays to its end.
TEST(AudioEngineClickMixTest, PauseAndStopLeaveTheClicksSounding)
{
    const std::vector<float> click = AudioEngine::SynthesiseClick(AudioEngine::kClick, 48000);
    for (bool (AudioEngine::*halt)() : {&AudioEngine::Pause, &AudioEngine::Stop})
    {
        RecordedEngine recorded(48000);
        AudioEngine& engine = recorded.engine;
        const ToneFile tone("wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 48000);
        ASSERT_TRUE(engine.LoadFile(tone.path));
        ASSERT_TRUE(engine.Play());
        ASSERT_TRUE(engine.PlayClick());
        recorded.output->Pull(600);
        recorded.output->ClearRecorded();
        ASSERT_TRUE((engine.*halt)());
        EXPECT_FALSE(engine.IsPlaying());
        EXPECT_EQ(recorded.output->GetState(), AudioOutput::kStarted);
        recorded.output->Pull(600);
        // The music is silent; the click goes on from where it was.
        const std::vector<float>& heard = recorded.output->GetRecorded();
        ASSERT_EQ(heard.size(), 2u * 600u);
        for (std::size_t frame = 0; frame < 600; frame += 37)
            EXPECT_NEAR(heard[2 * frame], click[600 + frame] * 0.5f, 1e-6f) << frame;
    }
}

TEST(AudioEngineDeviceTest, StoppedAndFailingDevices)
{
    RecordedEngine recorded;
    ASSERT_TRUE(recorded.engine.PlayClick());
    recorded.output->StopDevice();
    {
        testsupport::LogCapture log;
        EXPECT_TRUE(recorded.engine.PlayClick());
        EXPECT_TRUE(log.Contains("Audio device not running (state=1). Attempting restart...", wxLOG_Warning));
        EXPECT_EQ(recorded.output->GetState(), AudioOutput::kStarted);
    }
    recorded.output->StopDevice();
    recorded.output->SetStartResult(-7);
    {
        testsupport::LogCapture log;
        EXPECT_FALSE(recorded.engine.PlayAccentClick());
        EXPECT_TRUE(log.Contains("Failed to restart audio device: -7", wxLOG_Error));
    }
}

// Without a sound output the music is still loaded and plays, silently, at
// the pace of the system clock; the clicks still answer.
TEST(AudioEngineDeviceTest, WithoutASoundOutputMusicPlaysSilentlyInTime)
{
    auto noDevice = std::make_unique<RecordingAudioOutput>();
    noDevice->SetHasDevice(false);
    std::unique_ptr<AudioEngine> engine;
    {
        testsupport::LogCapture log;
        engine = std::make_unique<AudioEngine>(std::move(noDevice));
        EXPECT_TRUE(log.Contains("No sound output could be opened", wxLOG_Error));
    }
    EXPECT_TRUE(engine->IsOutputMissing());
    const ToneFile tone("wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 5 * 44100);
    ASSERT_TRUE(engine->LoadFile(tone.path));
    EXPECT_EQ(engine->GetLength(), 5000u);
    ASSERT_TRUE(engine->Play());
    EXPECT_TRUE(engine->PlayClick());
    const auto start = std::chrono::steady_clock::now();
    while (engine->GetPosition() < 200 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(engine->GetPosition(), 200u);
    EXPECT_GE(elapsed, 150) << "the position keeps the clock's pace";
    EXPECT_TRUE(engine->IsPlaying());
    EXPECT_TRUE(engine->Pause());
    const unsigned long long paused = engine->GetPosition();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(engine->GetPosition(), paused);
}

TEST(AudioEngineDeviceTest, DummyDriverAdvancesThePositionWithTheAudioClock)
{
    AudioEngine engine(AudioModule::MakeOutput());
    ASSERT_GT(engine.GetSampleRate(), 0u);
    const ToneFile tone("wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 5 * 48000);
    ASSERT_TRUE(engine.LoadFile(tone.path));
    ASSERT_TRUE(engine.Play());
    const auto start = std::chrono::steady_clock::now();
    while (engine.GetPosition() < 200 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(engine.GetPosition(), 200u);
    // The position follows the device's pace, not a free-running loop.
    EXPECT_GE(elapsed, 100);
    EXPECT_TRUE(engine.PlayClick());
    EXPECT_TRUE(engine.Pause());
    const unsigned long long paused = engine.GetPosition();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(engine.GetPosition(), paused);
}
} // namespace
