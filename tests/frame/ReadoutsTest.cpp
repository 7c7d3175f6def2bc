// The read-outs under the tool panel of the real main window follow the
// drill: the number selected after every way of selecting, undo and redo,
// and the figures of a handle drag only while they are the ones in force.
#include "MainFrameFixture.h"

#include "core/ToolIds.h"
#include "frame/InfoPanel.h"
#include "frame/LeftPanelContainer.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/ControlInput.h"
#include "tools/forms/ToolGRPanel.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "view/Gui.h"
#include "equipment/EquipmentTexture.h"

#include <wx/treectrl.h>

#include <string>

namespace
{
// The tree item of that text, anywhere under the item.
wxTreeItemId FindItem(wxTreeCtrl& tree, const wxString& text, wxTreeItemId from)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(from, cookie); child.IsOk(); child = tree.GetNextChild(from, cookie))
    {
        if (tree.GetItemText(child) == text)
            return child;
        if (const wxTreeItemId found = FindItem(tree, text, child); found.IsOk())
            return found;
    }
    return wxTreeItemId();
}

// The read-out among the window's children whose text begins so.
wxWindow* Readout(wxWindow* window, const wxString& start)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (child->GetLabel().StartsWith(start))
            return child;
        if (wxWindow* found = Readout(child, start))
            return found;
    }
    return nullptr;
}

// A row of twelve performers on the field: ten of one kind, two of another.
class ReadoutsTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        view = ShowTopView();
        GetDrillSetList().SetCurrentSetAndCount(1, 0);
        // Two kinds of the field scene's equipment list.
        Gui& gui = *GetGui();
        if (gui.GetEquipmentTextureList().empty())
            gui.CreateEquipmentTextures();
        ASSERT_GE(gui.GetEquipmentTextureList().size(), 2u);
        drums = gui.GetEquipmentTextureList()[0]->name;
        const wxString other = gui.GetEquipmentTextureList()[1]->name;
        PerformerListSingleton* list = PerformerListSingleton::GetInstance();
        for (int i = 0; i < 12; ++i)
        {
            auto performer = list->AddNewPerformer(-6.0f + static_cast<float>(i), kRow, "James");
            performer->SetInstrument(i < 10 ? drums : other);
            performer->SetPositionToSubset(1, 0);
        }
        selected = Readout(frame->GetLeftPanelContainer()->GetInfoPanel(), "# Selected");
        scale = wxWindow::FindWindowByName("rotateAndExpandTxt", frame);
        ASSERT_NE(selected, nullptr);
        ASSERT_NE(scale, nullptr);
    }

    void Send(wxEventType type, float x, float y, bool left = true)
    {
        wxMouseEvent event(type);
        event.SetEventObject(view);
        event.SetPosition(TopViewPoint(*view, x, y));
        event.SetLeftDown(left);
        view->GetEventHandler()->ProcessEvent(event);
    }

    // What the window shows once it has caught up with the drill.
    wxString Shown(const wxWindow* readout) const
    {
        testsupport::YieldFor(100);
        return readout->GetLabel();
    }

    static constexpr float kRow = 3.0f;
    wxString drums;
    GL_Window* view = nullptr;
    wxWindow* selected = nullptr;
    wxWindow* scale = nullptr;
};
} // namespace

// All selected, then the drummers' group chosen in the groups tool: the
// count is the group's.
TEST_F(ReadoutsTest, TheCountIsTheSelectionsAfterAGroupIsChosen)
{
    ASSERT_TRUE(RunMenuCommand(wxID_SELECTALL));
    EXPECT_EQ(Shown(selected), "# Selected: 12");

    ASSERT_TRUE(RunMenuCommand(toolid::kGroups));
    auto* panel = dynamic_cast<ToolGRPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
    ASSERT_NE(panel, nullptr);
    wxTreeCtrl* tree = panel->GetTree();
    const wxTreeItemId group = FindItem(*tree, drums, tree->GetRootItem());
    ASSERT_TRUE(group.IsOk()) << drums;
    tree->SelectItem(group);
    testsupport::PressButton(panel->FindWindow(ToolGRPanel::kSelectPermanent));
    ASSERT_EQ(PerformerListSingleton::GetInstance()->GetSelectionCount(), 10);
    EXPECT_EQ(Shown(selected), "# Selected: 10");
}

// A scale of the row by its end handle shows its figures while it is the
// drill's; once undone, and once redone, the read-out no longer speaks of
// the drag.
TEST_F(ReadoutsTest, TheScaleFiguresGoWithTheDragOnceUndone)
{
    ASSERT_TRUE(RunMenuCommand(wxID_SELECTALL));
    const wxString resting = Shown(scale);
    Send(wxEVT_LEFT_DOWN, -6.0f, kRow);
    Send(wxEVT_MOTION, -8.0f, kRow);
    Send(wxEVT_MOTION, -12.0f, kRow);
    Send(wxEVT_LEFT_UP, -12.0f, kRow, false);
    const wxString dragged = Shown(scale);
    ASSERT_TRUE(dragged.StartsWith("x: ") && dragged != "x: 100%  y: 100%") << dragged;

    ASSERT_TRUE(RunMenuCommand(wxID_UNDO));
    EXPECT_EQ(Shown(scale), resting);
    ASSERT_TRUE(RunMenuCommand(wxID_REDO));
    EXPECT_EQ(Shown(scale), resting);
}
