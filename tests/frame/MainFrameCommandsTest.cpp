// The real main window driven through its command events as a user would:
// open a drill package, go to a set, select, nudge with an arrow key, undo
// and redo, add a set, save as a drill file, close, and open it again.
#include "MainFrameFixture.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "frame/MainToolbar.h"
#include "frame/ToggleToolbar.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/DocumentSnapshot.h"
#include "support/LogCapture.h"
#include "support/SubsetContent.h"
#include "support/TestFiles.h"
#include "support/VectorExpect.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <boost/make_shared.hpp>

#include <wx/filefn.h>
#include <wx/tglbtn.h>

#include <map>
#include <string>
#include <vector>

namespace
{
class MainFrameCommandsTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        DrillSetListSingleton& sets = GetDrillSetList();
        for (int set = 1; set <= 4; ++set)
            sets.AddNewSet(8, -1, false, true);
        for (int number = 1; number <= 2; ++number)
        {
            auto performer = boost::make_shared<Performer>();
            performer->SetName(std::to_string(number));
            for (int set = 1; set <= 4; ++set)
                performer->SetPositionFromVector(VECTOR3(2.0f * number, 1.0f * set, 0.0f), set, 0);
            PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        }
        sets.SetCurrentSetAndCount(1, 0);
    }

    bool Command(int id, wxEventType type = wxEVT_MENU, bool checked = false)
    {
        wxCommandEvent event(type, id);
        event.SetInt(checked);
        return frame->ProcessWindowEvent(event);
    }

    // The timeline's speed toggle of that id (the menu item's).
    wxBitmapToggleButton* SpeedToggle(int id)
    {
        return wxDynamicCast(frame->GetTimelinePane()->FindWindow(id), wxBitmapToggleButton);
    }

    bool MenuChecks(int id)
    {
        wxUpdateUIEvent update(id);
        frame->ProcessWindowEvent(update);
        return update.GetChecked();
    }

    void Key(int code)
    {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = code;
        frame->ProcessWindowEvent(key);
    }

    static VECTOR3 DotAtSet3(int number)
    {
        return PerformerListSingleton::GetInstance()
            ->GetPerformerByName(std::to_string(number))
            ->GetPositionAtSubset(3, 0);
    }

    // Every performer's place at every count of every set, by name.
    static std::map<std::string, std::vector<VECTOR3>> Places()
    {
        std::map<std::string, std::vector<VECTOR3>> places;
        DrillSetListSingleton& sets = GetDrillSetList();
        for (const auto& performer : PerformerListSingleton::GetPerformers())
            for (int set = 1; set <= sets.GetNumberOfSets(); ++set)
                for (int count = 0; count < sets.GetCountsForSet(set); ++count)
                    places[performer->GetName()].push_back(performer->GetPositionAtCount(set, count));
        return places;
    }
};
} // namespace

