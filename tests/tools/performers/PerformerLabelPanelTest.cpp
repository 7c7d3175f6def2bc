// The label tool's panel driven by its controls' events: the direction
// buttons and the angle, the placement by forms ("Side 2" warns once for a
// second performer of a form, "Alternate Sides" toggles), "Update All", the
// "Adjust on Forms" setting saved at once and the label colour shown again.
#include "PerformerToolsDrill.h"

#include "app/GlobalSettings.h"
#include "forms/Form.h"
#include "forms/FormLine.h"
#include "platform/wxSkinCheckBox.h"
#include "platform/wxSkinRadiobutton.h"
#include "sets/DrillSet.h"
#include "support/LogCapture.h"
#include "tools/framework/myButtonArrow.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/performers/ToolPLPanel.h"
#include "tools/performers/ToolPerformerLabel.h"
#include "undo/UAMultipleUndos.h"

#include <wx/clrpicker.h>
#include <wx/filefn.h>
#include <wx/spinctrl.h>

namespace
{
// Sends hand-made events to the panel's controls and reads the outcome from performers, forms,
// settings and the undo list. SetUp builds the drill, opens the tool and then creates its panel,
// so each test starts with set 2, subset 0 current and an empty undo list. Events are processed
// synchronously, which lets a check follow directly. Changes made straight on a performer or the
// selection bypass the panel, so several tests call UpdateToolDisplay before they use or inspect
// it.
class PerformerLabelPanelTest : public PerformerToolsDrill
{
protected:
    void SetUp() override
    {
        // The base class comes first because it builds the drill and clears the undo list. A
        // failed assertion here makes the test framework skip the test body, so the tests can use
        // both pointers unchecked.
        PerformerToolsDrill::SetUp();
        tool = Open<ToolPerformerLabel>(ToolPerformerLabel::kToolId);
        ASSERT_NE(tool, nullptr);
        panel = PanelOf<ToolPLPanel>(tool);
        ASSERT_NE(panel, nullptr);
    }

    static void Press(wxWindow* control)
    {
        wxCommandEvent event(wxEVT_BUTTON, control->GetId());
        event.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(event);
    }
    // Sends the event without changing the control's value or putting a state in the event; a test
    // that needs a certain value sets it beforehand.
    static void Toggle(wxWindow* box, wxEventType type)
    {
        wxCommandEvent event(type, box->GetId());
        event.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(event);
    }
    static VECTOR2 Direction(int number) { return Find(number)->GetLabelDirection(2, 0); }

    // A line form at the current subset with performers 1 and 2 on its dots.
    static FormPtr LineOfOneAndTwo()
    {
        // The two dots lie at the ends of the line, dot 0 at (0, 0) and dot 1 at (3, 0). The form
        // joins the set before the performers are put on its dots by name.
        FormPtr form = Form::NewLineForm();
        auto* line = dynamic_cast<FormLine*>(form.get());
        line->SetPoint(VECTOR2(0.0f, 0.0f), 0);
        line->SetPoint(VECTOR2(3.0f, 0.0f), 1);
        line->SetNumDots(2);
        GetDrillSetList().GetDrillSetAt(-1)->AddForm(form, false);
        form->SetPerformerOnEmptyDot("1", 0);
        form->SetPerformerOnEmptyDot("2", 1);
        return form;
    }

    // Neither pointer is deleted here: TearDown deletes the tool singleton and destroys the frame
    // the panel was created in.
    ToolPerformerLabel* tool = nullptr;
    ToolPLPanel* panel = nullptr;
};
} // namespace

