// The performers' label font: recorded before its change, undo and redo
// alternate between the two fonts, twice.
#include <gtest/gtest.h>

#include "performers/PerformerList.h"
#include "undo/UAPerformerLabelFont.h"
#include "undo/UndoSingleton.h"

// Swaps the performer list's label font through an action on a local stack and compares native
// font descriptions after each step, in two rounds, so every swap must leave the action ready for
// the next.
TEST(LabelFontUndoTest, UndoAndRedoAlternate)
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    list->SetLabelFont(wxFont(wxFontInfo(10)));
    const wxString before = list->GetLabelFont().GetNativeFontInfoDesc();
    UndoSingleton stack;
    stack.AddUndo(std::make_unique<UAPerformerLabelFont>(list->GetLabelFont()));
    list->SetLabelFont(wxFont(wxFontInfo(17).Bold()));
    const wxString after = list->GetLabelFont().GetNativeFontInfoDesc();
    // Were both descriptions equal, the comparisons below would pass without the font being
    // swapped.
    ASSERT_NE(before, after);
    for (int round = 0; round < 2; ++round)
    {
        stack.Undo();
        EXPECT_EQ(list->GetLabelFont().GetNativeFontInfoDesc(), before) << "undo, round " << round;
        stack.Redo();
        EXPECT_EQ(list->GetLabelFont().GetNativeFontInfoDesc(), after) << "redo, round " << round;
    }
}
