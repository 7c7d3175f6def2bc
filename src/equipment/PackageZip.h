#pragma once
// The zip files of the equipment packages (drum sets and flags, and the
// drum zips inside a drum set). Entries are written dated by the package
// clock; they are read back as outside input: an entry larger than
// kMaxEntryBytes, a package of more than kMaxEntries entries or an image
// with a side above kMaxImageSide is refused before it is read whole.

#include <wx/string.h>

#include <functional>
#include <string>

class wxImage;
class wxInputStream;
class wxXmlDocument;
class wxZipOutputStream;

class PackageZip
{
public:
    static constexpr size_t kMaxEntryBytes = size_t(64) << 20;
    static constexpr int kMaxEntries = 256;
    static constexpr int kMaxImageSide = 4096;

    // Starts an entry of that name, dated by the package clock.
    static bool PutEntry(wxZipOutputStream& zip, const wxString& name);
    // An entry holding the document (indentation step 2), the image as
    // PNG, or the bytes. False when anything could not be written.
    static bool PutXml(wxZipOutputStream& zip, const wxString& name, const wxXmlDocument& document);
    static bool PutPng(wxZipOutputStream& zip, const wxString& name, const wxImage& image);
    static bool PutBytes(wxZipOutputStream& zip, const wxString& name, const std::string& bytes);

    // Reads the rest of the stream (an open entry) whole. False when it
    // cannot be read or holds more than kMaxEntryBytes.
    static bool ReadEntry(wxInputStream& in, std::string& bytes);
    // Reads the entry of that name from the package file, reading each
    // entry before it within the bounds above. kAbsent when the package has
    // no such entry; kFailed (logged) when the file cannot be opened or read.
    // The log of a file that cannot be opened names it as shown (its full
    // path when empty).
    enum class Entry
    {
        kRead,
        kAbsent,
        kFailed
    };
    static Entry ReadNamedEntry(const wxString& path, const wxString& name, std::string& bytes,
                                const wxString& shown = wxString());
    // Decodes PNG bytes whose sides are 1 to kMaxImageSide; false (nothing
    // logged) for anything else.
    static bool DecodePng(const std::string& bytes, wxImage& image);

    // Writes a package to the path through a temporary file beside it,
    // renamed over the path only when write returned true and the zip
    // closed: a failed write leaves the old file as it was.
    enum class Written
    {
        kWritten,
        // The temporary file could not be made (no folder, no permission).
        kCannotCreate,
        kFailed
    };
    static Written WriteAtomically(const wxString& path, const std::function<bool(wxZipOutputStream&)>& write);

    // The package file the name gives in the folder, made when missing:
    // "<folder>/<name>.<extension>". Empty (and logged) when the name gives
    // no file name, the folder cannot be made, or the file would not lie
    // strictly inside the folder.
    static wxString PathInFolder(const wxString& name, const wxString& folder, const wxString& extension);
};
