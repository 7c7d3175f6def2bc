#include "equipment/PropTextureExport.h"

#include "equipment/AddUniqueFileToZip.h"
#include "equipment/Prop.h"
#include "equipment/PropMulti.h"

#include <wx/filename.h>

#include <utility>
#include <vector>

namespace
{
const wxString kFolder = "Props/";

wxString SameFile(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_LONG);
    return name.GetFullPath();
}

// The entry for the file: its own name, or the first "name(n).ext" that is
// free or already holds this file.
wxString EntryFor(const wxString& source, const std::set<wxString>& names, const ZipEntrySources& sources)
{
    const wxFileName file(source);
    wxString entry = kFolder + file.GetFullName();
    for (int n = 1;; ++n)
    {
        const auto held = sources.find(entry);
        if (held != sources.end() ? held->second == source : names.count(entry) == 0)
            return entry;
        entry = kFolder + file.GetName() + wxString::Format("(%d)", n) +
                (file.HasExt() ? "." + file.GetExt() : wxString());
    }
}
} // namespace

bool ExportPropTexturesToZip(Prop& prop, wxZipOutputStream& zip, std::set<wxString>& names,
                             ZipEntrySources& sources)
{
    std::vector<std::pair<wxString, wxString>> files; // source, entry
    for (int slot = 0; slot < Prop::kFaces; ++slot)
    {
        PropTexture& face = prop.GetFace(slot);
        if (face.GetPath().empty() || !wxFileName::FileExists(face.GetPath()))
            continue;
        const wxString source = SameFile(face.GetPath());
        wxString entry;
        for (const auto& file : files)
            if (file.first == source)
                entry = file.second;
        if (entry.empty())
        {
            entry = EntryFor(source, names, sources);
            sources[entry] = source;
            files.emplace_back(source, entry);
        }
        face.SetPath(entry);
    }
    bool written = true;
    for (const auto& [source, entry] : files)
        if (AddFileToZipOnce(zip, source, entry, names) == ZipFileAdded::kFailed)
            written = false;
    return written;
}

bool ExportPropMultiTexturesToZip(PropMulti& multi, wxZipOutputStream& zip, std::set<wxString>& names,
                                  ZipEntrySources& sources)
{
    bool written = true;
    for (int i = 0; i < multi.GetCount(); ++i)
        written = ExportPropTexturesToZip(*multi.GetProp(i), zip, names, sources) && written;
    return written;
}
