// The sound file reading of the audio module (libstridera_audio.so) on
// libsndfile, behind SoundFileDecoder.
#include "platform/AudioModuleApi.h"

#include "platform/RateConverter.h"
#include "platform/audio/OggVorbisHeaders.h"

#include <sndfile.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace
{
// Rates outside these are not music.
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;
constexpr int kMaxChannels = 64;
constexpr sf_count_t kChunkFrames = 16384;
// The most frames a file is read into for each of its bytes. A file packs
// the most into a byte when it holds silence: the usual encoders write a few
// hundred frames of it a byte, and a FLAC file in the largest blocks of the
// format's streamable subset about 1,400. Past this, a file of a few
// kilobytes would have its decoder work through hundreds of millions of
// frames.
constexpr sf_count_t kMaxFramesPerByte = 2048;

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

// An Ogg stream begins with its page signature.
bool IsOgg(const unsigned char* head, std::size_t size)
{
    return size >= 4 && std::memcmp(head, "OggS", 4) == 0;
}

void AdviseLargePages(void* data, std::size_t bytes)
{
    const std::size_t page = 2 * 1024 * 1024;
    const auto start = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) / page * page;
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

// Full scale is 32768, as the mixer reads it back; 1.0 itself clips.
std::int16_t ToSample16(float value)
{
    const float scaled = std::clamp(value * 32768.0f, -32768.0f, 32767.0f);
    return static_cast<std::int16_t>(std::lrintf(scaled));
}

// Collects the decoded music as stereo 16-bit frames at the output's rate,
// converting the rate as the blocks come, and refuses music that would run
// past the longest taken.
class StereoSink
{
public:
    StereoSink(int fileRate, unsigned rate, int channels)
        : _channels(channels), _maxFrames(static_cast<std::size_t>(rate) * SoundFileDecoder::kMaxSeconds)
    {
        if (fileRate != static_cast<int>(rate))
            _converter = std::make_unique<RateConverter>(fileRate, static_cast<int>(rate), channels);
    }

    // Frames of `_channels` channels; false when the music is too long.
    bool Add(const float* frames, std::size_t count)
    {
        if (!_converter)
            return prv_Append(frames, count);
        _converted.clear();
        _converter->Push(frames, count, _converted);
        return prv_Append(_converted.data(), _converted.size() / static_cast<std::size_t>(_channels));
    }

    bool Finish()
    {
        if (!_converter)
            return true;
        _converted.clear();
        _converter->Finish(_converted);
        return prv_Append(_converted.data(), _converted.size() / static_cast<std::size_t>(_channels));
    }

    // Room for the frames the file says it holds, within the bound: it is
    // only reserved, so a file that holds less costs nothing more. Music
    // runs to hundreds of megabytes: large pages spare most of the faults of
    // its first writing.
    void Expect(std::size_t frames)
    {
        _samples.reserve(2 * std::min(frames, _maxFrames));
        AdviseLargePages(_samples.data(), _samples.capacity() * sizeof(std::int16_t));
    }

    std::vector<std::int16_t> Take()
    {
        if (_samples.capacity() > 2 * _samples.size() + 65536)
            _samples.shrink_to_fit();
        return std::move(_samples);
    }

private:
    bool prv_Append(const float* frames, std::size_t count)
    {
        const std::size_t at = _samples.size();
        if (at / 2 + count > _maxFrames)
            return false;
        _samples.resize(at + 2 * count);
        std::int16_t* out = _samples.data() + at;
        if (_channels == 2)
            for (std::size_t i = 0; i < 2 * count; ++i)
                out[i] = ToSample16(frames[i]);
        else
            for (std::size_t i = 0; i < count; ++i)
                out[2 * i] = out[2 * i + 1] = ToSample16(frames[i]);
        return true;
    }

    int _channels;
    std::size_t _maxFrames;
    std::unique_ptr<RateConverter> _converter;
    std::vector<float> _converted;
    std::vector<std::int16_t> _samples;
};

// The most frames a file of that many bytes is read into; a size that is
// not known (the largest) bounds nothing.
sf_count_t MostFramesOf(std::size_t bytes)
{
    if (bytes > static_cast<std::size_t>(SF_COUNT_MAX / kMaxFramesPerByte))
        return SF_COUNT_MAX;
    return kMaxFramesPerByte * static_cast<sf_count_t>(bytes);
}

SoundFileDecoder::Result TooMuchForItsSize()
{
    return Refused(-1, "it holds more music than a file of its size can");
}

// Reads every frame of a file of that many bytes, converted to stereo
// 16-bit at the output's rate.
SoundFileDecoder::Result Read(SNDFILE* file, const SF_INFO& info, unsigned rate, std::size_t bytes)
{
    if (info.samplerate < kMinRate || info.samplerate > kMaxRate || info.channels < 1 || info.channels > kMaxChannels)
        return Refused(-1, "unsupported rate or channel count");
    // A file that says it runs too long, or longer than its size can hold,
    // is refused before it is read (a length it does not know is the
    // largest count).
    const bool knownLength = info.frames > 0 && info.frames != SF_COUNT_MAX;
    if (knownLength && info.frames / info.samplerate > static_cast<sf_count_t>(SoundFileDecoder::kMaxSeconds))
        return Refused(-1, "the music is too long");
    const sf_count_t mostFrames = MostFramesOf(bytes);
    if (knownLength && info.frames > mostFrames)
        return TooMuchForItsSize();
    const int kept = std::min(info.channels, 2);
    StereoSink sink(info.samplerate, rate, kept);
    if (knownLength)
        sink.Expect(static_cast<std::size_t>(static_cast<double>(info.frames) * rate / info.samplerate) + 1);
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames) * static_cast<std::size_t>(info.channels));
    std::vector<float> narrowed(info.channels > kept ? static_cast<std::size_t>(kChunkFrames) * 2 : 0);
    sf_count_t framesRead = 0;
    for (;;)
    {
        const sf_count_t read = sf_readf_float(file, chunk.data(), kChunkFrames);
        if (read <= 0)
            break;
        framesRead += read;
        if (framesRead > mostFrames)
            return TooMuchForItsSize();
        // Channels past the second are dropped.
        const float* frames = chunk.data();
        if (info.channels > kept)
        {
            for (sf_count_t i = 0; i < read; ++i)
                for (int c = 0; c < kept; ++c)
                    narrowed[static_cast<std::size_t>(i * kept + c)] =
                        chunk[static_cast<std::size_t>(i * info.channels + c)];
            frames = narrowed.data();
        }
        if (!sink.Add(frames, static_cast<std::size_t>(read)))
            return Refused(-1, "the music is too long");
    }
    const int error = sf_error(file);
    if (error != SF_ERR_NO_ERROR)
        return Refused(error, sf_error_number(error));
    if (!sink.Finish())
        return Refused(-1, "the music is too long");
    SoundFileDecoder::Result result;
    result.frames = sink.Take();
    result.ok = true;
    return result;
}

