#include "equipment/PropTextureLookup.h"

#include "app/ContentFolders.h"
#include "app/Misc.h"

#include <wx/filename.h>

#include <map>
#include <vector>

namespace
{
struct DocumentState
{
    bool active = false;
    wxString folder;
    bool ask = true;
    // The missing files asked for, with the file the user chose (or none).
    std::map<wxString, wxString> asked;
    // The folders of the files the user chose; searched for later pictures.
    std::vector<wxString> chosenFolders;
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
    name.Normalize(wxPATH_NORM_ENV_VARS | wxPATH_NORM_TILDE | wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE |
                       wxPATH_NORM_LONG | wxPATH_NORM_SHORTCUT,
                   base);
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
    places.push_back(resolved);
    const wxString fileName = wxFileName(resolved).GetFullName();
    places.push_back(Normalised(srd::misc::GetSrdPropsDir(true) + fileName, wxString()));
    if (state.active)
        for (const wxString& folder : state.chosenFolders)
            places.push_back(wxFileName(folder, fileName).GetFullPath());
    return places;
}

wxString PropTextureLookup::AskForMissing(const wxString& path)
{
    DocumentState& state = State();
    wxString located = Resolve(path);
    if (state.active)
    {
        if (!state.ask)
            return wxString();
        // A file several faces name is asked for once.
        const auto answered = state.asked.find(located);
        if (answered != state.asked.end())
            return answered->second;
    }
    const wxString missing = located;
    if (!srd::misc::LocateMissingFile(located))
        located.clear();
    if (state.active)
    {
        state.asked[missing] = located;
        if (!located.empty())
            state.chosenFolders.push_back(wxFileName(located).GetPath());
    }
    return located;
}
