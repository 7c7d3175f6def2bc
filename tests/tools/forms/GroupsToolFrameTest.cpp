// The groups tool on the real main window: however it is left (the pane's
// close button, another tool), clicks on the field select performers again,
// as the toggle toolbar shows; typing a new group's name keeps the group
// chosen in the tree or the list.
#include "tests/frame/MainFrameFixture.h"

#include "app/SrdTextCtrl.h"
#include "core/ToolIds.h"
#include "frame/LeftPanelContainer.h"
#include "performers/Groups.h"
#include "performers/PerformerList.h"
#include "platform/wxSkinButton.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "support/ControlInput.h"
#include "tools/forms/ToolGRPanel.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myPropertiesButton.h"

#include <wx/listbox.h>
#include <wx/treectrl.h>

namespace
{
class GroupsToolFrameTest : public MainFrameFixture
{
protected:
    void Command(int id)
    {
        RunMenuCommand(id);
    }
    // The groups tool opened in the form selection mode.
    void OpenGroupsInFormMode()
    {
        Command(ToolSingleton::kFormSelection);
        Command(toolid::kGroups);
        ASSERT_TRUE(ToolSingleton::GetInstance()->IsCurrentTool(toolid::kGroups));
        ASSERT_EQ(ToolSingleton::GetInstance()->GetToolMode(), ToolSingleton::kFormSelection);
    }
    // The item of the tree shown as `text`; not ok when there is none.
    static wxTreeItemId FindItem(wxTreeCtrl& tree, const wxTreeItemId& parent, const wxString& text)
    {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = tree.GetFirstChild(parent, cookie); item.IsOk();
             item = tree.GetNextChild(parent, cookie))
        {
            if (tree.GetItemText(item) == text)
                return item;
            const wxTreeItemId below = FindItem(tree, item, text);
            if (below.IsOk())
                return below;
        }
        return wxTreeItemId();
    }
    // Characters typed one by one at the end of the field.
    static void Type(SrdTextCtrl& field, const wxString& text)
    {
        for (const wxUniChar c : text)
            field.AppendText(wxString(c));
    }
};
} // namespace

TEST_F(GroupsToolFrameTest, LeavingTheGroupsToolReturnsToThePerformerSelectionMode)
{
    OpenGroupsInFormMode();
    wxSkinButton* close = frame->GetLeftPanelContainer()->GetCloseButton();
    wxCommandEvent click(wxEVT_BUTTON, close->GetId());
    click.SetEventObject(close);
    close->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(ToolSingleton::GetInstance()->IsCurrentTool(toolid::kWelcome));
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolMode(), ToolSingleton::kPerformerSelection);

    OpenGroupsInFormMode();
    Command(toolid::kOrdering);
    EXPECT_TRUE(ToolSingleton::GetInstance()->IsCurrentTool(toolid::kOrdering));
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolMode(), ToolSingleton::kPerformerSelection);
}

// Typing the name of a new group switches "Create New Group" on and off;
// the group the user chose in the tree, or in the list, stays chosen.
TEST_F(GroupsToolFrameTest, TypingANewGroupNameKeepsTheChosenGroup)
{
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    const auto first = performers->AddNewPerformer(0.0f, 0.0f, "James");
    performers->GetPerformerGroups().AddToPerformerGroup(first, "Front");
    GetDrillSetList().GetDrillSetAt(-1)->GetSubset()->GetPerformerGroups().AddToPerformerGroup(first, "Back");
    Command(toolid::kGroups);
    auto* panel = dynamic_cast<ToolGRPanel*>(wxWindow::FindWindowByName("ToolGRPanel", frame));
    ASSERT_NE(panel, nullptr);
    wxTreeCtrl& tree = *panel->GetTree();
    SrdTextCtrl& name = *panel->GetNewNameText();

    const wxTreeItemId front = FindItem(tree, tree.GetRootItem(), "Front");
    ASSERT_TRUE(front.IsOk());
    tree.SelectItem(front);
    Type(name, "B");
    EXPECT_TRUE(panel->GetCreateButton()->IsEnabled());
    ASSERT_TRUE(tree.GetSelection().IsOk());
    EXPECT_EQ(tree.GetItemText(tree.GetSelection()), "Front");

    testsupport::Choose(panel->GetSetList(), "Back");
    Type(name, "ack");
    EXPECT_FALSE(panel->GetCreateButton()->IsEnabled()) << "the name is taken";
    EXPECT_EQ(panel->GetSetList()->GetStringSelection(), "Back");
}
