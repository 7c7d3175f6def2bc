// Music files as the music player loads them: the whole file through
// libsndfile and the audio engine (decoding, rate conversion to the
// output's rate, 16-bit samples), then a block of it played. A file that does not decode is
// refused and leaves no music loaded.
#include "platform/RecordingAudioOutput.h"
#include "support/FuzzTarget.h"
#include "timeline/AudioEngine.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <fstream>

namespace
{
struct MusicFuzz
{
    RecordingAudioOutput* output;
    AudioEngine engine;
    wxString path;

    explicit MusicFuzz(std::unique_ptr<RecordingAudioOutput> made)
        : output(made.get()), engine(std::move(made)),
          path(wxFileName::GetTempDir() + wxFileName::GetPathSeparator() +
               wxString::Format("stridera-music-fuzz-%lu", wxGetProcessId()))
    {
    }
};

MusicFuzz& Fuzz()
{
    // The seeds are written at 48 kHz and 44.1 kHz; at a quarter of 44.1 kHz
    // one is brought down by averaging alone, the other also filtered and
    // interpolated. A low rate keeps long inputs (the bound counts frames
    // at this rate) quick to replay.
    static MusicFuzz fuzz(std::make_unique<RecordingAudioOutput>(11025));
    return fuzz;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MusicFuzz& fuzz = Fuzz();
    {
        std::ofstream out(fuzz.path.fn_str(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    wxLogNull quiet;
    if (fuzz.engine.LoadFile(fuzz.path))
    {
        fuzz.engine.Seek(static_cast<long long>(fuzz.engine.GetLength()) / 2);
        fuzz.engine.Play();
        fuzz.output->Pull(512);
        fuzz.output->ClearRecorded();
        fuzz.engine.Stop();
        // Nothing the input made outlives it: music kept until the next
        // input has each accepted one run again for a leak.
        fuzz.engine.UnloadFile();
    }
    return 0;
}