TEST_F(PerformerLabelPanelTest, DirectionButtonsAndTheAngleTurnTheSelectionOneStepEach)
{
    Select({1, 2});
    // A length other than the default 40 shows that turning a label keeps its own length.
    Find(1)->SetLabelLength(70.0f, 2, 0);
    Press(panel->GetDirectionButton(1001));
    ExpectNear(Direction(1), VECTOR2(0.0f, -1.0f));
    ExpectNear(Direction(2), VECTOR2(0.0f, -1.0f));
    ExpectNear(Direction(3), VECTOR2(0.0f, 1.0f));
    // Angle 0 is (0, 1) and positive angles turn towards negative x: 90 gives (-1, 0), 180 gives
    // (0, -1) and -90 gives (1, 0).
    EXPECT_EQ(panel->GetRotationSpin()->GetValue(), 180);
    Press(panel->GetDirectionButton(1006));
    ExpectNear(Direction(1), VECTOR2(0.0f, 1.0f));
    EXPECT_EQ(panel->GetRotationSpin()->GetValue(), 0);
    Press(panel->GetDirectionButton(1004));
    ExpectNear(Direction(2), VECTOR2(-1.0f, 0.0f));
    EXPECT_FLOAT_EQ(Find(1)->GetLabelLength(2, 0), 70.0f);
    // Three presses make three steps, although each turned two labels.
    EXPECT_EQ(UndoCount(), 3);

    // The angle typed: -90 is button 1003's direction.
    mySpinCtrl* spin = panel->GetRotationSpin();
    spin->SetValue(-90);
    wxSpinEvent event(wxEVT_SPINCTRL, ToolPLPanel::kRotation);
    event.SetEventObject(spin);
    spin->GetEventHandler()->ProcessEvent(event);
    ExpectNear(Direction(1), VECTOR2(1.0f, 0.0f));
    // 270 and the typed -90 differ by a full turn, so they name the same direction.
    EXPECT_EQ(ToolPLPanel::DirectionAngle(1003), 270);
    EXPECT_EQ(UndoCount(), 4);
    GetUndoSingleton()->Undo();
    // Only the typed angle is undone, which leaves the direction from button 1004.
    ExpectNear(Direction(1), VECTOR2(-1.0f, 0.0f));
}

TEST_F(PerformerLabelPanelTest, LengthButtonsStepZeroAndShorten)
{
    Select({1});
    Press(panel->GetLengthPlusButton());
    Press(panel->GetLengthPlusButton());
    Press(panel->GetLengthMinusButton());
    // From the default 40 with steps of 15: 55, 70, then back to 55.
    EXPECT_FLOAT_EQ(Find(1)->GetLabelLength(2, 0), 55.0f);
    Press(panel->GetLengthZeroButton());
    EXPECT_FLOAT_EQ(Find(1)->GetLabelLength(2, 0), 0.0f);
    EXPECT_EQ(UndoCount(), 4);
}

