// The text box tool driven through the page view without its panel: new
// boxes and their style, typing selection, handle drags, copy and paste,
// delete, and undo.
#include "PrintToolFixture.h"

#include "app/UserPrompts.h"
#include "sets/DrillTextCtrlObj.h"
#include "sets/Subset.h"
#include "core/InputState.h"
#include "support/HeldInput.h"
#include "support/PromptsDouble.h"
#include "support/ScopedSeam.h"
#include "tools/print/ToolPrintTxtCtrl.h"

#include <wx/textctrl.h>

namespace
{
// Prompts whose font dialog answers with a font of the test's.
class FontPrompts : public PromptsDouble
{
public:
    // Hands the base a throwaway record that nothing here reads, because these tests look at the
    // chosen font and not at which prompts were shown.
    explicit FontPrompts(const wxFont& font)
        : PromptsDouble(std::make_shared<Record>(), wxOK, wxString(), -1), font(font)
    {
    }
    // Ignores the font it is offered and returns true, as a user would by picking another font and
    // pressing OK.
    bool ChooseFont(const wxFont&, wxFont& chosen) override
    {
        chosen = font;
        return true;
    }
    wxFont font;
};
} // namespace

using ToolPrintTxtCtrlTest = PrintToolFixture;

// Follows the style from box to box: the first drag finds no stored style and leaves one behind,
// and a font chosen later for that box must be what the second drag uses.
TEST_F(ToolPrintTxtCtrlTest, TheFirstBoxTakesTheDefaultFontAndSetsTheStyleOfTheNext)
{
    auto* tool = Open<ToolPrintTxtCtrl>(ToolPrintTxtCtrl::kToolId);
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->IsPlacing());
    EXPECT_FALSE(page->HasNewTextBoxStyle());
    const wxPoint a = page->FieldToPagePoint(-6.0f, 3.0f);
    const wxPoint b = page->FieldToPagePoint(2.0f, -1.0f);
    Drag(a, b);
    ASSERT_EQ(CurrentPage().GetTextCtrls().size(), 1u);
    const DrillTextCtrlObj& box = CurrentPage().GetTextCtrls().front();
    // The size is 12 pixels, and the field size below is those same 12 pixels converted by the
    // page, so the two must agree.
    EXPECT_EQ(box.GetFont().GetPixelSize().y, 12);
    EXPECT_EQ(box.GetFont().GetFamily(), wxFONTFAMILY_ROMAN);
    EXPECT_FLOAT_EQ(box.GetFontFieldSize(), page->PageDistanceToField(12.0f));
    EXPECT_TRUE(page->HasNewTextBoxStyle());
    // Selected for typing: its control shows, the focus is on the page.
    ASSERT_TRUE(tool->HasSelection());
    ASSERT_NE(box.GetTextControl(), nullptr);
    EXPECT_TRUE(box.GetTextControl()->IsShown());
    // The whole drag counts as one step, so a single Undo takes the box away and a single Redo
    // brings it back.
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 1);
    GetUndoSingleton()->Undo();
    EXPECT_TRUE(CurrentPage().GetTextCtrls().empty());
    GetUndoSingleton()->Redo();
    // The undo removed the element that the reference above named, so from here on the box is
    // fetched from the page again.
    ASSERT_EQ(CurrentPage().GetTextCtrls().size(), 1u);

    // A chosen font becomes the style of the next box.
    testsupport::ScopedSeam<UserPrompts, FontPrompts> prompts(wxFont(wxFontInfo(30).Family(wxFONTFAMILY_SWISS).Bold()));
    // The box that was selected went with the undo, so the restored one is selected explicitly
    // before its font is changed.
    tool->SetCurrentSelection(&CurrentPage().GetTextCtrls().front(), 0);
    ASSERT_TRUE(tool->ChooseFont());
    // Asks for another box, so that the next drag draws one at a new place instead of acting on
    // the selected box.
    tool->NewTextBox();
    Drag(page->FieldToPagePoint(4.0f, 3.0f), page->FieldToPagePoint(8.0f, 1.0f));
    ASSERT_EQ(CurrentPage().GetTextCtrls().size(), 2u);
    EXPECT_EQ(CurrentPage().GetTextCtrls().back().GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_NE(CurrentPage().GetTextCtrls().back().GetId(), CurrentPage().GetTextCtrls().front().GetId());
}

