// Number fields typed into with the keyboard, in the real main window and the
// New Drill Wizard it opens: text a field does not take ("abc", "1e9") gives
// way to the value in force on Enter and when the field loses the focus, so
// the field never shows a number that is not the one in use; a decimal field
// takes a decimal on Enter, not on a pause.
#include "MainFrameFixture.h"

#include "tests/wizard/WizardDriving.h"

#include "app/SrdTextCtrl.h"
#include "frame/NewDrillWizardRunner.h"
#include "sets/ProductionInfo.h"
#include "support/SyntheticMouse.h"
#include "tools/forms/ToolFormLine.h"
#include "tools/forms/ToolFormPanel.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolPanel.h"
#include "tools/framework/ToolSingleton.h"
#include "support/PumpEvents.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/mySpinCtrlFloat.h"
#include "wizard/NewDrillWizardSelections.h"
#include "wizard/WizardProductionInfo.h"
#include "wizard/WizardProductionSegments.h"
#include "wizard/WizardStart.h"

#include <wx/uiaction.h>

namespace
{
constexpr int kWizardCommand = 335;

// Lets the toolkit deliver the simulated keys.
void SettleKeys()
{
    for (int i = 0; i < 30; ++i)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

// Types the text into the spin control's field with the keyboard, then the
// key that ends it (Enter or Tab; none for 0).
template <typename Spin>
void TypeInto(Spin& spin, const wxString& text, int endKey)
{
    SrdTextCtrl* field = spin.GetTextCtrl();
    field->SetFocus();
    SettleKeys();
    // Keys that miss the field would reach the window's shortcuts.
    ASSERT_TRUE(field->IsEnabled());
    ASSERT_EQ(wxWindow::FindFocus(), field);
    field->SelectAll();
    wxUIActionSimulator keys;
    keys.Text(text.utf8_str());
    if (endKey != 0)
        keys.Char(endKey);
    SettleKeys();
}

class TypedNumbersTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        frame->Raise();
        SettleKeys();
    }
};
} // namespace

TEST_F(TypedNumbersTest, TheLineToolsDotsShowTheNumberInForce)
{
    // A line drawn on the field with the line tool.
    GL_Window* view = ShowTopView();
    ASSERT_TRUE(RunMenuCommand(ToolFormLine::kId));
    testsupport::SendMouse(view, wxEVT_LEFT_DOWN, TopViewPoint(*view, 0.0f, 3.0f), true);
    testsupport::SendMouse(view, wxEVT_MOTION, TopViewPoint(*view, 5.0f, 3.0f), true);
    testsupport::SendMouse(view, wxEVT_MOTION, TopViewPoint(*view, 10.0f, 3.0f), true);
    testsupport::SendMouse(view, wxEVT_LEFT_UP, TopViewPoint(*view, 10.0f, 3.0f));
    ToolPanel* panel = ToolSingleton::GetInstance()->GetTool()->GetPanel();
    ASSERT_NE(panel, nullptr);
    auto* dots = dynamic_cast<mySpinCtrl*>(panel->FindWindow(ToolFormPanel::kNumDots));
    ASSERT_NE(dots, nullptr);
    ASSERT_TRUE(testsupport::PumpUntil([dots] { return dots->IsShownOnScreen(); }));
    const wxString inForce = wxString::Format("%d", dots->GetValue());
    for (const char* typed : {"abc", "1e9"})
    {
        SCOPED_TRACE(typed);
        TypeInto(*dots, typed, WXK_RETURN);
        EXPECT_EQ(dots->GetTextCtrl()->GetValue(), inForce);
        // Left with Tab instead of Enter.
        TypeInto(*dots, typed, WXK_TAB);
        EXPECT_EQ(dots->GetTextCtrl()->GetValue(), inForce);
    }
    EXPECT_EQ(wxString::Format("%d", dots->GetValue()), inForce);
}

// The line tool's interval, a decimal field: a pause in typing takes a whole
// number, and a decimal waits for Enter.
TEST_F(TypedNumbersTest, TheLineToolsIntervalTakesADecimalOnEnter)
{
    GL_Window* view = ShowTopView();
    ASSERT_TRUE(RunMenuCommand(ToolFormLine::kId));
    testsupport::SendMouse(view, wxEVT_LEFT_DOWN, TopViewPoint(*view, 0.0f, 3.0f), true);
    testsupport::SendMouse(view, wxEVT_MOTION, TopViewPoint(*view, 10.0f, 3.0f), true);
    testsupport::SendMouse(view, wxEVT_LEFT_UP, TopViewPoint(*view, 10.0f, 3.0f));
    ToolPanel* panel = ToolSingleton::GetInstance()->GetTool()->GetPanel();
    ASSERT_NE(panel, nullptr);
    auto* interval = dynamic_cast<mySpinCtrlFloat*>(panel->FindWindow(ToolFormPanel::kInterval));
    ASSERT_NE(interval, nullptr);
    ASSERT_TRUE(testsupport::PumpUntil([interval] { return interval->IsShownOnScreen(); }));
    const auto paused = [interval] {
        return testsupport::YieldUntil([interval] { return !interval->GetCommitTimer().IsRunning(); }, 5000);
    };
    const float inForce = interval->GetValue();
    ASSERT_NE(inForce, 2.5f);

    TypeInto(*interval, "2.5", 0);
    ASSERT_TRUE(paused());
    EXPECT_FLOAT_EQ(interval->GetValue(), inForce);
    EXPECT_EQ(interval->GetTextCtrl()->GetValue(), "2.5");
    TypeInto(*interval, "2.5", WXK_RETURN);
    EXPECT_FLOAT_EQ(interval->GetValue(), 2.5f);
    EXPECT_EQ(interval->GetTextCtrl()->GetValue(), "2.50");

    TypeInto(*interval, "4", 0);
    ASSERT_TRUE(paused());
    EXPECT_FLOAT_EQ(interval->GetValue(), 4.0f);
    EXPECT_EQ(interval->GetTextCtrl()->GetValue(), "4.00");
}

TEST_F(TypedNumbersTest, TheWizardsNumberOfProductionsShowsTheNumberInForce)
{
    // The wizard the program runs, not the fixture's stand-in.
    SeamSlot<NewDrillWizardRunner>::Set(nullptr);
    std::vector<wxString> shown;
    int productions = 0;
    bool done = false;
    wizardtest::DriveWizard({
        [](Wizard& wizard) { wizardtest::Click(wizardtest::On<WizardStart>(wizard)->GetStartButton()); },
        [](Wizard& wizard) {
            ASSERT_NE(wizardtest::On<WizardProductionInfo>(wizard), nullptr);
            wizardtest::Next(wizard);
        },
        [&](Wizard& wizard) {
            auto* page = wizardtest::On<WizardProductionSegments>(wizard);
            ASSERT_NE(page, nullptr);
            mySpinCtrl& count = *page->GetCountSpin();
            TypeInto(count, "3", WXK_RETURN);
            shown.push_back(count.GetTextCtrl()->GetValue());
            for (const int endKey : {WXK_RETURN, WXK_TAB})
            {
                TypeInto(count, "abc", endKey);
                shown.push_back(count.GetTextCtrl()->GetValue());
            }
            productions = page->GetRowCount();
            wizardtest::Click(page->GetCancelButton());
            done = true;
        },
    });
    ASSERT_TRUE(RunMenuCommand(kWizardCommand));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return done && wizardtest::Wizards().empty(); }, 60000));
    EXPECT_EQ(shown, (std::vector<wxString>{"3", "3", "3"}));
    EXPECT_EQ(productions, 3);
}
