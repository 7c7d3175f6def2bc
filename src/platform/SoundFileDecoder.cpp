#include "platform/SoundFileDecoder.h"

#include "platform/AudioModule.h"

#include "core/FileFailure.h"

#include <wx/intl.h>
#include <wx/translation.h>

namespace
{
// The library's own error numbers for a file it cannot open.
constexpr int kUnrecognisedFormat = 1;
constexpr int kSystemError = 2;
constexpr int kMalformedFile = 3;
constexpr int kUnsupportedEncoding = 4;
} // namespace

SoundFileDecoder::Result SoundFileDecoder::DecodeFile(const std::string& path, unsigned rate)
{
    return AudioModule::DecodeFile(path, rate);
}

SoundFileDecoder::Result SoundFileDecoder::DecodeBytes(const void* data, std::size_t size, unsigned rate)
{
    return AudioModule::DecodeBytes(data, size, rate);
}

wxString SoundFileDecoder::Reason(const Result& refused, const std::string& path)
{
    wxString library = wxString::FromUTF8(refused.message);
    library.Trim();
    if (library.EndsWith("."))
        library.RemoveLast();
    switch (refused.error)
    {
    case kUnrecognisedFormat:
        return _("it is not a sound file that Stridera reads (WAV, FLAC, MP3 or Ogg Vorbis)");
    case kSystemError:
        if (const FileFailure failure = FileFailure::OfReading(wxString::FromUTF8(path)); failure.IsSet())
            return failure.Reason();
        break;
    case kMalformedFile: return _("the sound in it is damaged");
    case kUnsupportedEncoding: return _("its sound is stored in a way that Stridera does not read");
    default: break;
    }
    // The library's other reasons name the part it could not read.
    if (refused.error > 0)
        return _("the sound in it is damaged or of a kind that Stridera does not read") +
               (library.empty() ? wxString() : " (" + library + ")");
    // Our own bounds (a music too long, a rate out of range) say it in
    // their own words.
    return library.empty() ? wxString(_("its sound cannot be read")) : library;
}
