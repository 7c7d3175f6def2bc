// A drill package another program wrote (a few of the performer's members,
// no start states, the base uniform named), opened with File > Open on the
// real main window: it opens with a note only of its pages, which give no
// scale or origin and are fitted to print the whole field, a set it leaves
// without moves holds its performer where it can be selected, moved and
// printed, the read-outs speak of the opened production, Save Drill As
// starts in the last folder used, and Export Production of the production
// asks to save it first.
#include "MainFrameFixture.h"

#include "app/GlobalSettings.h"
#include "files/DialogExport.h"
#include "frame/InfoPanel.h"
#include "frame/LeftPanelContainer.h"
#include "frame/commands/CommandIds.h"
#include "motion/CEUniformChange.h"
#include "motion/EventState.h"
#include "motion/MotionControl.h"
#include "performers/Performer.h"
#include "performers/PerformerSetData.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/LogCapture.h"
#include "support/PdfInfo.h"
#include "support/RoundTrip.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "support/VectorExpect.h"
#include "support/ZipFiles.h"
#include "view/Gui.h"

#include <boost/make_shared.hpp>

#include <wx/checklst.h>
#include <wx/geometry.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace
{
namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(__FILE__).parent_path().parent_path() / "files" / "fixtures";
// The note of the three sets' pages, which the other program writes without
// a scale or origin.
const std::string kPagesFitted = "3 printed pages give no scale or origin: they are fitted to show the whole field, "
                                 "as a new drill's pages are\n";

// The read-out among the window's children whose text begins so.
wxStaticTextBase* Readout(wxWindow* window, const wxString& start)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* text = dynamic_cast<wxStaticTextBase*>(child); text && text->GetLabel().StartsWith(start))
            return text;
        if (wxStaticTextBase* found = Readout(child, start))
            return found;
    }
    return nullptr;
}

// The words pdftotext reads on a page, with their boxes in points.
struct PdfPage
{
    double width = 0.0;
    double height = 0.0;
    std::vector<std::pair<std::string, wxRect2DDouble>> words;

    std::vector<wxRect2DDouble> Find(const std::string& text) const
    {
        std::vector<wxRect2DDouble> found;
        for (const auto& [word, box] : words)
            if (word == text)
                found.push_back(box);
        return found;
    }
};

PdfPage ReadPdfPage(const wxString& path, int page)
{
    const std::string number = std::to_string(page);
    const std::string text = testsupport::RunForOutput("pdftotext -q -bbox -f " + number + " -l " + number + " '" +
                                                       path.utf8_string() + "' - 2>/dev/null");
    PdfPage read;
    std::smatch match;
    if (std::regex_search(text, match, std::regex(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re")))
    {
        read.width = std::stod(match[1]);
        read.height = std::stod(match[2]);
    }
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
    {
        const double x0 = std::stod((*it)[1]);
        const double y0 = std::stod((*it)[2]);
        read.words.emplace_back((*it)[5], wxRect2DDouble(x0, y0, std::stod((*it)[3]) - x0, std::stod((*it)[4]) - y0));
    }
    return read;
}

class OpenedPackageTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        SeamSlot<UserPrompts>::Set(std::make_unique<testsupport::ScriptedPrompts>(script));
        frame->UseOwnTimelineModel();
        wxTheApp->SetTopWindow(frame);
        root = fs::path(testsupport::TempFolder(wxString("opened-package-") +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "packages");
    }

    bool Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        return frame->ProcessWindowEvent(event);
    }

    wxString Path(const fs::path& relative) const { return wxString::FromUTF8((root / relative).string()); }

    // The other program's package, copied into the packages folder.
    wxString CopyFixture(const char* name)
    {
        fs::copy_file(kFixtures / name, root / "packages" / name, fs::copy_options::overwrite_existing);
        return Path(fs::path("packages") / name);
    }

    // The other program's package with its production changed first.
    template <class Change> wxString WriteVariant(const char* name, Change change)
    {
        rapidjson::Document production =
            testsupport::ParseJson(testsupport::ReadBytes(kFixtures / "OtherProgram" / "production.json"));
        change(production);
        testsupport::WriteZip(root / "packages" / name,
                              {{"manifest.json", testsupport::ReadBytes(kFixtures / "OtherProgram" / "manifest.json")},
                               {"productions/Opener.json", testsupport::JsonText(production)}});
        return Path(fs::path("packages") / name);
    }

    // File > Open of the package; the report is acknowledged.
    void Open(const wxString& package)
    {
        script.asked.clear();
        script.chooserFolders.clear();
        script.chooserMessages.clear();
        script.files = {package};
        script.answers = {wxOK};
        ASSERT_TRUE(Command(wxID_OPEN));
        ASSERT_FALSE(script.asked.empty());
    }

    static boost::shared_ptr<Performer> PerformerNamed(const char* name)
    {
        return PerformerListSingleton::GetInstance()->GetPerformerByName(name);
    }

    wxStaticTextBase* InfoReadout(const wxString& start) const
    {
        return Readout(frame->GetLeftPanelContainer()->GetInfoPanel(), start);
    }

    testsupport::ScriptedPrompts::Script script;
    fs::path root;
};
} // namespace

