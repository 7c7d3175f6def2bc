// The performer list: naming and lookup, removing, selection, queries and
// the texts and colours it gives.
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/RoundTrip.h"
#include "support/TestFiles.h"
#include "PerformerListFixture.h"
#include "PerformerTestSupport.h"

#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "models/ModelGroup.h"
#include "motion/CEEquipmentTexture.h"
#include "motion/CEUniformChange.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

namespace
{
// Adds nothing of its own; list and Names() come from the shared fixture.
class PerformerListTest : public testsupport::PerformerListFixture
{
};

// One AddNewPerformer call fills the start of sets 1 to 3 with the same position, so a new
// performer stands still until it is moved in a set.
TEST_F(PerformerListTest, NewPerformersAreNamedAfterTheCounterInEverySet)
{
    auto first = list->AddNewPerformer(1.0f, 2.0f, "James");
    EXPECT_EQ(first->GetName(), "1");
    EXPECT_EQ(first->GetTag(), "1");
    for (int set = 1; set <= 3; ++set)
        EXPECT_TRUE(testsupport::Near(first->GetPositionAtSubset(set, 0), VECTOR3(1.0f, 2.0f, 0.0f))) << set;
    // The counter counts performers ever made, not those present. With "1" gone the next name is
    // still "2", so a freed name is not handed out again, and the total is 2 with one performer
    // left.
    list->DeletePerformerByName("1");
    EXPECT_EQ(list->AddNewPerformer(0, 0, "James")->GetName(), "2");
    EXPECT_EQ(list->GetTotalPerformersCreated(), 2);
}

// Numeric names lead through a lookup table to indexes in the list. The names are out of order on
// purpose: "5", "3" and "12" sit at indexes 0, 1 and 2, so name and index never agree by chance.
TEST_F(PerformerListTest, LookupFollowsDeletionsAndUnorderedNames)
{
    testsupport::LogCapture log;
    for (const char* name : {"5", "3", "12"})
        list->AppendPerformer(testsupport::MakeNamedPerformer(name));
    EXPECT_EQ(list->GetPerformerByName("3")->GetName(), "3");
    EXPECT_EQ(list->GetPerformerByName("5")->GetName(), "5");
    EXPECT_EQ(list->GetPerformerByName("12")->GetName(), "12");
    // Three ways to miss, told apart by the log. 6 lies below the largest name, 12, so it has a
    // place in the table, but that place holds -1. 13 lies past the end of the table, and "abc" is
    // no number at all. Each gives an empty result.
    EXPECT_FALSE(list->GetPerformerByName("6"));
    EXPECT_TRUE(log.Contains("location is invalid (-1)"));
    EXPECT_FALSE(list->GetPerformerByName("13"));
    EXPECT_TRUE(log.Contains("location out of range: 13"));
    EXPECT_FALSE(list->GetPerformerByName("abc"));
    EXPECT_TRUE(log.Contains("cannot convert performer name 'abc'"));

    // Removing index 0 moves every later performer down by one, so the table has to be rebuilt:
    // "3" goes from index 1 to 0 and "12" from 2 to 1.
    list->DeletePerformerAt(0); // "5"
    EXPECT_FALSE(list->GetPerformerByName("5"));
    EXPECT_EQ(list->GetIndexByName("3"), 0);
    EXPECT_EQ(list->GetIndexByName("12"), 1);
    list->DeletePerformerAt(7); // out of range: nothing but the rebuild
    EXPECT_EQ(list->GetNumberOfPerformers(), 2);
}

// Names outside the range the table accepts still join the list and take up an index, but they
// cannot be found by name. That is why "1", appended third, has index 2.
TEST_F(PerformerListTest, AHugeOrNegativeNumberDoesNotSizeTheLookup)
{
    testsupport::LogCapture log;
    list->AppendPerformer(testsupport::MakeNamedPerformer("2000000000"));
    list->AppendPerformer(testsupport::MakeNamedPerformer("-4"));
    list->AppendPerformer(testsupport::MakeNamedPerformer("1"));
    EXPECT_FALSE(list->GetPerformerByName("2000000000"));
    EXPECT_FALSE(list->GetPerformerByName("-4"));
    EXPECT_EQ(list->GetIndexByName("1"), 2);
}

// The members "2" and "5" sit at indexes 1 and 4. If index 1 went first, "5" would slide to 3 and
// "6" to 4, and an index taken beforehand would then hit "6". Going from the last member backwards
// keeps the remaining indexes valid.
TEST_F(PerformerListTest, DeletingAGroupDeletesFromTheLastMember)
{
    for (int i = 0; i < 6; ++i)
        list->AddNewPerformer(0, 0, "James");
    PerformerGroup group("doomed", true, false);
    group.Add(list->GetPerformerByName("2"));
    group.Add(list->GetPerformerByName("5"));
    // "5" is the whole selection here, so deleting it must also leave no selection group behind.
    list->SelectPerformerByName("5", true);
    list->DeleteGroupPerformers(&group);
    EXPECT_EQ(Names(), (std::vector<std::string>{"1", "3", "4", "6"}));
    EXPECT_EQ(list->GetSelectionGroup(false), nullptr);
    // "6" has moved from index 5 to 3; finding it shows that the lookup was brought up to date
    // after the group was deleted.
    EXPECT_EQ(list->GetPerformerByName("6")->GetName(), "6");
}

// GetSelectionGroup(false) gives null while nothing is selected; with true the caller gets a group
// even then. The flag of SelectPerformerByName decides between adding to the selection (false) and
// replacing it (true).
TEST_F(PerformerListTest, SelectionOperations)
{
    for (int i = 0; i < 4; ++i)
        list->AddNewPerformer(static_cast<float>(i), 0, "James");
    list->SetAllPositionsToCurrentCount();
    EXPECT_EQ(list->GetSelectionGroup(false), nullptr);
    ASSERT_NE(list->GetSelectionGroup(true), nullptr);
    EXPECT_TRUE(list->SelectPerformerByName("2", false));
    EXPECT_TRUE(list->SelectPerformerByName("4", false));
    // An unknown name returns false and leaves the selection as it was, so the count below is
    // still 2.
    EXPECT_FALSE(list->SelectPerformerByName("9", false));
    EXPECT_EQ(list->GetSelectionCount(), 2);
    // With true the two selected performers are dropped first, so the count goes from 2 to 1 and
    // not to 3.
    EXPECT_TRUE(list->SelectPerformerByName("1", true));
    EXPECT_EQ(list->GetSelectionCount(), 1);

    list->GetPerformerByName("3")->SetVisible(false);
    list->SelectAllVisible();
    // "1", "2" and "4" remain, at x = 0, 1 and 3, which gives the bounds 0 to 3 below.
    EXPECT_EQ(list->GetSelectionCount(), 3);
    VECTOR3 min, max;
    ASSERT_TRUE(list->GetSelectionBounds(min, max));
    EXPECT_FLOAT_EQ(min.x, 0.0f);
    EXPECT_FLOAT_EQ(max.x, 3.0f);

    // Taken just before hiding, so that the check at the end counts one undo step for
    // HideSelection and one for ShowAllPerformers.
    const int undos = GetUndoSingleton()->GetUndoCount();
    // Hiding also empties the selection, which is why the selection group is null and the bounds
    // call returns false afterwards.
    list->HideSelection();
    EXPECT_TRUE(list->HasHiddenPerformers());
    EXPECT_EQ(list->GetSelectionGroup(false), nullptr);
    EXPECT_FALSE(list->GetSelectionBounds(min, max));
    list->ShowAllPerformers();
    // False although "3" is still invisible: this query does not count performers switched off
    // with SetVisible, whereas IsShown does take that into account.
    EXPECT_FALSE(list->HasHiddenPerformers());
    for (const char* name : {"1", "2", "4"})
        EXPECT_TRUE(list->GetPerformerByName(name)->IsShown()) << name;
    // Showing sets the shown flag only; a performer made invisible stays so.
    EXPECT_FALSE(list->GetPerformerByName("3")->IsShown());
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), undos + 2);
}

