// The audio callback: one block of the output mixed from the music and both
// metronome clicks. Each result carries "buffers": its time as a share of
// the block's own duration (1024 frames at 48 kHz, 21.3 ms), the time the
// callback has before the device runs dry.
#include "platform/RecordingAudioOutput.h"
#include "timeline/AudioEngine.h"

#include "../tests/support/SoundFiles.h"

#include <benchmark/benchmark.h>
#include <wx/log.h>

#include <cstdio>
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
} // namespace
