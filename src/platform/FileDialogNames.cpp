#include "platform/FileDialogNames.h"

#include <wx/arrstr.h>
#include <wx/filedlg.h>

#include <dlfcn.h>

namespace
{
// GTK's file chooser call, found in the toolkit's libraries already loaded:
// the program builds against the toolkit alone, not against GTK.
template <class F> F FindChooserCall(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

using GetFilename = char* (*)(void*);
using Free = void (*)(void*);

// What the dialog shows for a byte of a name it cannot read.
constexpr wchar_t kUndecodedByte = 0xFFFD;
} // namespace

wxString FileDialogNames::ListingUndecoded(const wxString& patterns)
{
    wxString listing = patterns;
    for (const wxString& pattern : wxSplit(patterns, ';', '\0'))
    {
        // The bytes it cannot read come before the extension, which is
        // shown as it is, and the note after it.
        if (pattern.StartsWith("*."))
            listing << ";*" << kUndecodedByte << pattern << "*";
    }
    return listing;
}

wxString FileDialogNames::ChosenPath(const wxFileDialog& dialog)
{
    const wxString path = dialog.GetPath();
    if (!path.empty())
        return path;
    static const auto getFilename = FindChooserCall<GetFilename>("gtk_file_chooser_get_filename");
    static const auto release = FindChooserCall<Free>("g_free");
    char* bytes = getFilename && release ? getFilename(dialog.GetHandle()) : nullptr;
    if (!bytes)
        return path;
    const wxString chosen(bytes, *wxConvFileName);
    release(bytes);
    return chosen;
}
