// The windows' default refresh: what each kind of change refreshes, in the
// fixed order tool display, timeline, page view.
#include "frame/FrameRefresh.h"

#include <gtest/gtest.h>

#include "frame/DrillFrame.h"
#include "performers/PerformerList.h"
#include "print/DrillPanel.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using Calls = std::vector<std::string>;

// Writes into the same list as RecordingTimeline, so one comparison shows both which windows were
// refreshed and in what order.
class RecordingTool : public Tool
{
public:
    explicit RecordingTool(Calls& calls) : _calls(calls) {}
    void UpdateToolDisplay() override { _calls.push_back("tool display"); }

private:
    Calls& _calls;
};

class RecordingTimeline : public TimelineModel
{
public:
    explicit RecordingTimeline(Calls& calls) : _calls(calls) {}
    void CalculateSetAndCount() override { _calls.push_back("timeline"); }
    // Both overrides leave the same word, so a test sees that the timeline was refreshed and how
    // often, but not through which call.
    void SetPlayhead(int, int) override { _calls.push_back("timeline"); }

private:
    Calls& _calls;
};

class FrameRefreshTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ToolSingleton::GetInstance()->SetCurrentTool(std::make_unique<RecordingTool>(calls), 811);
        GetDrillSetList().AddNewSet(8, -1, false, true);
        GetDrillSetList().AddNewSet(8, -1, false, true);
        // Attached after the sets are added, so adding them cannot leave a "timeline" entry in
        // calls.
        GetDrillSetList().SetTimelineModel(&timeline);
    }
    void TearDown() override
    {
        // The set list was given a pointer to a member of this fixture, so it is cleared before
        // the fixture goes away.
        GetDrillSetList().SetTimelineModel(nullptr);
        frame->Destroy();
    }

    // Declared before timeline, which binds a reference to it: members are built in this order and
    // destroyed in reverse.
    Calls calls;
    RecordingTimeline timeline{calls};
    DrillFrame* frame = new DrillFrame;
    FrameRefresh refresh;
};
} // namespace

TEST_F(FrameRefreshTest, APositionShowsItsSetOnThePageAndSparesTheToolDuringPlayback)
{
    refresh.PositionChanged(2, false);
    EXPECT_EQ(calls, (Calls{"tool display"}));
    EXPECT_EQ(frame->GetDrillPanel()->GetDrillSet(), GetDrillSetList().GetDrillSetAt(2));
    EXPECT_TRUE(frame->GetDrillPanel()->IsPageDirty());

    // The list and the dirty flag are reset so that the results below come from the second call
    // alone.
    calls.clear();
    frame->GetDrillPanel()->SetPageDirty(false);
    refresh.PositionChanged(1, true);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(frame->GetDrillPanel()->GetDrillSet(), GetDrillSetList().GetDrillSetAt(1));
    EXPECT_TRUE(frame->GetDrillPanel()->IsPageDirty());
}

// A page view that counts its repaints.
class CountingPagePanel : public DrillPanel
{
public:
    using DrillPanel::DrillPanel;
    // Takes the place of the real repaint, so one entry stands for one request and holds its erase
    // flag.
    void Refresh(bool erase, const wxRect*) override { erases.push_back(erase); }
    std::vector<bool> erases;
};

TEST_F(FrameRefreshTest, RefreshPagePanelRepaintsThePageView)
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    list->RefreshPagePanel(); // no page view: nothing
    wxFrame* pageFrame = new wxFrame(nullptr, wxID_ANY, "page");
    auto* page = new CountingPagePanel(pageFrame);
    list->SetDrillPanel(page);
    list->RefreshPagePanel();
    EXPECT_EQ(page->erases, (std::vector<bool>{true}));
    // The page is a child of pageFrame and is deleted with it, so the list lets go of it first.
    list->SetDrillPanel(nullptr);
    pageFrame->Destroy();
}

TEST_F(FrameRefreshTest, StructureAndSelectionChangesRefreshInTheFixedOrder)
{
    refresh.StructureChanged();
    // The vectors are compared whole, so a swapped order or a repeated refresh fails too.
    EXPECT_EQ(calls, (Calls{"tool display", "timeline"}));
    calls.clear();
    refresh.SelectionChanged();
    EXPECT_EQ(calls, (Calls{"tool display"}));
}

TEST_F(FrameRefreshTest, ADrawingChangeRedrawsTheViewsAlone)
{
    // Cleared first, so that the flag checked below can only have been set by DrawingChanged.
    frame->GetDrillPanel()->SetPageDirty(false);
    refresh.DrawingChanged();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(frame->GetDrillPanel()->IsPageDirty());
}
