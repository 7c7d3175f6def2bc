#pragma once
// The questions of the real window's commands answered at once, as a user
// clicking straight through would: every file dialog with the file the case
// chose (the show file asked for at a drill's first save with its own), every
// question with the case's answer.

#include "app/UserPrompts.h"
#include "core/SeamSlot.h"

#include <wx/arrstr.h>
#include <wx/defs.h>
#include <wx/string.h>

#include <memory>

namespace benchsupport
{
class AnsweringPrompts : public UserPrompts
{
public:
    wxString file;
    wxString showFile;
    int answer = wxNO;

    int Ask(const wxString&, const wxString&, long) override { return answer; }
    void Tell(const wxString&, const wxString&) override {}
    wxString ChooseFileToOpen(const wxString&, const wxString&, const wxString&) override { return file; }
    wxString ChooseFileToSave(const wxString&, const wxString&, const wxString& wildcard) override
    {
        return wildcard.Contains("*.Sdr") ? showFile : file;
    }
    int ChooseOne(const wxString&, const wxString&, const wxArrayString&) override { return 0; }
    OverwriteAnswer AskOverwrite(const wxString&, const wxString&) override { return OverwriteAnswer::Yes; }
};

// The program's prompts, installed the first time they are asked for.
inline AnsweringPrompts& InstalledPrompts()
{
    static AnsweringPrompts* const prompts = [] {
        auto made = std::make_unique<AnsweringPrompts>();
        AnsweringPrompts* const kept = made.get();
        SeamSlot<UserPrompts>::Set(std::move(made));
        return kept;
    }();
    return *prompts;
}
} // namespace benchsupport
