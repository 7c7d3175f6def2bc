// Ensemble-wide editing through the performer list: clicks and drags traced
// back to performers and widgets, switching performers, the set-data
// consistency log and dense model instances.
#include <gtest/gtest.h>

#include "PerformerListFixture.h"

#include "PerformerTestSupport.h"
#include "../forms/FormTestSupport.h"

#include "core/SingletonRegistry.h"
#include "forms/Form.h"
#include "forms/FormCircle.h"
#include "forms/FormLine.h"
#include "app/GlobalSettings.h"
#include "sets/DrillSet.h"
#include "forms/BullPen.h"
#include "models/ModelGroup.h"
#include "motion/MotionControl.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "performers/PerformerSetData.h"
#include "core/InputState.h"
#include "core/SeamSlot.h"
#include "sets/DrillSetListSingleton.h"
#include "support/LogCapture.h"
#include "support/PromptsDouble.h"
#include "support/ScopedSeam.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/defs.h>
#include <wx/font.h>

namespace
{
class KeyInput : public InputState
{
public:
    explicit KeyInput(int& modifiers) : _modifiers(modifiers) {}
    int GetKeyModifiers() const override { return _modifiers; }
    bool IsLeftButtonDown() const override { return true; }

private:
    int& _modifiers;
};

class PerformerListEditingTest : public testsupport::PerformerListFixture
{
protected:
    void SetUp() override
    {
        PerformerListFixture::SetUp();
        SeamSlot<InputState>::Set(std::make_unique<KeyInput>(modifiers));
        for (int i = 0; i < 3; ++i)
        {
            auto performer = list->AddNewPerformer(static_cast<float>(i), 0.0f, "James");
            performer->SetPositionFromVector(VECTOR3(static_cast<float>(i), 2.0f, 0.0f), 2, 0);
            performer->SetPositionFromVector(VECTOR3(static_cast<float>(i), 4.0f, 0.0f), 3, 0);
            // Its figure, as a drawing in 3D builds it.
            performer->GetModelInstance();
        }
        GetDrillSetList().SetCurrentSetAndCount(1, 0);
    }

    boost::shared_ptr<Performer> P(int name) { return list->GetPerformerByName(std::to_string(name)); }
    void Click(std::vector<unsigned int> names) { list->ProcessMouseHits(1, names); }
    std::vector<std::string> Selected()
    {
        std::vector<std::string> names;
        const PerformerGroup* selection = list->GetSelectionGroup(true);
        for (int i = 0; i < selection->GetCount(); ++i)
            names.push_back(selection->GetPerformerAt(i)->GetName());
        return names;
    }

    int modifiers = wxMOD_NONE;
    testsupport::LogCapture log;
};
} // namespace

TEST_F(PerformerListEditingTest, ClicksSelectAndCtrlClicksToggle)
{
    Click({200, 0});
    Click({200, 1});
    EXPECT_EQ(Selected(), (std::vector<std::string>{"2"}));
    modifiers = wxMOD_CONTROL;
    Click({200, 0});
    EXPECT_EQ(Selected(), (std::vector<std::string>{"2", "1"}));
    // A plain click on a selected performer keeps the whole selection.
    modifiers = wxMOD_NONE;
    Click({200, 1});
    EXPECT_EQ(Selected(), (std::vector<std::string>{"2", "1"}));
    // Ctrl-click on a selected performer takes it out, and no drag follows.
    modifiers = wxMOD_CONTROL;
    Click({200, 1});
    EXPECT_EQ(Selected(), (std::vector<std::string>{"1"}));
    EXPECT_TRUE(list->GetSelectionNames().empty());
    list->MouseInput(5.0f, 5.0f);
    EXPECT_TRUE(log.Contains("PLS::MouseInput selectionNames is empty.", wxLOG_Error));
    // Every click with a hit records the selection's move.
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 5);
}

