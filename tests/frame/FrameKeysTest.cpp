// Keys pressed on the test display reach the frame's commands: Ctrl+Tab,
// keys whose character needs Shift, and Delete and space, which edit a
// focused text field instead of deleting performers or playing.
#include "MainFrameFixture.h"

#include "tools/framework/ToolSingleton.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "view/Camera.h"
#include "view/Gui.h"
#include "view/PanelMain.h"

#include <set>
#include <vector>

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
        int steps;
    } cases[] = {
        {'=', wxMOD_CONTROL | wxMOD_SHIFT, 1},  // "+" on a US keyboard
        {'-', wxMOD_CONTROL | wxMOD_SHIFT, -1}, // "_"
        {'9', wxMOD_CONTROL | wxMOD_SHIFT, -5}, // "("
        {'0', wxMOD_CONTROL | wxMOD_SHIFT, 5},  // ")"
    };
    // Each zoom key zooms the field view's camera, in or out by its steps.
    const Camera& camera = *GetGui()->GetCamera();
    std::vector<int> directions;
    wxUIActionSimulator keys;
    for (const auto& c : cases)
    {
        const float before = camera.GetZoomFactor();
        keys.Char(c.key, c.modifiers);
        Settle();
        const float after = camera.GetZoomFactor();
        EXPECT_NE(after, before) << c.steps;
        directions.push_back((after > before) == (c.steps > 0) ? 1 : -1);
    }
    EXPECT_EQ(std::set<int>(directions.begin(), directions.end()).size(), 1u) << "in and out are opposite";
}

TEST_F(FrameKeysTest, DeleteEditsAFocusedTextField)
{
    PerformerListSingleton::GetInstance()->AddNewPerformer(0.0f, 0.0f, "James");
    PerformerListSingleton::GetInstance()->SelectAllVisible();
    auto* text = new wxTextCtrl(frame->GetPanelMain(), wxID_ANY, "abc", wxPoint(10, 10), wxSize(120, -1));
    text->SetFocus();
    text->SetInsertionPoint(0);
    Settle();
    wxUIActionSimulator keys;
    keys.Char(WXK_DELETE);
    Settle();
    EXPECT_EQ(text->GetValue(), "bc");
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetNumberOfPerformers(), 1);
    EXPECT_TRUE(prompts->asked.empty()) << "no question about deleting performers";
}

TEST_F(FrameKeysTest, SpaceInAFocusedTextFieldIsTypedAndPlaysNothing)
{
    auto* text = new wxTextCtrl(frame->GetPanelMain(), wxID_ANY, "ab", wxPoint(10, 10), wxSize(120, -1));
    text->SetFocus();
    text->SetInsertionPoint(1);
    Settle();
    wxUIActionSimulator keys;
    keys.Char(' ');
    Settle();
    EXPECT_EQ(text->GetValue(), "a b");
    EXPECT_FALSE(PerformerListSingleton::GetInstance()->IsPlaying());
}

// Alt with a tool's letter opens the tool, also where the letter is the
// mnemonic of a menu's title ("Playb&ack", "For&ms", "D&rill", "&File"),
// which the toolkit's menu bar would otherwise take.
TEST_F(FrameKeysTest, AltWithAToolsLetterOpensTheTool)
{
    const struct
    {
        char key;
        int tool;
    } cases[] = {{'A', 814}, {'M', 810}, {'L', 811}, {'C', 812}, {'B', 813}, {'R', 831}, {'F', 830}};
    // The path tools ask for a selection past the drill's first set.
    DrillSetListSingleton& sets = GetDrillSetList();
    while (sets.GetNumberOfSets() < 2)
        sets.AddNewSet(8, -1, false, true);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    list->AddNewPerformer(0.0f, 0.0f, "James");
    list->SelectAllVisible();
    wxUIActionSimulator keys;
    for (const auto& c : cases)
    {
        // A path tool closed unaccepted shows the start of its paths, in set 1.
        ToolSingleton::GetInstance()->SetTool(ToolSingleton::kDefaultTool);
        sets.SetCurrentSetAndCount(2, 0);
        frame->GetPanelMain()->SetFocus();
        Settle();
        keys.Char(c.key, wxMOD_ALT);
        Settle();
        EXPECT_EQ(ToolSingleton::GetInstance()->GetToolId(), c.tool) << "Alt+" << c.key;
    }
}
