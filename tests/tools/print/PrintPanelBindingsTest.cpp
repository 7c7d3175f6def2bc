// The print tools' panels: every control id of their static tables reaches
// its handler, the section headers that share an id with a button answer as
// that button does, and the controls bound when the panels are built work.
#include "PrintToolFixture.h"

#include "app/SrdTextCtrl.h"
#include "core/Bezier.h"
#include "platform/wxSkinCheckBox.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "performers/Performer.h"
#include "sets/Subset.h"
#include "support/PromptsDouble.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinSliderHorz.h"
#include "tools/print/ToolPAPanel.h"
#include "tools/print/ToolPMPanel.h"
#include "tools/print/ToolPTPanel.h"
#include "tools/print/ToolPrintArrow.h"
#include "tools/print/ToolPrintMode.h"
#include "tools/print/ToolPrintTxtCtrl.h"
#include "view/Gui.h"

#include <wx/app.h>
#include <wx/clrpicker.h>

#include <functional>

namespace
{
// Hands the panel a button event carrying just an id, with the panel itself as the event's object,
// so the lookup rests on the id and no control with that id is needed. ProcessEvent runs the
// handler before Click returns; work the handler queues for later still needs the event loop
// pumped.
void Click(wxWindow* panel, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(click);
}

// Starts the event at the control itself, so it goes the way a real click would: the control's own
// handlers first, then up through its parents as command events do. The event's int stays 0, so a
// handler that needs a slider's or check box's value has to read it from the control.
void Press(wxWindow* control, wxEventType type = wxEVT_BUTTON)
{
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
}

class PrintPanelBindingsTest : public PrintToolFixture
{
protected:
    // Builds the panel as a child of the frame and joins it to the tool already opened. Panel is
    // named by the caller and T is deduced from the pointer. The tests end with Destroy, so the
    // panel does not outlast its test on the shared frame.
    template <class Panel, class T> Panel* PanelOf(T* tool)
    {
        auto* panel = new Panel(frame);
        panel->SetTool(tool);
        return panel;
    }
};
} // namespace

// Table test: a row puts the drill in a state its command must change, sends the id, then looks
// for the effect. For Set All Page Views, set 1 is scaled to 0.3 and set 3 must then read 0.3 as
// well.
TEST_F(PrintPanelBindingsTest, ThePrintModePanelsIdsReachTheirHandlers)
{
    auto* tool = Open<ToolPrintMode>(ToolPrintMode::kToolId);
    auto* panel = PanelOf<ToolPMPanel>(tool);
    DrillSetListSingleton& sets = GetDrillSetList();
    struct Row
    {
        int id;
        // Run just before the click, after the tool has been opened again, so nothing done by that
        // opening can hide what the command changes.
        std::function<void()> before;
        std::function<bool()> reached;
    };
    const Row rows[] = {
        {ToolPMPanel::kSetAllPageViews, [&] { sets.GetSubset(1, 0)->SetPrintUserScale(0.3, 0.3); },
         [&] { return sets.GetSubset(3, 0)->GetPrintUserScaleX() == 0.3; }},
        // Fit to Page, and the "Modify" header with the same id.
        {ToolPMPanel::kFitToPage, [&] { sets.GetSubset(1, 0)->SetPrintUserScale(0.3, 0.3); },
         [&] { return sets.GetSubset(1, 0)->GetPrintUserScaleX() == 0.07; }},
        // The halt update, and the "Tools" header with the same id: set 2
        // has no performer moving.
        {ToolPMPanel::kUpdateHalts, [&] { sets.GetSubset(2, 0)->SetIsHalt(false); },
         [&] { return sets.GetSubset(2, 0)->IsHalt(); }},
        {ToolPMPanel::kTextBoxTool, [] {}, [] { return ToolSingleton::GetInstance()->GetToolId() == 840; }},
        {ToolPMPanel::kArrowTool, [] {}, [] { return ToolSingleton::GetInstance()->GetToolId() == 841; }},
        {ToolPMPanel::kDotSheetTool, [] {}, [] { return ToolSingleton::GetInstance()->GetToolId() == 842; }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.id);
        // Rows such as the text box one leave another tool current. Dropping the tool and choosing
        // print mode again gives the next row the same start.
        ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);
        ToolSingleton::GetInstance()->SetTool(ToolPrintMode::kToolId);
        // The panel still points at the tool from before the reset, so it must be given the one
        // now current before any id is sent.
        panel->SetTool(dynamic_cast<ToolPrintMode*>(ToolSingleton::GetInstance()->GetTool()));
        row.before();
        Click(panel, row.id);
        // Tool switches are queued until the handler has returned.
        testsupport::PumpFor(20);
        EXPECT_TRUE(row.reached());
    }
    panel->Destroy();
}