// The package's performers name their base uniform and its sets no start
// state: the states wear that uniform, as the package means, and the import
// tells only of the pages it fitted (so does a package whose performers
// name none).
TEST_F(OpenedPackageTest, APackageOfAnotherProgramOpensTellingOnlyOfItsPages)
{
    const wxString unnamed = WriteVariant("NoBaseUniform.drlx", [](rapidjson::Document& production) {
        for (auto& performer : production["performers"].GetArray())
            performer.RemoveMember("stridera");
    });
    for (const wxString& package : {CopyFixture("OtherProgram.drlx"), unnamed})
    {
        SCOPED_TRACE(package.utf8_string());
        testsupport::LogCapture log;
        Open(package);
        ASSERT_EQ(script.asked.size(), 1u);
        EXPECT_EQ(script.asked[0].utf8_string(), "drlx file imported with these changes:\n\n- " + kPagesFitted);
        // The note is the one warning logged.
        EXPECT_EQ(log.Count(wxLOG_Warning), 1);
        ASSERT_FALSE(PerformerListSingleton::GetPerformers().empty());
        for (const auto& performer : PerformerListSingleton::GetPerformers())
            for (int set = 1; set <= performer->GetNumberOfSets(); ++set)
                EXPECT_EQ(performer->GetSetData(set)->GetStartState().GetUniformChange().uniform, "Stridera")
                    << performer->GetName() << ", set " << set;
    }
}

// A set whose moves the package leaves empty holds its performer where the
// set before left it, with a move of its own: Ctrl+A selects it with the
// others, an arrow key moves it, and the set's printed page shows it. The
// report names the performer and the set.
TEST_F(OpenedPackageTest, ASetWithoutMovesHoldsItsPerformerToBeSelectedMovedAndPrinted)
{
    const wxString package = WriteVariant("Hold.drlx", [](rapidjson::Document& production) {
        rapidjson::Value& set = production["positionData"][1]["sets"][1];
        set["moves"].Clear();
        set["dots"].Clear();
    });
    Open(package);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].utf8_string(), "drlx file imported with these changes:\n\n- Performer \"2\": set 2 has no "
                                             "moves; the performer holds its place through it\n- " +
                                                 kPagesFitted);
    const auto held = PerformerNamed("2");
    ASSERT_TRUE(held);
    // Where set 1 ended, through the whole of set 2 (positions are in feet,
    // a field unit is ten).
    const VECTOR3 end(0.0f, 2.0f, 0.0f);
    testsupport::ExpectNear(end, held->GetStartPosition(2));
    testsupport::ExpectNear(end, held->GetPositionAtCount(2, 9));
    EXPECT_EQ(held->GetSetData(2)->GetMotionControl()->GetPathList().size(), 1u);

    DrillSetListSingleton& sets = GetDrillSetList();
    sets.SetCurrentSetAndCount(2, 0);
    frame->Raise();
    frame->GetPanelMain()->SetFocus();
    testsupport::YieldFor(300);
    wxUIActionSimulator keys;
    keys.Char('a', wxMOD_CONTROL);
    testsupport::YieldUntil([] { return PerformerListSingleton::GetInstance()->GetSelectionCount() == 3; }, 3000);
    ASSERT_EQ(PerformerListSingleton::GetInstance()->GetSelectionCount(), 3);
    EXPECT_TRUE(held->IsSelected());
    const VECTOR3 before = PerformerNamed("1")->GetPositionAtSubset(2, 0);
    keys.Char(WXK_RIGHT);
    testsupport::YieldUntil([&] { return PerformerNamed("1")->GetPositionAtSubset(2, 0).x > before.x; }, 3000);
    const float step = PerformerNamed("1")->GetPositionAtSubset(2, 0).x - before.x;
    ASSERT_GT(step, 0.0f);
    testsupport::ExpectNear(end + VECTOR3(step, 0.0f, 0.0f), held->GetPositionAtSubset(2, 0));

    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxString pdf = Path("Hold.pdf");
    script.files = {pdf};
    ASSERT_TRUE(Command(cmd::kPrintToPdf));
    ASSERT_EQ(testsupport::PdfPageCount(pdf), 3);
    EXPECT_GT(testsupport::PdfPageInk(pdf, 2, "artefacts/OpenedPackageHeldSet.png"), 0.0);
    const wxString page = testsupport::PdfPageText(pdf, 2);
    for (const char* tag : {"T1", "T2", "G1"})
        EXPECT_NE(page.Find(tag), wxNOT_FOUND) << tag << " on\n" << page;
}

