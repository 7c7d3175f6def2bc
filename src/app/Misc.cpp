#include "app/Misc.h"

#include <wx/app.h>
#include <wx/convauto.h>
#include <wx/dc.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <streambuf>
#include <utility>
#include <vector>

#include <sys/utsname.h>

#include "app/AtomicFileConfig.h"
#include "app/AtomicFileOutputStream.h"
#include "app/ContentFolders.h"
#include "app/UserPrompts.h"
#include "core/ArchiveFile.h"
#include "core/AtomicFile.h"
#include "core/SeamSlot.h"

namespace
{
// True when an entry name stays inside the folder it is expanded into: not
// absolute, no drive, no ".." component.
bool IsContainedEntryName(const wxString& name)
{
    if (name.empty() || name.StartsWith("/") || name.StartsWith("\\"))
        return false;
    if (name.length() >= 2 && name[1] == ':')
        return false;
    wxStringTokenizer parts(name, "/\\");
    while (parts.HasMoreTokens())
    {
        if (parts.GetNextToken() == "..")
            return false;
    }
    return true;
}

bool CopyStream(wxInputStream& in, wxOutputStream& out)
{
    char buffer[65536];
    while (!in.Eof())
    {
        in.Read(buffer, sizeof buffer);
        const size_t count = in.LastRead();
        if (count == 0)
            break;
        out.Write(buffer, count);
        if (out.LastWrite() != count)
            return false;
    }
    return in.GetLastError() == wxSTREAM_NO_ERROR || in.GetLastError() == wxSTREAM_EOF;
}

// Writes one file entry; false (with the error logged) when it cannot be
// written. The failure of a single entry does not stop the expansion.
bool ExpandEntry(wxZipInputStream& zip, const wxString& path)
{
    const wxFileName target(path);
    if (!wxDirExists(target.GetPath()))
        wxFileName::Mkdir(target.GetPath(), 0777, wxPATH_MKDIR_FULL);
    // An existing file is replaced only by the whole entry.
    AtomicFileOutputStream out(path);
    if (!out.IsOk() || !CopyStream(zip, out) || !out.Commit())
    {
        wxLogError("Cannot create file '%s'.", path);
        return false;
    }
    return true;
}
// The store of that name kept in the file.
// Stores are read and written in UTF-8 (see StoreInUtf8).
std::unique_ptr<wxFileConfig> MakeStore(const wxString& appName, const wxString& path)
{
    return std::make_unique<AtomicFileConfig>(appName, path);
}

bool StartsWith(const std::string& bytes, std::initializer_list<unsigned char> mark)
{
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin(),
                                                     [](unsigned char m, char b) { return m == static_cast<unsigned char>(b); });
}

// The bytes as the toolkit detects their encoding, in UTF-8; empty when they
// hold a code that no encoding of Unicode has (UTF-32 reaches past it), which
// the toolkit could only stop on.
std::string DecodedAsUtf8(const std::string& bytes)
{
    const wxString decoded(bytes.data(), wxConvAuto(), bytes.size());
    for (const wxUniChar c : decoded)
    {
        const wxUniChar::value_type code = c.GetValue();
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return {};
    }
    return decoded.utf8_string();
}

