// The print mode tool without its panel: the page range from the timeline's
// markers, Fit to Page, Set All Page Views, copying views, the print
// colours, the outline, Save PDF's question, and the range it starts with.
#include "PrintToolFixture.h"

#include "app/UserPrompts.h"
#include "sets/Subset.h"
#include "support/PromptsDouble.h"
#include "tools/print/ToolPrintMode.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <functional>

namespace
{
// Adds just a shortcut for opening the tool by its id; the host, page and undo list come from the
// fixture.
class ToolPrintModeTest : public PrintToolFixture
{
protected:
    ToolPrintMode* OpenPrintMode() { return Open<ToolPrintMode>(ToolPrintMode::kToolId); }
};
} // namespace

TEST_F(ToolPrintModeTest, OpenedByItsIdTheRangeRunsOverTheWholeDrillAndStaysOrdered)
{
    // Leaves a reversed range, set 3 to set 2, that opening the tool must replace with the whole
    // drill and mark as ordered again.
    Host().range.SetUnordered(true);
    Host().range.SetStart(DrillTime(3, 0, 0));
    Host().range.SetEnd(DrillTime(2, 0, 0));
    ToolPrintMode* tool = OpenPrintMode();
    EXPECT_EQ(Host().range.GetStart(), DrillTime(1, 0, 0));
    EXPECT_EQ(Host().range.GetEnd(), DrillTime(3, 0, 0));
    EXPECT_FALSE(Host().range.IsUnordered());
    const ToolPrintMode::PageRange range = tool->GetPageRange();
    EXPECT_EQ(range.first, 1);
    EXPECT_EQ(range.last, 3);
    EXPECT_EQ(range.beginText, "Set 1");
    EXPECT_EQ(range.endText, "Set 3");
    // Reached as the printed page's default tool, the range is kept.
    ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);
    Host().range.SetStart(DrillTime(2, 0, 0));
    // Built directly with true in place of being opened by id. The start marker must stay at set
    // 2, where the opened tool put it back to set 1.
    ToolPrintMode kept(true);
    EXPECT_EQ(Host().range.GetStart(), DrillTime(2, 0, 0));
}

// The halt stands at count 8 of set 2 and gets no page of its own. A range from set 2 to that halt
// therefore runs from page 2 to page 2.
TEST_F(ToolPrintModeTest, ARangeEndingOnAHaltEndsOnThePageBeforeIt)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.InsertSubsetAtCount(2, 8);
    sets.GetSubset(2, 1)->SetIsHalt(true);
    ToolPrintMode* tool = OpenPrintMode();
    // The markers are set after opening, because opening spreads the range over the whole drill
    // and would wipe them out.
    Host().range.SetStart(DrillTime(2, 0, 0));
    Host().range.SetEnd(DrillTime(2, 8, 1));
    const ToolPrintMode::PageRange range = tool->GetPageRange();
    EXPECT_EQ(range.first, 2);
    EXPECT_EQ(range.last, 2);
}

TEST_F(ToolPrintModeTest, SavePdfOfAOneSetDrillAsksAboutOnePage)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    // Deleted from the end, so the first delete cannot shift the number used by the second.
    sets.DeleteSet(3);
    sets.DeleteSet(2);
    ToolPrintMode* tool = OpenPrintMode();
    const ToolPrintMode::PageRange range = tool->GetPageRange();
    EXPECT_EQ(range.first, 1);
    EXPECT_EQ(range.last, 1);
    auto prompts = PromptsDouble::Install(wxCANCEL);
    tool->SavePdf(range);
    ASSERT_EQ(prompts->asked.size(), 1u);
    EXPECT_NE(prompts->asked[0].Find("with 1 pages.  You are saving between Set 1 and Set 1."), wxNOT_FOUND);
    // Cancelling the question must keep the command from reaching the host at all.
    EXPECT_TRUE(Host().calls.empty());
    prompts = PromptsDouble::Install(wxOK);
    tool->SavePdf(range);
    // The first page goes out one lower and the last as it is, so the range 1 to 1 becomes 0 and
    // 1.
    EXPECT_EQ(Host().calls, (std::vector<std::string>{"pdf 0 1"}));
}

TEST_F(ToolPrintModeTest, FitToPageTakesTheFieldsScaleAndCentres)
{
    ToolPrintMode* tool = OpenPrintMode();
    // Two field types with different fitting scales, so a fixed scale could not pass both rounds.
    for (const auto& [type, scale] : {std::pair{419, 0.1}, std::pair{417, 0.07}})
    {
        GetGui()->SetFieldType(type, true);
        tool->FitToPage();
        EXPECT_DOUBLE_EQ(CurrentPage().GetPrintUserScaleX(), scale) << type;
        // The expected origin is worked out from the page's transform after the fit. Margins are
        // kept in millimetres, so they are multiplied by the layout's pixels per millimetre to
        // match the printable size.
        const VECTOR2 centred = page->GetTransform().CenteredOrigin(
            page->GetPageLayout().printableWidth, page->GetPageLayout().printableHeight,
            (**setup).data.GetMarginTopLeft().x * page->GetPageLayout().pixelsPerMM,
            (**setup).data.GetMarginTopLeft().y * page->GetPageLayout().pixelsPerMM);
        EXPECT_EQ(CurrentPage().GetPrintOrigin(), centred) << type;
    }
}