TEST_F(MainFrameCommandsTest, AUserEditsAPackageAndSavesItAsADrillFileThatReopensAsSaved)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    const wxString folder = wxString::FromUTF8(testsupport::TempFolder("commands"));
    const wxString package = folder + "/Parade.drlx";
    ASSERT_TRUE(frame->SaveDrlxRapid(package, 1, 4));
    frame->NewDrill();
    ASSERT_EQ(sets.GetNumberOfSets(), 1);
    prompts->files = {package};
    EXPECT_TRUE(Command(wxID_OPEN));
    ASSERT_EQ(sets.GetNumberOfSets(), 4);

    prompts->numberAnswer = 3;
    EXPECT_TRUE(Command(16028));
    EXPECT_EQ(sets.GetCurrentSet(), 3);

    EXPECT_TRUE(Command(wxID_SELECTALL));
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetSelectionCount(), 2);
    const float step = GetGui()->GetGridMinorDistance(0) / 10.0f;
    Key(WXK_RIGHT);
    Key(WXK_RIGHT);
    const VECTOR3 nudged(2.0f + 2 * step, 3.0f, 0.0f);
    testsupport::ExpectNear(nudged, DotAtSet3(1));
    testsupport::ExpectNear(VECTOR3(4.0f + 2 * step, 3.0f, 0.0f), DotAtSet3(2));

    // One undo step per key press.
    EXPECT_TRUE(Command(wxID_UNDO));
    testsupport::ExpectNear(VECTOR3(2.0f + step, 3.0f, 0.0f), DotAtSet3(1));
    EXPECT_TRUE(Command(wxID_REDO));
    testsupport::ExpectNear(nudged, DotAtSet3(1));

    EXPECT_TRUE(Command(300));
    EXPECT_EQ(sets.GetNumberOfSets(), 5);
    EXPECT_EQ(sets.GetCurrentSet(), 4);
    EXPECT_TRUE(Command(wxID_UNDO));
    EXPECT_EQ(sets.GetNumberOfSets(), 4);
    testsupport::ExpectNear(nudged, DotAtSet3(1));
    EXPECT_TRUE(Command(wxID_REDO));
    ASSERT_EQ(sets.GetNumberOfSets(), 5);

    // Save As a name typed without its extension; no show file.
    prompts->files = {folder + "/Parade", wxString()};
    EXPECT_TRUE(Command(wxID_SAVEAS));
    const wxString drill = folder + "/Parade.drl";
    ASSERT_TRUE(wxFileExists(drill));
    const auto saved = Places();
    EXPECT_TRUE(frame->Close(false)) << "nothing is left unsaved";
    wxTheApp->ProcessIdle();

    frame = new DrillFrame;
    frame->Show();
    frame->NewDrill();
    ASSERT_EQ(sets.GetNumberOfSets(), 1);
    prompts->files = {drill};
    EXPECT_TRUE(Command(wxID_OPEN));
    ASSERT_EQ(sets.GetNumberOfSets(), 5);
    const auto reopened = Places();
    ASSERT_EQ(reopened.size(), saved.size());
    for (const auto& [name, places] : saved)
    {
        SCOPED_TRACE(name);
        ASSERT_EQ(reopened.at(name).size(), places.size());
        for (std::size_t i = 0; i < places.size(); ++i)
            testsupport::ExpectNear(places[i], reopened.at(name)[i]);
    }
}

// Delete Set on a set between two others, then Undo and Redo from the Edit
// menu: every subset keeps its own forms, text boxes, arrows, notes, marks,
// focus names and groups, the set that followed the deleted one included.
TEST_F(MainFrameCommandsTest, UndoAndRedoOfDeleteSetKeepEverySubsetsContent)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.InsertSubsetAtCount(2, 4);
    sets.InsertSubsetAtCount(3, 4);
    for (const auto& performer : PerformerListSingleton::GetPerformers())
        for (int set : {2, 3})
        {
            performer->InsertSubset(set, 1, 4);
            performer->SetPositionFromVector(VECTOR3(1.0f, 0.5f + set, 0.0f), set, 1);
        }
    testsupport::FillEverySubset({"1", "2"});
    const std::string before = testsupport::DocumentSnapshot();

    for (int set : {2, 1, 3})
    {
        SCOPED_TRACE(set);
        prompts->numberAnswer = set;
        ASSERT_TRUE(Command(16028));
        ASSERT_EQ(sets.GetCurrentSet(), set);
        EXPECT_TRUE(Command(301));
        ASSERT_EQ(sets.GetNumberOfSets(), 3);
        const std::string deleted = testsupport::DocumentSnapshot();
        EXPECT_TRUE(Command(wxID_UNDO));
        EXPECT_EQ(testsupport::DocumentSnapshot(), before);
        EXPECT_TRUE(Command(wxID_REDO));
        EXPECT_EQ(testsupport::DocumentSnapshot(), deleted);
        EXPECT_TRUE(Command(wxID_UNDO));
        EXPECT_EQ(testsupport::DocumentSnapshot(), before);
    }
}

