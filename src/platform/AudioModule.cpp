/*
 * Forwards sound output and decoding to functions looked up by name in a shared library. The first
 * call to a public method loads the library, and the outcome, a table of functions or null, is
 * kept for the rest of the run. Without the table callers still get an answer they can handle: an
 * output that refuses to open, or a decoding result that carries an error.
 */
#include "platform/AudioModule.h"

#include "platform/AudioModuleApi.h"
#include "platform/AudioOutput.h"

struct AudioModule::Functions
{
    decltype(&StrideraAudioMakeOutput) makeOutput = nullptr;
    decltype(&StrideraAudioDecodeFile) decodeFile = nullptr;
    decltype(&StrideraAudioDecodeBytes) decodeBytes = nullptr;
};

namespace
{
// Stands for the sound card where the audio module does not load.
class MissingAudioOutput : public AudioOutput
{
public:
    bool Open(Fill) override { return false; }
    void Close() override {}
    bool IsOpen() const override { return false; }
    State GetState() const override { return kClosed; }
    // Nonzero, because Start answers 0 only on success.
    int Start() override { return -1; }
    void Stop() override {}
    unsigned GetSampleRate() const override { return 0; }
};

SoundFileDecoder::Result Unreadable()
{
    SoundFileDecoder::Result result;
    result.error = -1;
    result.message = "The sound module is missing";
    return result;
}
} // namespace

const AudioModule::Functions* AudioModule::prv_Functions()
{
    // The static is initialised once, even when several threads arrive together. A null outcome is
    // kept as well, so a failed load is not tried again.
    static const Functions* const functions = []() -> const Functions* {
        void* handle = ProgramModule::Load("libstridera_audio.so");
        static Functions found;
        found.makeOutput = ProgramModule::Find<decltype(found.makeOutput)>(handle, "StrideraAudioMakeOutput");
        found.decodeFile = ProgramModule::Find<decltype(found.decodeFile)>(handle, "StrideraAudioDecodeFile");
        found.decodeBytes = ProgramModule::Find<decltype(found.decodeBytes)>(handle, "StrideraAudioDecodeBytes");
        // All or nothing: a library that lacks one of the three names counts as missing, so
        // callers test one pointer and not each function.
        if (!found.makeOutput || !found.decodeFile || !found.decodeBytes)
            return nullptr;
        return &found;
    }();
    return functions;
}

std::unique_ptr<AudioOutput> AudioModule::MakeOutput()
{
    const Functions* functions = prv_Functions();
    if (!functions)
        return std::make_unique<MissingAudioOutput>();
    return std::unique_ptr<AudioOutput>(functions->makeOutput());
}

SoundFileDecoder::Result AudioModule::DecodeFile(const std::string& path, unsigned rate)
{
    const Functions* functions = prv_Functions();
    if (!functions)
        return Unreadable();
    SoundFileDecoder::Result result;
    functions->decodeFile(&path, rate, &result);
    return result;
}

SoundFileDecoder::Result AudioModule::DecodeBytes(const void* data, std::size_t size, unsigned rate)
{
    const Functions* functions = prv_Functions();
    if (!functions)
        return Unreadable();
    SoundFileDecoder::Result result;
    functions->decodeBytes(data, size, rate, &result);
    return result;
}
