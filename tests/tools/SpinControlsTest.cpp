// The spin controls in a window: buttons, the wheel, Enter and the commit
// timer, and what reaches the owning panel.
#include "support/SyntheticMouse.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/mySpinCtrlFloat.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>

#include <vector>

// Stands in for the panel that owns the spin controls. The ids of arriving spin events are kept in
// order, so a test can tell which control reported and how often; button events are counted to
// show that none gets out.
class SpinControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxInitAllImageHandlers();
        frame = new wxFrame(nullptr, wxID_ANY, "spin", wxDefaultPosition, wxSize(300, 200));
        panel = new wxPanel(frame);
        panel->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent& event) { spins.push_back(event.GetId()); });
        // Button events climb to the parent window unless something handles them, so a click the
        // spin control lets through is counted here.
        panel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++buttons; });
        frame->Show();
    }
    void TearDown() override { frame->Destroy(); }

    template <typename Spin>
    void Type(Spin* spin, const wxString& text)
    {
        spin->GetTextCtrl()->SetValue(text); // sends the text event, as typing does
    }
    template <typename Spin>
    void Enter(Spin* spin)
    {
        // The event carries the field's id and object and starts at the field, so it takes the
        // path a real Enter key takes.
        wxCommandEvent enter(wxEVT_TEXT_ENTER, spin->GetTextCtrl()->GetId());
        enter.SetEventObject(spin->GetTextCtrl());
        spin->GetTextCtrl()->GetEventHandler()->ProcessEvent(enter);
    }
    // Plays the end of the typing pause without waiting for it. The timer must be running, which
    // shows that the change of text started it. It is then stopped, so it cannot fire a second
    // time, and its event is handed to the control directly.
    template <typename Spin>
    void Pause(Spin* spin)
    {
        ASSERT_TRUE(spin->GetCommitTimer().IsRunning());
        spin->GetCommitTimer().Stop();
        wxTimerEvent fired(spin->GetCommitTimer());
        spin->GetEventHandler()->ProcessEvent(fired);
    }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    std::vector<int> spins;
    int buttons = 0;
};

TEST_F(SpinControlsTest, ButtonsStepAndReportOnlyTheirOwnIds)
{
    auto* spin = new mySpinCtrl(panel, 42, "", wxDefaultPosition, wxSize(60, 20), 0, 0, 10, 9);
    EXPECT_FALSE(spin->GetCommitTimer().IsRunning()) << "the initial value starts no commit";
    testsupport::Click(spin->GetUpButton());
    EXPECT_EQ(spin->GetValue(), 10);
    EXPECT_EQ(spins, std::vector<int>{42});
    testsupport::Click(spin->GetUpButton()); // at the top: stays, silently
    EXPECT_EQ(spin->GetValue(), 10);
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "10");
    EXPECT_EQ(spins.size(), 1u);
    EXPECT_EQ(buttons, 0) << "a spin button's click reached the panel";

    auto* wrapping = new mySpinCtrl(panel, 43, "", wxDefaultPosition, wxSize(60, 20), wxSP_WRAP, 0, 10, 10);
    // With wxSP_WRAP a step up from 10 goes to 0 and is reported, where the control above stayed
    // silent at its top.
    testsupport::Click(wrapping->GetUpButton());
    EXPECT_EQ(wrapping->GetValue(), 0);
    EXPECT_EQ(spins, (std::vector<int>{42, 43}));

    // The wheel event goes to the text field, not to the control around it, and still steps the
    // value: down from 0 wraps to 10.
    testsupport::SendMouse(wrapping->GetTextCtrl(), wxEVT_MOUSEWHEEL, {5, 5}, false, -120);
    EXPECT_EQ(wrapping->GetValue(), 10);
    EXPECT_EQ(spins.size(), 3u);
}

TEST_F(SpinControlsTest, SetValueShowsWithoutReportingOrClamping)
{
    auto* spin = new mySpinCtrl(panel, 5, "", wxDefaultPosition, wxSize(60, 20), 0, 0, 10, 0);
    // Writing the new text starts the commit timer. The commit then reads 20, equal to the value,
    // and leaves it alone, although the range ends at 10.
    spin->SetValue(20);
    EXPECT_EQ(spin->GetValue(), 20);
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "20");
    Pause(spin); // the rewrite's commit finds nothing to do
    EXPECT_EQ(spin->GetValue(), 20);
    EXPECT_TRUE(spins.empty());
    // A step down checks only the lower bound, so 20 becomes 19, still above the maximum, and is
    // reported.
    testsupport::Click(spin->GetDownButton());
    EXPECT_EQ(spin->GetValue(), 19);
    EXPECT_EQ(spins.size(), 1u);
}

