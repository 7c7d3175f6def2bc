#pragma once
// Decodes a whole sound file (WAV, FLAC, MP3 and the other files libsndfile
// reads) into interleaved stereo 16-bit frames at a given rate: mono is
// doubled, channels past the second are dropped, and another rate is
// converted block by block as the file is read. Sound files come from
// outside: rates, channel counts, the length at the output's rate and the
// frames read for each byte of the file are bounded, and a damaged file is
// refused rather than half read. An Ogg
// Vorbis file's headers are checked first (platform/audio/OggVorbisHeaders):
// the library keeps memory it set up for headers it cannot take.
// The reading itself is done by the audio module (platform/AudioModule),
// loaded the first time a sound file is read.

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SoundFileDecoder
{
public:
    // The longest music taken, in seconds. A concert programme runs past
    // half an hour; 45 minutes of stereo 16-bit at 48 kHz is about 520 MB.
    static constexpr unsigned kMaxSeconds = 45 * 60;

    struct Result
    {
        bool ok = false;
        // libsndfile's error number when the file could not be opened or
        // read; -1 for a file refused by our own bounds.
        int error = 0;
        std::string message;
        std::vector<std::int16_t> frames; // interleaved stereo
    };

    // path is UTF-8.
    static Result DecodeFile(const std::string& path, unsigned rate);
    // Why the file at the path was refused, in plain words for the user
    // ("it is not a sound file ..."), without a full stop.
    static wxString Reason(const Result& refused, const std::string& path);
    static Result DecodeBytes(const void* data, std::size_t size, unsigned rate);
};
