#pragma once
// How the program's data classes ask or tell the user something. Every
// message box, file chooser and choice list of the application shell goes
// through this seam, so tests answer them with a double instead of a modal
// dialog that nobody would close.

#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>

class UserPrompts
{
public:
    virtual ~UserPrompts() = default;

    // A message box with the toolkit's style flags (wxYES_NO, wxOK, icons);
    // returns wxYES, wxNO, wxOK or wxCANCEL.
    virtual int Ask(const wxString& message, const wxString& caption, long style) = 0;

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

    // A single-choice list with the first entry preselected; the chosen
    // index, or -1 when cancelled.
    virtual int ChooseOne(const wxString& message, const wxString& caption, const wxArrayString& choices) = 0;

    // The prompts in use: the toolkit's dialogs unless a test replaced them.
    static UserPrompts& Get();
    // Replaces the prompts; returns the previous ones. A null argument puts
    // the toolkit's dialogs back.
    static std::unique_ptr<UserPrompts> Set(std::unique_ptr<UserPrompts> prompts);
};