TEST_F(PerformerLabelPanelTest, Side2PlacesTheFormsLabelsWarningOnceForItsSecondPerformer)
{
    const FormPtr form = LineOfOneAndTwo();
    ASSERT_EQ(Find(2)->GetFormName(2, 0), form->NameText());
    // Performers 1 and 2 share the form, so the second of them causes the single warning;
    // performer 3 has no form and adds none.
    Select({1, 2, 3});
    testsupport::LogCapture log;
    Toggle(panel->GetSide2Radio()->GetRadioButton(), wxEVT_RADIOBUTTON);
    EXPECT_FALSE(form->GetLabelSide());
    EXPECT_EQ(log.Count(wxLOG_Warning), 1);
    EXPECT_TRUE(log.Contains("form '" + form->NameText().utf8_string() + "' not added to group.", wxLOG_Warning));
    // Across the line, on side 2, at length 30; performer 3 stands in no form.
    ExpectNear(Direction(1), VECTOR2(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(Find(2)->GetLabelLength(2, 0), 30.0f);
    EXPECT_FLOAT_EQ(Find(3)->GetLabelLength(2, 0), 40.0f);
    EXPECT_EQ(UndoCount(), 1);

    GetUndoSingleton()->Undo();
    // Looked up by name, not through the pointer held above, so the check sees the form the set
    // holds after the undo.
    const FormPtr restored = GetDrillSetList().GetDrillSetAt(-1)->GetFormByName(form->NameText());
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->GetLabelSide());
    EXPECT_FLOAT_EQ(Find(2)->GetLabelLength(2, 0), 40.0f);
}

TEST_F(PerformerLabelPanelTest, AlternateSidesTogglesFromTheBoxesOwnState)
{
    const FormPtr form = LineOfOneAndTwo();
    Select({1, 2});
    wxWindow* box = panel->GetAlternateCheck()->GetCheckBox();
    // The box's value is not set before either event, so the two identical events must switch the
    // form on and then off.
    Toggle(box, wxEVT_CHECKBOX);
    EXPECT_TRUE(form->GetLabelAlternate());
    ExpectNear(Direction(1), VECTOR2(0.0f, 1.0f));
    ExpectNear(Direction(2), VECTOR2(0.0f, -1.0f));
    Toggle(box, wxEVT_CHECKBOX);
    EXPECT_FALSE(form->GetLabelAlternate());
    ExpectNear(Direction(1), VECTOR2(0.0f, -1.0f));
    EXPECT_EQ(UndoCount(), 2);
}

TEST_F(PerformerLabelPanelTest, UpdateAllIsOneUndoStepOfEverySubset)
{
    Select({2});
    Find(2)->SetLabelDirectionAndLength(VECTOR2(1.0f, 0.0f), 12.0f, 2, 0);
    // The label was changed behind the panel's back, so the panel is refreshed before the button
    // is pressed.
    panel->UpdateToolDisplay();
    Press(panel->GetUpdateAllButton());
    ASSERT_EQ(UndoCount(), 1);
    // One entry for each of 3 sets x 2 subsets, for the one selected performer.
    EXPECT_EQ(dynamic_cast<UAMultipleUndos*>(GetUndoSingleton()->GetUndo(0))->GetCount(), 6);
    EXPECT_FLOAT_EQ(Find(2)->GetLabelLength(3, 1), 12.0f);
}

TEST_F(PerformerLabelPanelTest, AdjustOnFormsIsSavedAtOnceAndTheColourShownAgain)
{
    const wxString path = GlobalSettings::GetSettingsPath();
    // A file left from an earlier run would satisfy the existence check below.
    if (wxFileExists(path))
        wxRemoveFile(path);
    GlobalSettings::GetInstance()->SetAdjustLabelsOnForms(true);
    panel->UpdateToolDisplay();
    ASSERT_TRUE(panel->GetAdjustOnFormsCheck()->GetValue());
    // Unticked: the settings file is written at once.
    panel->GetAdjustOnFormsCheck()->SetValue(false);
    Toggle(panel->GetAdjustOnFormsCheck()->GetCheckBox(), wxEVT_CHECKBOX);
    EXPECT_FALSE(GlobalSettings::GetInstance()->GetAdjustLabelsOnForms());
    EXPECT_TRUE(wxFileExists(path));

    wxColourPickerCtrl* picker = panel->GetLabelColourPicker();
    picker->SetColour(wxColour(255, 128, 0));
    wxColourPickerEvent event(picker, picker->GetId(), wxColour(255, 128, 0));
    picker->GetEventHandler()->ProcessEvent(event);
    // Channels are stored as fractions of 255, so 128 becomes 0.50196, and the opaque colour gives
    // alpha 1.
    const VECTOR4 stored = GlobalSettings::GetInstance()->GetLabelColour();
    EXPECT_FLOAT_EQ(stored.r, 1.0f);
    EXPECT_NEAR(stored.g, 0.50196f, 1e-5);
    EXPECT_FLOAT_EQ(stored.b, 0.0f);
    EXPECT_FLOAT_EQ(stored.a, 1.0f);
    // Black replaces the picked colour so that the last check can pass only if the refresh writes
    // the stored one back.
    picker->SetColour(*wxBLACK);
    panel->UpdateToolDisplay();
    EXPECT_EQ(picker->GetColour(), wxColour(255, 128, 0));
}

TEST_F(PerformerLabelPanelTest, WithoutASelectionTheLabelsSectionIsDisabled)
{
    Select({});
    panel->UpdateToolDisplay();
    EXPECT_FALSE(panel->GetLengthPlusButton()->IsEnabled());
    EXPECT_EQ(tool->GetCurrent(), -1);
    Select({4});
    panel->UpdateToolDisplay();
    EXPECT_TRUE(panel->GetLengthPlusButton()->IsEnabled());
    // The current index counts within the selection: performer 4 alone is entry 0, and an empty
    // selection gives -1.
    EXPECT_EQ(tool->GetCurrent(), 0);
}