// The performers stand on a diagonal: (0, 0), (1, -1), (2, -2) and (3, -3). Each axis is bounded
// by itself, so the minimum (0, -3) is a corner of the box where nobody stands.
TEST_F(PerformerListTest, BoundsOfTheWholeEnsembleLeaveOutHiddenPerformers)
{
    for (int i = 0; i < 4; ++i)
        list->AddNewPerformer(static_cast<float>(i), static_cast<float>(-i), "James");
    list->SetAllPositionsToCurrentCount();
    VECTOR3 min, max;
    ASSERT_TRUE(list->GetPerformerBounds(min, max, false));
    EXPECT_TRUE(testsupport::Near(min, VECTOR3(0.0f, -3.0f, 0.0f)));
    EXPECT_TRUE(testsupport::Near(max, VECTOR3(3.0f, 0.0f, 0.0f)));

    // "4" was the outermost in both x and y, so leaving it out shrinks the box to x 0 to 2 and y
    // -2 to 0.
    list->GetPerformerByName("4")->SetShown(false);
    ASSERT_TRUE(list->GetPerformerBounds(min, max, false));
    EXPECT_TRUE(testsupport::Near(min, VECTOR3(0.0f, -2.0f, 0.0f)));
    EXPECT_TRUE(testsupport::Near(max, VECTOR3(2.0f, 0.0f, 0.0f)));

    for (const char* name : {"1", "2", "3"})
        list->GetPerformerByName(name)->SetShown(false);
    // With everyone hidden there is no box; callers must test the result before they use min and
    // max.
    EXPECT_FALSE(list->GetPerformerBounds(min, max, false));
}

