/*
 * Puts up the program's message boxes, file choosers and choice list through the toolkit, and
 * holds the one object that answers for them. Callers reach it through Get, which fills an empty
 * SeamSlot with ToolkitPrompts; Set swaps in another object and hands back the one it replaced.
 * Questions that ToolkitPrompts does not override get the base class's default answers.
 */
#include "app/UserPrompts.h"

#include "core/SeamSlot.h"

#include <wx/app.h>
#include <wx/choicdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include "core/SingletonRegistry.h"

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

    void Tell(const wxString& message, const wxString& caption) override
    {
        // Before start-up the interface does not exist yet; the box waits
        // for the event loop.
        if (wxTheApp)
            wxTheApp->CallAfter([message, caption] {
                // The parent is looked up when the box opens, so a main window made after the call
                // to Tell is still found. The texts are captured as copies because the caller's
                // may be gone by then.
                wxMessageBox(message, caption, wxOK | wxICON_ERROR | wxCENTRE, TopWindow());
            });
    }

    wxString ChooseFileToOpen(const wxString& message, const wxString& folder, const wxString& wildcard) override
    {
        wxFileDialog dialog(TopWindow(), message, folder, wxEmptyString, wildcard,
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize, "filedlg");
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    }

    wxString ChooseFileToSave(const wxString& message, const wxString& folder, const wxString& wildcard) override
    {
        wxFileDialog dialog(TopWindow(), message, folder, wxEmptyString, wildcard,
                            wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, "filedlg");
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
};

} // namespace

UserPrompts& UserPrompts::Get()
{
    if (!SeamSlot<UserPrompts>())
        SeamSlot<UserPrompts>() = std::make_unique<ToolkitPrompts>();
    return *SeamSlot<UserPrompts>();
}

// Passing null empties the slot, so the next Get makes the toolkit's dialogs again. The result is
// null when the slot was empty. A reference obtained from Get must not be used once the returned
// object is destroyed.
std::unique_ptr<UserPrompts> UserPrompts::Set(std::unique_ptr<UserPrompts> prompts)
{
    // A test that forgets to put the dialogs back does not leak its double
    // into the next test.
    SingletonRegistry::Register(
        "UserPrompts", [] { SeamSlot<UserPrompts>().reset(); }, [] { SeamSlot<UserPrompts>().reset(); });
    std::unique_ptr<UserPrompts> previous = std::move(SeamSlot<UserPrompts>());
    SeamSlot<UserPrompts>() = std::move(prompts);
    return previous;
}
