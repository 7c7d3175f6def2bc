// Ensemble-wide editing through the performer list: clicks and drags traced
// back to performers and widgets, switching performers, the set-data
// consistency log and dense model instances.
#include <gtest/gtest.h>

#include "PerformerTestSupport.h"

#include "core/SingletonRegistry.h"
#include "models/ModelGroup.h"
#include "motion/MotionControl.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "performers/PerformerSetData.h"
#include "performers/PlaybackServices.h"
#include "sets/DrillSetListSingleton.h"
#include "support/LogCapture.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/defs.h>

namespace
{
class KeyServices : public PlaybackServices
{
public:
    explicit KeyServices(int& modifiers) : _modifiers(modifiers) {}
    int GetKeyModifiers() const override { return _modifiers; }
    bool IsLeftButtonDown() const override { return true; }

private:
    int& _modifiers;
};

class PerformerListEditingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SingletonRegistry::ResetAll();
        DrillSetListSingleton& sets = DrillSetListSingleton::GetInstance();
        for (int counts : {8, 8, 1})
            sets.AddNewSet(counts, -1, false, true);
        list = PerformerListSingleton::GetInstance();
        list->SetPlaybackServices(std::make_unique<KeyServices>(modifiers));
        for (int i = 0; i < 3; ++i)
        {
            auto performer = list->AddNewPerformer(static_cast<float>(i), 0.0f, "James");
            performer->SetPositionFromVector(VECTOR3(static_cast<float>(i), 2.0f, 0.0f), 2, 0);
            performer->SetPositionFromVector(VECTOR3(static_cast<float>(i), 4.0f, 0.0f), 3, 0);
        }
        sets.SetCurrentSetAndCount(1, 0);
    }
    void TearDown() override { SingletonRegistry::ResetAll(); }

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
    PerformerListSingleton* list = nullptr;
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
    EXPECT_EQ(UndoSingleton::GetInstance()->GetUndoCount(), 5);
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
    DrillSetListSingleton::GetInstance().SetCurrentSetAndCount(1, 3);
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
    DrillSetListSingleton::GetInstance().SetCurrentSetAndCount(2, 0);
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
    DrillSetListSingleton& sets = DrillSetListSingleton::GetInstance();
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
    EXPECT_EQ(GetGui()->GetModelGroup("James")->GetNumberOfInstances(), 1);
}
