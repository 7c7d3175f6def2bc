/*
 * Puts each question to the user in a modal dialog and turns the way it ended into the answer the
 * caller gets. A cancelled dialog comes back as a value of its own: an empty path, -1, false,
 * wxCANCEL or Closed, depending on the method. Most dialogs take their parent from TopWindow at
 * the moment they open. Message texts for the plain boxes first pass through Breakable. Tell
 * differs from the rest in that it only queues its box and returns.
 */
#include "frame/ToolkitPrompts.h"

#include "frame/DialogAskToSendLog.h"
#include "frame/DialogOverwrite.h"
#include "platform/FileDialogNames.h"
#include "platform/SaveChooserReturn.h"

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
// Null while there is no application object or no top window; the toolkit accepts a null parent.
wxWindow* TopWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

// The message with a place to break in every run of characters without a
// space that is longer than a line of a box (a path to a file of a long
// name): the box wraps lines only where they may break, and would grow
// wider than the screen to show such a run whole. The place is a space of
// no width, which is not seen.
wxString Breakable(const wxString& message)
{
    constexpr int kLongestRun = 40;
    const wxUniChar noWidthSpace(0x200B);
    wxString text;
    text.reserve(message.length());
    int run = 0;
    for (const wxUniChar c : message)
    {
        text += c;
        run = wxIsspace(c) ? 0 : run + 1;
        if (run == kLongestRun)
        {
            // A path of 95 characters without a space gets a break after the 40th and the 80th.
            // The result is for display only, since it no longer equals the original text.
            text += noWidthSpace;
            run = 0;
        }
    }
    return text;
}
} // namespace

int ToolkitPrompts::Ask(const wxString& message, const wxString& caption, long style)
{
    return wxMessageBox(Breakable(message), caption, style | wxCENTRE, TopWindow());
}

int ToolkitPrompts::AskLabelled(const wxString& message, const wxString& caption, const wxString& yes,
                                const wxString& no)
{
    wxMessageDialog dialog(TopWindow(), Breakable(message), caption, wxYES_NO | wxCANCEL | wxICON_WARNING | wxCENTRE);
    dialog.SetYesNoCancelLabels(yes, no, _("Cancel"));
    // ShowModal gives wxID_ values, while Ask returns the wxYES, wxNO and wxCANCEL of
    // wxMessageBox. The mapping lets callers compare both methods with the same constants; closing
    // the box counts as Cancel.
    switch (dialog.ShowModal())
    {
    case wxID_YES: return wxYES;
    case wxID_NO: return wxNO;
    default: return wxCANCEL;
    }
}

// The lambda holds its own copies because the caller's strings may be gone when it runs. TopWindow
// is asked only then, so a main window created in the meantime becomes the parent. Without an
// application object the message is dropped.
void ToolkitPrompts::Tell(const wxString& message, const wxString& caption)
{
    // Before start-up the interface does not exist yet; the box waits
    // for the event loop.
    if (wxTheApp)
        wxTheApp->CallAfter([message = Breakable(message), caption] {
            wxMessageBox(message, caption, wxOK | wxICON_ERROR | wxCENTRE, TopWindow());
        });
}

wxString ToolkitPrompts::ChooseFileToOpen(const wxString& message, const wxString& folder, const wxString& wildcard)
{
    wxFileDialog dialog(TopWindow(), message, folder, wxEmptyString, wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    return dialog.ShowModal() == wxID_OK ? FileDialogNames::ChosenPath(dialog) : wxString();
}

wxString ToolkitPrompts::ChooseFileToSave(const wxString& message, const wxString& folder, const wxString& wildcard)
{
    return ChooseFileToSaveNamed(message, folder, wxEmptyString, wildcard);
}

wxString ToolkitPrompts::ChooseFileToSaveNamed(const wxString& message, const wxString& folder, const wxString& name,
                                               const wxString& wildcard)
{
    // wxFD_OVERWRITE_PROMPT makes the chooser itself ask about an existing file, independently of
    // AskOverwrite.
    wxFileDialog dialog(TopWindow(), message, folder, name, wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    SaveChooserReturn::Install(dialog);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

int ToolkitPrompts::ChooseOne(const wxString& message, const wxString& caption, const wxArrayString& choices)
{
    wxSingleChoiceDialog dialog(nullptr, message, caption, choices);
    // The size is set before Centre, which works from the current size.
    dialog.SetSize(200, 150);
    dialog.Centre();
    // The first entry is preselected, so OK pressed at once returns 0; `choices` must therefore
    // hold at least one entry.
    dialog.SetSelection(0);
    return dialog.ShowModal() == wxID_OK ? dialog.GetSelection() : -1;
}

UserPrompts::OverwriteAnswer ToolkitPrompts::AskOverwrite(const wxString& target, const wxString& subject)
{
    // With the subject File and the target a.txt the first line reads: File 'a.txt' Already
    // Exists!
    DialogOverwrite dialog(
        TopWindow(), subject + " '" + target + "' " + _("Already Exists!") + "\n" + _("Do you want to overwrite it?"),
        wxID_ANY, _("Overwrite?"), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxSTAY_ON_TOP | wxCENTRE,
        wxDefaultPosition, wxSize(423, 146));
    switch (dialog.ShowModal())
    {
    case DialogOverwrite::kYes: return OverwriteAnswer::Yes;
    case DialogOverwrite::kNo: return OverwriteAnswer::No;
    case DialogOverwrite::kYesToAll: return OverwriteAnswer::YesToAll;
    // Dismissing the dialog is reported apart from No, so the caller can tell a refusal from no
    // answer.
    default: return OverwriteAnswer::Closed;
    }
}

bool ToolkitPrompts::ChooseFont(const wxFont& current, wxFont& chosen)
{
    wxFontData data;
    data.SetInitialFont(current);
    wxFontDialog dialog(TopWindow(), data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    chosen = dialog.GetFontData().GetChosenFont();
    return true;
}

wxString ToolkitPrompts::ChooseFolder(const wxString& message, const wxString& folder)
{
    wxDirDialog dialog(nullptr, message, folder, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST, wxDefaultPosition,
                       wxDefaultSize, "wxDirCtrl");
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

// An empty entry confirmed with OK returns true, so only the return value, not an empty `entered`,
// tells a cancelled dialog.
bool ToolkitPrompts::AskPassword(const wxString& message, const wxString& caption, wxString& entered)
{
    wxPasswordEntryDialog dialog(TopWindow(), message, caption);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    entered = dialog.GetValue();
    return true;
}

long ToolkitPrompts::AskNumber(const wxString& message, const wxString& prompt, const wxString& caption, long value,
                               long min, long max)
{
    // The toolkit returns -1 when the user cancels, whatever the range.
    return wxGetNumberFromUser(message, prompt, caption, value, min, max, TopWindow());
}

UserPrompts::SendLogAnswer ToolkitPrompts::AskToSendLog()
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

void ToolkitPrompts::SetUpPage(wxPageSetupDialogData& data)
{
    wxPageSetupDialog dialog(TopWindow(), &data);
    dialog.ShowModal();
    // The dialog edits its own copy of the data, so the result has to be copied back. This happens
    // whichever button ended the dialog.
    data = dialog.GetPageSetupDialogData();
}

void ToolkitPrompts::Beep()
{
    wxBell();
}