TEST_F(ToolPrintTxtCtrlTest, AClickMakesABoxOfOnePixelWhoseCornersCoincide)
{
    Open<ToolPrintTxtCtrl>(ToolPrintTxtCtrl::kToolId);
    const wxPoint at = page->FieldToPagePoint(1.0f, 1.0f);
    // Press and release fall on the same point. The page rectangle still covers one pixel, while
    // the two corners in field units are equal.
    Drag(at, at);
    ASSERT_EQ(CurrentPage().GetTextCtrls().size(), 1u);
    const DrillTextCtrlObj& box = CurrentPage().GetTextCtrls().front();
    EXPECT_EQ(box.GetRect().GetSize(), wxSize(1, 1));
    EXPECT_EQ(box.GetExpandWidget().GetMin(), box.GetExpandWidget().GetMax());
}

TEST_F(ToolPrintTxtCtrlTest, HandlesMoveAndSizeTheBoxAndTheReleaseReordersItsCorners)
{
    auto* tool = Open<ToolPrintTxtCtrl>(ToolPrintTxtCtrl::kToolId);
    Drag(page->FieldToPagePoint(-6.0f, 3.0f), page->FieldToPagePoint(2.0f, -1.0f));
    // Typing is ended first, so the drags below work on the handles of a finished box.
    tool->ConfirmUserText();
    DrillTextCtrlObj& box = CurrentPage().GetTextCtrls().front();
    // The drag ran from the upper left to the lower right, so the corners are put in order and the
    // centre is computed from them before either is read. The width is then about 8, from -6 to 2.
    box.GetExpandWidget().Normalize();
    box.RecalculateRotateCenter();
    const float width = box.GetExpandWidget().GetWidth();
    UndoSingleton* undo = GetUndoSingleton();
    const int before = undo->GetUndoCount();

    // The rotate centre moves the whole box, its size kept.
    const VECTOR2 centre = box.GetRotateWidget().GetCenter();
    Drag(page->FieldToPagePoint(centre.x, centre.y), page->FieldToPagePoint(centre.x + 5.0f, centre.y));
    // Every position passes through whole-pixel wxPoints on its way to the tool, so the results
    // are compared within 0.05 and not exactly.
    EXPECT_NEAR(CurrentPage().GetTextCtrls().front().GetExpandWidget().GetWidth(), width, 0.05f);
    EXPECT_NEAR(CurrentPage().GetTextCtrls().front().GetRotateWidget().GetCenter().x, centre.x + 5.0f, 0.05f);
    EXPECT_EQ(undo->GetUndoCount(), before + 1);

    // With Ctrl alone the centre moves by itself, a pivot away from the box.
    const VECTOR2 pivot = CurrentPage().GetTextCtrls().front().GetRotateWidget().GetCenter();
    const VECTOR3 corner = CurrentPage().GetTextCtrls().front().GetExpandWidget().GetMax();
    const int moved = undo->GetUndoCount();
    {
        // Ctrl counts as held for the life of this object. The inner block ends it before the
        // corner drag, which must run without the key.
        testsupport::ScopedSeam<InputState, testsupport::HeldInput> ctrl(wxMOD_CONTROL);
        Drag(page->FieldToPagePoint(pivot.x, pivot.y), page->FieldToPagePoint(pivot.x + 2.0f, pivot.y - 1.0f));
    }
    // The corner stays where it was although the centre has moved 2 to the right.
    EXPECT_NEAR(CurrentPage().GetTextCtrls().front().GetExpandWidget().GetMax().x, corner.x, 0.05f);
    EXPECT_NEAR(CurrentPage().GetTextCtrls().front().GetExpandWidget().GetMax().y, corner.y, 0.05f);
    EXPECT_NEAR(CurrentPage().GetTextCtrls().front().GetRotateWidget().GetCenter().x, pivot.x + 2.0f, 0.05f);
    // Goes back to the count noted before the Ctrl drag, however many steps that drag recorded, so
    // that the corner drag starts from the moved box.
    while (undo->GetUndoCount() > moved)
        undo->Undo();

    // The max corner dragged past the min corner: reordered at the release.
    const VECTOR3 max = CurrentPage().GetTextCtrls().front().GetExpandWidget().GetMax();
    // Both corners are copied by value, because the drag changes the originals and the undo check
    // needs the old ones.
    const VECTOR3 min = CurrentPage().GetTextCtrls().front().GetExpandWidget().GetMin();
    // Pressed on the handle, a square inside the corner.
    Drag(page->FieldToPagePoint(max.x - 0.1f, max.y - 0.1f), page->FieldToPagePoint(min.x - 2.0f, max.y));
    const WidgetExpand& corners = CurrentPage().GetTextCtrls().front().GetExpandWidget();
    // The max corner was dropped 2 to the left of the min corner. Without the reordering its x
    // would be the smaller one.
    EXPECT_GT(corners.GetMax().x, corners.GetMin().x);
    EXPECT_FALSE(tool->IsDragging());
    undo->Undo();
    // The undo restores the earlier corners instead of dragging them back through pixels, hence
    // the much tighter tolerance.
    EXPECT_NEAR(CurrentPage().GetTextCtrls().front().GetExpandWidget().GetMax().x, max.x, 1e-4f);
}