// A store in another encoding (one with a byte-order mark, or bytes that are
// not UTF-8) is read as the toolkit detects it and written again in UTF-8
// before the store opens it: the toolkit would otherwise write it back in
// the encoding it found but without the mark, which the next start cannot
// read. A NUL byte has no place in a text store: the toolkit writes a line
// only up to it, so the line break behind it goes and the next entry is
// glued to that line; the store is written again without it. A store that
// cannot be read in any encoding starts afresh.
void StoreInUtf8(const wxString& path)
{
    std::string bytes;
    if (!srd::archive::ReadFileBytes(path, bytes) || bytes.empty())
        return;
    const bool marked = StartsWith(bytes, {0xEF, 0xBB, 0xBF}) || StartsWith(bytes, {0xFE, 0xFF}) ||
                        StartsWith(bytes, {0xFF, 0xFE}) || StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF});
    const bool utf8 = !marked && wxConvUTF8.ToWChar(nullptr, 0, bytes.data(), bytes.size()) != wxCONV_FAILED;
    if (utf8 && bytes.find('\0') == std::string::npos)
        return;
    std::string text = utf8 ? bytes : DecodedAsUtf8(bytes);
    if (text.empty())
    {
        wxLogWarning("The configuration store %s cannot be read and starts afresh.", path);
        wxRemoveFile(path);
        return;
    }
    text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    if (!srd::misc::WriteFileAtomically(path, text))
    {
        wxLogWarning("The configuration store %s cannot be written again and starts afresh.", path);
        wxRemoveFile(path);
        return;
    }
    wxLogStatus("The configuration store %s is kept in UTF-8 from now on.", path);
}

// Whether the toolkit reads the store without an assertion: its reader
// asserts on some damaged lines (an entry whose name is empty). The store is
// read once aside with the assertion recorded instead of raised.
bool s_storeAsserted = false;

void RecordStoreAssertion(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    s_storeAsserted = true;
}

bool ToolkitReadsStore(const wxString& appName, const wxString& path)
{
    s_storeAsserted = false;
    const wxAssertHandler_t previous = wxSetAssertHandler(RecordStoreAssertion);
    {
        wxLogNull quiet;
        MakeStore(appName, path);
    }
    wxSetAssertHandler(previous);
    return !s_storeAsserted;
}
} // namespace

namespace srd::misc
{
void GetMaxMin(float a, float b, float& max, float& min)
{
    if (a > b)
    {
        max = a;
        min = b;
    }
    else
    {
        max = b;
        min = a;
    }
}

void DrawTextAt(wxDC& dc, const wxString& text, const wxPoint& point, bool baseline)
{
    wxPoint at = point;
    if (baseline)
    {
        wxCoord width = 0, height = 0, descent = 0;
        dc.GetTextExtent(text, &width, &height, &descent);
        at.y += height - descent;
    }
    dc.DrawText(text, at);
}

void DrawTextCentred(wxDC& dc, const wxString& text, const wxPoint& point, bool baseline)
{
    const wxCoord width = dc.GetTextExtent(text).GetWidth();
    DrawTextAt(dc, text, wxPoint(point.x - width / 2, point.y), baseline);
}

void DrawRotatedTextAt(wxDC& dc, const wxString& text, const wxPoint& point, double angle, bool baseline)
{
    wxPoint at = point;
    if (baseline)
    {
        wxCoord width = 0, height = 0, descent = 0;
        dc.GetTextExtent(text, &width, &height, &descent);
        const bool upsideDown = angle > 175.0 && angle < 185.0;
        at.y += upsideDown ? -(height - descent) : height - descent;
    }
    dc.DrawRotatedText(text, at, angle);
}

wxString FitTextToWidth(wxDC& dc, const wxString& text, int maxWidth, const wxString& suffix)
{
    if (maxWidth >= dc.GetTextExtent(text).GetWidth())
        return text;
    size_t low = 1;
    size_t high = text.length();
    wxString best = text.Left(1) + suffix;
    while (low < high)
    {
        const size_t mid = (low + high + 1) / 2;
        const wxString candidate = text.Left(mid) + suffix;
        if (dc.GetTextExtent(candidate).GetWidth() <= maxWidth)
        {
            best = candidate;
            low = mid;
        }
        else
        {
            high = mid - 1;
        }
    }
    return best;
}

void NormalizePathSeparators(wxString& path)
{
    path.Replace("/", wxString(wxFILE_SEP_PATH));
    path.Replace("\\", wxString(wxFILE_SEP_PATH));
}

wxString RemoveParentDir(const wxString& path, const wxString& parentDir)
{
    wxFileName file(path);
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    wxFileName parent = wxFileName::DirName(parentDir);
    parent.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);