// A drill shown at its second set with its performers selected: the
// read-outs count them and give the largest step into the set. Once the
// package is open they count its selection, none, and give no step.
TEST_F(OpenedPackageTest, TheReadoutsSpeakOfTheOpenedProduction)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    while (sets.GetNumberOfSets() < 2)
        sets.AddNewSet(8, -1, false, true);
    for (int number = 1; number <= 2; ++number)
    {
        auto performer = boost::make_shared<Performer>();
        performer->SetName(std::to_string(number));
        performer->SetPositionFromVector(VECTOR3(0.0f, 2.0f * number, 0.0f), 1, 0);
        performer->SetPositionFromVector(VECTOR3(3.0f, 2.0f * number, 0.0f), 2, 0);
        PerformerListSingleton::GetInstance()->AppendPerformer(performer);
    }
    GL_Window* view = ShowTopView();
    sets.SetCurrentSetAndCount(2, 0);
    ASSERT_TRUE(Command(wxID_SELECTALL));
    wxStaticTextBase* selected = InfoReadout("# Selected");
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->GetLabel(), "# Selected: 2");
    wxStaticTextBase* largest = InfoReadout("Largest");
    ASSERT_NE(largest, nullptr);
    testsupport::YieldUntil(
        [&] {
            view->Refresh();
            return largest->GetLabel().StartsWith("Largest Step: ") && largest->GetLabel() != "Largest Step: ";
        },
        5000);
    ASSERT_NE(largest->GetLabel().Find("Step: "), wxNOT_FOUND) << largest->GetLabel();

    Open(CopyFixture("OtherProgram.drlx"));
    testsupport::YieldFor(200);
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetSelectionCount(), 0);
    EXPECT_EQ(selected->GetLabel(), "# Selected: 0");
    EXPECT_EQ(largest->GetLabel(), "Largest Step: ");
}

// Performers of a package whose pages give no scale or origin, at the
// corners of the field and at its centre: each printed page shows the whole
// field, its back and front edges named, and every performer on it once,
// its label apart from the others.
TEST_F(OpenedPackageTest, APackageWithoutPagesPrintsTheWholeField)
{
    // Positions in feet: on the goal lines, near the sidelines.
    const std::vector<std::pair<double, double>> places = {
        {-150.0, -75.0}, {150.0, 75.0}, {-150.0, 75.0}, {150.0, -75.0}, {0.0, 0.0}};
    const wxString package = WriteVariant("Corners.drlx", [&](rapidjson::Document& production) {
        auto& alloc = production.GetAllocator();
        rapidjson::Value& performers = production["performers"];
        rapidjson::Value& positions = production["positionData"];
        while (performers.Size() < places.size())
        {
            const std::string id = std::to_string(performers.Size() + 1);
            rapidjson::Value performer(performers[2], alloc);
            performer["id"].SetString(id.c_str(), alloc);
            performer["tag"].SetString(("G" + id).c_str(), alloc);
            rapidjson::Value position(positions[2], alloc);
            position["performerId"].SetString(id.c_str(), alloc);
            performers.PushBack(performer, alloc);
            positions.PushBack(position, alloc);
        }
        // Each performer holds its place through every set.
        for (rapidjson::SizeType i = 0; i < positions.Size(); ++i)
            for (auto& set : positions[i]["sets"].GetArray())
                for (const char* list : {"dots", "moves"})
                    for (auto& entry : set[list].GetArray())
                        for (const char* key : {"position", "positionBegin", "positionEnd"})
                            if (entry.HasMember(key))
                            {
                                entry[key][0].SetDouble(places[i].first);
                                entry[key][1].SetDouble(places[i].second);
                            }
    });
    Open(package);
    const wxString pdf = Path("Corners.pdf");
    script.files = {pdf};
    ASSERT_TRUE(Command(cmd::kPrintToPdf));
    ASSERT_EQ(testsupport::PdfPageCount(pdf), 3);
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_GT(testsupport::PdfPageInk(pdf, 1, "artefacts/PackageWithoutPages.png"), 0.0);
    for (int page = 1; page <= 3; ++page)
    {
        SCOPED_TRACE("page " + std::to_string(page));
        const PdfPage words = ReadPdfPage(pdf, page);
        // Inside the sheet's 10 mm margins, with a point to spare.
        const wxRect2DDouble printable(27.0, 27.0, words.width - 54.0, words.height - 54.0);
        std::vector<wxRect2DDouble> labels;
        for (const char* text : {"T1", "T2", "G1", "G4", "G5", "Back", "Front"})
        {
            const std::vector<wxRect2DDouble> found = words.Find(text);
            ASSERT_EQ(found.size(), 1u) << text;
            EXPECT_TRUE(printable.Contains(found[0])) << text << " at " << found[0].m_x << ", " << found[0].m_y;
            if (text[0] == 'T' || text[0] == 'G')
                labels.push_back(found[0]);
        }
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(labels[i].Intersects(labels[j])) << i << " and " << j;
    }
}