TEST_F(PrintPanelBindingsTest, ThePrintModePanelsOwnControls)
{
    auto* tool = Open<ToolPrintMode>(ToolPrintMode::kToolId);
    auto* panel = PanelOf<ToolPMPanel>(tool);
    panel->UpdateToolDisplay();
    // The fixture's drill has three sets, and opening the tool spreads the range over them, hence
    // pages 1 to 3.
    EXPECT_EQ(panel->GetPageRangeText()->GetValue(), "1 - 3");
    EXPECT_FALSE(panel->GetPasteViewButton()->IsEnabled());
    // Paste stays disabled until there is a copied view to paste; pressing Copy is what enables
    // it.
    Press(panel->GetCopyViewButton());
    EXPECT_TRUE(panel->GetPasteViewButton()->IsEnabled());
    // The page starts locked. The box is not ticked by hand here, so both the page's lock and the
    // box's shown value must come out false from the event.
    Press(panel->GetLockCheck()->GetCheckBox(), wxEVT_CHECKBOX);
    EXPECT_FALSE(page->IsPageViewLocked());
    EXPECT_FALSE(panel->GetLockCheck()->GetValue());
    for (const auto& [button, call] :
         {std::pair<wxWindow*, std::string>{panel->GetPrintButton(), "print"},
          std::pair<wxWindow*, std::string>{panel->GetPreviewButton(), "preview"}})
    {
        // Emptied before the press, so the comparison proves that this button sent one command and
        // no other.
        Host().calls.clear();
        Press(button);
        EXPECT_EQ(Host().calls, (std::vector<std::string>{call}));
        // The page range must also have reached the dialog data that the host hands out, not just
        // the panel's text.
        EXPECT_EQ(Host().dialog.GetFromPage(), 1);
        EXPECT_EQ(Host().dialog.GetToPage(), 3);
    }
    // A colour picker's event carries the new colour itself, so the picker's own value is left
    // alone. Picker 3 belongs to the field numbers.
    wxColourPickerEvent picked(panel->GetColourPicker(3), panel->GetColourPicker(3)->GetId(), *wxBLUE);
    panel->GetColourPicker(3)->GetEventHandler()->ProcessEvent(picked);
    EXPECT_EQ(GetGui()->GetColour(ToolPrintMode::kFieldNumbersColour), *wxBLUE);
    Press(panel->GetResetColorsButton());
    // Reset has to write back to the pickers too: picker 3 goes to grey 140 without a display
    // update from the test.
    EXPECT_EQ(panel->GetColourPicker(3)->GetColour(), wxColour(140, 140, 140));
    // Slider positions start at 0 and thicknesses at 1, so position 4 gives thickness 5.
    panel->GetOutlineSlider()->SetValue(4);
    Press(panel->GetOutlineSlider(), wxEVT_SLIDER);
    EXPECT_EQ(GetGui()->GetOutlineThickness(), 5);
    panel->Destroy();
}

// The ids are sent in an order where one builds on another: Copy needs the box just drawn, the
// pastes need the copy, and Delete, font and Confirm need a selection.
TEST_F(PrintPanelBindingsTest, TheTextBoxPanelsIdsReachTheirHandlers)
{
    auto* tool = Open<ToolPrintTxtCtrl>(ToolPrintTxtCtrl::kToolId);
    auto* panel = PanelOf<ToolPTPanel>(tool);
    Drag(page->FieldToPagePoint(-6.0f, 3.0f), page->FieldToPagePoint(2.0f, -1.0f));
    // Looks up the current page at each call, so the count is fresh after a command has changed
    // the list.
    auto boxes = [this] { return CurrentPage().GetTextCtrls().size(); };
    ASSERT_EQ(boxes(), 1u);
    EXPECT_FALSE(tool->IsPlacing());
    // "Create + Edit" header and Copy (id 0); "Settings" header and Paste New (id 1).
    Click(panel, ToolPTPanel::kCopy);
    EXPECT_TRUE(page->HasCopiedTextBox());
    Click(panel, ToolPTPanel::kPasteNew);
    EXPECT_EQ(boxes(), 2u);
    Click(panel, ToolPTPanel::kPasteToAllPages);
    EXPECT_EQ(GetDrillSetList().GetSubset(3, 0)->GetTextCtrls().size(), 1u);
    // Delete works on the selection, so the box is chosen first. The pointer leads into the page's
    // own list, which is why the next selection takes a new one after the delete.
    tool->SetCurrentSelection(&CurrentPage().GetTextCtrls().back(), 0);
    Click(panel, ToolPTPanel::kDelete);
    EXPECT_EQ(boxes(), 1u);
    tool->SetCurrentSelection(&CurrentPage().GetTextCtrls().front(), 0);
    PromptsDouble::Install(wxOK);
    Click(panel, ToolPTPanel::kChooseFont); // the double's font dialog is cancelled
    // Cancelling the font dialog must leave the box selected; Confirm below is what lets it go.
    EXPECT_TRUE(tool->HasSelection());
    Click(panel, ToolPTPanel::kConfirm);
    EXPECT_FALSE(tool->HasSelection());
    Click(panel, ToolPTPanel::kNewTextBox);
    EXPECT_TRUE(tool->IsPlacing());
    panel->Destroy();
}

TEST_F(PrintPanelBindingsTest, TheArrowPanelsIdsReachTheirHandlers)
{
    auto* tool = Open<ToolPrintArrow>(ToolPrintArrow::kToolId);
    auto* panel = PanelOf<ToolPAPanel>(tool);
    Drag(page->FieldToPagePoint(-6.0f, 3.0f), page->FieldToPagePoint(2.0f, -1.0f));
    EXPECT_FALSE(tool->IsPlacing());
    Click(panel, ToolPAPanel::kNewArrow);
    EXPECT_TRUE(tool->IsPlacing());
    // Its header (id 0) only folds its section.
    Click(panel, 0);
    EXPECT_TRUE(tool->IsPlacing());
    // New Arrow began a placement but drew nothing, so the arrow dragged out earlier is still the
    // one Delete takes.
    Click(panel, ToolPAPanel::kDelete);
    EXPECT_TRUE(CurrentPage().GetPrintArrows().empty());
    panel->Destroy();
}
