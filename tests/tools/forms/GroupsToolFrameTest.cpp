// The groups tool on the real main window: however it is left (the pane's
// close button, another tool), clicks on the field select performers again,
// as the toggle toolbar shows.
#include "tests/frame/MainFrameFixture.h"

#include "core/ToolIds.h"
#include "frame/LeftPanelContainer.h"
#include "platform/wxSkinButton.h"
#include "tools/framework/ToolSingleton.h"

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