// The speed items of the menu and the timeline's speed toggles show the same
// speed, whichever of them the user clicks.
TEST_F(MainFrameCommandsTest, SpeedItemsAndTheTimelinesTogglesStayInStep)
{
    const int slow = 1219;
    const int fast = 1220;
    ASSERT_NE(SpeedToggle(slow), nullptr);
    ASSERT_NE(SpeedToggle(fast), nullptr);
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    const struct
    {
        int item;
        bool checked;
        int mode;
        bool slowOn, fastOn;
    } menuClicks[] = {{slow, true, 1, true, false}, {fast, true, 2, false, true}, {fast, false, 0, false, false}};
    for (const auto& click : menuClicks)
    {
        SCOPED_TRACE(click.item);
        EXPECT_TRUE(Command(click.item, wxEVT_MENU, click.checked));
        EXPECT_EQ(performers->GetSpeedMode(), click.mode);
        EXPECT_EQ(SpeedToggle(slow)->GetValue(), click.slowOn);
        EXPECT_EQ(SpeedToggle(fast)->GetValue(), click.fastOn);
    }

    // A click on the timeline's slow toggle checks the slow item only.
    SpeedToggle(slow)->SetValue(true);
    wxCommandEvent toggled(wxEVT_TOGGLEBUTTON, slow);
    toggled.SetEventObject(SpeedToggle(slow));
    SpeedToggle(slow)->GetEventHandler()->ProcessEvent(toggled);
    EXPECT_EQ(performers->GetSpeedMode(), 1);
    EXPECT_TRUE(MenuChecks(slow));
    EXPECT_FALSE(MenuChecks(fast));
}

// Opening the File menu (its recent files and Sync Music items) brings the
// toolbar's Undo and Redo and the display toggles in step with the document;
// the Performer menu's items bring Undo and Redo.
TEST_F(MainFrameCommandsTest, OpeningTheFileOrPerformerMenuBringsTheToolbarsInStep)
{
    wxWindow* undo = frame->GetMainToolbar()->FindWindow(wxID_UNDO);
    ASSERT_NE(undo, nullptr);
    ASSERT_FALSE(GetUndoSingleton()->HasUndo());
    ToggleToolbar* toggles = frame->GetToggleToolbar();
    const bool grid = GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->GetShowGrid();
    struct Row
    {
        int id;
        bool toggles;
    };
    for (const Row row : {Row{16002, true}, Row{1202, true}, Row{312, false}, Row{824, false}, Row{830, false},
                          Row{832, false}, Row{1009, false}})
    {
        SCOPED_TRACE(row.id);
        // Out of step, as after a change made without the toolbars.
        undo->Enable(true);
        toggles->SetToggle(400, !grid);
        wxUpdateUIEvent update(row.id);
        frame->ProcessWindowEvent(update);
        EXPECT_FALSE(undo->IsEnabled());
        if (row.toggles)
            EXPECT_EQ(toggles->IsToggleOn(400), grid);
    }
}

TEST_F(MainFrameCommandsTest, OnlineHelpOpensTheHelpCentre)
{
    EXPECT_TRUE(Command(wxID_HELP));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].StartsWith("https://"));
}

// Opening a drill of 7 sets while at set 38 of a longer one puts the new
// drill in place without a single error in the log.
TEST_F(MainFrameCommandsTest, OpeningAShorterDrillFromALateSetLogsNoError)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    while (sets.GetNumberOfSets() < 7)
        frame->AddSet();
    const wxString folder = wxString::FromUTF8(testsupport::TempFolder("shorter"));
    const wxString path = folder + "/seven.drl";
    // Saved as a user saves, with its show file.
    prompts->files.push_back(folder + "/seven.Sdr");
    ASSERT_TRUE(frame->Save(path));
    while (sets.GetNumberOfSets() < 40)
        frame->AddSet();
    sets.SetCurrentSetAndCount(38, 0);
    ASSERT_EQ(sets.GetCurrentSet(), 38);

    testsupport::LogCapture log;
    frame->OpenFile(path);
    testsupport::PumpFor(100);
    EXPECT_EQ(sets.GetNumberOfSets(), 7);
    EXPECT_EQ(log.Count(wxLOG_Error), 0) << log.Messages(wxLOG_Error);
    EXPECT_FALSE(log.Contains("out of range"));
}