// The return value is the state after the call, not success: true while a performer is being
// followed, false when following is off or there is nobody to follow.
TEST_F(PerformerListTest, FollowingWithoutSelectionFollowsTheFirstPerformer)
{
    EXPECT_FALSE(list->SetFollowingPerformer(true)); // empty list
    list->AddNewPerformer(0, 0, "James");
    list->AddNewPerformer(0, 0, "James");
    EXPECT_TRUE(list->SetFollowingPerformer(true));
    EXPECT_EQ(list->GetFollowedPerformerName(), "1");
    // The camera looks at chest height and the mouse leaves it alone.
    const Camera& camera = *GetGui()->GetCamera();
    EXPECT_FLOAT_EQ(camera.GetFocus().z, 0.4f);
    EXPECT_FALSE(camera.IsMouseEnabled());
    // Switching off has to undo both changes to the camera, the raised focus and the disabled
    // mouse.
    EXPECT_FALSE(list->SetFollowingPerformer(false));
    EXPECT_FLOAT_EQ(camera.GetFocus().z, 0.0f);
    EXPECT_TRUE(camera.IsMouseEnabled());
}

// The three transient groups are neighbours whether groups are kept in order of making or by name,
// so a removal loop that skips the group after an erased one would leave one behind.
TEST_F(PerformerListTest, TransientGroupsAreRemoved)
{
    list->AddNewPerformer(0, 0, "James");
    // A group that does not exist yet is made by adding names to it; the lookups below rely on
    // that.
    for (const char* name : {"a", "b", "c", "kept"})
        list->AddNamesToGroup({"1"}, name);
    for (const char* name : {"a", "b", "c"})
        list->GetPerformerGroups().GetGroup(name)->SetTransient(true);
    list->RemoveTransientGroups();
    ASSERT_EQ(list->GetPerformerGroups().GetNumberOfGroups(), 1);
    EXPECT_EQ(list->GetPerformerGroups().GetGroup("kept")->GetCount(), 1);
}

