// The ordering tool on the performer selection: the A-B orders, the slide,
// sort by form, and the panel's row buttons.
#include "FormToolFixture.h"

#include "forms/FormLine.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "tools/forms/ToolOPanel.h"
#include "tools/forms/ToolOrdering.h"
#include "tools/framework/myPropertiesButton.h"

#include <wx/listbox.h>

#include <functional>

namespace
{
// Opens the ordering tool, which works on the order of the selected performers and not on their
// positions. Select puts performers 1 to n in the selection in that order, the tool rearranges
// them, and Order reads the selection back as a string of names.
class ToolOrderingTest : public FormToolFixture
{
protected:
    ToolOrdering* tool = nullptr;

    void SetUp() override
    {
        FormToolFixture::SetUp();
        tool = Open<ToolOrdering>(ToolOrdering::kId);
        ASSERT_NE(tool, nullptr);
    }
    static void Select(int count)
    {
        PerformerGroup group("", false, true);
        for (int i = 1; i <= count; ++i)
            group.Add(undotest::Find(i));
        PerformerListSingleton::GetInstance()->SelectGroup(group, true);
    }
    // The selection may be null; the loop condition tests it, so the result is then an empty
    // string.
    static std::string Order()
    {
        const PerformerGroup* selection = ToolOrdering::Selection();
        std::string names;
        for (int i = 0; selection && i < selection->GetCount(); ++i)
            names += selection->GetObjectAt(i)->GetName();
        return names;
    }
};
} // namespace

TEST_F(ToolOrderingTest, ABOrdersInterleaveFromThreeMembersOn)
{
    struct Case
    {
        int members;
        bool loop;
        const char* order;
    };
    // Every second member comes first, then those skipped. Straight takes the skipped ones
    // forwards, so five give 135 then 24; the loop takes them backwards, 135 then 42, ending next
    // to where it began. One or two members keep their order, and the call still succeeds.
    const Case cases[] = {
        {1, false, "1"}, {2, true, "12"}, {5, false, "13524"}, {5, true, "13542"}, {6, true, "135642"},
        {6, false, "135246"},
    };
    for (const Case& c : cases)
    {
        // Selecting afresh restores the order 1 to n, so one case does not start from the result
        // of another.
        Select(c.members);
        ASSERT_TRUE(c.loop ? tool->OrderABLoop() : tool->OrderABStraight());
        EXPECT_EQ(Order(), c.order) << c.members << (c.loop ? " loop" : " straight");
    }
}

TEST_F(ToolOrderingTest, TheSlideTurnsByTheMoveFromTheLastPosition)
{
    Select(5);
    ASSERT_TRUE(tool->Slide(2));
    EXPECT_EQ(Order(), "34512");
    // The slide is already at 2, so nothing turns. Position 0 then brings the first order back,
    // since positions count from the start.
    EXPECT_FALSE(tool->Slide(2));
    ASSERT_TRUE(tool->Slide(0));
    EXPECT_EQ(Order(), "12345");
    // Reordering the selection is not recorded for undo.
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(ToolOrderingTest, SortByFormPutsFormMembersFirstInDotOrder)
{
    Select(5);
    // With no one on a form the sort succeeds and leaves the order as it was.
    ASSERT_TRUE(tool->SortByForm());
    EXPECT_EQ(Order(), "12345");

    const auto line = boost::make_shared<FormLine>();
    line->SetPoint(VECTOR2(0, 0), 0);
    line->SetPoint(VECTOR2(4, 0), 1);
    line->SetNumDots(3);
    GetDrillSetList().GetDrillSetAt(-1)->AddForm(line, false);
    // Performer 4 stands on the first dot, the middle dot is empty and 2 stands on the last. The
    // sort gives 4 and 2, then 1, 3 and 5 in their previous order.
    Occupy(*line, "4-2");
    ASSERT_TRUE(tool->SortByForm());
    EXPECT_EQ(Order(), "42135");
}

TEST_F(ToolOrderingTest, RowButtonsFollowTheChosenRow)
{
    Select(3);
    auto* panel = PanelOf<ToolOPanel>(tool);
    wxListBox* list = panel->GetList();
    ASSERT_EQ(list->GetCount(), 3u);
    EXPECT_FALSE(panel->GetRemoveButton()->IsEnabled());

    // Choosing a row from code sends no event, so the panel must be refreshed before its buttons
    // are read.
    list->SetSelection(0);
    panel->UpdateToolDisplay();
    EXPECT_FALSE(panel->GetMoveUpButton()->IsEnabled());
    EXPECT_TRUE(panel->GetMoveDownButton()->IsEnabled());
    ASSERT_TRUE(tool->MoveDown(0));
    panel->UpdateToolDisplay();
    EXPECT_EQ(Order(), "213");
    // The chosen row moves with the performer, so a second press would move the same one on.
    EXPECT_EQ(list->GetSelection(), 1);

    list->SetSelection(2);
    panel->UpdateToolDisplay();
    EXPECT_FALSE(panel->GetMoveDownButton()->IsEnabled());
    ASSERT_TRUE(tool->Remove(2));
    list->SetSelection(wxNOT_FOUND);
    panel->UpdateToolDisplay();
    EXPECT_EQ(Order(), "21");
    EXPECT_FALSE(panel->GetRemoveButton()->IsEnabled());

    // Selecting an empty group clears the selection, which empties the list and turns the order
    // buttons off.
    PerformerListSingleton::GetInstance()->SelectGroup(PerformerGroup("", false, true), true);
    panel->UpdateToolDisplay();
    EXPECT_EQ(list->GetCount(), 0u);
    EXPECT_FALSE(panel->GetOrderButtons().front()->IsEnabled());
}
