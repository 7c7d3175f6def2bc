/*
 * Checks that a text control turns light blue when the mouse enters and white when it leaves,
 * using hand-made events so that no real pointer is needed.
 */
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "print/HighlightTextCtrl.h"

TEST(HighlightTextCtrl, LightsUpWhileTheMouseIsOver)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "page");
    auto* text = new HighlightTextCtrl(frame, wxID_ANY, "notes", wxPoint(25, 475), wxSize(480, 80),
                                       wxTE_MULTILINE | wxTE_NO_VSCROLL, wxDefaultValidator, "text");
    EXPECT_EQ(text->GetValue(), "notes");
    EXPECT_EQ(text->GetName(), "text");

    wxMouseEvent enter(wxEVT_ENTER_WINDOW);
    enter.SetEventObject(text);
    // ProcessEvent runs the handlers before it returns, so the colour can be checked straight
    // away.
    text->GetEventHandler()->ProcessEvent(enter);
    EXPECT_EQ(text->GetBackgroundColour(), wxColour(226, 236, 255));

    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    leave.SetEventObject(text);
    text->GetEventHandler()->ProcessEvent(leave);
    EXPECT_EQ(text->GetBackgroundColour(), wxColour(255, 255, 255));
    // Destroying the frame also destroys its child control.
    frame->Destroy();
}
