#pragma once
// Decodes a whole sound file (WAV, FLAC, MP3 and what else libsndfile reads)
// into interleaved stereo float frames at a given rate: mono is doubled,
// channels past the second are dropped, and another rate is converted.
// Sound files come from outside: rates, channel counts and lengths are
// bounded, and a damaged file is refused rather than half read.

#include <cstddef>
#include <string>
#include <vector>

class SoundFileDecoder
{
public:
    // The longest music taken, in seconds (a show runs about ten minutes; a
    // quarter of an hour of stereo float at 48 kHz is about 350 MB).
    static constexpr unsigned kMaxSeconds = 15 * 60;

    struct Result
    {
        bool ok = false;
        // libsndfile's error number when the file could not be opened or
        // read; -1 for a file refused by our own bounds.
        int error = 0;
        std::string message;
        std::vector<float> frames; // interleaved stereo
    };

    // path is UTF-8.
    static Result DecodeFile(const std::string& path, unsigned rate);
    static Result DecodeBytes(const void* data, std::size_t size, unsigned rate);
};