TEST_F(PerformerListEditingTest, DraggingAPerformerCarriesTheSelection)
{
    modifiers = wxMOD_CONTROL;
    Click({200, 0});
    Click({200, 2});
    modifiers = wxMOD_NONE;
    list->UpdateSelectionWidgets(true, true);
    const VECTOR2 centre = list->GetRotateWidget().GetCenter();
    // Drag performer 1 (at (0, 0)) to (1, 0.5).
    Click({200, 0});
    list->SetMousePoint(VECTOR3(1.0f, 0.5f, 0.0f));
    list->MouseInput(1.0f, 0.5f);
    EXPECT_TRUE(testsupport::Near(P(1)->GetPositionAtSubset(1, 0), VECTOR3(1.0f, 0.5f, 0.0f)));
    EXPECT_TRUE(testsupport::Near(P(3)->GetPositionAtSubset(1, 0), VECTOR3(3.0f, 0.5f, 0.0f)));
    EXPECT_TRUE(testsupport::Near(P(2)->GetPositionAtSubset(1, 0), VECTOR3(1.0f, 0.0f, 0.0f)));
    const VECTOR2 moved = list->GetRotateWidget().GetCenter();
    EXPECT_FLOAT_EQ(moved.x, centre.x + 1.0f);
    EXPECT_FLOAT_EQ(moved.y, centre.y + 0.5f);
    list->MouseUp();
    EXPECT_TRUE(list->GetSelectionNames().empty());
}

TEST_F(PerformerListEditingTest, DragsOnlyAtTheFirstCountOfASubset)
{
    Click({200, 0});
    GetDrillSetList().SetCurrentSetAndCount(1, 3);
    list->SetMousePoint(VECTOR3(5.0f, 5.0f, 0.0f));
    list->MouseInput(5.0f, 5.0f);
    EXPECT_TRUE(testsupport::Near(P(1)->GetPositionAtSubset(1, 0), VECTOR3(0.0f, 0.0f, 0.0f)));
}

