// The cascade tool with its panel: the markers and the first counts kept in
// step, what the panel allows where, and creating and clearing a cascade
// with undo.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "PathToolsDrill.h"
#include "core/DrillTimeRange.h"
#include "platform/wxSkinCheckBox.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/myStaticText.h"
#include "tools/paths/ToolCascade.h"
#include "tools/paths/ToolCascadePanel.h"
#include "undo/UndoSingleton.h"

using namespace pathtest;

namespace
{
// Sets 1 and 2 of 8 counts, set 3 last; ten performers walking up.
class CascadePanelTest : public ::testing::Test
{
protected:
    // Performer i stands at (i, set * i) and so walks i units up from one set to the next:
    // performer 10 walks furthest and 1 least. Set 2 is made current because it has a set after it
    // to move to. The frame serves as the parent window for the tool's panel.
    CascadePanelTest()
        : _drill({8, 8}, 10,
                 [](int i, int set) { return VECTOR3(static_cast<float>(i), static_cast<float>(set * i), 0.0f); }),
          _frame(new wxFrame(nullptr, wxID_ANY, "cascade"))
    {
        GetDrillSetList().SetCurrentSetSubsetAndCount(2, 0, 0);
    }
    // The panel goes before its parent frame. The tool and the drill are members and outlive this
    // body, so both still exist while the panel closes.
    ~CascadePanelTest() override
    {
        if (_panel)
            _panel->Destroy();
        _frame->Destroy();
    }

    // Kept out of the constructor, because some tests need the performers selected before the
    // panel opens and others after.
    void Open() { _panel = static_cast<ToolCascadePanel*>(_tool.CreateToolPanel(_frame)); }
    DrillTimeRange& Range() { return _drill.Timeline().GetToolRange(); }
    int Spin(int id) const { return _panel->GetSpin(id)->GetValue(); }
    static DrillTime InSet2(int count) { return DrillTime::FromSubsetCount(2, count, 0); }

    // Declared before the tool, so the drill is built first and destroyed last.
    Drill _drill;
    wxFrame* _frame;
    ToolCascade _tool;
    ToolCascadePanel* _panel = nullptr;
};
} // namespace

