#include "platform/PrintOutputFile.h"

#include <wx/cmndata.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/gtk/print.h>

#include <dlfcn.h>

namespace
{
// GTK's print settings calls, found in the toolkit's libraries already
// loaded: the program builds against the toolkit alone, not against GTK.
template <class F> F Find(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

using GetSetting = const char* (*)(GtkPrintSettings*, const char*);
using SetSetting = void (*)(GtkPrintSettings*, const char*, const char*);

// The key of GTK's print-to-file target, a file URI.
constexpr const char* kOutputUri = "output-uri";

GtkPrintSettings* NativeSettings(const wxPrintData& data)
{
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    return native ? native->GetPrintConfig() : nullptr;
}
} // namespace

wxString PrintOutputFile::Get(const wxPrintData& data)
{
    static const auto get = Find<GetSetting>("gtk_print_settings_get");
    GtkPrintSettings* settings = NativeSettings(data);
    const char* uri = settings && get ? get(settings, kOutputUri) : nullptr;
    if (!uri || !*uri)
        return wxString();
    return wxFileSystem::URLToFileName(wxString::FromUTF8(uri)).GetFullPath();
}

bool PrintOutputFile::Set(wxPrintData& data, const wxString& path)
{
    static const auto set = Find<SetSetting>("gtk_print_settings_set");
    GtkPrintSettings* settings = NativeSettings(data);
    if (!settings || !set)
        return false;
    set(settings, kOutputUri, wxFileSystem::FileNameToURL(wxFileName(path)).utf8_str());
    return true;
}

void PrintOutputFile::Offer(wxPrintData& data, const wxString& folder, const wxString& title)
{
    const wxString last = Get(data);
    wxString name = title.empty() ? wxString("Drill") : title;
    // A title is one name, never a path.
    name.Replace("/", "-");
    const wxFileName offered(last.empty() ? folder : wxFileName(last).GetPath(), name + ".pdf");
    Set(data, offered.GetFullPath());
}

wxPrintData PrintOutputFile::Detached(const wxPrintData& data)
{
    // A copy made by the toolkit shares the native settings: each field is
    // copied instead, into data that made its own.
    wxPrintData copy;
    copy.SetPrinterName(data.GetPrinterName());
    copy.SetNoCopies(data.GetNoCopies());
    copy.SetCollate(data.GetCollate());
    copy.SetOrientation(data.GetOrientation());
    copy.SetOrientationReversed(data.IsOrientationReversed());
    copy.SetColour(data.GetColour());
    copy.SetDuplex(data.GetDuplex());
    copy.SetPaperId(data.GetPaperId());
    copy.SetPaperSize(data.GetPaperSize());
    copy.SetQuality(data.GetQuality());
    copy.SetBin(data.GetBin());
    copy.SetMedia(data.GetMedia());
    copy.SetPrintMode(data.GetPrintMode());
    copy.SetFilename(data.GetFilename());
    const wxString file = Get(data);
    if (!file.empty())
        Set(copy, file);
    return copy;
}
