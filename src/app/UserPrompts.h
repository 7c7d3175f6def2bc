#pragma once
// How the program asks or tells the user something. Every message box, file
// chooser, choice list, overwrite question and font choice goes through this
// seam, so tests answer them with a double instead of a modal dialog that
// nobody would close.

#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>

class wxFont;
class wxPageSetupDialogData;

class UserPrompts
{
public:
    // The answers to "this file already exists: overwrite it?".
    enum class OverwriteAnswer
    {
        Yes,
        No,
        YesToAll,
        // The question was closed without an answer: the file is kept.
        Closed
    };

    // The answers to the offer to send the log of a run that did not close
    // properly.
    enum class SendLogAnswer
    {
        Send,
        DontSend,
        // Closed from its caption: counts as Don't Send.
        Closed
    };

    virtual ~UserPrompts() = default;

    // A message box with the toolkit's style flags (wxYES_NO, wxOK, icons);
    // returns wxYES, wxNO, wxOK or wxCANCEL.
    virtual int Ask(const wxString& message, const wxString& caption, long style) = 0;

    // A question of three answers whose first two buttons say what they do
    // (yes, no), the third being Cancel; returns wxYES, wxNO or wxCANCEL.
    // Prompts that offer no such labels ask it as Ask does.
    virtual int AskLabelled(const wxString& message, const wxString& caption, const wxString& yes,
                            const wxString& no)
    {
        return Ask(message, caption, wxYES_NO | wxCANCEL | wxICON_WARNING);
    }

    // Tells the user something without waiting for an answer: shown once the
    // event loop runs, so it may be called before the interface exists.
    virtual void Tell(const wxString& message, const wxString& caption) = 0;

    // A file-open dialog; the chosen path, or an empty text when cancelled.
    virtual wxString ChooseFileToOpen(const wxString& message, const wxString& folder,
                                      const wxString& wildcard) = 0;

    // A file-save dialog that asks before overwriting; the chosen path, or
    // an empty text when cancelled (also the answer of prompts that offer
    // no such dialog).
    virtual wxString ChooseFileToSave(const wxString& message, const wxString& folder, const wxString& wildcard)
    {
        return wxString();
    }

    // The same with a file name offered; prompts that offer no name use the
    // plain dialog.
    virtual wxString ChooseFileToSaveNamed(const wxString& message, const wxString& folder, const wxString& name,
                                           const wxString& wildcard)
    {
        return ChooseFileToSave(message, folder, wildcard);
    }

    // A folder dialog starting in `folder` that accepts existing folders
    // only; the chosen folder, or an empty text when cancelled (also the
    // answer of prompts that offer no such dialog).
    virtual wxString ChooseFolder(const wxString& message, const wxString& folder) { return wxString(); }

    // A single-choice list with the first entry preselected; the chosen
    // index, or -1 when cancelled.
    virtual int ChooseOne(const wxString& message, const wxString& caption, const wxArrayString& choices) = 0;

    // Asks whether an existing file may be replaced, offering Yes, No and
    // Yes To All; the subject names what the file is ("The file", "The
    // Uniform"). Prompts that offer no such question keep the file.
    virtual OverwriteAnswer AskOverwrite(const wxString& target, const wxString& subject)
    {
        return OverwriteAnswer::Closed;
    }

    // A font dialog starting from the current font; true and the chosen
    // font in `chosen` when the user confirmed.
    virtual bool ChooseFont(const wxFont& current, wxFont& chosen) { return false; }

    // A password dialog whose entry is masked; true and the text in
    // `entered` when the user confirmed. Prompts that offer no such dialog
    // answer as cancelled.
    virtual bool AskPassword(const wxString& message, const wxString& caption, wxString& entered) { return false; }

    // A number-entry dialog offering min..max, starting at value; the number
    // entered, or -1 when cancelled (also the answer of prompts that offer
    // no such dialog).
    virtual long AskNumber(const wxString& message, const wxString& prompt, const wxString& caption, long value,
                           long min, long max)
    {
        return -1;
    }

    // Offers to send the previous run's log; its check box may turn the
    // question off for later starts (AdministrationSettings). Prompts that
    // offer no such question send nothing.
    virtual SendLogAnswer AskToSendLog() { return SendLogAnswer::Closed; }

    // The page-setup dialog over `data`, which afterwards holds what the
    // dialog held when it closed, whatever the answer. Prompts that offer no
    // such dialog leave it as it is.
    virtual void SetUpPage(wxPageSetupDialogData& data) {}

    // The system's warning sound, for a request that was refused.
    virtual void Beep() {}

    // The toolkit's dialogs, in use unless a test replaced them
    // (SeamSlot<UserPrompts>).
    static std::unique_ptr<UserPrompts> MakeDefault();
};
