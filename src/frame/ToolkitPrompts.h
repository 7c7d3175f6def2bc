/*
 * Gives code that asks through the UserPrompts interface real dialogs on the screen; the class
 * adds no state of its own, so each call stands alone.
 */
#pragma once
// The program's questions and choices as the toolkit's own dialogs, over the
// top window: message boxes, file, folder and font choosers, the overwrite
// and send-log dialogs, and the page setup.

#include "app/UserPrompts.h"

class ToolkitPrompts : public UserPrompts
{
public:
    int Ask(const wxString& message, const wxString& caption, long style) override;
    int AskLabelled(const wxString& message, const wxString& caption, const wxString& yes, const wxString& no) override;
    // Returns before the box is seen, so the caller cannot count on the user having read it.
    void Tell(const wxString& message, const wxString& caption) override;
    // Empty when cancelled, as with the other methods that return a path.
    wxString ChooseFileToOpen(const wxString& message, const wxString& folder, const wxString& wildcard) override;
    wxString ChooseFileToSave(const wxString& message, const wxString& folder, const wxString& wildcard) override;
    wxString ChooseFileToSaveNamed(const wxString& message, const wxString& folder, const wxString& name,
                                   const wxString& wildcard) override;
    // The index into `choices`, or -1 when cancelled.
    int ChooseOne(const wxString& message, const wxString& caption, const wxArrayString& choices) override;
    OverwriteAnswer AskOverwrite(const wxString& target, const wxString& subject) override;
    // On false `chosen` keeps its old value, as `entered` does in AskPassword.
    bool ChooseFont(const wxFont& current, wxFont& chosen) override;
    wxString ChooseFolder(const wxString& message, const wxString& folder) override;
    bool AskPassword(const wxString& message, const wxString& caption, wxString& entered) override;
    // A range that includes -1 cannot tell that number from a cancelled dialog.
    long AskNumber(const wxString& message, const wxString& prompt, const wxString& caption, long value, long min,
                   long max) override;
    SendLogAnswer AskToSendLog() override;
    void SetUpPage(wxPageSetupDialogData& data) override;
    void Beep() override;
};
