// The document without any window: under the quiet face of the field scene a
// drill is built, a selection moved, and the move undone and redone, and the
// scene is never made.
#include <gtest/gtest.h>

#include "UndoTestSupport.h"
#include "models/QuietViewServices.h"
#include "sets/DrillSetListSingleton.h"
#include "support/ScopedSeam.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/toplevel.h>

using namespace undotest;

namespace
{
class QuietFaceTest : public ::testing::Test
{
    testsupport::ScopedSeam<ViewServices, QuietViewServices> _quiet;
};

VECTOR3 PositionAt(int performer, int set)
{
    return Find(performer)->GetPositionAtSubset(set, 0);
}
} // namespace

TEST_F(QuietFaceTest, ADrillIsBuiltMovedUndoneAndRedoneWithoutTheScene)
{
    ASSERT_TRUE(wxTopLevelWindows.empty());
    ASSERT_FALSE(Gui::Exists());
    BuildDrill();
    PerformerListSingleton& performers = *PerformerListSingleton::GetInstance();
    GetDrillSetList().SetCurrentSetSubsetAndCount(2, 0, 0);
    ASSERT_TRUE(performers.SelectPerformerByName("1", true));
    ASSERT_TRUE(performers.SelectPerformerByName("3", false));
    const std::string built = Snapshot();

    performers.PrepareSelectionMove();
    performers.MoveSelection(VECTOR3(1.0f, 0.5f, 0.0f));
    const std::string moved = Snapshot();
    EXPECT_NE(moved, built);
    EXPECT_FLOAT_EQ(PositionAt(1, 2).x, 3.0f);
    EXPECT_FLOAT_EQ(PositionAt(1, 2).y, 4.5f);
    EXPECT_FLOAT_EQ(PositionAt(2, 2).x, 4.0f) << "a performer not selected stays";
    EXPECT_FLOAT_EQ(PositionAt(3, 2).x, 7.0f);

    GetUndoSingleton()->Undo();
    EXPECT_EQ(Snapshot(), built);
    GetUndoSingleton()->Redo();
    EXPECT_EQ(Snapshot(), moved);

    EXPECT_FALSE(Gui::Exists()) << "the document made the field scene behind the quiet face";
    EXPECT_TRUE(wxTopLevelWindows.empty());
}
