// The send-log question: its three endings, its check box and its fixed size
// (the one asked for, or what its content needs where that is more), shown
// modally and answered by synthetic clicks.
#include "frame/DialogAskToSendLog.h"

#include "../app/FreshHome.h"
#include "app/AdministrationSettings.h"
#include "app/GlobalSettings.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>

#include <functional>

namespace
{
// Builds a new send-log question for every answer and lets a callback answer it while ShowModal
// blocks. ShowAndDo records the dialog's size and fit before showing it and returns the modal
// result, so a test checks the end code first and reads size, fits and the stored setting
// afterwards. The two fields hold only the latest dialog's values. A callback has to end the
// dialog, or ShowAndDo does not return.
class DialogAskToSendLogTest : public FreshHome
{
protected:
    // Shows the dialog modally; the action runs inside its modal loop.
    int ShowAndDo(const std::function<void(DialogAskToSendLog&)>& action)
    {
        DialogAskToSendLog dialog(nullptr, wxID_ANY, "Stridera, drill design", wxDefaultPosition, wxSize(522, 240),
                                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxSTAY_ON_TOP | wxTAB_TRAVERSAL);
        size = dialog.GetSize();
        const wxSize client = dialog.GetClientSize();
        const wxSize content = dialog.GetSizer()->GetMinSize();
        // The size counts as fixed when the minimum equals the actual size, and the client area
        // must also hold the sizer's minimum: content needing 560 across in a client 522 wide
        // gives false.
        fits = dialog.GetMinSize() == size && client.x >= content.x && client.y >= content.y;
        // Queued before ShowModal because that call blocks; its loop then runs the action. The
        // reference stays valid, as the dialog outlives ShowModal.
        wxTheApp->CallAfter([&dialog, action] { action(dialog); });
        return dialog.ShowModal();
    }

    static void Click(wxButton* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    static void Tick(wxCheckBox* box, bool ticked)
    {
        // SetValue sends no event in wxWidgets, so the change event is built by hand and carries
        // the new state.
        box->SetValue(ticked);
        wxCommandEvent change(wxEVT_CHECKBOX, box->GetId());
        change.SetEventObject(box);
        change.SetInt(ticked);
        box->GetEventHandler()->ProcessEvent(change);
    }

    static bool AskToSendLogs() { return GlobalSettings::GetInstance()->GetAdministrationSettings()->GetAskToSendLogs(); }

    wxSize size;
    bool fits = false;
};
} // namespace

TEST_F(DialogAskToSendLogTest, SendDontSendAndTheCloseBoxEndItWithTheirOwnResults)
{
    EXPECT_EQ(ShowAndDo([](DialogAskToSendLog& d) { Click(d.GetSendButton()); }), 0);
    EXPECT_EQ(ShowAndDo([](DialogAskToSendLog& d) { Click(d.GetDontSendButton()); }), 1);
    EXPECT_EQ(ShowAndDo([](DialogAskToSendLog& d) { d.Close(); }), wxID_CANCEL);
    EXPECT_GE(size.x, 522);
    EXPECT_GE(size.y, 240);
    EXPECT_TRUE(fits) << "fixed at " << size.x << " x " << size.y;
    // Nothing touched: the question stays on.
    EXPECT_TRUE(AskToSendLogs());
}

TEST_F(DialogAskToSendLogTest, TheCheckBoxStartsAsTheSettingStandsAndTickedStopsTheQuestion)
{
    // Starts true so that the check below also fails if the callback never reads the box.
    bool startedTicked = true;
    EXPECT_EQ(ShowAndDo([&](DialogAskToSendLog& d) {
                  startedTicked = d.GetDontAskCheckBox()->IsChecked();
                  Tick(d.GetDontAskCheckBox(), true);
                  Click(d.GetSendButton());
              }),
              0);
    EXPECT_FALSE(startedTicked);
    EXPECT_FALSE(AskToSendLogs());

    // Ticked and then unticked before sending: the last state counts, and the question switched
    // off above is on again.
    ShowAndDo([](DialogAskToSendLog& d) {
        Tick(d.GetDontAskCheckBox(), true);
        Tick(d.GetDontAskCheckBox(), false);
        Click(d.GetSendButton());
    });
    EXPECT_TRUE(AskToSendLogs());
}

TEST_F(DialogAskToSendLogTest, TheMessageAsksToSendTheReportToTheMaker)
{
    EXPECT_EQ(DialogAskToSendLog::Message(),
              "Oops!\n\nStridera did not close properly last time.\n"
              "Would you like to send a report to Brellum Software? We would be grateful for your help.\n\n"
              "You can change this choice at any time in the Options found at:  Edit->Options..");
}
