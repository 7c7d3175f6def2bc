/*
 * Works on one prop in two passes: the first reads the pictures, picks entry names and repoints
 * the faces, and the second writes the collected bytes to the zip. The names and sources passed in
 * carry over from prop to prop, which is how a file used by several props ends up as one entry. A
 * failed write does not undo the new paths, so the caller has to restore them in either case.
 */
#include "equipment/PropTextureExport.h"

#include "core/ArchiveFile.h"
#include "core/PictureDecoder.h"
#include "equipment/AddUniqueFileToZip.h"
#include "equipment/Prop.h"
#include "equipment/PropMulti.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/zipstrm.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
const wxString kFolder = "Props/";

wxString SameFile(const wxString& path)
{
    // Gives one spelling per file, so that "a/../logo.png" and "logo.png" compare equal.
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
        // With "Props/logo.png" held by another file, the next try is "Props/logo(1).png"; a name
        // in the set but not in the table counts as taken too.
        if (held != sources.end() ? held->second == source : names.count(entry) == 0)
            return entry;
        entry = kFolder + file.GetName() + wxString::Format("(%d)", n) +
                (file.HasExt() ? "." + file.GetExt() : wxString());
    }
}

// Stores the bytes under the entry name, once.
ZipFileAdded AddBytesOnce(wxZipOutputStream& zip, const std::string& bytes, const wxString& entry,
                          std::set<wxString>& names)
{
    // A name already present is a duplicate, not a failure, so a picture shared with an earlier
    // prop does not spoil the result.
    if (!names.insert(entry).second)
        return ZipFileAdded::kDuplicate;
    if (!zip.PutNextEntry(entry, wxDateTime::Now()) || zip.Write(bytes.data(), bytes.size()).LastWrite() != bytes.size())
        return ZipFileAdded::kFailed;
    return ZipFileAdded::kAdded;
}
} // namespace

bool ExportPropTexturesToZip(Prop& prop, wxZipOutputStream& zip, std::set<wxString>& names,
                             ZipEntrySources& sources)
{
    std::vector<std::pair<wxString, wxString>> files; // source, entry
    std::map<wxString, std::string> pictures;         // source, its bytes
    for (int slot = 0; slot < Prop::kFaces; ++slot)
    {
        PropTexture& face = prop.GetFace(slot);
        // Only a picture the face shows is stored: the path of one that could
        // not be read as a picture leads to no file that belongs in an
        // archive.
        if (face.GetPath().empty() || !face.GetImage().IsOk() || !wxFileName::FileExists(face.GetPath()))
            continue;
        const wxString source = SameFile(face.GetPath());
        wxString entry;
        // Faces of this prop that show the same file share its entry without a second read.
        for (const auto& file : files)
            if (file.first == source)
                entry = file.second;
        if (entry.empty())
        {
            std::string bytes;
            if (!PictureDecoder::ReadPicture(source, bytes))
            {
                wxLogWarning("The picture '%s' of a prop is not stored in the archive: it is no picture any longer.",
                             source);
                continue;
            }
            entry = EntryFor(source, names, sources);
            // Recorded before anything is written: the names set gains the entry only in the
            // second pass, so this is what keeps another face's different "logo.png" off the same
            // name.
            sources[entry] = source;
            files.emplace_back(source, entry);
            pictures[source] = std::move(bytes);
        }
        face.SetPath(entry);
    }
    bool written = true;
    for (const auto& [source, entry] : files)
        if (AddBytesOnce(zip, pictures[source], entry, names) == ZipFileAdded::kFailed)
            written = false;
    return written;
}

bool ExportPropMultiTexturesToZip(PropMulti& multi, wxZipOutputStream& zip, std::set<wxString>& names,
                                  ZipEntrySources& sources)
{
    bool written = true;
    // The export stands to the left of the && so that one failure does not stop the remaining
    // props.
    for (int i = 0; i < multi.GetCount(); ++i)
        written = ExportPropTexturesToZip(*multi.GetProp(i), zip, names, sources) && written;
    return written;
}
