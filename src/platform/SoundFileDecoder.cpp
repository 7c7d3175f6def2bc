#include "platform/SoundFileDecoder.h"

#include "platform/AudioModule.h"

SoundFileDecoder::Result SoundFileDecoder::DecodeFile(const std::string& path, unsigned rate)
{
    return AudioModule::DecodeFile(path, rate);
}

SoundFileDecoder::Result SoundFileDecoder::DecodeBytes(const void* data, std::size_t size, unsigned rate)
{
    return AudioModule::DecodeBytes(data, size, rate);
}