TEST_F(PerformerListEditingTest, RotateCentreWithCtrlMovesOnlyTheCentre)
{
    list->SelectPerformerByName("1", true);
    list->SelectPerformerByName("2", false);
    list->UpdateSelectionWidgets(true, true);
    modifiers = wxMOD_CONTROL;
    list->RotateWidget(VECTOR3(5.0f, 5.0f, 0.0f), 903);
    EXPECT_TRUE(testsupport::Near(P(1)->GetPositionAtSubset(1, 0), VECTOR3(0.0f, 0.0f, 0.0f)));
    EXPECT_FLOAT_EQ(list->GetRotateWidget().GetCenter().x, 5.0f);
    modifiers = wxMOD_NONE;
    list->RotateWidget(VECTOR3(6.0f, 5.0f, 0.0f), 903);
    EXPECT_TRUE(testsupport::Near(P(1)->GetPositionAtSubset(1, 0), VECTOR3(1.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(testsupport::Near(P(2)->GetPositionAtSubset(1, 0), VECTOR3(2.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(testsupport::Near(P(3)->GetPositionAtSubset(1, 0), VECTOR3(2.0f, 0.0f, 0.0f)));
}

TEST_F(PerformerListEditingTest, HoverKeepsTheGroupAndCtrlDragPaintsTheSelection)
{
    list->ProcessHoverHits(1, {1081, 0, 2});
    EXPECT_EQ(list->GetHoverGroupList(), 0);
    EXPECT_EQ(list->GetHoverGroupIndex(), 2);
    modifiers = wxMOD_CONTROL;
    list->ProcessHoverHits(1, {200, 2});
    EXPECT_EQ(list->GetHoverGroupList(), -1);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"3"}));
    list->ClearHover();
    EXPECT_TRUE(list->GetHoverNames().empty());
}

TEST_F(PerformerListEditingTest, SwitchingRotatesTheDrillAndTheReverseShiftRestoresIt)
{
    PerformerGroup group("switch");
    for (int i = 1; i <= 3; ++i)
        group.Add(P(i));
    const VECTOR3 before[] = {P(1)->GetPositionAtSubset(2, 0), P(2)->GetPositionAtSubset(2, 0),
                              P(3)->GetPositionAtSubset(2, 0)};
    GetDrillSetList().SetCurrentSetAndCount(2, 0);
    list->SwitchPerformers(&group, 1, 2, 0);
    EXPECT_TRUE(testsupport::Near(P(1)->GetPositionAtSubset(2, 0), before[1]));
    EXPECT_TRUE(testsupport::Near(P(2)->GetPositionAtSubset(2, 0), before[2]));
    EXPECT_TRUE(testsupport::Near(P(3)->GetPositionAtSubset(2, 0), before[0]));
    // Set 1's positions are untouched; its paths end where set 2 now starts.
    EXPECT_TRUE(testsupport::Near(P(1)->GetPositionAtSubset(1, 0), VECTOR3(0.0f, 0.0f, 0.0f)));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(testsupport::GeometryFault(*P(i)), "") << i;

    list->SwitchPerformers(&group, 2, 2, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(testsupport::Near(P(i + 1)->GetPositionAtSubset(2, 0), before[i])) << i;

    // A shift of 0 gives every member its own drill back.
    list->SwitchPerformers(&group, 0, 2, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(testsupport::Near(P(i + 1)->GetPositionAtSubset(2, 0), before[i])) << i;
}

TEST_F(PerformerListEditingTest, ValidationLogsSubsetRecordsThatDoNotMatchThePaths)
{
    SingletonRegistry::ResetAll();
    testsupport::LogCapture capture;
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.AddNewSet(12, -1, false, true);
    sets.AddNewSet(1, -1, false, true);
    list = PerformerListSingleton::GetInstance();
    auto performer = list->AddNewPerformer(0.0f, 0.0f, "James");
    performer->InsertSubset(1, 1, 4);
    performer->InsertSubset(1, 2, 8);
    list->ValidatePerformerSetData();
    EXPECT_FALSE(capture.Contains("Subset values don't match!", wxLOG_Error));
    performer->GetSetData(1)->DeleteSubsetData(1);
    list->ValidatePerformerSetData();
    EXPECT_TRUE(capture.Contains("Subset size in subset data doesn't match subset size motion control!", wxLOG_Error));
    EXPECT_TRUE(capture.Contains("Subset values don't match! PSD=1, mo=1", wxLOG_Error));
    EXPECT_FALSE(capture.Contains("PSD=2", wxLOG_Error));
}

TEST_F(PerformerListEditingTest, ModelInstancesStayDense)
{
    auto guard = list->AddNewPerformer(0.0f, 0.0f, "Sally");
    ASSERT_EQ(P(3)->GetModelInstance(), 2);
    list->DeleteCallyModel("1");
    EXPECT_EQ(P(2)->GetModelInstance(), 0);
    EXPECT_EQ(P(3)->GetModelInstance(), 1);
    EXPECT_EQ(guard->GetModelInstance(), 0);
    // Changing the model releases the old instance the same way.
    P(2)->SetModel("Sally");
    EXPECT_EQ(P(3)->GetModelInstance(), 0);
    EXPECT_EQ(P(2)->GetModelInstance(), 1);
    EXPECT_EQ(GetGui()->GetModelGroup("James")->GetNumberOfModelSets(), 1);
}

TEST_F(PerformerListEditingTest, SlantHandleShearsTheSelection)
{
    P(2)->SetPositionFromVector(VECTOR3(1.0f, 2.0f, 0.0f), 1, 0);
    P(2)->SetPositionToSubset(1, 0);
    for (int i = 1; i <= 3; ++i)
        list->SelectPerformerByName(std::to_string(i), i == 1);
    list->UpdateSelectionWidgets(true, true);
    const WidgetSlant& slant = list->GetSlantWidget();
    EXPECT_EQ(slant.GetHandlePoint(WidgetSlant::kHandleTop), VECTOR2(1.0f, 2.0f));

    // The top edge slides one unit right: the top of the frame goes with
    // it, the bottom stays, and the widget is not refitted.
    Click({WidgetSlant::kNameWidget, WidgetSlant::kHandleTop});
    list->MouseInput(2.0f, 2.0f);
    EXPECT_TRUE(testsupport::Near(P(1)->GetPositionAtSubset(1, 0), VECTOR3(0.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(testsupport::Near(P(2)->GetPositionAtSubset(1, 0), VECTOR3(2.0f, 2.0f, 0.0f)));
    EXPECT_TRUE(testsupport::Near(P(3)->GetPositionAtSubset(1, 0), VECTOR3(2.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(testsupport::Near(P(2)->GetPosition(), VECTOR3(2.0f, 2.0f, 0.0f)));
    EXPECT_EQ(slant.GetCorner(1), VECTOR2(1.0f, 2.0f));

    // The right edge slides down: points go down by their share of the width.
    list->SlantSelection(VECTOR3(0.0f, 0.0f, 0.0f), WidgetSlant::kHandleRight);
    EXPECT_TRUE(testsupport::Near(P(1)->GetPositionAtSubset(1, 0), VECTOR3(0.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(testsupport::Near(P(3)->GetPositionAtSubset(1, 0), VECTOR3(2.0f, -1.0f, 0.0f)));
    // A move carries the frame.
    list->MoveSelection(VECTOR3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(slant.GetCorner(3), VECTOR2(1.0f, 1.0f));
}

// Member m takes the dot of member m + 1 (mod 3): positions, dots and the
// performers' records of their forms agree afterwards, across two forms,
// and the reverse shift puts everything back.
TEST_F(PerformerListEditingTest, SwitchingCarriesTheFormDots)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.SetCurrentSetAndCount(2, 0);
    const auto addLine = [&sets](float y, int dots) {
        FormPtr form = formtest::LineAt(y, dots);
        sets.GetDrillSetAt(-1)->AddForm(form, false);
        return form;
    };
    FormPtr a = addLine(5.0f, 1);
    FormPtr b = addLine(7.0f, 2);
    ASSERT_TRUE(a->SetPerformerOnEmptyDot("1", 0));
    ASSERT_TRUE(b->SetPerformerOnEmptyDot("2", 0));
    ASSERT_TRUE(b->SetPerformerOnEmptyDot("3", 1));
    a->MoveAllPerformers();
    b->MoveAllPerformers();

    PerformerGroup group("switch");
    for (int i = 1; i <= 3; ++i)
        group.Add(P(i));
    const auto expectAgreement = [&](const std::map<std::string, std::pair<FormPtr, int>>& where) {
        for (const auto& [name, place] : where)
        {
            const auto& [form, dot] = place;
            EXPECT_EQ(form->GetDot(dot)->GetStoredName(), name) << name;
            EXPECT_EQ(P(std::stoi(name))->GetFormName(2, 0), form->NameText()) << name;
            EXPECT_TRUE(testsupport::Near(P(std::stoi(name))->GetPositionAtSubset(2, 0), form->GetDot(dot)->GetPosition()))
                << name;
        }
    };
    list->SwitchPerformers(&group, 1, 2, 0);
    expectAgreement({{"1", {b, 0}}, {"2", {b, 1}}, {"3", {a, 0}}});
    // A shift of -1 is the reverse one, 2.
    list->SwitchPerformers(&group, -1, 2, 0);
    expectAgreement({{"1", {a, 0}}, {"2", {b, 0}}, {"3", {b, 1}}});
}

// Taking a performer out of its forms when it waits in the bull pen empties
// its row there; the empty row goes and the others are renamed.
TEST_F(PerformerListEditingTest, MovingAPerformerOutOfTheBullPen)
{
    BullPen* bullPen = GetGui()->GetBullPen();
    ASSERT_NE(bullPen, nullptr);
    PerformerGroup first("first");
    first.Add(P(1));
    PerformerGroup second("second");
    second.Add(P(2));
    bullPen->InsertGroup(&first);
    bullPen->InsertGroup(&second);
    ASSERT_EQ(bullPen->GetForms().size(), 2u);
    EXPECT_EQ(P(2)->GetFormName(2, 0), "BullPen 1 Set 1 Subset 0");

    list->SelectPerformerByName("1", true);
    list->MoveSelection(VECTOR3(0.0f, -1.0f, 0.0f));
    ASSERT_EQ(bullPen->GetForms().size(), 1u);
    EXPECT_EQ(P(1)->GetFormName(1, 0), "");
    EXPECT_EQ(P(2)->GetFormName(1, 0), "BullPen 0 Set 1 Subset 0");
    // Lookups by name still find every performer.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(list->GetPerformerByName(std::to_string(i))->GetName(), std::to_string(i));
}

TEST_F(PerformerListEditingTest, DeletingAPerformerReleasesItsModel)
{
    ASSERT_EQ(GetGui()->GetModelGroup("James")->GetNumberOfModelSets(), 3);
    list->DeletePerformerByName("1");
    EXPECT_EQ(GetGui()->GetModelGroup("James")->GetNumberOfModelSets(), 2);
    EXPECT_EQ(P(2)->GetModelInstance(), 0);
    EXPECT_EQ(P(3)->GetModelInstance(), 1);
    EXPECT_FALSE(list->GetPerformerByName("1"));
    EXPECT_EQ(P(3)->GetName(), "3");
}

TEST_F(PerformerListEditingTest, ClearingTheListReleasesEveryModel)
{
    ASSERT_EQ(GetGui()->GetModelGroup("James")->GetNumberOfModelSets(), 3);
    list->Reset();
    EXPECT_EQ(GetGui()->GetModelGroup("James")->GetNumberOfModelSets(), 0);
    // A production opened after it numbers its models from 0 again.
    EXPECT_EQ(list->AddNewPerformer(0, 0, "James")->GetModelInstance(), 0);
}

TEST_F(PerformerListEditingTest, DroppingTheListSetAsideRenumbersTheNewListsModels)
{
    // The open list holds James 0-2 (one renumbered by a deletion); the new
    // one gets James 3 and 4 and a Sally, which the drop leaves alone.
    list->DeletePerformerByName("2");
    list->AddNewPerformer(0, 0, "James")->GetModelInstance();
    PerformerListSingleton* aside = PerformerListSingleton::SetAside();
    PerformerListSingleton* fresh = PerformerListSingleton::GetInstance();
    const auto first = fresh->AddNewPerformer(0, 0, "James");
    const auto sally = fresh->AddNewPerformer(0, 0, "Sally");
    const auto second = fresh->AddNewPerformer(0, 0, "James");
    ASSERT_EQ(first->GetModelInstance(), 3);
    ASSERT_EQ(second->GetModelInstance(), 4);
    const int sallyInstance = sally->GetModelInstance();

    PerformerListSingleton::Drop(aside);
    EXPECT_EQ(GetGui()->GetModelGroup("James")->GetNumberOfModelSets(), 2);
    EXPECT_EQ(first->GetModelInstance(), 0);
    EXPECT_EQ(second->GetModelInstance(), 1);
    EXPECT_EQ(sally->GetModelInstance(), sallyInstance);
}

TEST_F(PerformerListEditingTest, ChoosingTheLabelFontIsUndoable)
{
    const wxFont before = list->GetLabelFont();
    wxFont offered;
    wxFont choice(wxFontInfo(11).Family(wxFONTFAMILY_ROMAN));
    bool accept = false;
    struct FontPrompts : PromptsDouble
    {
        FontPrompts(wxFont& offered, const wxFont& choice, const bool& accept)
            : PromptsDouble(std::make_shared<Record>(), wxNO, wxString(), -1), _offered(offered), _choice(choice),
              _accept(accept)
        {
        }
        bool ChooseFont(const wxFont& current, wxFont& chosen) override
        {
            _offered = current;
            chosen = _choice;
            return _accept;
        }
        wxFont& _offered;
        const wxFont& _choice;
        const bool& _accept;
    };
    testsupport::ScopedSeam<UserPrompts, FontPrompts> prompts(offered, choice, accept);
    const int undos = GetUndoSingleton()->GetUndoCount();
    EXPECT_FALSE(list->ChooseLabelFont(nullptr));
    EXPECT_EQ(list->GetLabelFont(), before);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), undos);

    accept = true;
    EXPECT_TRUE(list->ChooseLabelFont(nullptr));
    EXPECT_EQ(offered, before);
    EXPECT_EQ(list->GetLabelFont(), choice);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), undos + 1);
    GetUndoSingleton()->Undo();
    EXPECT_EQ(list->GetLabelFont(), before);
}

// A form lights up as a drop target when the dragged point comes within one
// standard step of its nearest dot, and goes dark when it leaves.
TEST_F(PerformerListEditingTest, FormsNearTheDraggedPointAreHighlighted)
{
    FormPtr form = Form::NewLineForm();
    auto* line = dynamic_cast<FormLine*>(form.get());
    line->SetPoint(VECTOR2(0.0f, 5.0f), 0);
    line->SetPoint(VECTOR2(3.0f, 5.0f), 1);
    line->SetNumDots(2);
    form->CalculateVertices();
    GetDrillSetList().GetDrillSetAt(-1)->AddForm(form, false);
    list->SelectPerformerByName("1", true);
    const struct
    {
        float y;
        bool lit;
    } steps[] = {{6.0f, false}, {5.18f, true}, {5.1f, true}, {5.19f, false}, {4.82f, true}};
    for (const auto& step : steps)
    {
        list->ResolveFormProximity(VECTOR3(0.0f, step.y, 0.0f));
        EXPECT_EQ(form->IsHighlighted(), step.lit) << step.y;
    }
    // Dragging a performer there lights the form too.
    Click({200, 0});
    list->SetMousePoint(VECTOR3(3.0f, 5.1f, 0.0f));
    list->ResolveFormProximity(VECTOR3(9.0f, 9.0f, 0.0f));
    list->MouseInput(3.0f, 5.1f);
    EXPECT_TRUE(form->IsHighlighted());
}

// Over a span of three subsets every subset's dots rotate with the
// positions, not only the first two.
TEST_F(PerformerListEditingTest, SwitchingOverSeveralSubsetsRotatesEveryForm)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    PerformerGroup group("switch");
    for (int i = 1; i <= 3; ++i)
        group.Add(P(i));
    for (int start : {2, 5})
        list->InsertSubset(2, sets.InsertSubsetAtCount(2, start), start, &group);
    ASSERT_EQ(sets.GetDrillSetAt(2)->GetNumberOfSubsets(), 3);
    std::vector<FormPtr> forms;
    for (int subset = 0; subset < 3; ++subset)
    {
        sets.SetCurrentSetAndCount(2, sets.GetCountInSet(2, subset, 0));
        FormPtr form = Form::NewLineForm();
        auto* line = dynamic_cast<FormLine*>(form.get());
        line->SetPoint(VECTOR2(0.0f, 5.0f + subset), 0);
        line->SetPoint(VECTOR2(2.0f, 5.0f + subset), 1);
        line->SetNumDots(3);
        form->CalculateVertices();
        sets.GetDrillSetAt(2)->AddForm(form, false);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(form->SetPerformerOnEmptyDot(std::to_string(i + 1), i)) << subset;
        form->MoveAllPerformers();
        forms.push_back(form);
    }
    sets.SetCurrentSetAndCount(2, 0);
    list->SwitchPerformers(&group, 1, 3, 0);
    for (int subset = 0; subset < 3; ++subset)
    {
        const Form& form = *forms[subset];
        const char* expected[] = {"3", "1", "2"};
        for (int dot = 0; dot < 3; ++dot)
        {
            const wxString name = form.GetDotList()[dot]->GetStoredName();
            EXPECT_EQ(name, expected[dot]) << subset << "/" << dot;
            auto performer = list->GetPerformerByName(name);
            ASSERT_TRUE(performer) << subset << "/" << dot;
            EXPECT_EQ(performer->GetFormName(2, subset), form.NameText()) << subset << "/" << dot;
            EXPECT_TRUE(testsupport::Near(performer->GetPositionAtSubset(2, subset),
                                          form.GetDotList()[dot]->GetPosition()))
                << subset << "/" << dot;
        }
    }
}

// A switch over several sets leaves the forms of the sets it switches as
// they are: their performers already stand on the dots they take over. Were
// a form re-placing its performers while the drill stands at the span's
// start, with labels following the forms, it would write the labels of its
// own shape into the performers' labels of the set the drill stands in.
TEST_F(PerformerListEditingTest, SwitchingAcrossSetsKeepsTheLabelsOfTheFirstSet)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    GlobalSettings::GetInstance()->SetAdjustLabelsOnForms(true);
    sets.SetCurrentSetAndCount(2, 0);
    auto circle = boost::make_shared<FormCircle>();
    circle->SetPoint({0.0f, 5.0f}, FormCircle::kCentre);
    circle->SetPoint({2.0f, 5.0f}, FormCircle::kRim);
    circle->SetDefined(true);
    circle->SetNumDots(3);
    sets.GetDrillSetAt(2)->AddForm(circle, false);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(circle->SetPerformerOnEmptyDot(std::to_string(i + 1), i));
    circle->MoveAllPerformers();

    sets.SetCurrentSetAndCount(1, 0);
    const auto labels = [this] {
        std::vector<VECTOR2> directions;
        for (int i = 1; i <= 3; ++i)
            directions.push_back(P(i)->GetLabelDirection(1, 0));
        return directions;
    };
    const std::vector<VECTOR2> before = labels();
    PerformerGroup group("switch");
    for (int i = 1; i <= 3; ++i)
        group.Add(P(i));
    list->SwitchPerformers(&group, 1, 3, 0);
    const std::vector<VECTOR2> switched = labels();
    EXPECT_EQ(switched, before);

    circle->MoveAllPerformers();
    EXPECT_NE(labels(), switched);
    EXPECT_EQ(P(2)->GetLabelDirection(1, 0), P(2)->GetLabelDirection(2, 0));
}

// Pasting copied positions changes the performers of the copy, whatever is
// selected, and one undo puts them all back; a copied performer that was
// deleted since is reported and skipped.
TEST_F(PerformerListEditingTest, PastedPositionsUndoTogether)
{
    PerformerGroup copied("copied");
    for (int i = 1; i <= 3; ++i)
        copied.Add(P(i));
    list->CacheLabelPositions(&copied, 1, 0);
    list->DeletePerformerByName("3");
    list->SelectPerformerByName("2", true);
    list->PastePerformerPositions(2, 0);
    EXPECT_TRUE(log.Contains("PLS::PastePerformerPositions - performer doesn't exist: 3", wxLOG_Warning));
    EXPECT_TRUE(testsupport::Near(P(1)->GetPositionAtSubset(2, 0), VECTOR3(0.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(testsupport::Near(P(2)->GetPositionAtSubset(2, 0), VECTOR3(1.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(testsupport::Near(P(1)->GetPosition(), VECTOR3(0.0f, 0.0f, 0.0f)));
    GetUndoSingleton()->Undo();
    EXPECT_TRUE(testsupport::Near(P(1)->GetPositionAtSubset(2, 0), VECTOR3(0.0f, 2.0f, 0.0f)));
    EXPECT_TRUE(testsupport::Near(P(2)->GetPositionAtSubset(2, 0), VECTOR3(1.0f, 2.0f, 0.0f)));
}

// Pasted into a later subset, the performers are shown where they were
// pasted, at the subset's start, where the drill now stands. Shown at the
// set's start, they would stand where they are not at that moment until the
// next move of the time.
TEST_F(PerformerListEditingTest, PastedPerformersAreShownAtThePastedSubset)
{
    const int subset = GetDrillSetList().InsertSubsetAtCount(2, 4);
    ASSERT_EQ(subset, 1);
    PerformerGroup copied("copied");
    copied.Add(P(1));
    list->CacheLabelPositions(&copied, 1, 0);
    list->PastePerformerPositions(2, subset);
    const int now = GetDrillSetList().GetCurrentCount();
    ASSERT_EQ(now, 4);
    EXPECT_TRUE(testsupport::Near(P(1)->GetPositionAtSubset(2, subset), VECTOR3(0.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(testsupport::Near(P(1)->GetPosition(), P(1)->GetPositionAtCount(2, now)));

    P(1)->SetPositionToCount(2, 0);
    EXPECT_FALSE(testsupport::Near(P(1)->GetPosition(), P(1)->GetPositionAtCount(2, now)));
}

// Flipping or deleting performers that wait in the bull pen empties their
// row, and the row goes.
TEST_F(PerformerListEditingTest, FlippingAndDeletingLeaveNoEmptyBullPenRows)
{
    BullPen* bullPen = GetGui()->GetBullPen();
    PerformerGroup row("row");
    row.Add(P(1));
    row.Add(P(2));
    bullPen->InsertGroup(&row);
    PerformerGroup other("other");
    other.Add(P(3));
    bullPen->InsertGroup(&other);
    list->SelectPerformerByName("1", true);
    list->SelectPerformerByName("2", false);
    list->UpdateSelectionWidgets(true, true);
    list->FlipSelection(0);
    ASSERT_EQ(bullPen->GetForms().size(), 1u);
    EXPECT_EQ(P(1)->GetFormName(1, 0), "");
    EXPECT_EQ(P(3)->GetFormName(1, 0), "BullPen 0 Set 1 Subset 0");

    PerformerGroup doomed("doomed");
    doomed.Add(P(3));
    list->DeleteGroupPerformers(&doomed);
    EXPECT_TRUE(bullPen->GetForms().empty());
}

// A click on a performer's path opens the paths tool and records the path's
// change for undo; a bad performer index is ignored.
TEST_F(PerformerListEditingTest, PathClicksOpenThePathsTool)
{
    const int undos = GetUndoSingleton()->GetUndoCount();
    Click({320, 7, 0, 3, 0});
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), undos);
    Click({320, 0, 0, 3, 0});
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolId(), 1103);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), undos + 1);
    EXPECT_FALSE(log.Contains("Opening PathMode tool failed"));
}