TEST_F(ToolPrintTxtCtrlTest, PasteToAllPagesSkipsTheCopiedPageAndIsOneUndoStep)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    // Gives set 2 a second subset, so the four pages are 1.0, 2.0, 2.1 and 3.0. Pasting has to
    // reach subsets as well as sets.
    sets.InsertSubsetAtCount(2, 8);
    ASSERT_EQ(sets.GetTotalSubsets(), 4);
    auto* tool = Open<ToolPrintTxtCtrl>(ToolPrintTxtCtrl::kToolId);
    Drag(page->FieldToPagePoint(-6.0f, 3.0f), page->FieldToPagePoint(2.0f, -1.0f));
    CurrentPage().GetTextCtrls().front().SetText("Horns up");
    tool->CopySelection();
    ASSERT_TRUE(page->HasCopiedTextBox());
    UndoSingleton* undo = GetUndoSingleton();
    const int before = undo->GetUndoCount();

    tool->PasteToAllPages(true);
    // Three boxes are made on three pages, yet the count rises by one.
    EXPECT_EQ(undo->GetUndoCount(), before + 1);
    EXPECT_EQ(sets.GetSubset(1, 0)->GetTextCtrls().size(), 1u);
    for (const auto& [set, subset] : {std::pair{2, 0}, std::pair{2, 1}, std::pair{3, 0}})
    {
        ASSERT_EQ(sets.GetSubset(set, subset)->GetTextCtrls().size(), 1u) << set << "." << subset;
        EXPECT_EQ(sets.GetSubset(set, subset)->GetTextCtrls().front().GetText(), "Horns up");
    }
    // One step back empties the other pages. The box on 1.0 was there before the paste and stays.
    undo->Undo();
    EXPECT_TRUE(sets.GetSubset(3, 0)->GetTextCtrls().empty());
    EXPECT_EQ(sets.GetSubset(1, 0)->GetTextCtrls().size(), 1u);

    // Without the text; copied at a later count of its subset, the page it
    // came from gets a box too.
    sets.SetCurrentSetAndCount(1, 3);
    tool->SetCurrentSelection(&sets.GetSubset(1, 0)->GetTextCtrls().front(), 0);
    tool->CopySelection();
    tool->PasteToAllPages(false);
    // The original and the pasted copy make two. The pasted one is at the back and has no text,
    // although the box copied from says "Horns up".
    ASSERT_EQ(sets.GetSubset(1, 0)->GetTextCtrls().size(), 2u);
    EXPECT_TRUE(sets.GetSubset(1, 0)->GetTextCtrls().back().GetText().empty());
}

TEST_F(ToolPrintTxtCtrlTest, DeleteAndItsUndoAndASelectionLeftBehindOnAnotherPage)
{
    auto* tool = Open<ToolPrintTxtCtrl>(ToolPrintTxtCtrl::kToolId);
    Drag(page->FieldToPagePoint(-6.0f, 3.0f), page->FieldToPagePoint(2.0f, -1.0f));
    CurrentPage().GetTextCtrls().front().SetText("Slide right");
    ASSERT_TRUE(tool->DeleteSelection());
    EXPECT_TRUE(CurrentPage().GetTextCtrls().empty());
    // Undo has to bring back the box with its text, not just an empty box at the same place.
    GetUndoSingleton()->Undo();
    ASSERT_EQ(CurrentPage().GetTextCtrls().size(), 1u);
    EXPECT_EQ(CurrentPage().GetTextCtrls().front().GetText(), "Slide right");

    tool->SetCurrentSelection(&CurrentPage().GetTextCtrls().front(), 0);
    // The drill moves to set 2 behind the tool's back, so the selection still names a box on 1.0
    // until the next call drops it.
    GetDrillSetList().SetCurrentSetAndCount(2, 0);
    tool->KeepSelectionOnCurrentPage();
    EXPECT_FALSE(tool->HasSelection());
    // The box itself survives on its own page with its control hidden. A control left showing
    // would appear over the page of set 2.
    EXPECT_FALSE(GetDrillSetList().GetSubset(1, 0)->GetTextCtrls().front().GetTextControl()->IsShown());
}
