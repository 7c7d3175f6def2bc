#pragma once
// Shared by the fuzz targets that feed a whole file through the main frame's
// own opening paths: the frame answers every question with No and shows no
// progress; the input is written to a private temporary file of the reader's
// extension.
#include "support/SilentPrompts.h"
#include "files/ProgressSink.h"
#include "frame/DrillFrame.h"

#include <wx/filename.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include "core/SeamSlot.h"

namespace fuzzsupport
{
class SilentProgress : public ProgressSink
{
public:
    bool Update(int, const wxString&) override { return true; }
};

class SilentProgressFactory : public ProgressSink::Factory
{
public:
    std::unique_ptr<ProgressSink> Open(wxWindow*, const wxString&) override
    {
        return std::make_unique<SilentProgress>();
    }
};

// The one frame of the process, made on first use; with a new drill when the
// reader replaces an open production.
inline DrillFrame& Frame(bool withNewDrill)
{
    static DrillFrame* frame = [withNewDrill] {
        SeamSlot<UserPrompts>::Set(std::make_unique<SilentPrompts>());
        SeamSlot<ProgressSink::Factory>::Set(std::make_unique<SilentProgressFactory>());
        auto* made = new DrillFrame;
        if (withNewDrill)
            made->NewDrill();
        return made;
    }();
    return *frame;
}

// Writes the input over one temporary file per target and returns its path.
inline const wxString& InputFile(const char* prefix, const char* extension, const uint8_t* data, size_t size)
{
    static const wxString path = wxFileName::CreateTempFileName(prefix) + extension;
    std::ofstream(path.utf8_string(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}
} // namespace fuzzsupport
