// The cascade tool on the real main window: with both cascades on and the
// arrival in another order than the departure, the first arrival waits until
// every group has left; past the end of the subset the panel shows that
// count, and the cascade written holds no one at the end.
#include <gtest/gtest.h>

#include <string>

#include "frame/MainFrameFixture.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "platform/wxSkinCheckBox.h"
#include "platform/wxSkinRadiobutton.h"
#include "sets/DrillSetListSingleton.h"
#include "support/ControlInput.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/paths/ToolCascade.h"
#include "tools/paths/ToolCascadePanel.h"

#include <boost/make_shared.hpp>

namespace
{
constexpr int kCascadeMenuCommand = 832;
constexpr int kCascaders = 4;

class CascadeFrameTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        DrillSetListSingleton& sets = GetDrillSetList();
        sets.Clear();
        PerformerListSingleton* list = PerformerListSingleton::GetInstance();
        list->Clear();
        for (int set = 1; set <= 3; ++set)
            sets.AddNewSet(8, -1, false, true);
        // In a row in set 1, each a step further up the field in set 2.
        for (int i = 1; i <= kCascaders; ++i)
        {
            auto performer = boost::make_shared<Performer>();
            performer->SetName(std::to_string(i));
            for (int set = 1; set <= 3; ++set)
                performer->SetPositionFromVector(
                    VECTOR3(2.0f * static_cast<float>(i), set == 1 ? 0.0f : static_cast<float>(i), 0.0f), set, 0);
            list->AppendPerformer(performer);
            list->SelectPerformerByName(std::to_string(i), false);
        }
        sets.SetCurrentSetSubsetAndCount(1, 0, 0);
    }

    ToolCascadePanel* Panel() const
    {
        return dynamic_cast<ToolCascadePanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
    }
    // The spin's up arrow clicked until it shows the value.
    void RaiseTo(int id, int value)
    {
        mySpinCtrl* spin = Panel()->GetSpin(id);
        ASSERT_NE(spin, nullptr);
        for (int guard = 0; spin->GetValue() < value && guard < 100; ++guard)
            testsupport::PressButton(spin->GetUpButton());
        ASSERT_EQ(spin->GetValue(), value) << id;
    }
    wxString Shown(int id) const { return Panel()->GetSpin(id)->GetTextCtrl()->GetValue(); }
};
} // namespace

TEST_F(CascadeFrameTest, AFirstArrivalPastTheSubsetsEndIsShownAndHoldsNoOne)
{
    ASSERT_TRUE(RunMenuCommand(kCascadeMenuCommand));
    ASSERT_NE(Panel(), nullptr);

    // "Cascade Arrival" ticked and the arrival in reverse selection order,
    // as their clicks choose them.
    wxSkinCheckBox* arrival = Panel()->GetArrivalCheck()->GetCheckBox();
    arrival->SetValue(true);
    wxCommandEvent ticked(wxEVT_CHECKBOX, arrival->GetId());
    ticked.SetEventObject(arrival);
    ticked.SetInt(1);
    arrival->GetEventHandler()->ProcessEvent(ticked);
    auto* reverse = dynamic_cast<wxSkinRadiobutton*>(Panel()->FindWindow(ToolCascade::kArrivalReverse));
    ASSERT_NE(reverse, nullptr);
    reverse->SetValue(true);
    wxCommandEvent chosen(wxEVT_RADIOBUTTON, reverse->GetId());
    chosen.SetEventObject(reverse);
    reverse->GetEventHandler()->ProcessEvent(chosen);

    // Two groups five counts apart, the first leaving on count 1: the
    // second leaves on count 6, and the first arrival comes one interval
    // later, on count 11, past the end of this 8-count set.
    RaiseTo(ToolCascade::kChangedStepoffInterval, 5);
    RaiseTo(ToolCascade::kChangedStepoffGroups, 2);
    ASSERT_EQ(Shown(ToolCascade::kChangedStepoffFirstCount), "1");
    EXPECT_EQ(Shown(ToolCascade::kChangedArrivalFirstCount), "11");
    EXPECT_EQ(Shown(ToolCascade::kChangedArrivalGroups), "1");

    testsupport::PressButton(Panel()->GetCreateButton());
    int secondGroup = 0;
    for (int i = 1; i <= kCascaders; ++i)
    {
        const Performer& performer = *PerformerListSingleton::GetInstance()->GetPerformerByName(std::to_string(i));
        EXPECT_EQ(performer.GetSubholdCountsAtEnd(1, 0), 0) << i;
        secondGroup += performer.GetSubholdCountsAtStart(1, 0) == 5 ? 1 : 0;
    }
    EXPECT_EQ(secondGroup, kCascaders / 2);
    // The refresh after the cascade shows the same count.
    EXPECT_EQ(Shown(ToolCascade::kChangedArrivalFirstCount), "11");
}
