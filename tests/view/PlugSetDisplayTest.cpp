// The set-range rows a tool panel plugs in: placeholders until the first
// refresh, then the tool range's ends with their subsets.
#include <gtest/gtest.h>

#include "core/DrillTimeRange.h"
#include "core/SingletonRegistry.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/myStaticText.h"
#include "view/PlugSetDisplay.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

// The fixture stays out of the anonymous namespace: its tests derive from it.
class PlugSetDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SingletonRegistry::ResetAll();
        DrillSetListSingleton& sets = GetDrillSetList();
        for (int i = 0; i < 5; ++i)
            sets.AddNewSet(8, -1, false, true);
        sets.InsertSubsetAtCount(5, 2);
        sets.InsertSubsetAtCount(5, 4);
        sets.SetTimelineModel(&timeline);
        frame = new wxFrame(nullptr, wxID_ANY, "rows");
        panel = new wxPanel(frame);
        sizer = new wxBoxSizer(wxVERTICAL);
        panel->SetSizer(sizer);
    }
    void TearDown() override
    {
        GetDrillSetList().SetTimelineModel(nullptr);
        frame->Destroy();
        SingletonRegistry::ResetAll();
    }

    TimelineModel timeline;
    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    wxBoxSizer* sizer = nullptr;
};

TEST_F(PlugSetDisplayTest, RowsShowTheToolRange)
{
    PlugSetDisplay rows(panel, sizer, true, true, false);
    // Built without arrows: two captions and two set texts.
    EXPECT_EQ(sizer->GetItemCount(), 4u);
    EXPECT_EQ(rows.GetFromSetText()->GetLabel(), "Set: x  Subset: y");
    EXPECT_EQ(rows.GetUntilSetText()->GetLabel(), "Set: x  Subset: y");

    timeline.GetToolRange().SetStart(DrillTime(3, 0, 0));
    timeline.GetToolRange().SetEnd(DrillTime(5, 4, 2));
    rows.UpdateDisplay();
    EXPECT_EQ(rows.GetFromSetText()->GetLabel(), "Set 3");
    EXPECT_EQ(rows.GetUntilSetText()->GetLabel(), "Set 5 Subset B");

    // An end in a subset that no longer exists shows its set alone.
    timeline.GetToolRange().SetEnd(DrillTime(4, 0, 3));
    rows.UpdateDisplay();
    EXPECT_EQ(rows.GetUntilSetText()->GetLabel(), "Set 4");
}

TEST_F(PlugSetDisplayTest, ArrowsMakeAThirdRow)
{
    PlugSetDisplay rows(panel, sizer, false, true, true);
    ASSERT_EQ(sizer->GetItemCount(), 3u);
    EXPECT_TRUE(sizer->GetItem(2)->IsSizer());
    EXPECT_EQ(rows.GetFromSetText(), nullptr);
    EXPECT_NE(panel->FindWindow(PlugSetDisplay::kPreviousButtonId), nullptr);
    EXPECT_NE(panel->FindWindow(PlugSetDisplay::kNextButtonId), nullptr);
    // Without a "From:" row there is nothing to refresh.
    rows.UpdateDisplay();
    EXPECT_EQ(rows.GetUntilSetText()->GetLabel(), "Set: x  Subset: y");
}
