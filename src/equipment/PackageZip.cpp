/*
 * Writes and reads the zip files of equipment packages. On writing, WriteAtomically opens the
 * temporary file and the zip, and its callback fills the zip through PutXml, PutPng and PutBytes,
 * which each open their entry with PutEntry. On reading, ReadNamedEntry walks the entries in order
 * and ReadEntry bounds how much of each is held in memory. Results are reported by return value,
 * so a callback has to pass on a false from any Put method.
 */
#include "equipment/PackageZip.h"

#include "app/AtomicFileOutputStream.h"
#include "core/FileComponent.h"
#include "core/ImageFile.h"
#include "core/PictureDecoder.h"
#include "core/SeamSlot.h"
#include "equipment/PackageClock.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include <memory>
#include <optional>

namespace
{
class SystemPackageClock : public PackageClock
{
public:
    wxDateTime Now() const override { return wxDateTime::Now(); }
};
} // namespace

std::unique_ptr<PackageClock> PackageClock::MakeDefault()
{
    return std::make_unique<SystemPackageClock>();
}

bool PackageZip::PutEntry(wxZipOutputStream& zip, const wxString& name)
{
    return zip.PutNextEntry(name, SeamSlot<PackageClock>::Get().Now());
}

bool PackageZip::PutXml(wxZipOutputStream& zip, const wxString& name, const wxXmlDocument& document)
{
    // The order matters: the entry must be open before the document is saved into it, and the
    // stream is asked last because it remembers an error met on the way.
    return PutEntry(zip, name) && document.Save(zip, 2) && zip.IsOk();
}

bool PackageZip::PutPng(wxZipOutputStream& zip, const wxString& name, const wxImage& image)
{
    ImageFile::EnsureHandlers();
    // An invalid image is refused before PutEntry, so it leaves no empty entry in the zip.
    return image.IsOk() && PutEntry(zip, name) && image.SaveFile(zip, wxBITMAP_TYPE_PNG) && zip.IsOk();
}

bool PackageZip::PutBytes(wxZipOutputStream& zip, const wxString& name, const std::string& bytes)
{
    return PutEntry(zip, name) && zip.Write(bytes.data(), bytes.size()).LastWrite() == bytes.size();
}

bool PackageZip::ReadEntry(wxInputStream& in, std::string& bytes)
{
    bytes.clear();
    char buffer[65536];
    // The size is checked before each read, so at most one buffer (64 KiB) beyond the limit is
    // ever held.
    while (bytes.size() <= kMaxEntryBytes)
    {
        const size_t count = in.Read(buffer, sizeof buffer).LastRead();
        if (count == 0)
            break;
        bytes.append(buffer, count);
    }
    // An entry of exactly kMaxEntryBytes goes round once more, reads 0 bytes and is accepted; one
    // byte more is refused.
    return bytes.size() <= kMaxEntryBytes && in.GetLastError() != wxSTREAM_READ_ERROR;
}

PackageZip::Entry PackageZip::ReadNamedEntry(const wxString& path, const wxString& name, std::string& bytes,
                                             const wxString& shown)
{
    std::unique_ptr<wxFFileInputStream> in;
    {
        wxLogNull quiet;
        in = std::make_unique<wxFFileInputStream>(path, "rb");
    }
    if (!in->IsOk())
    {
        wxLogError("Cannot open file '%s'.", shown.empty() ? path : shown);
        return Entry::kFailed;
    }
    wxZipInputStream zip(*in, wxConvUTF8);
    int entries = 0;
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
    {
        const wxString entryName = entry->GetName(wxPATH_UNIX);
        // Every entry is counted and read, wanted or not, so the 257th fails even when it has the
        // right name. ReadEntry clears bytes each time, so only the latest entry is held.
        if (++entries > kMaxEntries || !ReadEntry(zip, bytes))
        {
            wxLogError("Cannot read archive entry '%s'.", entryName);
            return Entry::kFailed;
        }
        if (entryName == name)
            return Entry::kRead;
    }
    // Still holds the last entry that did not match.
    bytes.clear();
    return zip.GetLastError() == wxSTREAM_READ_ERROR ? Entry::kFailed : Entry::kAbsent;
}

bool PackageZip::DecodePng(const std::string& bytes, wxImage& image)
{
    // The format and sides are examined first, so that a small file declaring a huge picture is
    // refused before its pixels are decoded.
    const std::optional<PictureDecoder::Examined> examined = PictureDecoder::Examine(bytes);
    if (!examined || examined->format != PictureDecoder::Format::Png || examined->size.x > kMaxImageSide ||
        examined->size.y > kMaxImageSide)
    {
        image = wxImage();
        return false;
    }
    return PictureDecoder::Decode(bytes, image);
}

PackageZip::Written PackageZip::WriteAtomically(const wxString& path,
                                                const std::function<bool(wxZipOutputStream&)>& write)
{
    AtomicFileOutputStream file(path);
    if (!file.IsOk())
        return Written::kCannotCreate;
    bool written = false;
    {
        // The inner scope destroys the zip stream before Commit, so nothing can write to the file
        // after it is committed. Close writes the zip's directory, without which the package could
        // not be opened.
        wxZipOutputStream zip(file, -1, wxConvUTF8);
        written = write(zip) && zip.Close();
    }
    // Not committed, the temporary file is removed with the stream.
    return written && file.Commit() ? Written::kWritten : Written::kFailed;
}

wxString PackageZip::PathInFolder(const wxString& name, const wxString& folder, const wxString& extension)
{
    // The name is tested before the folder is, so an unusable name does not create a folder.
    const wxString component = srd::path::ComponentOfName(name);
    if (component.empty() ||
        (!wxFileName::DirExists(folder) && !wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)))
        return wxString();
    const wxString path = wxFileName(folder, component + "." + extension).GetFullPath();
    if (!srd::path::IsStrictlyInside(path, folder))
    {
        wxLogError("PackageZip::PathInFolder %s is not a file of %s", path, folder);
        return wxString();
    }
    return path;
}