// An id without a letter gives an empty text. Neighbouring ids need not agree: 2016 gives "G" and
// 2017 nothing.
TEST_F(PerformerListTest, LabelLetters)
{
    const std::pair<int, const char*> cases[] = {{1815, "D"}, {2030, "G"}, {1909, ""}, {1801, "S"},
                                                 {2016, "G"}, {2017, ""},  {1963, "Z"}, {1906, "U"}};
    for (const auto& c : cases)
        EXPECT_EQ(PerformerListSingleton::GetLabelLetter(c.first), c.second) << c.first;
}

TEST_F(PerformerListTest, ReleasingTheModelOfAMissingPerformerIsLogged)
{
    testsupport::LogCapture log;
    list->DeleteCallyModel("77");
    EXPECT_TRUE(log.Contains("PLS::DeleteCallyModel performer doesn't exist: '77'"));
}

// By file name, bytewise, then by model type.
TEST_F(PerformerListTest, UniformManifestIsOrderedByFileThenModelAndUnique)
{
    // The kinds' profiles, read when each kind's group is made.
    const std::pair<const char*, const char*> profiles[] = {
        {"James/Red.uni", "Home"}, {"James/blue.uni", "Away"}, {"Sally/Red.uni", "Flag"}};
    for (const auto& [file, name] : profiles)
        testsupport::WriteBytes(std::string(srd::misc::GetSrdUniformsDir(true).utf8_str()) + file,
                                std::string("Directory = \nName = ") + name + "\n");
    // This must come after the files are written, since loading earlier would not find these
    // profiles.
    for (const char* kind : {"James", "Sally"})
        GetGui()->GetModelGroup(kind)->LoadUniformProfiles();
    const std::pair<const char*, const char*> wearers[] = {
        {"Sally", "Flag"}, {"James", "Away"}, {"James", "Home"}, {"James", "Home"}, {"James", "None such"}};
    // Five wearers give three records: "Home" is worn twice by James but listed once, and "None
    // such" matches no profile, so it adds nothing.
    for (const auto& w : wearers)
        list->AddNewPerformer(0, 0, w.first)->SetBaseUniform(w.second);
    const std::vector<UniformRecord> manifest = list->BuildUniformManifest();
    ASSERT_EQ(manifest.size(), 3u);
    // In byte order the capital R comes before the small b, so both Red.uni files precede
    // blue.uni; between those two, James precedes Sally. Sorting without regard to case would put
    // blue.uni first.
    EXPECT_EQ(manifest[0].modelType + "/" + manifest[0].fileName, "James/Red.uni");
    EXPECT_EQ(manifest[1].modelType + "/" + manifest[1].fileName, "Sally/Red.uni");
    EXPECT_EQ(manifest[2].modelType + "/" + manifest[2].fileName, "James/blue.uni");
}

TEST_F(PerformerListTest, UniformManifestNamesOnlyUniformsWornWithinTheSets)
{
    const std::pair<const char*, const char*> profiles[] = {{"James/Red.uni", "Home"}, {"James/blue.uni", "Away"}};
    for (const auto& [file, name] : profiles)
        testsupport::WriteBytes(std::string(srd::misc::GetSrdUniformsDir(true).utf8_str()) + file,
                                std::string("Directory = \nName = ") + name + "\n");
    GetGui()->GetModelGroup("James")->LoadUniformProfiles();
    auto performer = list->AddNewPerformer(0, 0, "James");
    performer->SetBaseUniform("Home");
    // Set 1 has 8 counts: a change at count 8 lies past its end.
    performer->AddCountEvent(1, 8, new CEUniformChange("Away", 0.0f));
    std::vector<UniformRecord> manifest = list->BuildUniformManifest();
    ASSERT_EQ(manifest.size(), 1u);
    EXPECT_EQ(manifest[0].fileName, "Red.uni");
    // The package's list, as the drill file's, is this one.
    rapidjson::Document written(rapidjson::kObjectType);
    list->EmitUniformManifestRapid(written, written.GetAllocator());
    // Only the model type and the file name are written; the uniform's own name stays out of the
    // JSON.
    EXPECT_EQ(testsupport::JsonText(written), R"({"uniforms":[{"modelType":"James","filename":"Red.uni"}]})");
    // Count 7 lies inside set 2, so the same change to "Away" now counts as worn and its file
    // joins the list.
    performer->AddCountEvent(2, 7, new CEUniformChange("Away", 0.0f));
    manifest = list->BuildUniformManifest();
    ASSERT_EQ(manifest.size(), 2u);
    EXPECT_EQ(wxString(manifest[0].fileName) + " " + manifest[0].uniformName, "Red.uni Home");
    EXPECT_EQ(wxString(manifest[1].fileName) + " " + manifest[1].uniformName, "blue.uni Away");
}

