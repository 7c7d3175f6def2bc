#include "equipment/AddUniqueFileToZip.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

ZipFileAdded AddFileToZipOnce(wxZipOutputStream& zip, const wxString& source, const wxString& entryName,
                              std::set<wxString>& names)
{
    if (!names.insert(entryName).second)
        return ZipFileAdded::kDuplicate;
    // Installed defaults and shared folders may be read-only: reading is all
    // a copy needs.
    // A folder opens for reading too, and fails only once the entry is begun.
    if (!wxFileName::FileExists(source))
        return ZipFileAdded::kUnreadable;
    wxLogNull quiet;
    wxFFileInputStream in(source, "rb");
    if (!in.IsOk())
        return ZipFileAdded::kUnreadable;
    if (!zip.PutNextEntry(entryName, wxDateTime::Now()))
        return ZipFileAdded::kFailed;
    char buffer[65536];
    while (true)
    {
        const size_t count = in.Read(buffer, sizeof buffer).LastRead();
        if (count == 0)
            break;
        if (zip.Write(buffer, count).LastWrite() != count)
            return ZipFileAdded::kFailed;
    }
    return in.GetLastError() == wxSTREAM_READ_ERROR ? ZipFileAdded::kFailed : ZipFileAdded::kAdded;
}

bool AddUniqueFileToZip(wxZipOutputStream& zip, const wxString& source, const wxString& entryName,
                        std::set<wxString>& names)
{
    return AddFileToZipOnce(zip, source, entryName, names) == ZipFileAdded::kAdded;
}
