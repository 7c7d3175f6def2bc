// The revert tool on the program's window: performers standing on a line's
// dots at set 2 are reverted to their places of set 1 with the Revert
// command and the panel's button, skipping over and stepping through. They
// leave the line: its dots are empty, and moving the line afterwards leaves
// them where the revert put them.
#include <gtest/gtest.h>

#include "forms/Form.h"
#include "forms/FormLine.h"
#include "frame/MainFrameFixture.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "support/ControlInput.h"
#include "support/PumpEvents.h"
#include "support/VectorExpect.h"
#include "tools/framework/ToolPanel.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/paths/ToolRPanel.h"
#include "tools/paths/ToolRevert.h"

#include "platform/wxSkinRadiobutton.h"

#include <boost/make_shared.hpp>

#include <string>

namespace
{
constexpr int kRevertMenuCommand = 1009;
constexpr int kOnLine = 3;

class RevertFrameTest : public MainFrameFixture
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
        // Performer i stands at (i, 0) in every set; at set 2 it stands on
        // dot i - 1 of a line at y = 5.
        for (int i = 1; i <= kOnLine; ++i)
        {
            auto performer = boost::make_shared<Performer>();
            performer->SetName(std::to_string(i));
            for (int set = 1; set <= 3; ++set)
                performer->SetPositionFromVector(VECTOR3(static_cast<float>(i), 0.0f, 0.0f), set, 0);
            list->AppendPerformer(performer);
        }
        const FormPtr line = Form::NewLineForm();
        auto* shape = dynamic_cast<FormLine*>(line.get());
        shape->SetPoint(VECTOR2(0.0f, 5.0f), 0);
        shape->SetPoint(VECTOR2(6.0f, 5.0f), 1);
        shape->SetNumDots(kOnLine);
        line->CalculateVertices();
        sets.SetCurrentSetSubsetAndCount(2, 0, 0);
        sets.GetDrillSetAt(2)->AddForm(line, false);
        for (int i = 1; i <= kOnLine; ++i)
        {
            ASSERT_TRUE(line->SetPerformerOnEmptyDot(std::to_string(i), i - 1));
            list->SelectPerformerByName(std::to_string(i), false);
        }
        line->MoveAllPerformers();
        ASSERT_FALSE(Find(1)->GetFormName(2, 0).empty());
    }

    static boost::shared_ptr<Performer> Find(int i)
    {
        return PerformerListSingleton::GetInstance()->GetPerformerByName(std::to_string(i));
    }

    // The line at set 2 (an undo puts a copy of it back).
    static FormPtr Line() { return GetDrillSetList().GetDrillSetAt(2)->GetSubset(0)->GetForms().at(0); }

    static int OccupiedDots()
    {
        int occupied = 0;
        for (const auto& dot : Line()->GetDotList())
            occupied += dot->IsOccupied() ? 1 : 0;
        return occupied;
    }
};
} // namespace

TEST_F(RevertFrameTest, RevertedPerformersLeaveTheFormTheyStoodIn)
{
    for (const int type : {ToolRPanel::kSkipOver, ToolRPanel::kStepThrough})
    {
        SCOPED_TRACE(type == ToolRPanel::kSkipOver ? "skip over" : "step through");
        ASSERT_EQ(OccupiedDots(), kOnLine);
        ASSERT_TRUE(RunMenuCommand(kRevertMenuCommand));
        ToolSingleton* tools = ToolSingleton::GetInstance();
        ASSERT_EQ(tools->GetToolId(), ToolRevert::kToolId);
        ToolPanel* panel = tools->GetTool()->GetPanel();
        ASSERT_NE(panel, nullptr);
        // The revert type chosen as its button's click chooses it (a click
        // would grab the test display's pointer).
        auto* radio = dynamic_cast<wxSkinRadiobutton*>(panel->FindWindow(type));
        ASSERT_NE(radio, nullptr);
        radio->SetValue(true);
        testsupport::PressButton(panel->FindWindow(ToolRPanel::kPerform));
        ASSERT_TRUE(testsupport::PumpUntil([&] { return tools->GetToolId() != ToolRevert::kToolId; }));

        for (int i = 1; i <= kOnLine; ++i)
        {
            testsupport::ExpectNear(VECTOR3(static_cast<float>(i), 0.0f, 0.0f), Find(i)->GetPositionAtSubset(2, 0));
            EXPECT_EQ(Find(i)->GetFormName(2, 0), "") << i;
        }
        EXPECT_EQ(OccupiedDots(), 0);
        // The line moves on; the reverted performers stay.
        Line()->MoveBy(VECTOR3(0.0f, 2.0f, 0.0f));
        Line()->MoveAllPerformers();
        testsupport::ExpectNear(VECTOR3(1.0f, 0.0f, 0.0f), Find(1)->GetPositionAtSubset(2, 0));

        ASSERT_TRUE(RunMenuCommand(wxID_UNDO));
        ASSERT_EQ(Find(1)->GetFormName(2, 0), Line()->NameText()) << "undone, back on the line";
    }
}

// Stepping through from set 1 to the second subset of set 2 passes the
// line's subset: the performers leave it there too, and the drill stays at
// the subset the user reverted.
TEST_F(RevertFrameTest, SteppingThroughLeavesTheFormsOnTheWayAndKeepsTheSubset)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.InsertSubsetAtCount(2, 4);
    sets.SetCurrentSetSubsetAndCount(2, 1, 0);
    ASSERT_TRUE(RunMenuCommand(kRevertMenuCommand));
    ToolSingleton* tools = ToolSingleton::GetInstance();
    ToolPanel* panel = tools->GetTool()->GetPanel();
    ASSERT_NE(panel, nullptr);
    testsupport::PressButton(panel->FindWindow(ToolRPanel::kPrevious));
    ASSERT_EQ(static_cast<ToolRevert*>(tools->GetTool())->GetTargetSet(), 1);
    testsupport::PressButton(panel->FindWindow(ToolRPanel::kPerform));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return tools->GetToolId() != ToolRevert::kToolId; }));

    int subset = 0;
    EXPECT_EQ(sets.GetCurrentSet(&subset), 2);
    EXPECT_EQ(subset, 1);
    EXPECT_EQ(OccupiedDots(), 0);
    EXPECT_EQ(Find(2)->GetFormName(2, 0), "");
    testsupport::ExpectNear(VECTOR3(2.0f, 0.0f, 0.0f), Find(2)->GetPositionAtSubset(2, 1));
}