// A texture is collected only where its second argument suits the model: 1 for the drums of James,
// 0 for the flags of Sally. So "Banner" on James and "Tenor" on Sally are left out, and "Blue",
// carried by two performers, appears once.
TEST_F(PerformerListTest, EquipmentToPackFollowsTheModelType)
{
    auto drummer = list->AddNewPerformer(0, 0, "James");
    drummer->AddCountEvent(1, 2, new CEEquipmentTexture("Snare", 1));
    drummer->AddCountEvent(2, 0, new CEEquipmentTexture("Banner", 0));
    auto guard = list->AddNewPerformer(0, 0, "Sally");
    guard->AddCountEvent(1, 0, new CEEquipmentTexture("Blue", 0));
    guard->AddCountEvent(2, 3, new CEEquipmentTexture("Tenor", 1));
    list->AddNewPerformer(0, 0, "Sally")->AddCountEvent(1, 4, new CEEquipmentTexture("Blue", 0));
    EXPECT_EQ(list->GetMaleModelDrumSets(), (std::set<wxString>{"Snare"}));
    EXPECT_EQ(list->GetFemaleModelFlags(), (std::set<wxString>{"Blue"}));
}

// The number is 1.5 divided by the step: 1.5 / 0.1875 = 8, 1.5 / 0.125 = 12 and 1.5 / 0.2 = 7.5.
// Numbers below ten get a leading space. A tiny step such as 0.005 reads "Halt" instead of 300 to
// 5.
TEST_F(PerformerListTest, StepSizeTexts)
{
    const std::pair<float, const char*> plain[] = {
        {0.1875f, " 8 to 5"}, {0.125f, "12 to 5"}, {0.2f, " 7.5 to 5"}, {0.005f, "Halt"}};
    for (const auto& c : plain)
        EXPECT_EQ(PerformerListSingleton::GetStepSizeText(c.first), c.second) << c.first;
    GlobalSettings::GetInstance()->SetColloquialStepSize(true);
    const std::pair<float, const char*> colloquial[] = {
        {0.125f, "Small"}, {0.2f, "Medium"}, {0.25f, "Large"}, {0.0f, "Halt"}};
    for (const auto& c : colloquial)
        EXPECT_EQ(PerformerListSingleton::GetStepSizeText(c.first), c.second) << c.first;
    // The settings object is shared by the whole program, so the flag is put back; the last check
    // here also needs the plain wording.
    GlobalSettings::GetInstance()->SetColloquialStepSize(false);
    // Set 2 follows set 1 of 8 counts: 1.5 units over it is a 8-to-5 step.
    EXPECT_EQ(list->GetStepSizeTextForSet(1.5f, 2), " 8 to 5");
}