// The package names no folder of its production's, or one that is not on
// this machine: Save Drill As starts in the last folder used (the
// package's, where File > Open left it), not at the file system's root.
TEST_F(OpenedPackageTest, SaveDrillAsAfterOpeningAPackageStartsInTheLastFolderUsed)
{
    const wxString gone = WriteVariant("Gone.drlx", [](rapidjson::Document& production) {
        production["productionData"].AddMember("directory", "/nowhere/drills", production.GetAllocator());
    });
    for (const wxString& package : {CopyFixture("OtherProgram.drlx"), gone})
    {
        SCOPED_TRACE(package.utf8_string());
        Open(package);
        const wxString last = GlobalSettings::GetInstance()->GetLastDirectory();
        EXPECT_EQ(wxFileName::DirName(last).GetFullPath(), wxFileName::DirName(Path("packages")).GetFullPath());
        script.chooserFolders.clear();
        script.files = {};
        ASSERT_TRUE(Command(wxID_SAVEAS));
        ASSERT_EQ(script.chooserFolders.size(), 1u);
        EXPECT_EQ(script.chooserFolders[0].utf8_string(), last.utf8_string());
    }
}

// Export Production with the production ticked, of a package just opened
// or of a drill never saved: the user is asked to save it first, choosing
// the drill's name among the file types Save As offers; saved, the archive
// holds the drill; declined, nothing is written and the user hears that
// exporting was cancelled.
TEST_F(OpenedPackageTest, ExportingAnUnsavedProductionAsksToSaveItFirst)
{
    const wxString question =
        "Warning: This Production must be saved before exporting,\nwould you like to save it now?";
    struct Row
    {
        const char* name;
        bool package;
        int answer;
    };
    const Row rows[] = {
        {"a package just opened, saved", true, wxYES},
        {"a drill never saved, saved", false, wxYES},
        {"a package just opened, not saved", true, wxNO},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const std::string drill = "Saved" + std::to_string(&row - rows);
        if (row.package)
            Open(CopyFixture("OtherProgram.drlx"));
        else
            ASSERT_TRUE(Command(wxID_NEW));
        script.asked.clear();
        script.chooserMessages.clear();
        script.chooserFilters.clear();
        // Save?, the drill's name, the show file's (its notice and name),
        // the archive's name, the report.
        script.answers = {row.answer, wxOK, wxOK};
        script.files = {Path(drill + ".drl"), Path(drill + ".Sdr"), Path(drill)};
        wxTheApp->CallAfter([&] {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<DialogExport*>(top); dialog && dialog->IsModal())
                {
                    dialog->GetCheckList()->Check(0, true);
                    wxCommandEvent click(wxEVT_BUTTON);
                    dialog->OnExport(click);
                    if (dialog->IsModal())
                        dialog->EndModal(wxID_CANCEL);
                }
        });
        ASSERT_TRUE(Command(cmd::kExportProduction));
        ASSERT_FALSE(script.asked.empty());
        EXPECT_EQ(script.asked[0], question);
        EXPECT_FALSE(std::any_of(script.asked.begin(), script.asked.end(), [](const wxString& message) {
            return message.StartsWith("The archive could not be written");
        }));
        const fs::path archive = root / (drill + ".Stridera");
        if (row.answer == wxYES)
        {
            EXPECT_TRUE(fs::exists(root / (drill + ".drl")));
            ASSERT_FALSE(script.chooserMessages.empty());
            EXPECT_EQ(script.chooserMessages[0], "Save Drill As");
            EXPECT_EQ(script.chooserFilters[0], "Drill Files (*.drl)|*.drl|All Files (*.*)|*.*");
            ASSERT_TRUE(fs::exists(archive));
            const std::vector<std::string> entries = testsupport::ZipEntryNames(wxString::FromUTF8(archive.string()));
            EXPECT_NE(std::find(entries.begin(), entries.end(), "Drills/" + drill + ".drl"), entries.end());
            EXPECT_EQ(script.asked.back(), "Exporting to file " + drill + ".Stridera has been completed successfully!");
        }
        else
        {
            EXPECT_FALSE(fs::exists(archive));
            EXPECT_EQ(script.asked.back(), "Exporting has been cancelled");
        }
    }
}
