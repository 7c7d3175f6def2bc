/*
 * Sends a text field a hand-made focus event and checks that its whole text ends up selected.
 */
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

#include "app/SrdTextCtrl.h"

TEST(SrdTextCtrl, GainingTheFocusSelectsTheWholeText)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "fields");
    auto* field = new SrdTextCtrl(frame, wxID_ANY, "12.5");
    frame->Show();
    // Nothing is selected beforehand, so the range 0 to 4, the length of "12.5", comes from the
    // focus handling.
    field->SetSelection(2, 2);

    wxFocusEvent focus(wxEVT_SET_FOCUS, field->GetId());
    focus.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(focus);
    wxTheApp->ProcessPendingEvents();
    long from = -1, to = -1;
    field->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 4);
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}