    // Drive letters compare without regard to case.
    if (parent.HasVolume())
    {
        parent.SetVolume(parent.GetVolume().Upper());
        wxLogDebug("volume1=%s", parent.GetVolume());
    }
    if (file.HasVolume())
    {
        file.SetVolume(file.GetVolume().Upper());
        wxLogDebug("volume2=%s", file.GetVolume());
    }
    const wxString fullPath = file.GetFullPath();
    const wxString parentForm = parent.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    wxLogDebug("srd::misc::RemoveHomeDir: path=%s", fullPath);
    wxLogDebug("srd::misc::RemoveDocDir: docDir=%s", parentForm);

    wxString rest;
    if (fullPath.StartsWith(parentForm, &rest))
    {
        wxLogDebug("srd::misc::RemoveHomeDir: newPath=%s", rest);
        return rest;
    }
    wxLogStatus("Misc::RemoveHomeDir(%s) path is not under homeDir", fullPath);
    return fullPath;
}

wxString RemoveDocDir(const wxString& path)
{
    return RemoveParentDir(path, GetSrdDocumentsDir(true));
}

wxString RemoveHomeDir(const wxString& path)
{
    return RemoveParentDir(path, GetHomeDir(true));
}

bool LocateMissingFile(wxString& path)
{
    wxString message;
    if (path == "DoesNotExist.Sdr")
        message = _("No show file (.Sdr) can be found for this drill,") + "\n";
    else
        message = _("The file") + " \"" + wxFileName(path).GetFullName() + "\" " + _("cannot be found") + ",\n";
    message += _("would you like to find it or an alternative now?");

    const wxString title = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Stridera");
    if (SeamSlot<UserPrompts>::Get().Ask(message, title, wxYES_NO | wxICON_EXCLAMATION) != wxYES)
        return false;

    const wxString chosen = SeamSlot<UserPrompts>::Get().ChooseFileToOpen(
        _("Choose a File to Open"), wxFileName(path).GetPath(), _("All Files (*.*)|*.*"));
    if (chosen.empty())
        return false;
    path = chosen;
    return true;
}

bool ExpandZippedFile(const wxString& zipFile, const wxString& destinationDir)
{
    wxFFileInputStream file(zipFile);
    if (!file.IsOk())
    {
        wxLogError("Cannot open file '%s'.", wxFileName(zipFile).GetFullPath());
        return false;
    }
    const wxString destination = wxFileName::DirName(destinationDir).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    wxZipInputStream zip(file);
    bool succeeded = true;
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
    {
        const wxString name = entry->GetInternalName();
        if (!IsContainedEntryName(name))
        {
            wxLogError("Refusing archive entry '%s': it leads outside '%s'.", name, destination);
            succeeded = false;
            continue;
        }
        wxString path = destination + name;
        NormalizePathSeparators(path);
        if (entry->IsDir())
        {
            wxFileName::Mkdir(path, 0777, wxPATH_MKDIR_FULL);
            continue;
        }
        if (!zip.OpenEntry(*entry) || !zip.CanRead())
        {
            wxLogError("Cannot read archive entry '%s'.", name);
            succeeded = false;
            break;
        }
        if (!ExpandEntry(zip, path))
            succeeded = false;
    }
    return succeeded;
}

bool CopyFileContents(const wxString& source, const wxString& destination)
{
    if (source == destination)
        return false;
    // Failures are the caller's to report.
    wxLogNull quiet;
    wxFFileInputStream in(source);
    if (!in.IsOk())
        return false;
    // The destination holds the old file or the whole copy, never a part.
    AtomicFileOutputStream out(destination);
    return out.IsOk() && CopyStream(in, out) && out.Commit();
}

bool WriteFileAtomically(const wxString& path, const std::string& bytes)
{
    AtomicFile file(path);
    if (!file.IsOpened())
        return false;
    if (!file.Write(bytes.data(), bytes.size()) || !file.Commit())
    {
        wxLogError("srd::misc::WriteFileAtomically: writing %s failed.", path);
        return false;
    }
    return true;
}

