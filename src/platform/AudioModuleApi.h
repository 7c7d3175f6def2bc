#pragma once
// What the audio module (platform/audio: SDL2's sound output and libsndfile's
// reading) exports to the program, which finds these functions by name once
// it loaded the module (platform/AudioModule).

#include "platform/ProgramModule.h"
#include "platform/SoundFileDecoder.h"

#include <cstddef>
#include <string>

class AudioOutput;

extern "C" {
// The sound card through SDL's audio subsystem, closed; the caller owns it.
AudioOutput* StrideraAudioMakeOutput();
void StrideraAudioDecodeFile(const std::string* path, unsigned rate, SoundFileDecoder::Result* result);
void StrideraAudioDecodeBytes(const void* data, std::size_t size, unsigned rate, SoundFileDecoder::Result* result);
}
