// The sound output the audio module (libstridera_audio.so) makes for the
// program.
#include "platform/AudioModuleApi.h"
#include "platform/audio/SdlAudioOutput.h"

extern "C" STRIDERA_MODULE_EXPORT AudioOutput* StrideraAudioMakeOutput()
{
    return new SdlAudioOutput();
}
