// The camera tool: fixed and user views, their function keys, the stored
// views across a restart, following and the performer choice.
#include "app/GlobalSettings.h"
#include "core/SeamSlot.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/view/CameraControl.h"
#include "tools/view/ToolCPanel.h"
#include "view/Camera.h"
#include "view/Gui.h"

#include "support/ScopedSeam.h"
#include "support/VectorExpect.h"
#include "ViewHostDouble.h"

#include <gtest/gtest.h>

#include <wx/choice.h>

namespace
{
using testsupport::ExpectNear;
using viewtest::ViewHostDouble;

// The members are built in the order they are declared, and the control takes the camera and the
// host double by reference, so it has to stay last. The camera belongs to the Gui singleton, not
// to the fixture.
class CameraToolTest : public ::testing::Test
{
protected:
    Camera& camera = *GetGui()->GetCamera();
    testsupport::ScopedSeam<ViewToolHost, ViewHostDouble> host;
    CameraControl control{camera, *host};

    // Performer i gets the tag "T" plus i + 1, so three performers carry T1, T2 and T3. The tests
    // address performers by plain numbers such as "2", which keeps a mix-up of name and tag
    // visible.
    void AddPerformers(int count)
    {
        for (int i = 0; i < count; ++i)
            PerformerListSingleton::GetInstance()->AddNewPerformer(static_cast<float>(i), 0.0f, "James")->SetTag(
                "T" + std::to_string(i + 1));
    }
};

TEST_F(CameraToolTest, FixedViewsSwitchTheViewModeAndPlaceTheCamera)
{
    struct Row
    {
        int id;
        int mode;
        VECTOR3 eye;
        VECTOR3 focus;
    };
    const Row rows[] = {
        {0, 702, {0.0f, -0.1f, 21.0f}, {0.0f, 0.0f, 0.0f}},
        {1, 701, {0.0f, -21.49f, 21.62f}, {0.0f, 0.0f, 0.0f}},
        {2, 701, {0.0f, -15.71f, 14.14f}, {0.0f, 0.0f, 0.0f}},
        {3, 701, {17.8f, 18.08f, 9.65f}, {2.67f, -1.99f, 0.0f}},
        {4, 701, {12.42f, -16.1f, 7.37f}, {5.29f, -3.52f, 0.0f}},
        {5, 701, {-12.42f, -16.1f, 7.37f}, {-5.29f, -3.52f, 0.0f}},
    };
    for (const Row& row : rows)
    {
        // Every view starts from the other mode, so each one switches.
        host->mode = row.mode == 701 ? 702 : 701;
        // Setting the opposite mode is only preparation. The record is emptied so that the
        // comparison below sees just the one switch this view makes.
        host->modes.clear();
        ASSERT_TRUE(control.ShowView(row.id));
        EXPECT_EQ(host->modes, std::vector<int>{row.mode}) << row.id;
        CameraView expected;
        ASSERT_TRUE(CameraControl::ViewOfButton(row.id, expected));
        ExpectNear(row.eye, expected.GetEye());
        ExpectNear(row.focus, expected.GetTarget());
        // The view in mode 702 is checked through ViewOfButton alone. The perspective views must
        // also have moved the live camera, with a tolerance for its own arithmetic.
        if (row.mode == 701)
        {
            ExpectNear(row.eye, camera.GetLocation(), 1e-4f);
            ExpectNear(row.focus, camera.GetFocus(), 1e-4f);
        }
    }
    // Already in the view's mode: no switch.
    host->modes.clear();
    // The last row left the host in 701, which is also the mode of view 2.
    control.ShowView(2);
    EXPECT_TRUE(host->modes.empty());
    EXPECT_FALSE(control.ShowView(6));
}

TEST_F(CameraToolTest, FunctionKeysStandForTheViewButtons)
{
    // Commands 70 to 72 give the button 70 lower, the fixed views 0 to 2. From 73 on the listed
    // ones give the button 62 lower, so 75 becomes 13. 69 and 78 lie just outside the range and
    // give -1.
    const std::pair<int, int> keys[] = {{69, -1}, {70, 0}, {71, 1}, {72, 2}, {73, 11}, {75, 13}, {77, 15}, {78, -1}};
    for (const auto& [command, button] : keys)
        EXPECT_EQ(CameraControl::ButtonOfKeyCommand(command), button) << command;
    // F5 from the perspective view goes to the top view.
    host->mode = 701;
    control.ShowView(CameraControl::ButtonOfKeyCommand(70));
    EXPECT_EQ(host->mode, 702);
}

TEST_F(CameraToolTest, AStoredViewComesBackAfterARestart)
{
    host->SetViewMode(701, false);
    const VECTOR3 eye(3.0f, -12.0f, 6.5f);
    const VECTOR3 focus(1.0f, 2.0f, 0.0f);
    camera.SetLocationAndFocus(eye, focus);
    ASSERT_TRUE(control.StoreView(8)); // "Update F10"
    // Saving and then dropping the instance stands for the restart. Save has to come first, or the
    // view stored a moment ago would go with the instance.
    GlobalSettings::GetInstance()->Save();
    GlobalSettings::DeleteInstance();

    // Moves the camera elsewhere first, so a ShowView that did nothing could not pass.
    camera.SetLocationAndFocus(VECTOR3(0.0f, -5.0f, 5.0f), VECTOR3(0.0f, 0.0f, 0.0f));
    ASSERT_TRUE(control.ShowView(13)); // F10
    ExpectNear(eye, camera.GetLocation(), 1e-4f);
    ExpectNear(focus, camera.GetFocus(), 1e-4f);
    // Button 11 shows a view, as the key table above has it, and is refused as a place to store
    // one.
    EXPECT_FALSE(control.StoreView(11));
}

TEST_F(CameraToolTest, FollowingAnEmptyEnsembleStaysOff)
{
    // The refusal still updates the toolbar once, which lets a pressed follow button go back up.
    EXPECT_FALSE(control.SetFollowing(true));
    EXPECT_FALSE(PerformerListSingleton::GetInstance()->IsFollowingPerformer());
    EXPECT_TRUE(camera.IsMouseEnabled());
    EXPECT_EQ(host->toolbarUpdates, 1);

    AddPerformers(3);
    // Choosing a performer only sets who would be followed. Following starts with SetFollowing,
    // which then takes the camera away from the mouse.
    control.ChoosePerformer("2");
    EXPECT_FALSE(PerformerListSingleton::GetInstance()->IsFollowingPerformer());
    EXPECT_TRUE(control.SetFollowing(true));
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetFollowedPerformerName(), "2");
    EXPECT_FALSE(camera.IsMouseEnabled());
}

TEST_F(CameraToolTest, TheChoiceListsTheSelectionOrElseTheEnsemble)
{
    AddPerformers(5);
    PerformerListSingleton& performers = *PerformerListSingleton::GetInstance();
    // Starts at a value that is neither an index nor the usual -1 for no selection, so the 0 below
    // must have been written by the call.
    int selected = -2;
    EXPECT_EQ(CameraControl::PerformerChoices(selected).size(), 5u);
    EXPECT_EQ(selected, 0);

    for (const char* name : {"4", "2", "5"})
        performers.SelectPerformerByName(name, false);
    performers.SetFollowedName("2");
    // The panel fills its choice while it is built, so the selection and the followed name must be
    // set before this line. The entries keep the order of selecting, 4, 2, 5, rather than the
    // order of the ensemble.
    ToolCPanel panel(host->frame);
    wxChoice* choice = panel.GetPerformerChoice();
    ASSERT_EQ(choice->GetCount(), 3u);
    std::vector<wxString> tags;
    for (unsigned i = 0; i < choice->GetCount(); ++i)
        tags.push_back(choice->GetString(i));
    EXPECT_EQ(tags, (std::vector<wxString>{"T4", "T2", "T5"}));
    // The followed performer is found by name although its tag differs.
    EXPECT_EQ(choice->GetStringSelection(), "T2");
    EXPECT_FALSE(panel.GetFollowBox()->GetValue());
}
} // namespace