TEST_F(PerformerListTest, SelectionAndStepColours)
{
    const VECTOR4 a = PerformerListSingleton::GetSelectionColour(1, 3);
    const VECTOR4 b = PerformerListSingleton::GetSelectionColour(2, 3);
    EXPECT_FLOAT_EQ(PerformerListSingleton::GetSelectionColour(0, 3).g, 0.0f);
    EXPECT_FLOAT_EQ(a.g, 0.25f);
    EXPECT_FLOAT_EQ(b.b, 0.5f);
    struct Case
    {
        float step;
        VECTOR4 colour;
    };
    const Case cases[] = {{0.3f, VECTOR4(1, 0.6f, 0.3f, 1)},
                          {0.5f, VECTOR4(1, 0, 0.3f, 1)},
                          {0.125f, VECTOR4(0.65f, 0.65f, 0.8f, 1)}};
    for (const Case& c : cases)
    {
        const VECTOR4 got = PerformerListSingleton::GetStepSizeColour(c.step);
        // Compared with a small tolerance because the channels are floats; alpha is not checked.
        EXPECT_NEAR(got.r, c.colour.r, 1e-5) << c.step;
        EXPECT_NEAR(got.g, c.colour.g, 1e-5) << c.step;
        EXPECT_NEAR(got.b, c.colour.b, 1e-5) << c.step;
    }
}

TEST_F(PerformerListTest, FlipAndExpandWorkOnTheSelection)
{
    list->AddNewPerformer(1.0f, 5.0f, "James");
    list->AddNewPerformer(3.0f, 6.0f, "James");
    list->AddNewPerformer(2.0f, 4.0f, "James");
    list->FlipSelection(0); // nothing selected: nothing happens
    // Adding performers records no undo step either, so the counts below start from zero.
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 0);
    list->SelectPerformerByName("1", false);
    list->SelectPerformerByName("2", false);
    // The flip mirrors x about this centre: the new x is 2 * 2 - x, so 1 becomes 3 and 3 becomes
    // 1, while y stays.
    list->GetRotateWidget().SetCenter(VECTOR2(2.0f, 0.0f));
    list->FlipSelection(0);
    EXPECT_TRUE(testsupport::Near(list->GetPerformerByName("1")->GetPositionAtSubset(1, 0), VECTOR3(3, 5, 0)));
    EXPECT_TRUE(testsupport::Near(list->GetPerformerByName("2")->GetPositionAtSubset(1, 0), VECTOR3(1, 6, 0)));
    // One flip of two performers is a single undo step.
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 1);

    list->SelectPerformerByName("3", false);
    list->BeginExpandDrag();
    // Beginning the drag stores one start per selected performer; "1" and "2" are still selected,
    // and "3" makes three.
    EXPECT_EQ(list->GetExpandStartCount(), 3u);
    list->EndExpandDrag();
    // Ending a drag that has already ended must do no harm; the stored starts are simply empty.
    list->EndExpandDrag();
    EXPECT_EQ(list->GetExpandStartCount(), 0u);

    // Subset 0: the move is recorded without inserting a subset.
    list->PrepareSelectionMove();
    // One step for the flip and one for the move: a drag begun and ended without motion adds none.
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 2);
}

TEST_F(PerformerListTest, FlippingInASubsetTheSelectionHasNotYetMovesIt)
{
    list->AddNewPerformer(1.0f, 0.0f, "James");
    list->AddNewPerformer(3.0f, 2.0f, "James");
    DrillSetListSingleton& sets = GetDrillSetList();
    // Splits set 1 of the drill at count 4. The performers get no subset of their own from this,
    // so the flip has to make one before it can store a position there.
    sets.InsertSubsetAtCount(1, 4);
    sets.SetCurrentSetSubsetAndCount(1, 1, 0);
    list->SelectPerformerByName("1", false);
    list->SelectPerformerByName("2", false);
    list->GetRotateWidget().SetCenter(VECTOR2(2.0f, 0.0f));
    list->FlipSelection(0);
    EXPECT_TRUE(testsupport::Near(list->GetPerformerByName("1")->GetPositionAtSubset(1, 1), VECTOR3(3, 0, 0)));
    EXPECT_TRUE(testsupport::Near(list->GetPerformerByName("2")->GetPositionAtSubset(1, 1), VECTOR3(1, 2, 0)));
    // The start of the set stays where it was.
    EXPECT_TRUE(testsupport::Near(list->GetPerformerByName("1")->GetPositionAtSubset(1, 0), VECTOR3(1, 0, 0)));
}

