// The audio callback: one block of the output mixed from the music and both
// metronome clicks. Each result carries "buffers": its time as a share of
// the block's own duration (1024 frames at 48 kHz, 21.3 ms), the time the
// callback has before the device runs dry.
//
// Loading music: five minutes of 44.1 kHz stereo FLAC decoded to 16-bit at
// 48 kHz, against the floor of the same file only read by the sound library
// ("floor_ratio", paired iteration by iteration; PairedFloor.h).
#include "platform/RecordingAudioOutput.h"
#include "platform/SoundFileDecoder.h"
#include "timeline/AudioEngine.h"

#include "PairedFloor.h"

#include "../tests/support/SoundFiles.h"

#include <benchmark/benchmark.h>
#include <wx/log.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <filesystem>
#include <vector>

namespace
{
constexpr unsigned kRate = 48000;
constexpr int kBlockFrames = 1024;
constexpr double kBlockSeconds = static_cast<double>(kBlockFrames) / kRate;

// An engine with a minute of stereo music playing on a recording output.
struct PlayingEngine
{
    RecordingAudioOutput* output;
    AudioEngine engine;

    explicit PlayingEngine(std::unique_ptr<RecordingAudioOutput> made) : output(made.get()), engine(std::move(made))
    {
        const std::string path = (std::filesystem::temp_directory_path() / "stridera-bench-music.wav").string();
        testsupport::WriteTone(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT, kRate, 2, 60 * kRate);
        engine.LoadFile(wxString::FromUTF8(path));
        std::filesystem::remove(path);
        engine.Play();
    }
};

void BM_AudioCallbackMusicAndClicks(benchmark::State& state)
{
    wxLog::EnableLogging(false);
    PlayingEngine playing(std::make_unique<RecordingAudioOutput>(kRate));
    std::vector<float> block(2 * kBlockFrames);
    for (auto _ : state)
    {
        // Every block starts both clicks again, so each block mixes three
        // voices: the most the callback ever has to do.
        playing.engine.PlayClick();
        playing.engine.PlayAccentClick();
        playing.engine.Mix(block.data(), kBlockFrames);
        benchmark::DoNotOptimize(block.data());
        if (playing.engine.GetPosition() > 50000)
            playing.engine.Seek(0);
    }
    state.counters["buffers"] =
        benchmark::Counter(kBlockSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AudioCallbackMusicAndClicks);

// The floor: the same block only cleared and copied once, as the device's
// own conversion would touch it.
void BM_AudioBlockCopy(benchmark::State& state)
{
    std::vector<float> source(2 * kBlockFrames, 0.25f);
    std::vector<float> block(2 * kBlockFrames);
    for (auto _ : state)
    {
        std::copy(source.begin(), source.end(), block.begin());
        benchmark::DoNotOptimize(block.data());
        benchmark::ClobberMemory();
    }
    state.counters["buffers"] =
        benchmark::Counter(kBlockSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AudioBlockCopy);

// A music file of a show's length, removed when the program ends.
struct ShowMusic
{
    std::string path = (std::filesystem::temp_directory_path() /
                        ("stridera-bench-show-" + std::to_string(::getpid()) + ".flac"))
                           .string();
    ShowMusic() { testsupport::WriteTone(path, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2, 5L * 60 * 44100); }
    ~ShowMusic() { std::filesystem::remove(path); }
};

// What the sound library alone takes to read the file.
long ReadOnly(const std::string& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    std::vector<float> block(16384 * 2);
    long frames = 0;
    for (sf_count_t got; (got = sf_readf_float(file, block.data(), 16384)) > 0;)
        frames += static_cast<long>(got);
    sf_close(file);
    return frames;
}

void BM_MusicLoadFiveMinutes(benchmark::State& state)
{
    static const ShowMusic music;
    benchsupport::PairedFloor paired(state);
    for (auto _ : state)
    {
        paired.Floor([] { benchmark::DoNotOptimize(ReadOnly(music.path)); });
        paired.Work([] {
            SoundFileDecoder::Result decoded = SoundFileDecoder::DecodeFile(music.path, kRate);
            benchmark::DoNotOptimize(decoded.frames.data());
        });
    }
}
BENCHMARK(BM_MusicLoadFiveMinutes)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace
