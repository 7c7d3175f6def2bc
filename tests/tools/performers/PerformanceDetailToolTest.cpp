// The performance detail tool and its panel on the real main window: the
// panel's controls and codes, what it shows for a selection, its edits, and
// the facing handle's drag.
#include "frame/MainFrameFixture.h"

#include "EnsembleFixture.h"

#include "core/DrillTimeRange.h"
#include "models/ModelGroup.h"
#include "models/ModelPart.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/CEEquipmentChange.h"
#include "motion/EventState.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myButtonArrow.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/mySpinCtrlFloat.h"
#include "tools/framework/myStaticText.h"
#include "tools/performers/PerformanceDetailEdits.h"
#include "tools/performers/ToolPDPanel.h"
#include "tools/performers/ToolPerformanceDetail.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include "platform/wxSkinRadiobutton.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>

#include <vector>

namespace
{
// Three performers of model James carry equipment 1901 and number 4, of model Sally, carries 2005,
// so tests can compare selections of one model with mixed ones. Performers are looked up by their
// number as text. Call Open before any helper that goes through the panel, because the pointer is
// null until then.
class PerformanceDetailTool : public MainFrameFixture
{
protected:
    // The content is copied before the base SetUp runs, so it is already in place when the main
    // window is set up. Sets and performers come afterwards because they are added to the document
    // of that window.
    void SetUp() override
    {
        ensembletest::CopyShippedContent();
        MainFrameFixture::SetUp();
        frame->UseOwnTimelineModel();
        ShowTopView();
        DrillSetListSingleton& sets = GetDrillSetList();
        // Sets that already exist are kept and only the shortfall is added. The tests mark counts
        // up to 6 in set 1, which fits within the 8 counts given to each set added here.
        while (sets.GetNumberOfSets() < 3)
            sets.AddNewSet(8, -1, false, true);
        list = PerformerListSingleton::GetInstance();
        // The performers stand at x = 0, 0.5, 1 and 1.5. Each gets an equipment event at set 1,
        // count 0, the position that is made current below.
        for (int i = 0; i < 4; ++i)
            list->AddNewPerformer(0.5f * static_cast<float>(i), 0.0f, i == 3 ? "Sally" : "James")
                ->AddEquipmentChangeEvent(1, 0, i == 3 ? 2005 : 1901);
        GetDrillSetList().SetCurrentSetAndCount(1, 0);
    }

    // Switches to tool 820 and takes the panel from the tool that is then current, so both belong
    // to the same activation.
    ToolPerformanceDetail& Open()
    {
        EXPECT_TRUE(ToolSingleton::GetInstance()->SetTool(820));
        auto* tool = dynamic_cast<ToolPerformanceDetail*>(ToolSingleton::GetInstance()->GetTool());
        panel = tool ? tool->GetPDPanel() : nullptr;
        return *tool;
    }

    // Replaces the selection and refreshes the tool. The order of the numbers matters, since the
    // panel shows the values of the first one: {1, 4} shows a James and {4, 1} shows Sally.
    void Select(std::initializer_list<int> numbers)
    {
        list->GetSelectionGroup(true)->Clear();
        for (int number : numbers)
            list->SelectPerformerByName(std::to_string(number), false);
        ToolSingleton::GetInstance()->UpdateToolDisplay();
    }

    // Sets the range that the edits spread over. It does not refresh the panel.
    static void Mark(const DrillTime& start, const DrillTime& end)
    {
        DrillTimeRange& range = GetDrillSetList().GetTimelineModel()->GetToolRange();
        range.SetStart(start);
        range.SetEnd(end);
    }

    // Sends the command event straight to the control, so the handler has finished when this
    // returns and no event loop is needed. The control's own state is not changed: a test that
    // needs a new value must set it first.
    static void Click(wxWindow* control, wxEventType type)
    {
        wxCommandEvent event(type, control->GetId());
        event.SetEventObject(control);
        control->ProcessWindowEvent(event);
    }

    // The event has to come from the inner radio button, which carries the code as its id, and not
    // from the wrapper around it.
    void ClickRadio(int id) { Click(panel->GetRadio(id)->GetRadioButton(), wxEVT_RADIOBUTTON); }

    // The value goes into the control first, because the event is sent without a position and a
    // handler can only learn the number from the control.
    void Spin(int id, int value)
    {
        mySpinCtrl* spin = panel->GetSpin(id);
        spin->SetValue(value);
        wxSpinEvent event(wxEVT_SPINCTRL, id);
        event.SetEventObject(spin);
        spin->ProcessWindowEvent(event);
    }

    static boost::shared_ptr<Performer> Find(int number) { return PerformerListSingleton::GetInstance()->GetPerformerByName(std::to_string(number)); }

    // Gives null when there is no event at that place and also when the event found is of another
    // class, so tests use null to mean that no upper body angle is stored there.
    static const CEAngleUpperBody* UpperAt(int number, int set, int count)
    {
        return dynamic_cast<const CEAngleUpperBody*>(Find(number)->FindEventAt(set, count, 1700));
    }

    // Keeps the order of the box, so comparing the result with a vector checks the order of the
    // entries as well as their presence.
    static std::vector<wxString> Entries(const wxListBox& box)
    {
        std::vector<wxString> entries;
        for (unsigned i = 0; i < box.GetCount(); ++i)
            entries.push_back(box.GetString(i));
        return entries;
    }

    static std::vector<wxString> Entries(const wxChoice& choice)
    {
        std::vector<wxString> entries;
        for (unsigned i = 0; i < choice.GetCount(); ++i)
            entries.push_back(choice.GetString(i));
        return entries;
    }