TEST_F(PerformerListTest, AMoveInsideASubsetStartsThePerformersSubsetWithTheSubset)
{
    // Walks from x = 0 to x = 8 over the 8 counts of set 1.
    auto performer = list->AddNewPerformer(0.0f, 0.0f, "James");
    // The start of set 2 is where set 1 leads to, so this makes the performer cover one unit per
    // count.
    performer->SetPositionFromVector(VECTOR3(8, 0, 0), 2, 0);
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.InsertSubsetAtCount(1, 4);
    sets.SetCurrentSetAndCount(1, 6); // a click two counts into subset 1
    list->SelectPerformerByName("1", true);
    list->PrepareSelectionMove();
    // At count 6 the performer is at x = 6, but its new subset begins at count 4, where it is at x
    // = 4. Storing 6 there would bend the path it walks before the move.
    EXPECT_TRUE(testsupport::Near(performer->GetPositionAtSubset(1, 1), VECTOR3(4, 0, 0)));
}

TEST_F(PerformerListTest, AnExpandDragScalesFromWhereItBegan)
{
    list->AddNewPerformer(0.0f, 0.0f, "James");
    list->AddNewPerformer(2.0f, 2.0f, "James");
    list->SelectPerformerByName("1", false);
    list->SelectPerformerByName("2", false);
    list->SetAllPositionsToCurrentSubset();
    // The widget must enclose the selection before the drag begins: its box then runs from (0, 0)
    // to (2, 2), with "2" on the dragged corner.
    list->UpdateSelectionWidgets(true, true);
    list->BeginExpandDrag();
    // Each motion of the mouse, as the field view sends them: the widget is
    // fitted to the selection after every step.
    for (float corner : {4.0f, 6.0f, 6.0f, 3.0f})
    {
        // The factor is taken from the stored starts: a corner at 6 means 6 / 2 = 3, so "2" lands
        // on 6. Applied to the already moved position 4 it would give 12. The repeated 6 must
        // change nothing, and 3 must shrink again.
        list->DragExpandWidget(VECTOR3(corner, corner, 0.0f), WidgetExpand::kNameMax);
        list->UpdateSelectionWidgets(false, true);
        EXPECT_TRUE(testsupport::Near(list->GetPerformerByName("2")->GetPositionAtSubset(1, 0),
                                      VECTOR3(corner, corner, 0.0f)))
            << corner;
        // "1" stands on the corner opposite the dragged one, the fixed point of the scaling, so no
        // factor moves it.
        EXPECT_TRUE(testsupport::Near(list->GetPerformerByName("1")->GetPositionAtSubset(1, 0), VECTOR3(0, 0, 0)));
    }
    list->EndExpandDrag();
}

TEST_F(PerformerListTest, InitializeRegistersTheDrawFunction)
{
    testsupport::LogCapture log;
    // Both widgets are moved away from their defaults first; otherwise the checks below would pass
    // even if Reset left them alone.
    list->GetSlantWidget().FitToBox(VECTOR2(5.0f, 5.0f), VECTOR2(3.0f, 3.0f));
    list->GetExpandWidget().SetMax(5.0f, 5.0f);
    list->Reset();
    // Exactly one entry: a Reset that appended without emptying the list would leave the function
    // in it twice and draw everyone twice.
    EXPECT_EQ(list->GetDrawFunctionNames(), (std::vector<std::string>{"DrawAllPerformers"}));
    EXPECT_TRUE(log.Contains("PerformerListSingleton::Initialize _functionList size: 1"));
    // The widgets of the selection start afresh.
    EXPECT_EQ(list->GetExpandWidget().GetMax().x, 1.0f);
    EXPECT_EQ(list->GetSlantWidget().GetCorner(0).x, 1.0f);
    EXPECT_EQ(list->GetSlantWidget().GetCorner(3).y, -1.0f);
}
} // namespace