TEST_F(ToolPrintModeTest, SetAllPageViewsReachesEverySubsetAndKeepsThePosition)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    // Gives set 2 a second subset, a halt, so the command has to go through the subsets and not
    // just the sets.
    sets.InsertSubsetAtCount(2, 8);
    sets.GetSubset(2, 1)->SetIsHalt(true);
    sets.SetCurrentSetAndCount(2, 0);
    ToolPrintMode* tool = OpenPrintMode();
    // The two scales differ, so an x and y swapped on the way would be noticed.
    tool->PasteView(PageView(VECTOR2(12.0f, -4.0f), 0.2, 0.25));
    tool->SetAllPageViews();
    for (const auto& [set, subset] : {std::pair{1, 0}, std::pair{2, 0}, std::pair{2, 1}, std::pair{3, 0}})
    {
        const Subset& s = *sets.GetSubset(set, subset);
        EXPECT_EQ(s.GetPrintOrigin(), VECTOR2(12.0f, -4.0f)) << set << "." << subset;
        EXPECT_DOUBLE_EQ(s.GetPrintUserScaleY(), 0.25) << set << "." << subset;
    }
    // Going over the whole drill must not leave the user on another page.
    EXPECT_EQ(sets.GetCurrentDrillTime(), DrillTime(2, 0, 0));

    // A view copied here and pasted on another page.
    const PageView copied = tool->CopyView();
    sets.SetCurrentSetAndCount(3, 0);
    // Set 3 already has scale 0.2 from the command above, so it is changed first; otherwise the
    // paste would have nothing to show.
    sets.GetSubset(3, 0)->SetPrintUserScale(0.1, 0.1);
    tool->PasteView(copied);
    EXPECT_DOUBLE_EQ(sets.GetSubset(3, 0)->GetPrintUserScaleX(), 0.2);
}

// The page views and print colours are the drill's: each command is one
// undo step that gives back what it replaced.
TEST_F(ToolPrintModeTest, ViewAndColourCommandsAreEachOneUndoStep)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    ToolPrintMode* tool = OpenPrintMode();
    CurrentPage().SetPrintUserScale(0.3, 0.3);
    sets.GetSubset(3, 0)->SetPrintUserScale(0.4, 0.4);
    // Itself an undo step, made before the loop and taken back at the very end. It also gives
    // Reset Colours something to replace.
    tool->SetPrintColour(ToolPrintMode::kYardlineColour, *wxRED);
    const struct
    {
        const char* what;
        std::function<void()> command;
        // Must be false after the command and true after its undo. Set 3, for example, goes from
        // 0.4 to the current page's 0.3 and back to 0.4.
        std::function<bool()> asBefore;
    } commands[] = {
        {"Set All Page Views", [&] { tool->SetAllPageViews(); },
         [&] { return sets.GetSubset(3, 0)->GetPrintUserScaleX() == 0.4; }},
        {"Paste View", [&] { tool->PasteView(PageView(VECTOR2(1.0f, 1.0f), 0.5, 0.5)); },
         [&] { return CurrentPage().GetPrintUserScaleX() == 0.3; }},
        {"Fit to Page", [&] { tool->FitToPage(); }, [&] { return CurrentPage().GetPrintUserScaleX() == 0.3; }},
        {"Reset Colours", [&] { tool->ResetColours(); },
         [&] { return tool->GetPrintColour(ToolPrintMode::kYardlineColour) == *wxRED; }},
    };
    UndoSingleton& undo = *GetUndoSingleton();
    for (const auto& c : commands)
    {
        SCOPED_TRACE(c.what);
        const int steps = undo.GetUndoCount();
        c.command();
        EXPECT_EQ(undo.GetUndoCount(), steps + 1);
        // Without this check a command that changed nothing would pass, since the state would look
        // restored after the undo.
        EXPECT_FALSE(c.asBefore());
        undo.Undo();
        EXPECT_TRUE(c.asBefore());
    }
    // The loop undid its own commands, so the next step down is the red yard line colour.
    undo.Undo();
    EXPECT_NE(tool->GetPrintColour(ToolPrintMode::kYardlineColour), *wxRED);
}

TEST_F(ToolPrintModeTest, ColoursOutlineAndLock)
{
    ToolPrintMode* tool = OpenPrintMode();
    tool->SetPrintColour(ToolPrintMode::kYardlineColour, *wxRED);
    EXPECT_EQ(tool->GetPrintColour(ToolPrintMode::kYardlineColour), *wxRED);
    tool->ResetColours();
    const int greys[4] = {110, 140, 170, 140};
    const int ids[4] = {ToolPrintMode::kYardlineColour, ToolPrintMode::kMajorGridColour,
                        ToolPrintMode::kMinorGridColour, ToolPrintMode::kFieldNumbersColour};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tool->GetPrintColour(ids[i]), wxColour(greys[i], greys[i], greys[i])) << ids[i];
    EXPECT_EQ(tool->GetOutlineSliderValue(), GetGui()->GetOutlineThickness() - 1);
    // Both ends of the slider: position 0 is thickness 1 and position 15 is thickness 16.
    for (const auto& [slider, thickness] : {std::pair{0, 1}, std::pair{15, 16}})
    {
        tool->SetOutlineThickness(slider);
        EXPECT_EQ(GetGui()->GetOutlineThickness(), thickness);
    }
    EXPECT_TRUE(tool->IsPageViewLocked());
    // The toggle returns the new state, not the old one, and the page itself must agree with it.
    EXPECT_FALSE(tool->ToggleLockPageView());
    EXPECT_FALSE(page->IsPageViewLocked());
}
