// What the show manager shows and lets the user edit: the enabled states
// for the selected against the loaded production, the productions' rows,
// the save date, the music file's name, renames refused and accepted (also
// typed into the panel's field key by key), the starting set, and a tool
// switch refused while a new production is being made.
#include "ShowTestSupport.h"

#include "app/SrdTextCtrl.h"
#include "core/ViewRefresh.h"
#include "support/LogCapture.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/myStaticText.h"
#include "tools/show/ToolSMPanel.h"
#include "undo/UndoSingleton.h"

#include <wx/frame.h>
#include <wx/listbox.h>

using namespace showtest;

namespace
{
class ShowManagerTest : public ShowFixture
{
};

std::vector<wxString> Strings(const wxArrayString& strings)
{
    return std::vector<wxString>(strings.begin(), strings.end());
}

// Tries to switch tools whenever the position moves while the show manager
// is busy, as a queued switch would in a nested event loop.
class SwitchingRefresh : public ViewRefresh
{
public:
    explicit SwitchingRefresh(ShowManager& manager) : _manager(manager) {}
    void PositionChanged(int, bool) override
    {
        if (_manager.IsBusy())
            refused += ToolSingleton::GetInstance()->SetTool(ToolSingleton::kDefaultTool) ? 0 : 1;
    }
    void StructureChanged() override {}
    void SelectionChanged() override {}
    void PerformersMoved() override {}
    int refused = 0;

private:
    ShowManager& _manager;
};
} // namespace

TEST_F(ShowManagerTest, WhatMayBeDoneWithTheSelectedProduction)
{
    WriteShow({{"Opener"}, {"Ballad"}, {"Closer"}});
    wxRemoveFile(Path("Closer.drl"));
    const struct
    {
        int loaded, selected;
        bool isCurrent, load, up, down, updateFirst, updateLast;
    } rows[] = {
        {0, 0, true, false, false, true, false, true},
        {0, 1, false, true, true, true, false, false},
        {0, 2, false, true, true, false, false, false},
        // The next production's drill file is gone.
        {1, 1, true, false, true, true, true, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.selected);
        Manager().SelectProduction(row.loaded);
        if (Show().GetCurrentSegment() != row.loaded)
            ASSERT_TRUE(Manager().OpenSelectedProduction());
        Manager().SelectProduction(row.selected);
        const ShowManagerDisplay d = Manager().Describe();
        ASSERT_TRUE(d.valid);
        EXPECT_EQ(d.isCurrent, row.isCurrent);
        EXPECT_EQ(d.loadEnabled, row.load);
        EXPECT_EQ(d.upEnabled, row.up);
        EXPECT_EQ(d.downEnabled, row.down);
        EXPECT_TRUE(d.deleteEnabled);
        EXPECT_EQ(d.updateFirstEnabled, row.updateFirst);
        EXPECT_EQ(d.updateLastEnabled, row.updateLast);
        EXPECT_EQ(d.currentProduction, wxString::Format("%d", row.loaded + 1));
        EXPECT_EQ(Strings(d.rows), (std::vector<wxString>{"1: Opener", "2: Ballad", "3: Closer"}));
    }
    Manager().SelectProduction(7);
    testsupport::LogCapture log;
    EXPECT_FALSE(Manager().Describe().valid);
    EXPECT_EQ(log.Count(wxLOG_Error), 1);
}

TEST_F(ShowManagerTest, AShowOfOneProductionAndWhenItWasSaved)
{
    // A new drill's show was never saved.
    tool = std::make_unique<ToolShowManager>();
    ShowManagerDisplay d = Manager().Describe();
    EXPECT_FALSE(d.upEnabled || d.downEnabled || d.deleteEnabled || d.loadEnabled);
    EXPECT_EQ(d.currentProduction, "1");
    EXPECT_EQ(d.productionCount, "1");
    EXPECT_EQ(d.lastSaved, "Never");

    // A show read from its file was saved when the file was written.
    WriteShow({{"Opener"}});
    const wxDateTime written = wxFileName(Path("show.Sdr")).GetModificationTime();
    EXPECT_EQ(Manager().Describe().lastSaved, written.Format("%Y.%m.%d ") + written.Format("%X"));
    const wxDateTime saved(24, wxDateTime::Mar, 2024, 18, 5, 9);
    Show().SetSaveDate(saved);
    EXPECT_EQ(Manager().Describe().lastSaved, "2024.03.24 " + saved.Format("%X"));
}

TEST_F(ShowManagerTest, TheMusicFieldShowsTheFileNameOnly)
{
    WriteShow({{"Opener"}});
    for (const auto& [path, shown] : std::vector<std::pair<wxString, wxString>>{
             {"/home/me/Music/Opener.mp3", "Opener.mp3"}, {"C:\\Music\\Ballad.mp3", "Ballad.mp3"}, {"", ""}})
    {
        Show().GetSegment()->SetMusicPath(path);
        EXPECT_EQ(Manager().Describe().musicFile, shown) << path;
    }
}

