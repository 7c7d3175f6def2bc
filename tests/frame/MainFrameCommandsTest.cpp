// The real main window driven through its command events as a user would:
// go to a set, select, nudge with an arrow key, undo and redo, add a set.
#include "MainFrameFixture.h"

#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/VectorExpect.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <boost/make_shared.hpp>

namespace
{
class MainFrameCommandsTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        DrillSetListSingleton& sets = GetDrillSetList();
        for (int set = 1; set <= 4; ++set)
            sets.AddNewSet(8, -1, false, true);
        for (int number = 1; number <= 2; ++number)
        {
            auto performer = boost::make_shared<Performer>();
            performer->SetName(std::to_string(number));
            for (int set = 1; set <= 4; ++set)
                performer->SetPositionFromVector(VECTOR3(2.0f * number, 1.0f * set, 0.0f), set, 0);
            PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        }
        sets.SetCurrentSetAndCount(1, 0);
    }

    bool Command(int id, wxEventType type = wxEVT_MENU)
    {
        wxCommandEvent event(type, id);
        return frame->ProcessWindowEvent(event);
    }

    void Key(int code)
    {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = code;
        frame->ProcessWindowEvent(key);
    }

    static VECTOR3 DotAtSet3(int number)
    {
        return PerformerListSingleton::GetInstance()
            ->GetPerformerByName(std::to_string(number))
            ->GetPositionAtSubset(3, 0);
    }
};
} // namespace

TEST_F(MainFrameCommandsTest, AUserGoesToASetNudgesUndoesRedoesAndAddsASet)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    prompts->numberAnswer = 3;
    EXPECT_TRUE(Command(16028));
    EXPECT_EQ(sets.GetCurrentSet(), 3);

    EXPECT_TRUE(Command(wxID_SELECTALL));
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetSelectionCount(), 2);
    const float step = Gui::GetInstance()->GetGridMinorDistance(0) / 10.0f;
    Key(WXK_RIGHT);
    Key(WXK_RIGHT);
    const VECTOR3 nudged(2.0f + 2 * step, 3.0f, 0.0f);
    testsupport::ExpectNear(nudged, DotAtSet3(1));
    testsupport::ExpectNear(VECTOR3(4.0f + 2 * step, 3.0f, 0.0f), DotAtSet3(2));

    // One undo step per key press.
    EXPECT_TRUE(Command(wxID_UNDO));
    testsupport::ExpectNear(VECTOR3(2.0f + step, 3.0f, 0.0f), DotAtSet3(1));
    EXPECT_TRUE(Command(wxID_REDO));
    testsupport::ExpectNear(nudged, DotAtSet3(1));

    EXPECT_TRUE(Command(300));
    EXPECT_EQ(sets.GetNumberOfSets(), 5);
    EXPECT_EQ(sets.GetCurrentSet(), 4);
    EXPECT_TRUE(Command(wxID_UNDO));
    EXPECT_EQ(sets.GetNumberOfSets(), 4);
    testsupport::ExpectNear(nudged, DotAtSet3(1));
}

TEST_F(MainFrameCommandsTest, OnlineHelpOpensTheHelpCentre)
{
    EXPECT_TRUE(Command(wxID_HELP));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].StartsWith("https://"));
}
