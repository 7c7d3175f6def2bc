#include "app/UserPrompts.h"

#include "frame/DialogAskToSendLog.h"
#include "frame/DialogOverwrite.h"
#include "platform/FileDialogNames.h"

#include <wx/app.h>
#include <wx/choicdlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/numdlg.h>
#include <wx/printdlg.h>
#include <wx/textdlg.h>
#include <wx/utils.h>


namespace
{
wxWindow* TopWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

class ToolkitPrompts : public UserPrompts
{
public:
    int Ask(const wxString& message, const wxString& caption, long style) override
    {
        return wxMessageBox(message, caption, style | wxCENTRE, TopWindow());
    }

    int AskLabelled(const wxString& message, const wxString& caption, const wxString& yes,
                    const wxString& no) override
    {
        wxMessageDialog dialog(TopWindow(), message, caption, wxYES_NO | wxCANCEL | wxICON_WARNING | wxCENTRE);
        dialog.SetYesNoCancelLabels(yes, no, _("Cancel"));
        switch (dialog.ShowModal())
        {
        case wxID_YES: return wxYES;
        case wxID_NO: return wxNO;
        default: return wxCANCEL;
        }
    }

    void Tell(const wxString& message, const wxString& caption) override
    {
        // Before start-up the interface does not exist yet; the box waits
        // for the event loop.
        if (wxTheApp)
            wxTheApp->CallAfter([message, caption] {
                wxMessageBox(message, caption, wxOK | wxICON_ERROR | wxCENTRE, TopWindow());
            });
    }

    wxString ChooseFileToOpen(const wxString& message, const wxString& folder, const wxString& wildcard) override
    {
        wxFileDialog dialog(TopWindow(), message, folder, wxEmptyString, wildcard,
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize, "filedlg");
        return dialog.ShowModal() == wxID_OK ? FileDialogNames::ChosenPath(dialog) : wxString();
    }

    wxString ChooseFileToSave(const wxString& message, const wxString& folder, const wxString& wildcard) override
    {
        return ChooseFileToSaveNamed(message, folder, wxEmptyString, wildcard);
    }

    wxString ChooseFileToSaveNamed(const wxString& message, const wxString& folder, const wxString& name,
                                   const wxString& wildcard) override
    {
        wxFileDialog dialog(TopWindow(), message, folder, name, wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                            wxDefaultPosition, wxDefaultSize, "filedlg");
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    }

    int ChooseOne(const wxString& message, const wxString& caption, const wxArrayString& choices) override
    {
        wxSingleChoiceDialog dialog(nullptr, message, caption, choices);
        dialog.SetSize(200, 150);
        dialog.Centre();
        dialog.SetSelection(0);
        return dialog.ShowModal() == wxID_OK ? dialog.GetSelection() : -1;
    }

    OverwriteAnswer AskOverwrite(const wxString& target, const wxString& subject) override
    {
        DialogOverwrite dialog(TopWindow(),
                               subject + " '" + target + "' " + _("Already Exists!") + "\n" +
                                   _("Do you want to overwrite it?"),
                               wxID_ANY, _("Overwrite?"),
                               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxSTAY_ON_TOP | wxCENTRE, wxDefaultPosition,
                               wxSize(423, 146));
        switch (dialog.ShowModal())
        {
        case DialogOverwrite::kYes: return OverwriteAnswer::Yes;
        case DialogOverwrite::kNo: return OverwriteAnswer::No;
        case DialogOverwrite::kYesToAll: return OverwriteAnswer::YesToAll;
        default: return OverwriteAnswer::Closed;
        }
    }

    bool ChooseFont(const wxFont& current, wxFont& chosen) override
    {
        wxFontData data;
        data.SetInitialFont(current);
        wxFontDialog dialog(TopWindow(), data);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        chosen = dialog.GetFontData().GetChosenFont();
        return true;
    }

    wxString ChooseFolder(const wxString& message, const wxString& folder) override
    {
        wxDirDialog dialog(nullptr, message, folder, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST, wxDefaultPosition,
                           wxDefaultSize, "wxDirCtrl");
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    }

    bool AskPassword(const wxString& message, const wxString& caption, wxString& entered) override
    {
        wxPasswordEntryDialog dialog(TopWindow(), message, caption);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        entered = dialog.GetValue();
        return true;
    }

    long AskNumber(const wxString& message, const wxString& prompt, const wxString& caption, long value, long min,
                   long max) override
    {
        return wxGetNumberFromUser(message, prompt, caption, value, min, max, TopWindow());
    }

    SendLogAnswer AskToSendLog() override
    {
        DialogAskToSendLog dialog(TopWindow(), wxID_ANY, "Stridera, drill design", wxDefaultPosition, wxSize(522, 240),
                                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxSTAY_ON_TOP | wxTAB_TRAVERSAL);
        switch (dialog.ShowModal())
        {
        case DialogAskToSendLog::kSend: return SendLogAnswer::Send;
        case DialogAskToSendLog::kDontSend: return SendLogAnswer::DontSend;
        default: return SendLogAnswer::Closed;
        }
    }

    void SetUpPage(wxPageSetupDialogData& data) override
    {
        wxPageSetupDialog dialog(TopWindow(), &data);
        dialog.ShowModal();
        data = dialog.GetPageSetupDialogData();
    }

    void Beep() override { wxBell(); }
};

} // namespace

std::unique_ptr<UserPrompts> UserPrompts::MakeDefault()
{
    return std::make_unique<ToolkitPrompts>();
}
