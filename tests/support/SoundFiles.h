#pragma once
// Writes small sound files through libsndfile for the music tests, the
// music loader's fuzz seeds and the audio benchmark: a sine tone of a given
// length, rate and channel count, in any format libsndfile writes (WAV,
// FLAC and MP3 here).

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace testsupport
{
// The samples of a tone of 440 Hz at half amplitude, interleaved.
inline std::vector<float> ToneSamples(int rate, int channels, long frames)
{
    std::vector<float> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    for (long i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(i * channels + c)] =
                0.5f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / static_cast<float>(rate));
    return samples;
}

// format is a libsndfile major and minor format, such as
// SF_FORMAT_WAV | SF_FORMAT_FLOAT; true when the whole file was written.
inline bool WriteTone(const std::string& path, int format, int rate, int channels, long frames)
{
    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        return false;
    const std::vector<float> samples = ToneSamples(rate, channels, frames);
    const sf_count_t written = sf_writef_float(file, samples.data(), frames);
    return sf_close(file) == 0 && written == frames;
}

// A file of silence, written a block at a time (long music without a long
// buffer); true when the whole file was written.
inline bool WriteSilence(const std::string& path, int format, int rate, int channels, long frames)
{
    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        return false;
    const long block = 65536;
    const std::vector<float> zeros(static_cast<std::size_t>(block) * static_cast<std::size_t>(channels), 0.0f);
    long written = 0;
    while (written < frames)
    {
        const long n = std::min(block, frames - written);
        if (sf_writef_float(file, zeros.data(), n) != n)
            break;
        written += n;
    }
    return sf_close(file) == 0 && written == frames;
}

// The formats the music loader reads, with the extension of each.
struct SoundFormat
{
    const char* extension;
    int format;
};
inline const std::vector<SoundFormat>& SoundFormats()
{
    static const std::vector<SoundFormat> formats = {
        {"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        {"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
        {"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
        {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
    };
    return formats;
}
} // namespace testsupport
