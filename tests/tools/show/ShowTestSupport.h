#pragma once
// A show on disk for the show manager tests: drill files of named
// productions in a folder of their own, with the show file that lists them,
// and a main window stand-in whose production files are real. Every question
// and file choice is answered by a script.

#include "files/ProductionFiles.h"
#include "files/ProductionFilesHost.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionInfoSource.h"
#include "sets/ProductionSegment.h"
#include "support/ScopedSeam.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "timeline/TimelineModel.h"
#include "tools/show/ShowManagerHost.h"
#include "tools/show/ToolShowManager.h"
#include "undo/UndoSingleton.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <wx/filename.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace showtest
{
// The main window as the show manager sees it: production files of its own,
// opened within the show while the tool loads, and a Save As that takes
// the next scripted file.
class WindowDouble : public ShowManagerHost, public ProductionFilesHost, public ProductionInfoSource
{
public:
    explicit WindowDouble(testsupport::ScriptedPrompts::Script& script) : script(script) {}

    ProductionFiles* GetFiles() override { return &files; }
    ProductionInfo* GetProductionInfo() override { return &files.GetProductionInfo(); }
    bool PrepareForLoad() override { return tool && tool->IsLoading(); }
    bool CheckForUnsavedChanges() override
    {
        ++unsavedChecks;
        if (!files.HasUnsavedChanges())
            return true;
        script.asked.push_back("unsaved changes");
        return goOn;
    }
    bool Load(const wxString& path) override { return files.Load(path, false); }
    void SaveAs() override
    {
        ++saveAsRequests;
        if (!script.files.empty())
        {
            const wxString path = script.files.front();
            script.files.pop_front();
            files.Save(path);
        }
    }
    void SetTitle(const wxString& text) override { title = text; }

    testsupport::ScriptedPrompts::Script& script;
    ProductionFiles files{*static_cast<ProductionFilesHost*>(this)};
    ToolShowManager* tool = nullptr;
    // The answer to the unsaved-changes question: go on or stop.
    bool goOn = true;
    int unsavedChecks = 0;
    int saveAsRequests = 0;
    wxString title;
};

// One production of the fixture: its name, its sets' counts, the number its
// first set shows, and its performers' places (x = performer, y = set).
struct Production
{
    wxString name;
    int sets = 2;
    int startingSet = 1;
    std::vector<int> performers = {1, 2};
};

class ShowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = testsupport::TempFolder("show-manager") + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        GetDrillSetList().SetTimelineModel(&timeline);
        window = std::make_unique<WindowDouble>(script);
        Install();
    }

    void TearDown() override
    {
        SeamSlot<ShowManagerHost>::Set(nullptr);
        SeamSlot<ProductionInfoSource>::Set(nullptr);
        tool.reset();
        window.reset();
        GetDrillSetList().SetTimelineModel(nullptr);
        std::filesystem::remove_all(folder);
    }

    wxString Path(const wxString& name) const { return wxString::FromUTF8(folder) + "/" + name; }

    // Fills the open (new) drill: the sets, and performers standing at
    // (performer number, set number + offset) at the start of every set.
    static void FillDrill(const Production& production, float offset)
    {
        DrillSetListSingleton& sets = GetDrillSetList();
        for (int set = 2; set <= production.sets; ++set)
            sets.AddNewSet(8, -1, false, true);
        sets.SetStartingSet(production.startingSet);
        for (int number : production.performers)
        {
            auto performer = boost::make_shared<Performer>();
            performer->SetName(std::to_string(number));
            for (int set = 1; set <= production.sets; ++set)
                performer->SetPositionFromVector(
                    VECTOR3(static_cast<float>(number), static_cast<float>(set) + offset, 0.0f), set, 0);
            PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        }
        sets.SetCurrentSetAndCount(1, 0);
    }

    // Writes the production's drill file at the path, its performers
    // standing `offset` higher; the record it keeps names the show file.
    // The open drill is that production's afterwards.
    ProductionSegment WriteDrill(const Production& production, const wxString& path, float offset)
    {
        ProductionFiles& files = window->files;
        files.NewDrill();
        ProductionSegment& segment = *files.GetProductionInfo().GetSegment();
        segment.SetTitle(production.name);
        segment.SetProductionPath(Path("show.Sdr"));
        FillDrill(production, offset);
        segment.SetStartingSet(production.startingSet);
        segment.SetFullPath(path);
        EXPECT_TRUE(files.SaveDrl(path));
        return segment;
    }

    // Writes each production's drill file ("<name>.drl") and the show file
    // "show.Sdr" listing them in order, then opens the first one's drill
    // with its show. Performers of production i stand 10 * i higher.
    void WriteShow(const std::vector<Production>& productions)
    {
        ProductionInfo show;
        show.ClearSegments();
        show.SetName("Fixture Show");
        for (size_t i = 0; i < productions.size(); ++i)
            show.AddSegment(WriteDrill(productions[i], Path(productions[i].name + ".drl"), 10.0f * static_cast<float>(i)));
        ProductionFiles& files = window->files;
        files.GetProductionInfo() = show;
        EXPECT_TRUE(files.SaveProductionInfo(Path("show.Sdr")));
        window->tool = nullptr;
        EXPECT_TRUE(files.Load(Path(productions[0].name + ".drl"), true));
        tool = std::make_unique<ToolShowManager>();
        window->tool = tool.get();
        script.asked.clear();
        script.chooserMessages.clear();
    }

    // The window double answers the show manager and the set list.
    void Install()
    {
        SeamSlot<ShowManagerHost>::Set(std::make_unique<HostForwarder>(*window));
        SeamSlot<ProductionInfoSource>::Set(std::make_unique<SourceForwarder>(*window));
    }

    ShowManager& Manager() { return tool->GetManager(); }
    ProductionInfo& Show() { return window->files.GetProductionInfo(); }
    wxString Title(int index) { return Show().GetSegmentAt(index)->GetTitle(); }
    std::vector<wxString> Titles()
    {
        std::vector<wxString> titles;
        for (int i = 0; i < Show().GetNumSegments(); ++i)
            titles.push_back(Title(i));
        return titles;
    }
    static int Sets() { return GetDrillSetList().GetNumberOfSets(); }
    static VECTOR3 Place(int performer, int set)
    {
        return PerformerListSingleton::GetInstance()->GetPerformerByName(std::to_string(performer))->GetPositionAtSubset(set, 0);
    }
    // The show as its file on disk holds it.
    std::vector<wxString> TitlesOnDisk()
    {
        ProductionFiles reader{*static_cast<ProductionFilesHost*>(window.get())};
        wxString path = Path("show.Sdr");
        wxString drills = wxString::FromUTF8(folder);
        std::vector<wxString> titles;
        if (!reader.LoadProductionInfo(path, drills, true))
            return titles;
        for (int i = 0; i < reader.GetProductionInfo().GetNumSegments(); ++i)
            titles.push_back(reader.GetProductionInfo().GetSegmentAt(i)->GetTitle());
        return titles;
    }

    std::string folder;
    TimelineModel timeline;
    testsupport::ScriptedPrompts::Script script;
    testsupport::ScopedSeam<UserPrompts, testsupport::ScriptedPrompts> prompts{script};
    std::unique_ptr<WindowDouble> window;
    std::unique_ptr<ToolShowManager> tool;

private:
    // The slots own what they hold; these hand the calls to the window.
    struct HostForwarder : ShowManagerHost
    {
        explicit HostForwarder(WindowDouble& w) : window(w) {}
        ProductionFiles* GetFiles() override { return window.GetFiles(); }
        bool CheckForUnsavedChanges() override { return window.CheckForUnsavedChanges(); }
        bool Load(const wxString& path) override { return window.Load(path); }
        void SaveAs() override { window.SaveAs(); }
        void SetTitle(const wxString& text) override { window.SetTitle(text); }
        void UpdateDisplay() override {}
        void RepaintNow() override {}
        WindowDouble& window;
    };
    struct SourceForwarder : ProductionInfoSource
    {
        explicit SourceForwarder(WindowDouble& w) : window(w) {}
        ProductionInfo* GetProductionInfo() override { return window.GetProductionInfo(); }
        WindowDouble& window;
    };
};
} // namespace showtest
