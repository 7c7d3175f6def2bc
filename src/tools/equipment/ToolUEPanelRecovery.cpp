// The uniform editor's unsaved edits written aside for recovery after a
// crash, and opened again.
#include "tools/equipment/ToolUEPanel.h"

#include "app/RecoveryNote.h"
#include "equipment/Uniform.h"
#include "tools/equipment/EditorSession.h"

#include <wx/filename.h>

namespace
{
wxString UniformIdentityPath(const wxString& folder)
{
    return wxFileName(folder, "uniform.identity").GetFullPath();
}
} // namespace

wxString ToolUEPanel::GetEditedItemName() const
{
    return _currentUniform ? _currentUniform->GetName() : wxString();
}

bool ToolUEPanel::WriteRecoveryCopy(const wxString& folder)
{
    if (!_currentUniform)
        return false;
    // A new uniform not yet named has no profile of its own.
    const wxString profile =
        _currentUniform->GetProfileFileName().empty() ? wxString("Uniform.uni") : _currentUniform->GetProfileFileName();
    RecoveryNote identity;
    identity.Set("kind", _modelName);
    identity.Set("profile", profile);
    identity.Set("folder", _currentUniform->GetFolder());
    identity.Set("editable", _currentUniform->IsEditable() ? "1" : "0");
    // The tints go into the written materials, as a save puts them.
    return prv_WriteUniform(folder, profile, false) && identity.Write(UniformIdentityPath(folder));
}

bool ToolUEPanel::OpenRecoveryCopy(const wxString& folder)
{
    RecoveryNote identity;
    if (!identity.Read(UniformIdentityPath(folder)) || identity.Get("profile").empty())
        return false;
    if (identity.Get("kind") != _modelName && !ChooseModel(identity.Get("kind")))
        return false;
    if (!LoadUniformFile(wxFileName(folder, identity.Get("profile")).GetFullPath()))
        return false;
    // Save writes where the uniform belongs; its images are read from the
    // recovered files until then.
    _currentUniform->SetFolder(identity.Get("folder"));
    _currentUniform->SetFileName(identity.Get("profile"));
    _currentUniform->SetEditable(identity.Get("editable") == "1");
    ResetPartColours();
    _session->ItemReplaced();
    GetUndoStack().SetSaved(false);
    UpdateToolDisplay();
    prv_Redraw();
    return true;
}