TEST_F(SpinControlsTest, EnterCommitsClampedAndShowsTheValueForRefusedText)
{
    auto* spin = new mySpinCtrl(panel, 5, "", wxDefaultPosition, wxSize(60, 20), 0, 0, 10, 10);
    Type(spin, "15");
    EXPECT_EQ(spin->GetValue(), 10) << "typing alone commits nothing";
    // The typed 15 differs from the value 10, so the commit counts as a change and is reported,
    // even though clamping brings it back to 10.
    Enter(spin);
    EXPECT_EQ(spin->GetValue(), 10);
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "10");
    EXPECT_EQ(spins.size(), 1u) << "clamped back to the value, still reported";

    Type(spin, "abc");
    Enter(spin);
    // Putting the old text back leaves the timer running as well; its commit reads 10 over 10 and
    // reports nothing.
    Pause(spin);
    EXPECT_EQ(spin->GetValue(), 10);
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "10");
    EXPECT_EQ(spins.size(), 1u);
}

TEST_F(SpinControlsTest, CommitTimerCommitsTypedNumbers)
{
    auto* spin = new mySpinCtrl(panel, 5, "", wxDefaultPosition, wxSize(60, 20), 0, 0, 10, 2);
    Type(spin, "7");
    Pause(spin);
    EXPECT_EQ(spin->GetValue(), 7);
    EXPECT_EQ(spins.size(), 1u);
}

// Tab, or a click elsewhere, takes the typed number at once: the next field,
// or a button that reads the value, meets what was typed.
TEST_F(SpinControlsTest, LeavingTheFieldCommitsTheTypedNumberAtOnce)
{
    auto* whole = new mySpinCtrl(panel, 5, "", wxDefaultPosition, wxSize(60, 20), 0, 0, 10, 6);
    auto* decimal = new mySpinCtrlFloat(panel, 8, "", wxDefaultPosition, wxSize(60, 20), 0, 0.5f, 5.0f, 0.7f);
    // Focus events do not climb to parent windows, so the event has to be sent to the text field
    // itself.
    const auto leave = [](wxWindow* field) {
        wxFocusEvent lost(wxEVT_KILL_FOCUS, field->GetId());
        lost.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(lost);
    };
    Type(whole, "8");
    leave(whole->GetTextCtrl());
    EXPECT_EQ(whole->GetValue(), 8);
    // Leaving takes a decimal number, as Enter does and the pause does not.
    Type(decimal, "2.5");
    leave(decimal->GetTextCtrl());
    EXPECT_FLOAT_EQ(decimal->GetValue(), 2.5f);
    EXPECT_EQ(decimal->GetTextCtrl()->GetValue(), "2.50");
    EXPECT_EQ(spins, (std::vector<int>{5, 8}));

    // Text that is no number is replaced by the current value, and nothing is reported.
    Type(whole, "abc");
    leave(whole->GetTextCtrl());
    EXPECT_EQ(whole->GetValue(), 8);
    EXPECT_EQ(whole->GetTextCtrl()->GetValue(), "8");
    EXPECT_EQ(spins.size(), 2u);
}

// The decimal control shows two places. Enter takes a decimal number; the
// pause takes only a whole one, so "2.5" waits for Enter.
TEST_F(SpinControlsTest, DecimalControlShowsTwoPlacesAndThePauseTakesWholeNumbers)
{
    auto* spin = new mySpinCtrlFloat(panel, 8, "", wxDefaultPosition, wxSize(60, 20), 0, 0.5f, 5.0f, 0.7f);
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "0.70");
    // A full step down from 0.7 would give -0.3, so the value stops at the lower bound 0.5.
    // Stopping at a bound is not reported, even though the value changed.
    testsupport::Click(spin->GetDownButton());
    EXPECT_FLOAT_EQ(spin->GetValue(), 0.5f);
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "0.50");
    EXPECT_TRUE(spins.empty());

    Type(spin, "2.5");
    Pause(spin);
    EXPECT_FLOAT_EQ(spin->GetValue(), 0.5f);
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "2.5");
    EXPECT_TRUE(spins.empty());
    Enter(spin);
    EXPECT_FLOAT_EQ(spin->GetValue(), 2.5f);
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "2.50");
    Type(spin, "3");
    Pause(spin);
    EXPECT_FLOAT_EQ(spin->GetValue(), 3.0f);
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "3.00");
    // One report from Enter with 2.5 and one from the pause with 3.
    EXPECT_EQ(spins, (std::vector<int>{8, 8}));

    // A value set from code with more places than shown stays as set.
    spin->SetValue(1.234f);
    // The field has room for 1.23 only. If the pause committed that text, the value would lose its
    // last place.
    Pause(spin);
    EXPECT_FLOAT_EQ(spin->GetValue(), 1.234f);
    EXPECT_EQ(spins.size(), 2u);
}

TEST_F(SpinControlsTest, DisablingTheWholeNumberControlDisablesItsField)
{
    auto* spin = new mySpinCtrl(panel, 5, "", wxDefaultPosition, wxSize(60, 20), 0, 0, 10, 2);
    spin->Disable();
    EXPECT_FALSE(spin->GetTextCtrl()->IsEnabled());
    // IsThisEnabled reads the button's own flag, and IsEnabled takes its parents into account too.
    // Either one being false is enough, so the button may be off by itself or through the control
    // around it.
    EXPECT_FALSE(spin->GetUpButton()->IsThisEnabled() && spin->GetUpButton()->IsEnabled());
    spin->Enable(true);
    EXPECT_TRUE(spin->GetTextCtrl()->IsEnabled());
}
