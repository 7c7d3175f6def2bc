// The three-way overwrite question shown modally and answered by synthetic
// clicks: each button ends it with its own code, the close box with none of
// them.
#include <gtest/gtest.h>

#include "frame/DialogOverwrite.h"

#include <wx/app.h>
#include <wx/button.h>

#include <functional>

namespace
{
// Runs the overwrite question in its own modal loop and returns the code it ended with. The action
// is queued before ShowModal blocks, so it runs once the loop is up, and it must end the dialog
// for the call to return. Every call builds a new dialog, so no answer carries over to the next.
int ShowOverwriteAndDo(const std::function<void(DialogOverwrite&)>& action)
{
    DialogOverwrite dialog(nullptr, "The Uniform '/home/u/Blue.uni' Already Exists!\nDo you want to overwrite it?",
                           wxID_ANY, "Overwrite?", wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxSTAY_ON_TOP | wxCENTRE,
                           wxDefaultPosition, wxSize(423, 146));
    wxTheApp->CallAfter([&dialog, action] { action(dialog); });
    return dialog.ShowModal();
}

void ClickOverwriteButton(wxButton* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

TEST(DialogOverwrite, EachButtonEndsTheQuestionWithItsCode)
{
    EXPECT_EQ(ShowOverwriteAndDo([](DialogOverwrite& d) { ClickOverwriteButton(d.GetYesButton()); }), 5103);
    EXPECT_EQ(ShowOverwriteAndDo([](DialogOverwrite& d) { ClickOverwriteButton(d.GetNoButton()); }), 5104);
    EXPECT_EQ(ShowOverwriteAndDo([](DialogOverwrite& d) { ClickOverwriteButton(d.GetYesToAllButton()); }), 5113);
    // Kept in a variable because one closing is compared with all three button codes; its own
    // value is left open.
    const int closed = ShowOverwriteAndDo([](DialogOverwrite& d) { d.Close(); });
    EXPECT_NE(closed, 5103);
    EXPECT_NE(closed, 5104);
    EXPECT_NE(closed, 5113);
    // The label is read while the dialog is up; the No click only serves to end it.
    ShowOverwriteAndDo([](DialogOverwrite& d) {
        EXPECT_EQ(d.GetYesToAllButton()->GetLabel(), "Yes To All");
        ClickOverwriteButton(d.GetNoButton());
    });
}
} // namespace
