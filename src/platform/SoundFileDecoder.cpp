#include "platform/SoundFileDecoder.h"

#include <SDL2/SDL_audio.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
// Rates outside these are not music (and would make conversion explode).
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;
constexpr int kMaxChannels = 64;
constexpr sf_count_t kChunkFrames = 4096;

struct CloseSoundFile
{
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, CloseSoundFile>;

SoundFileDecoder::Result Refused(int error, std::string message)
{
    SoundFileDecoder::Result result;
    result.error = error;
    result.message = std::move(message);
    return result;
}

// Reads every frame as stereo at the file's own rate, stopping at the bound.
SoundFileDecoder::Result ReadStereo(SNDFILE* file, const SF_INFO& info)
{
    if (info.samplerate < kMinRate || info.samplerate > kMaxRate || info.channels < 1 || info.channels > kMaxChannels)
        return Refused(-1, "unsupported rate or channel count");
    const std::size_t maxFrames = static_cast<std::size_t>(info.samplerate) * SoundFileDecoder::kMaxSeconds;
    SoundFileDecoder::Result result;
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames) * static_cast<std::size_t>(info.channels));
    for (;;)
    {
        const sf_count_t read = sf_readf_float(file, chunk.data(), kChunkFrames);
        if (read <= 0)
            break;
        if (result.frames.size() / 2 + static_cast<std::size_t>(read) > maxFrames)
            return Refused(-1, "the music is too long");
        for (sf_count_t i = 0; i < read; ++i)
        {
            const float* frame = chunk.data() + i * info.channels;
            result.frames.push_back(frame[0]);
            result.frames.push_back(info.channels > 1 ? frame[1] : frame[0]);
        }
    }
    const int error = sf_error(file);
    if (error != SF_ERR_NO_ERROR)
        return Refused(error, sf_error_number(error));
    result.ok = true;
    return result;
}

// Converts stereo float frames from one rate to another.
bool ConvertRate(std::vector<float>& frames, int from, int to)
{
    if (from == to || frames.empty())
        return true;
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 2, from, AUDIO_F32SYS, 2, to);
    if (!stream)
        return false;
    const bool put = SDL_AudioStreamPut(stream, frames.data(), static_cast<int>(frames.size() * sizeof(float))) == 0 &&
                     SDL_AudioStreamFlush(stream) == 0;
    std::vector<float> converted;
    if (put)
    {
        converted.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        const int got = SDL_AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size() * sizeof(float)));
        converted.resize(got > 0 ? static_cast<std::size_t>(got) / sizeof(float) / 2 * 2 : 0);
    }
    SDL_FreeAudioStream(stream);
    if (!put)
        return false;
    frames.swap(converted);
    return true;
}

SoundFileDecoder::Result Finish(SNDFILE* opened, const SF_INFO& info, unsigned rate)
{
    if (!opened)
        return Refused(sf_error(nullptr), sf_strerror(nullptr));
    SoundFile file(opened);
    SoundFileDecoder::Result result = ReadStereo(file.get(), info);
    if (result.ok && !ConvertRate(result.frames, info.samplerate, static_cast<int>(rate)))
        return Refused(-1, "the rate could not be converted");
    return result;
}

// A file in memory, read through libsndfile's virtual I/O.
struct MemoryFile
{
    const unsigned char* data;
    sf_count_t size;
    sf_count_t at;
};

sf_count_t MemoryLength(void* user)
{
    return static_cast<MemoryFile*>(user)->size;
}

sf_count_t MemorySeek(sf_count_t offset, int whence, void* user)
{
    MemoryFile* file = static_cast<MemoryFile*>(user);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file->at : file->size;
    const sf_count_t at = base + offset;
    if (at < 0 || at > file->size)
        return -1;
    file->at = at;
    return at;
}

sf_count_t MemoryRead(void* out, sf_count_t count, void* user)
{
    MemoryFile* file = static_cast<MemoryFile*>(user);
    const sf_count_t n = std::max<sf_count_t>(0, std::min(count, file->size - file->at));
    std::memcpy(out, file->data + file->at, static_cast<std::size_t>(n));
    file->at += n;
    return n;
}

sf_count_t MemoryWrite(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t MemoryTell(void* user)
{
    return static_cast<MemoryFile*>(user)->at;
}
} // namespace

SoundFileDecoder::Result SoundFileDecoder::DecodeFile(const std::string& path, unsigned rate)
{
    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    return Finish(sf_open(path.c_str(), SFM_READ, &info), info, rate);
}

SoundFileDecoder::Result SoundFileDecoder::DecodeBytes(const void* data, std::size_t size, unsigned rate)
{
    MemoryFile file{static_cast<const unsigned char*>(data), static_cast<sf_count_t>(size), 0};
    SF_VIRTUAL_IO io{&MemoryLength, &MemorySeek, &MemoryRead, &MemoryWrite, &MemoryTell};
    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    return Finish(sf_open_virtual(&io, SFM_READ, &info, &file), info, rate);
}
