#pragma once
// Sound output and sound file reading, made by a module of their own
// (libstridera_audio.so, beside the program's library) that is loaded the
// first time the program plays or reads sound: SDL2, libsndfile and the
// codec and sound-server libraries under them stay out of the start.

#include "platform/SoundFileDecoder.h"

#include <cstddef>
#include <memory>
#include <string>

class AudioOutput;

class AudioModule
{
public:
    // The sound card through SDL's audio subsystem; where the module does
    // not load, an output that never opens (the engine then plays silently).
    static std::unique_ptr<AudioOutput> MakeOutput();
    static SoundFileDecoder::Result DecodeFile(const std::string& path, unsigned rate);
    static SoundFileDecoder::Result DecodeBytes(const void* data, std::size_t size, unsigned rate);

private:
    struct Functions;
    // The module's functions; null when it cannot be loaded.
    static const Functions* prv_Functions();
};