SoundFileDecoder::Result Finish(SNDFILE* opened, const SF_INFO& info, unsigned rate, std::size_t bytes)
{
    if (!opened)
        return Refused(sf_error(nullptr), sf_strerror(nullptr));
    SoundFile file(opened);
    return Read(file.get(), info, rate, bytes);
}

// An Ogg Vorbis stream whose headers the library cannot take is refused
// before it is handed over: the library would keep what it set up for it.
bool DamagedOggVorbis(const OggVorbisHeaders::Read& read)
{
    return OggVorbisHeaders::Check(read) == OggVorbisHeaders::Verdict::kDamaged;
}

SoundFileDecoder::Result OggRefused()
{
    return Refused(-1, "the Ogg Vorbis headers are damaged");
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

namespace
{
SoundFileDecoder::Result DecodeFile(const std::string& path, unsigned rate)
{
    if (std::FILE* file = std::fopen(path.c_str(), "rb"))
    {
        unsigned char head[4] = {0, 0, 0, 0};
        const std::size_t got = std::fread(head, 1, sizeof(head), file);
        bool damaged = false;
        if (IsOgg(head, got))
        {
            std::rewind(file);
            damaged = DamagedOggVorbis([file](char* buffer, std::size_t size) {
                return std::fread(buffer, 1, size, file);
            });
        }
        std::fclose(file);
        if (damaged)
            return OggRefused();
    }
    std::error_code unknown;
    const std::uintmax_t bytes = std::filesystem::file_size(path, unknown);
    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    return Finish(sf_open(path.c_str(), SFM_READ, &info), info, rate,
                  unknown ? SIZE_MAX : static_cast<std::size_t>(bytes));
}

SoundFileDecoder::Result DecodeBytes(const void* data, std::size_t size, unsigned rate)
{
    if (IsOgg(static_cast<const unsigned char*>(data), size))
    {
        std::size_t at = 0;
        const bool damaged = DamagedOggVorbis([data, size, &at](char* buffer, std::size_t wanted) {
            const std::size_t n = std::min(wanted, size - at);
            std::memcpy(buffer, static_cast<const char*>(data) + at, n);
            at += n;
            return n;
        });
        if (damaged)
            return OggRefused();
    }
    MemoryFile file{static_cast<const unsigned char*>(data), static_cast<sf_count_t>(size), 0};
    SF_VIRTUAL_IO io{&MemoryLength, &MemorySeek, &MemoryRead, &MemoryWrite, &MemoryTell};
    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    return Finish(sf_open_virtual(&io, SFM_READ, &info, &file), info, rate, size);
}
} // namespace

extern "C" STRIDERA_MODULE_EXPORT void StrideraAudioDecodeFile(const std::string* path, unsigned rate,
                                                               SoundFileDecoder::Result* result)
{
    *result = DecodeFile(*path, rate);
}

extern "C" STRIDERA_MODULE_EXPORT void StrideraAudioDecodeBytes(const void* data, std::size_t size, unsigned rate,
                                                                SoundFileDecoder::Result* result)
{
    *result = DecodeBytes(data, size, rate);
}
