#pragma once
// The three header packets of an Ogg Vorbis stream, checked before the sound
// library reads the file. The library keeps the memory it set up for a
// stream whose headers it cannot take, and there is no way to free it from
// outside; these checks take the headers as its reader does, so a stream
// that would leave memory behind is refused before it is handed over. Ogg
// streams of other codecs are left to the library.

#include <cstddef>
#include <functional>

class OggVorbisHeaders
{
public:
    enum class Verdict
    {
        // The first packet is no Vorbis header: the library decides.
        kNotVorbis,
        kReadable,
        kDamaged
    };

    // The file's bytes from its start, a piece at a time: fills the buffer
    // with up to `size` bytes and gives how many, 0 at the end.
    using Read = std::function<std::size_t(char* buffer, std::size_t size)>;

    static Verdict Check(const Read& read);
};