    PerformerListSingleton* list = nullptr;
    ToolPDPanel* panel = nullptr;
    // Bound while the fixture is being constructed, before SetUp runs, so it relies on the
    // singleton staying the same object for the whole test.
    UndoSingleton& undo = *GetUndoSingleton();
};

TEST_F(PerformanceDetailTool, ThePanelCarriesTheCodesAsIdsWithHoldsOnlyWhenBuiltIn)
{
    // The same checks run on a panel built without holds and on one built with them, so the codes
    // are shown not to depend on that option.
    for (const bool holds : {false, true})
    {
        // The panel is built with a null tool, so this test needs no call to Open.
        auto* built = new ToolPDPanel(frame, nullptr, holds);
        for (int code : {0, 1703, 1704, 20, 21, 1720, 1721, 1021, 1022, 1023, 1024, 1025, 1026})
        {
            ASSERT_NE(built->GetRadio(code), nullptr) << code;
            EXPECT_EQ(built->GetRadio(code)->GetRadioButton()->GetId(), code);
        }
        for (int id = 1000; id <= 1015; ++id)
            EXPECT_EQ(built->GetArrow(id)->GetId(), id);
        // Four samples of the mapping from arrow id to facing angle: two straight ones, 0 and 180,
        // then 270 and one diagonal, 45.
        EXPECT_EQ(ToolPDPanel::ArrowAngle(1006), 0);
        EXPECT_EQ(ToolPDPanel::ArrowAngle(1001), 180);
        EXPECT_EQ(ToolPDPanel::ArrowAngle(1011), 270);
        EXPECT_EQ(ToolPDPanel::ArrowAngle(1015), 45);
        EXPECT_EQ(built->GetSpin(1016)->GetId(), 1016);
        EXPECT_EQ(built->GetSpin(1017)->GetId(), 1017);
        EXPECT_EQ(built->GetStepMultiplierSpin()->GetId(), 1018);
        // These two spins exist only in a panel built with holds; otherwise the getter gives null,
        // which callers have to expect.
        EXPECT_EQ(built->GetSpin(1019) != nullptr, holds);
        EXPECT_EQ(built->GetSpin(1020) != nullptr, holds);
        EXPECT_EQ(built->GetTextureLabel()->GetLabel(), "Change Drum:");
        built->Destroy();
    }
}

TEST_F(PerformanceDetailTool, TheRefreshShowsTheFirstSelectedPerformer)
{
    Open();
    ASSERT_NE(panel, nullptr);
    // Nothing selected: neutral values, empty lists, sections disabled.
    Select({});
    EXPECT_FALSE(panel->GetUpperActions()->IsEnabled());
    EXPECT_EQ(panel->GetSpin(1016)->GetValue(), 0);
    EXPECT_TRUE(panel->GetRadio(0)->GetValue());
    EXPECT_TRUE(panel->GetRadio(1720)->GetValue());
    EXPECT_TRUE(panel->GetRadio(1023)->GetValue());
    EXPECT_EQ(panel->GetStepMultiplierSpin()->GetValue(), 1.0f);
    EXPECT_EQ(panel->GetUpperActions()->GetCount(), 0u);
    EXPECT_EQ(panel->GetEquipmentChoice()->GetCount(), 0u);

    // The James performer comes first, so the lists are his although Sally is selected too.
    Select({1, 4});
    EXPECT_TRUE(panel->GetUpperActions()->IsEnabled());
    EXPECT_EQ(Entries(*panel->GetUpperActions()), (std::vector<wxString>{"Attention", "Playing", "Pop"}));
    EXPECT_EQ(panel->GetTextureLabel()->GetLabel(), "Change Drum:");
    const auto drums = Entries(*panel->GetTextureChoice());
    EXPECT_NE(std::find(drums.begin(), drums.end(), "Brellum Blue"), drums.end());
    EXPECT_FALSE(panel->GetLowerActions()->IsEmpty());
    EXPECT_EQ(panel->GetLowerActions()->GetString(0), "None");
    EXPECT_EQ(panel->GetEquipmentChoice()->GetStringSelection(), "trumpet");

    // The same two performers in the other order: now the lists must follow Sally's model and
    // equipment.
    Select({4, 1});
    const Performer& guard = *Find(4);
    // The cast is needed because GetEventState cannot be called on a const performer. The
    // equipment name then serves as the key of the model part.
    const wxString equipment = GetGui()->GetEquipmentName(const_cast<Performer&>(guard).GetEventState().GetEquipmentChange().equipment);
    ModelPart* part = GetGui()->GetModelGroup("Sally")->GetPart(equipment);
    ASSERT_NE(part, nullptr) << equipment;
    // The expected entries are read from the model part, so the test follows the shipped content
    // and does not fix the names of the animations.
    std::vector<wxString> animations;
    for (const ModelAnimation& animation : part->animations)
        animations.push_back(animation.name);
    EXPECT_FALSE(animations.empty());
    EXPECT_EQ(Entries(*panel->GetUpperActions()), animations);
    EXPECT_EQ(panel->GetTextureLabel()->GetLabel(), "Change Flag:");
    const auto flags = Entries(*panel->GetTextureChoice());
    EXPECT_NE(std::find(flags.begin(), flags.end(), "Flag1"), flags.end());

    // A step multiplier of 1.25 shows as "Other".
    Find(4)->SetStepMultiplier(1, 0, 1.25f);
    // The multiplier was set directly on the performer, so the panel has to be told to read it
    // again.
    panel->UpdateToolDisplay();
    EXPECT_TRUE(panel->GetRadio(1026)->GetValue());
    EXPECT_EQ(panel->GetStepMultiplierSpin()->GetValue(), 1.25f);

    // Moving to another count collapses the marked range onto it.
    Mark({1, 0, 0}, {1, 6, 0});
    // Count 3 lies inside the marked range of 0 to 6, yet the range still collapses: start and end
    // both become count 3.
    GetDrillSetList().SetCurrentSetAndCount(1, 3);
    panel->UpdateToolDisplay();
    const DrillTimeRange& range = GetDrillSetList().GetTimelineModel()->GetToolRange();
    EXPECT_EQ(range.GetStart(), DrillTime(1, 3, 0));
    EXPECT_EQ(range.GetEnd(), DrillTime(1, 3, 0));
}

TEST_F(PerformanceDetailTool, TheEditsOfThePanel)
{
    Open();
    // Taken after the tool is open, so the counts below are relative to whatever is already on the
    // undo stack.
    const int base = undo.GetUndoCount();
    Select({1, 2, 3});
    Mark({1, 0, 0}, {1, 4, 0});
    // The arrows: bottom middle faces 0, top middle 180.
    Click(panel->GetArrow(1001), wxEVT_BUTTON);
    // Three performers share a range of 4 counts, so the step between them is 4 / (3 - 1) = 2 and
    // they turn at counts 0, 2 and 4. The first and the last are checked here, the middle one
    // after the second arrow.
    EXPECT_EQ(UpperAt(1, 1, 0)->GetAngle(), 180.0f);
    EXPECT_EQ(UpperAt(3, 1, 4)->GetAngle(), 180.0f);
    Click(panel->GetArrow(1006), wxEVT_BUTTON);
    EXPECT_EQ(UpperAt(2, 1, 2)->GetAngle(), 0.0f);
    // Each arrow click is one undo step, however many performers it turns.
    EXPECT_EQ(undo.GetUndoCount(), base + 2);

    // A facing type applies the angle shown; the type shown again records
    // nothing.
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    // With start and end equal there is nothing to spread over, so all three performers get their
    // event at count 0.
    Mark({1, 0, 0}, {1, 0, 0});
    // Changing the spin is an edit of its own and takes one step. The facing type clicked next
    // must pick up this 45.
    Spin(1016, 45);
    EXPECT_EQ(undo.GetUndoCount(), base + 3);
    ClickRadio(1703);
    for (int number : {1, 2, 3})
    {
        ASSERT_NE(UpperAt(number, 1, 0), nullptr);
        EXPECT_EQ(UpperAt(number, 1, 0)->GetAngle(), 45.0f);
        EXPECT_EQ(UpperAt(number, 1, 0)->GetFacingType(), 1703);
    }
    EXPECT_EQ(undo.GetUndoCount(), base + 4);
    // ClickRadio never sets the button itself, so the state checked afterwards comes from the
    // panel and not from the helper.
    ClickRadio(1703);
    EXPECT_EQ(undo.GetUndoCount(), base + 4);
    EXPECT_TRUE(panel->GetRadio(1703)->GetValue());
    EXPECT_EQ(panel->GetSpin(1016)->GetValue(), 45);

    // Double time on every motion of the subset, taken back by Undo.
    ClickRadio(1025);
    // Speed factor 2 is expected for every selected performer, while the whole change costs a
    // single step.
    for (int number : {1, 2, 3})
        EXPECT_EQ(Find(number)->GetSubsetSpeedFactor(1, 0), 2.0f);
    EXPECT_EQ(undo.GetUndoCount(), base + 5);
    undo.Undo();
    EXPECT_EQ(Find(1)->GetSubsetSpeedFactor(1, 0), 1.0f);

    // Equipment with a mixed selection: only those of the first's model.
    Select({4, 1});
    // Counted again here, because the Undo above has already taken one step off the stack.
    const int before = undo.GetUndoCount();
    wxChoice& equipment = *panel->GetEquipmentChoice();
    // Selecting by string sends no event in wxWidgets, so the choice event has to be raised
    // separately.
    equipment.SetStringSelection("Rifle");
    Click(&equipment, wxEVT_CHOICE);
    // Performer 4 is first, so the list offers equipment for Sally. Her code becomes 2030, while
    // performer 1, a James, keeps 1901.
    EXPECT_EQ(Find(4)->GetEventState().GetEquipmentChange().equipment, 2030);
    EXPECT_EQ(dynamic_cast<const CEEquipmentChange*>(Find(1)->FindEventAt(1, 0, 1702))->equipment, 1901);
    EXPECT_EQ(undo.GetUndoCount(), before + 1);

    // A uniform the model cannot supply: told, nothing recorded.
    prompts->asked.clear();
    // The edit is called directly with the name, bypassing the panel's choice. The prompt list was
    // cleared just before, so only this message can be in it.
    EXPECT_EQ(PerformanceDetailEdits::ApplyUniform("No Such Uniform"), PerformanceDetailEdits::UniformResult::NotFound);
    EXPECT_EQ(prompts->asked, (std::vector<wxString>{"The Uniform you have selected could not be found"}));
    EXPECT_EQ(undo.GetUndoCount(), before + 1);
}

TEST_F(PerformanceDetailTool, AHandleDragIsOneUndoStepEvenWhenTheToolClosesMidDrag)
{
    ToolPerformanceDetail& tool = Open();
    const int base = undo.GetUndoCount();
    // Performer 2 already has an angle at the count the drag will write to, so Undo must bring
    // back 300 and not merely remove the new event. Added directly, it takes no undo step.
    Find(2)->AddCountEvent(1, 2, new CEAngleUpperBody(300.0f));
    Select({1, 2, 3, 4});
    Mark({1, 0, 0}, {1, 6, 0});
    // Read once and used for both drags below. The mouse positions are offsets from it, so the
    // test does not depend on where the widget is placed.
    const VECTOR2 centre = tool.GetRotateWidget().GetCenter();
    // Three moves make up one drag. If each move were recorded by itself, the count after the
    // release would be base + 3.
    for (float step : {0.5f, 1.0f, 1.5f})
        tool.OnMouseMotion(VECTOR3(centre.x + step, centre.y, 0.0f));
    tool.OnMouseUp(VECTOR3());
    EXPECT_EQ(undo.GetUndoCount(), base + 1);
    // The expected angle is read from the widget, which keeps the test independent of how a mouse
    // position becomes an angle.
    const float angle = static_cast<float>(tool.GetRotateWidget().GetAngle());
    // Four performers over 6 counts give a step of 6 / (4 - 1) = 2, hence counts 0, 2, 4 and 6.
    const int counts[] = {0, 2, 4, 6};
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_NE(UpperAt(i + 1, 1, counts[i]), nullptr) << i;
        EXPECT_EQ(UpperAt(i + 1, 1, counts[i])->GetAngle(), angle);
    }
    undo.Undo();
    // Performers 1 and 4 had no angle before the drag, so Undo must leave no event behind for
    // them.
    EXPECT_EQ(UpperAt(1, 1, 0), nullptr);
    EXPECT_EQ(UpperAt(2, 1, 2)->GetAngle(), 300.0f);
    EXPECT_EQ(UpperAt(4, 1, 6), nullptr);

    // A release without a move records nothing; a drag cut short by closing
    // the tool is recorded.
    tool.OnMouseUp(VECTOR3());
    EXPECT_EQ(undo.GetUndoCount(), base);
    // A move begins a new drag that gets no release; switching the tool has to finish it.
    tool.OnMouseMotion(VECTOR3(centre.x, centre.y + 1.0f, 0.0f));
    ASSERT_TRUE(ToolSingleton::GetInstance()->SetTool(0));
    EXPECT_EQ(undo.GetUndoCount(), base + 1);
    // Closing the tool must also leave the shared range snapping to subsets and unordered, as
    // whatever uses it next will find it.
    const DrillTimeRange& range = GetDrillSetList().GetTimelineModel()->GetToolRange();
    EXPECT_TRUE(range.GetSnapToSubsets());
    EXPECT_TRUE(range.IsUnordered());
}
} // namespace