TEST_F(ShowManagerTest, ANameTakenOrEmptyIsRefused)
{
    WriteShow({{"Opener"}, {"Ballad"}});
    testsupport::LogCapture log;
    EXPECT_FALSE(Manager().RenameSelected("Ballad"));
    EXPECT_FALSE(Manager().RenameSelected(""));
    EXPECT_EQ(log.Count(wxLOG_Warning), 2);
    EXPECT_EQ(Titles(), (std::vector<wxString>{"Opener", "Ballad"}));
    EXPECT_TRUE(GetUndoSingleton()->IsSaved());
    EXPECT_TRUE(Manager().RenameSelected("Overture"));
    EXPECT_EQ(Titles(), (std::vector<wxString>{"Overture", "Ballad"}));
    // Kept in memory until saved, and closing asks first.
    EXPECT_FALSE(GetUndoSingleton()->IsSaved());
}

TEST_F(ShowManagerTest, TheStartingSetNumbersTheOpenDrill)
{
    WriteShow({{"Opener", 3}, {"Ballad"}});
    for (int number : {0, 1000, 12})
    {
        Manager().SetStartingSet(number);
        EXPECT_EQ(GetDrillSetList().GetDisplaySetNumber(3), number + 2);
        EXPECT_EQ(Show().GetSegmentAt(0)->GetStartingSet(), number);
    }
    EXPECT_EQ(Show().GetSegmentAt(1)->GetStartingSet(), 1);
}

TEST_F(ShowManagerTest, ThePanelRenamesKeyByKeyAndRefusesWhatIsTaken)
{
    WriteShow({{"Opener"}, {"Ballad"}});
    auto* frame = new wxFrame(nullptr, wxID_ANY, "show manager");
    auto* panel = static_cast<ToolSMPanel*>(tool->CreateToolPanel(frame));
    EXPECT_EQ(panel->GetStartingSetSpin()->GetMin(), 0);
    EXPECT_EQ(panel->GetStartingSetSpin()->GetMax(), 1000);
    EXPECT_EQ(Strings(panel->GetProductionList()->GetStrings()), (std::vector<wxString>{"1: Opener", "2: Ballad"}));
    SrdTextCtrl* name = panel->GetProductionNameText();
    EXPECT_EQ(name->GetValue(), "Opener");

    // "Ballad" as it is typed: "Balla" renames, "Ballad" is taken.
    name->SetValue("Balla");
    EXPECT_EQ(panel->GetProductionList()->GetString(0), "1: Balla");
    name->SetValue("Ballad");
    EXPECT_EQ(Title(0), "Balla");
    EXPECT_EQ(name->GetValue(), "Ballad");
    EXPECT_EQ(panel->GetProductionList()->GetString(0), "1: Balla");
    name->SetValue("");
    EXPECT_EQ(Title(0), "Balla");
    name->SetValue("Finale");
    EXPECT_EQ(panel->GetProductionList()->GetString(0), "1: Finale");

    // Selecting the other row: its own fields are shown and locked.
    wxCommandEvent select(wxEVT_LISTBOX, panel->GetProductionList()->GetId());
    select.SetInt(1);
    panel->GetProductionList()->GetEventHandler()->ProcessEvent(select);
    EXPECT_EQ(name->GetValue(), "Ballad");
    EXPECT_FALSE(name->IsEnabled());
    EXPECT_FALSE(panel->GetStartingSetSpin()->IsEnabled());
    EXPECT_FALSE(panel->GetLoadMusicButton()->IsEnabled());
    EXPECT_TRUE(panel->GetLoadProductionButton()->IsEnabled());
    frame->Destroy();
}

TEST_F(ShowManagerTest, AToolSwitchWaitsUntilTheNewProductionIsMade)
{
    WriteShow({{"Opener", 3}});
    auto* frame = new wxFrame(nullptr, wxID_ANY, "show manager");
    ToolShowManager* current = tool.get();
    current->CreateToolPanel(frame);
    ToolSingleton* tools = ToolSingleton::GetInstance();
    tools->SetCurrentTool(std::move(tool), ToolShowManager::kToolId);
    testsupport::ScopedSeam<ViewRefresh, SwitchingRefresh> refresh(current->GetManager());
    script.files = {Path("added.drl")};

    current->GetManager().AddProduction();
    EXPECT_GT(refresh->refused, 0);
    EXPECT_EQ(tools->GetToolId(), ToolShowManager::kToolId);
    EXPECT_EQ(Sets(), 1);
    EXPECT_TRUE(tools->SetTool(ToolSingleton::kDefaultTool));
    frame->Destroy();
}
