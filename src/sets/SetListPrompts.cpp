#include "sets/SetListPrompts.h"

#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/kbdstate.h>
#include <wx/mousestate.h>
#include <wx/utils.h>

void SetListPrompts::Beep()
{
    wxBell();
}

wxString SetListPrompts::ChooseFormsFileToSave(wxWindow* parent, const wxString& folder)
{
    wxFileDialog dialog(parent, _("Save Forms"), folder, wxEmptyString,
                        _("Stridera Forms (*.frm)|*.frm|All Files (*.*)|*.*"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

wxString SetListPrompts::ChooseFormsFileToOpen(wxWindow* parent, const wxString& folder)
{
    wxFileDialog dialog(parent, _("Choose Forms To Open"), folder, wxEmptyString,
                        _("Stridera Forms (*.frm)|*.frm|All Files (*.*)|*.*"), wxFD_OPEN | wxFD_FILE_MUST_EXIST,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

void SetListPrompts::ShowError(wxWindow* parent, const wxString& message)
{
    wxMessageBox(message, _("Stridera"), wxOK | wxICON_ERROR, parent);
}

bool SetListPrompts::IsControlAloneDown() const
{
    return wxGetMouseState().GetModifiers() == wxMOD_CONTROL;
}
