// Rotate path on the program's window: an angle typed into the panel's field
// with the keyboard and Enter turns the selected performers' dots at once,
// also when the field already shows it;
// the command sent again while the tool is open starts the rotation anew
// from the previous positions; closing the tool puts the drill back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/SrdTextCtrl.h"
#include "frame/MainFrameFixture.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/PumpEvents.h"
#include "support/VectorExpect.h"
#include "tools/framework/ToolPanel.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/paths/ToolRPPanel.h"
#include "tools/paths/ToolRotatePath.h"
#include "undo/UndoTestSupport.h"

#include <boost/make_shared.hpp>

#include <wx/uiaction.h>

namespace
{
// Lets the toolkit deliver the simulated keys.
void SettleKeys()
{
    for (int i = 0; i < 30; ++i)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

class RotatePathFrameTest : public MainFrameFixture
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
        // Four in a line along y = 0 at set 1, all elsewhere afterwards: the
        // turn's centre is (1.5, 0).
        for (int i = 1; i <= 4; ++i)
        {
            auto performer = boost::make_shared<Performer>();
            performer->SetName(std::to_string(i));
            performer->SetPositionFromVector(VECTOR3(static_cast<float>(i - 1), 0.0f, 0.0f), 1, 0);
            for (int set = 2; set <= 3; ++set)
                performer->SetPositionFromVector(VECTOR3(-5.0f, 3.0f * static_cast<float>(i), 0.0f), set, 0);
            list->AppendPerformer(performer);
            list->SelectPerformerByName(std::to_string(i), false);
        }
        sets.SetCurrentSetSubsetAndCount(2, 0, 0);
        frame->Raise();
        SettleKeys();
    }

    static VECTOR3 DotOf(int i)
    {
        return PerformerListSingleton::GetInstance()->GetPerformerByName(std::to_string(i))->GetPositionAtSubset(2, 0);
    }

    static mySpinCtrl* AngleField()
    {
        auto* panel = dynamic_cast<ToolRPPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
        return panel ? panel->GetAngleSpin() : nullptr;
    }

    // Types the text into the angle field with the keyboard, then Enter.
    static void TypeAngle(const wxString& text)
    {
        SrdTextCtrl* field = AngleField()->GetTextCtrl();
        field->SetFocus();
        SettleKeys();
        field->SelectAll();
        wxUIActionSimulator keys;
        keys.Text(text.utf8_str());
        keys.Char(WXK_RETURN);
        SettleKeys();
    }
};
} // namespace

TEST_F(RotatePathFrameTest, ATypedAngleTurnsTheDotsAndTheCommandAgainStartsAnew)
{
    const std::string before = undotest::Snapshot();
    ASSERT_TRUE(RunMenuCommand(ToolRotatePath::kToolId));
    ToolSingleton* tools = ToolSingleton::GetInstance();
    ASSERT_EQ(tools->GetToolId(), ToolRotatePath::kToolId);
    auto* tool = static_cast<ToolRotatePath*>(tools->GetTool());
    ASSERT_NE(AngleField(), nullptr);
    ASSERT_TRUE(testsupport::PumpUntil([] { return AngleField()->IsShownOnScreen(); }));

    // A quarter turn about (1.5, 0): the end performers go to x = 1.5,
    // 1.5 away from the centre on opposite sides.
    TypeAngle("90");
    EXPECT_DOUBLE_EQ(tool->GetWidget().GetAngle(), 90.0);
    EXPECT_NEAR(DotOf(1).x, 1.5f, 0.01f);
    EXPECT_NEAR(std::fabs(DotOf(1).y), 1.5f, 0.01f);
    EXPECT_NEAR(DotOf(1).y, -DotOf(4).y, 0.01f);

    // Again: the turn starts over from the previous positions at 0 degrees,
    // and a typed angle turns them from there.
    ASSERT_TRUE(RunMenuCommand(ToolRotatePath::kToolId));
    ASSERT_EQ(tools->GetTool(), tool);
    EXPECT_DOUBLE_EQ(tool->GetWidget().GetAngle(), 0.0);
    EXPECT_EQ(AngleField()->GetValue(), 0);
    testsupport::ExpectNear(VECTOR3(0.0f, 0.0f, 0.0f), DotOf(1));
    TypeAngle("180");
    testsupport::ExpectNear(VECTOR3(3.0f, 0.0f, 0.0f), DotOf(1), 0.01f);

    // A drag of the widget's handle left 1.5 degrees, shown as 1: typing 1
    // and Enter sets 1 degree.
    tool->SetAngle(1.5f);
    ASSERT_EQ(AngleField()->GetTextCtrl()->GetValue(), "1");
    TypeAngle("1");
    EXPECT_DOUBLE_EQ(tool->GetWidget().GetAngle(), 1.0);

    // Closed without performing: the drill is as before the first start.
    ASSERT_TRUE(tools->SetTool(ToolSingleton::kDefaultTool));
    EXPECT_TRUE(undotest::Snapshot() == before);
}