namespace
{
// Passes what a stream writes to a temporary file in large pieces.
class AtomicFileBuffer : public std::streambuf
{
public:
    explicit AtomicFileBuffer(AtomicFile& file) : _file(file), _buffer(64 * 1024)
    {
        setp(_buffer.data(), _buffer.data() + _buffer.size());
    }
    bool IsOk() const { return !_file.HasFailed(); }

protected:
    int_type overflow(int_type c) override
    {
        if (!prv_Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof()))
        {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return prv_Drain() ? 0 : -1; }

private:
    bool prv_Drain()
    {
        const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
        const bool written = size == 0 || _file.Write(pbase(), size);
        setp(_buffer.data(), _buffer.data() + _buffer.size());
        return written;
    }

    AtomicFile& _file;
    std::vector<char> _buffer;
};

// Writes the file through a stream; with onlyOver, it replaces only that
// file (or none).
bool WriteThroughStream(const wxString& path, const std::function<bool(std::ostream&)>& write,
                        const FileStamp* onlyOver, bool& changed, std::function<bool()> waiting = nullptr)
{
    AtomicFile file(path);
    if (!file.IsOpened())
        return false;
    if (onlyOver)
        file.ReplaceOnlyIf(*onlyOver);
    file.WhileTargetHeld(std::move(waiting));
    AtomicFileBuffer buffer(file);
    std::ostream out(&buffer);
    // An exception leaves the temporary file to its destructor, which removes it.
    const bool written = write(out);
    out.flush();
    if (!written || !out.good() || !buffer.IsOk() || !file.Commit())
    {
        changed = file.FoundTargetChanged();
        if (changed)
            wxLogWarning("srd::misc::WriteFileAtomically: %s was replaced meanwhile; nothing was written.", path);
        else
            wxLogError("srd::misc::WriteFileAtomically: writing %s failed.", path);
        return false;
    }
    return true;
}
} // namespace

bool WriteFileAtomically(const wxString& path, const std::function<bool(std::ostream&)>& write)
{
    bool changed = false;
    return WriteThroughStream(path, write, nullptr, changed);
}

bool WriteFileAtomically(const wxString& path, const std::function<bool(std::ostream&)>& write,
                         const FileStamp& onlyOver, bool& changed, std::function<bool()> waiting)
{
    return WriteThroughStream(path, write, &onlyOver, changed, std::move(waiting));
}

wxString SystemDescription()
{
    utsname system{};
    if (uname(&system) != 0)
        return wxGetOsDescription();
    return wxString::Format("%s %s %s", system.sysname, system.release, system.machine);
}

void SystemVersion(int& major, int& minor)
{
    major = 0;
    minor = 0;
    utsname system{};
    if (uname(&system) == 0)
        std::sscanf(system.release, "%d.%d", &major, &minor);
}

std::unique_ptr<wxConfigBase> OpenConfigStore(const wxString& appName)
{
    const wxString path = GetConfigFilePath(appName);
    const wxFileName file(path);
    if (!wxDirExists(file.GetPath()))
        wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    if (file.FileExists())
        StoreInUtf8(path);
    if (file.FileExists() && !ToolkitReadsStore(appName, path))
    {
        // A damaged store (a line naming no entry) would stop the program
        // with the toolkit's assertion: it starts afresh instead.
        wxLogWarning("The configuration store %s is damaged and starts afresh.", path);
        wxRemoveFile(path);
    }
    return MakeStore(appName, path);
}

wxString ReadConfigValue(const wxString& key)
{
    return OpenConfigStore("StrideraV2")->Read(key, wxString());
}

void WriteConfigValue(const wxString& key, const wxString& value)
{
    std::unique_ptr<wxConfigBase> store = OpenConfigStore("StrideraV2");
    store->Write(key, value);
    store->Flush();
}
} // namespace srd::misc
