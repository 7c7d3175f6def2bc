// Keys pressed on the test display reach the frame's commands: Ctrl+Tab,
// keys whose character needs Shift, and Delete, which edits a focused text
// field instead of deleting performers.
#include "MainFrameFixture.h"

#include "support/LogCapture.h"
#include "tools/framework/ToolSingleton.h"
#include "view/PanelMain.h"

#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace
{
// Lets the toolkit deliver the simulated keys.
void Settle()
{
    for (int i = 0; i < 30; ++i)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

class FrameKeysTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        frame->Raise();
        frame->GetPanelMain()->SetFocus();
        Settle();
    }
};
} // namespace

TEST_F(FrameKeysTest, CtrlTabSwitchesBetweenPerformerAndFormMode)
{
    wxUIActionSimulator keys;
    keys.Char(WXK_TAB, wxMOD_CONTROL);
    Settle();
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolMode(), ToolSingleton::kFormSelection);
    keys.Char(WXK_TAB, wxMOD_CONTROL);
    Settle();
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolMode(), ToolSingleton::kPerformerSelection);
}

TEST_F(FrameKeysTest, KeysTypedWithShiftReachTheirCommands)
{
    const struct
    {
        int key;
        int modifiers;
        const char* command;
    } cases[] = {
        {'9', wxMOD_CONTROL | wxMOD_SHIFT, "command 1023"}, // "("
        {'0', wxMOD_CONTROL | wxMOD_SHIFT, "command 1020"}, // ")"
    };
    wxUIActionSimulator keys;
    for (const auto& c : cases)
    {
        testsupport::LogCapture log;
        keys.Char(c.key, c.modifiers);
        Settle();
        EXPECT_TRUE(log.Contains(c.command)) << c.command;
    }
}

TEST_F(FrameKeysTest, DeleteEditsAFocusedTextField)
{
    auto* text = new wxTextCtrl(frame->GetPanelMain(), wxID_ANY, "abc", wxPoint(10, 10), wxSize(120, -1));
    text->SetFocus();
    text->SetInsertionPoint(0);
    Settle();
    testsupport::LogCapture log;
    wxUIActionSimulator keys;
    keys.Char(WXK_DELETE);
    Settle();
    EXPECT_EQ(text->GetValue(), "bc");
    EXPECT_FALSE(log.Contains("command 312"));
}
