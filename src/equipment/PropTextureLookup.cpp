#include "equipment/PropTextureLookup.h"

#include "app/ContentFolders.h"
#include "app/Misc.h"
#include "core/FileComponent.h"

#include <wx/filename.h>

namespace
{
struct DocumentState
{
    bool active = false;
    wxString folder;
    bool ask = true;
    bool asked = false;
    // The folder of the file the user chose; searched for later pictures.
    wxString chosenFolder;
};

DocumentState& State()
{
    static DocumentState state;
    return state;
}

wxString Normalised(const wxString& path, const wxString& base)
{
    wxString native = path;
    srd::misc::NormalizePathSeparators(native);
    wxFileName name(native);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_LONG | wxPATH_NORM_SHORTCUT, base);
    return name.GetFullPath();
}
} // namespace

PropTextureLookup::Scope::Scope(const wxString& documentFolder, bool ask)
{
    DocumentState& state = State();
    if (state.active)
        return;
    state = DocumentState();
    state.active = true;
    state.folder = documentFolder;
    state.ask = ask;
    _owner = true;
}

PropTextureLookup::Scope::~Scope()
{
    if (_owner)
        State() = DocumentState();
}

bool PropTextureLookup::IsReadingDocument()
{
    return State().active;
}

wxString PropTextureLookup::Resolve(const wxString& path)
{
    const DocumentState& state = State();
    return Normalised(path, state.active ? state.folder : wxString());
}

std::vector<wxString> PropTextureLookup::Candidates(const wxString& path)
{
    std::vector<wxString> places;
    if (path.empty())
        return places;
    const DocumentState& state = State();
    const wxString resolved = Resolve(path);
    if (!state.active || srd::path::IsStrictlyInside(resolved, state.folder) ||
        srd::path::IsStrictlyInside(resolved, srd::misc::GetSrdDocumentsDir()))
        places.push_back(resolved);
    const wxString fileName = wxFileName(resolved).GetFullName();
    places.push_back(Normalised(srd::misc::GetSrdPropsDir(true) + fileName, wxString()));
    if (state.active && !state.chosenFolder.empty())
        places.push_back(wxFileName(state.chosenFolder, fileName).GetFullPath());
    return places;
}

wxString PropTextureLookup::AskForMissing(const wxString& path)
{
    DocumentState& state = State();
    if (state.active)
    {
        if (state.asked || !state.ask)
            return wxString();
        state.asked = true;
    }
    wxString located = Resolve(path);
    if (!srd::misc::LocateMissingFile(located))
        return wxString();
    if (state.active)
        state.chosenFolder = wxFileName(located).GetPath();
    return located;
}