TEST_F(CascadePanelTest, ASelectionMadeLaterStartsAsOneGroupOfAll)
{
    Open();
    EXPECT_EQ(_panel->GetSelectedText()->GetLabel(), "-");
    EXPECT_FALSE(_panel->GetCreateButton()->IsEnabled());
    EXPECT_FALSE(_panel->GetClearButton()->IsEnabled());
    // While the panel is open the markers may rest on counts inside a subset; closing it turns
    // snapping on again, as the end of this test checks.
    EXPECT_FALSE(Range().GetSnapToSubsets());
    Select({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    _panel->UpdateToolDisplay();
    EXPECT_EQ(_panel->GetSelectedText()->GetLabel(), "10");
    EXPECT_EQ(Spin(ToolCascade::kChangedStepoffGroups), 1);
    EXPECT_EQ(Spin(ToolCascade::kChangedStepoffGroupSize), 10);
    EXPECT_TRUE(_panel->GetCreateButton()->IsEnabled());
    _panel->Destroy();
    // Cleared so that the destructor does not destroy the panel a second time.
    _panel = nullptr;
    EXPECT_TRUE(Range().GetSnapToSubsets());
}

TEST_F(CascadePanelTest, MarkersAndFirstCountsFollowEachOther)
{
    Select({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Open();
    // The start marker dragged to count 3.
    Range().SetStart(InSet2(3));
    // The refresh carries the moved marker into the tool and its spin, and must leave the marker
    // itself where it was dragged.
    _panel->UpdateToolDisplay();
    EXPECT_EQ(_tool.GetStepoffFirstCount(), 3);
    EXPECT_EQ(Spin(ToolCascade::kChangedStepoffFirstCount), 3);
    EXPECT_EQ(Range().GetStart(), InSet2(3));

    // Arriving after the last count puts the end marker on the next set.
    _tool.ChangeSetting(ToolCascade::kChangedArrivalFirstCount, 9);
    _panel->UpdateToolDisplay();
    EXPECT_EQ(Range().GetEnd(), DrillTime(3, 0, 0));
    // The start of set 3 is the same moment as count 8 of the 8-count set 2, so the 9 asked for is
    // shown as 8.
    EXPECT_EQ(Spin(ToolCascade::kChangedArrivalFirstCount), 8);

    // A first departure after the end marker swaps the ends.
    _tool.ChangeSetting(ToolCascade::kChangedArrivalFirstCount, 4);
    // This refresh sets the end marker to count 4 first, so that the departure of 6 really falls
    // after it. The two then trade places: departure 4, arrival 6.
    _panel->UpdateToolDisplay();
    _tool.ChangeSetting(ToolCascade::kChangedStepoffFirstCount, 6);
    _panel->UpdateToolDisplay();
    EXPECT_EQ(_tool.GetStepoffFirstCount(), 4);
    EXPECT_EQ(_tool.GetArrivalFirstCount(), 6);
}

TEST_F(CascadePanelTest, TheLastSubsetCannotBeCascaded)
{
    Select({1, 2});
    Open();
    // From set 2 this leads to set 3, the last, which has no following set to walk to.
    _tool.GoToNextSubset();
    _panel->UpdateToolDisplay();
    EXPECT_EQ(GetDrillSetList().GetCurrentSet(), 3);
    EXPECT_FALSE(_panel->GetCreateButton()->IsEnabled());
    EXPECT_FALSE(_panel->GetClearButton()->IsEnabled());
    _tool.GoToPreviousSubset();
    _panel->UpdateToolDisplay();
    EXPECT_EQ(GetDrillSetList().GetCurrentSet(), 2);
    // The selection survived both moves, so Create is usable again without selecting anew.
    EXPECT_TRUE(_panel->GetCreateButton()->IsEnabled());
}

// The arrival section opens with its counts usable and its orders waiting
// for its box; a refresh only enables, the box and the drill's last subset
// disable.
TEST_F(CascadePanelTest, OnlyItsBoxOrTheLastSubsetDisablesASection)
{
    Select({1, 2});
    Open();
    const auto usable = [this](int id) { return _panel->GetSpin(id)->IsEnabled(); };
    const auto ordered = [this] { return _panel->FindWindow(ToolCascade::kArrivalReverse)->IsEnabled(); };
    wxSkinCheckBox* box = _panel->GetArrivalCheck()->GetCheckBox();
    // Does what a click would: sets the box, then sends the event with the new state, since
    // setting the value alone is not relied on to notify the panel.
    const auto tick = [box](bool on) {
        box->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(on);
        box->GetEventHandler()->ProcessEvent(event);
    };
    // The box starts unticked and yet the arrival counts are usable; only the orders wait for the
    // tick.
    ASSERT_FALSE(_panel->GetArrivalCheck()->GetValue());
    for (int id : {ToolCascade::kChangedArrivalInterval, ToolCascade::kChangedArrivalFirstCount,
                   ToolCascade::kChangedArrivalGroupSize, ToolCascade::kChangedArrivalGroups})
        EXPECT_TRUE(usable(id)) << id;
    EXPECT_FALSE(ordered());
    _panel->UpdateToolDisplay();
    EXPECT_TRUE(usable(ToolCascade::kChangedArrivalInterval));

    tick(true);
    EXPECT_TRUE(ordered());
    tick(false);
    // Unticking turns the counts off too, so this state differs from the one at opening although
    // the box looks the same.
    EXPECT_FALSE(usable(ToolCascade::kChangedArrivalInterval));
    EXPECT_FALSE(ordered());
    EXPECT_TRUE(box->IsEnabled()) << "the box can be ticked again";

    _tool.GoToNextSubset();
    _panel->UpdateToolDisplay();
    EXPECT_FALSE(usable(ToolCascade::kChangedStepoffInterval));
    EXPECT_FALSE(box->IsEnabled());
    _tool.GoToPreviousSubset();
    _panel->UpdateToolDisplay();
    EXPECT_TRUE(usable(ToolCascade::kChangedStepoffInterval)) << "departure is ticked";
    // Coming back from the last subset does not enable everything: the arrival box was unticked,
    // so its counts stay off.
    EXPECT_FALSE(usable(ToolCascade::kChangedArrivalInterval));
    EXPECT_TRUE(box->IsEnabled());
}

TEST_F(CascadePanelTest, CreateReplacesOldHoldsAndClearIsUndoneToo)
{
    Select({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // A hold of 3 counts at the start of set 2, present before the cascade, so that both replacing
    // and clearing have something to act on.
    Find(1)->SetSubholdAtStart(2, 0, 3);
    Open();
    EXPECT_TRUE(_panel->GetClearButton()->IsEnabled());
    _tool.ChangeSetting(ToolCascade::kChangedStepoffGroups, 2);
    _panel->UpdateToolDisplay();
    _tool.CreateCascade();
    // By distance: performer 10 walks furthest and leaves first; 1 last.
    EXPECT_EQ(Find(10)->GetSubholdCountsAtStart(2, 0), 0);
    // Ten performers in two groups make five each. Performer 1 is in the second, which leaves one
    // count later, so the old hold of 3 becomes 1 and is not added to.
    EXPECT_EQ(Find(1)->GetSubholdCountsAtStart(2, 0), 1);
    // One undo takes back the whole cascade: performer 1 has the old 3 again and performer 2 has
    // no hold.
    GetUndoSingleton()->Undo();
    EXPECT_EQ(Find(1)->GetSubholdCountsAtStart(2, 0), 3);
    EXPECT_EQ(Find(2)->GetSubholdCountsAtStart(2, 0), 0);

    _tool.ClearCascade();
    EXPECT_EQ(Find(1)->GetSubholdCountsAtStart(2, 0), 0);
    // The undone creation no longer counts, so clearing is the one entry here.
    ASSERT_EQ(GetUndoSingleton()->GetUndoCount(), 1);
    GetUndoSingleton()->Undo();
    EXPECT_EQ(Find(1)->GetSubholdCountsAtStart(2, 0), 3);

    // Arrival only, then neither.
    _tool.SetCascadeDeparture(false);
    _tool.SetCascadeArrival(true);
    _panel->UpdateToolDisplay();
    EXPECT_TRUE(_panel->GetCreateButton()->IsEnabled());
    _tool.SetCascadeArrival(false);
    _panel->UpdateToolDisplay();
    EXPECT_FALSE(_panel->GetCreateButton()->IsEnabled());
}
