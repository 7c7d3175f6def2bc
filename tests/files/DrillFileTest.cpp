// Saving and loading a production: the drill file with its show file, the
// header it starts with, refusal of newer and damaged files, failed saves,
// and the ensemble file.
#include "support/SoundFiles.h"
#include "support/LogCapture.h"
#include "support/PromptsDouble.h"
#include "DrillFileTestSupport.h"
#include "core/wxStringBoostSerialization.h"
#include "files/DrillFile.h"
#include "forms/Form.h"
#include "forms/FormLine.h"
#include "frame/DrillFrame.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "performers/PerformerMetadataList.h"
#include "sets/ProductionSegment.h"
#include "support/RoundTrip.h"
#include "timeline/DrillMediaCtrl.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include "core/SeamSlot.h"

namespace fs = std::filesystem;

namespace
{
// A drill of the oldest layout, written as that program wrote it: the top
// object at class version 1 (no file version, no field scene), the drill
// version below 0.9, and after the set list a block with the forms of each
// set's current subset, and after the timeline its music in the old place.
struct OldDrill
{
    float drillVersion = 0.8f;
    std::vector<std::vector<FormPtr>> forms;
    // A form kind code written ahead of each set's forms.
    int brokenKind = 0;

    template <class Archive>
    void save(Archive& ar, const unsigned int) const
    {
        ar << drillVersion;
        const ProductionSegment segment;
        ar << segment;
        ar << *PerformerListSingleton::GetInstance();
        const wxString fieldPath("NONE");
        ar << fieldPath;
        ar << GetDrillSetList();
        // One list for every set; sets past the given lists have none.
        for (int set = 0; drillVersion < 0.9f && set < GetDrillSetList().GetNumberOfSets(); ++set)
        {
            const std::vector<FormPtr> none;
            const std::vector<FormPtr>& list = set < static_cast<int>(forms.size()) ? forms[set] : none;
            const int count = static_cast<int>(list.size());
            ar << count;
            if (brokenKind != 0)
                ar << brokenKind;
            for (const FormPtr& form : list)
                form->SaveThisForm(ar);
        }
        ar << *GetDrillSetList().GetTimelineModel();
        // The music part as class versions below 2 keep it.
        const bool hasMusic = false;
        const int ownValue = 77;
        const int musicStart = 0;
        ar << hasMusic << ownValue << musicStart;
    }
    template <class Archive>
    void load(Archive&, const unsigned int)
    {
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};
} // namespace

STRIDERA_ARCHIVE_CLASS(OldDrill, 1)

namespace
{
using filestest::DocumentJson;
using filestest::ReadBytes;
using filestest::WriteBytes;

class DrillFileTest : public filestest::DrillWindowTest
{
protected:
    void SetUp() override
    {
        fs::path folder = fs::temp_directory_path() / ("stridera-drill-" + std::to_string(::getpid()) + "-" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        OpenWindow(folder, wxYES);
        TimelineModel* timeline = GetDrillSetList().GetTimelineModel();
        ASSERT_TRUE(timeline);
        // A real tone: the music is loaded when the production is opened.
        ASSERT_TRUE(testsupport::WriteTone((_folder / "song.mp3").string(),
                                           SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 1, 4410));
        timeline->SetMusic(wxString((_folder / "song.mp3").string()), 1500);
        _frame->GetProductionInfo().SetName("Fall Show");
        _frame->GetProductionInfo().SetNotes("first line\nsecond line");
    }

    // Saves with the show file named through the save dialog's answer.
    void SaveWithShow(const wxString& drill, const wxString& show)
    {
        struct SaveAnswer : PromptsDouble
        {
            using PromptsDouble::PromptsDouble;
            wxString answer;
            wxString ChooseFileToSave(const wxString&, const wxString&, const wxString&) override { return answer; }
        };
        auto prompts = std::make_unique<SaveAnswer>(_record, wxYES, show, -1);
        prompts->answer = show;
        SeamSlot<UserPrompts>::Set(std::move(prompts));
        ASSERT_TRUE(_frame->Save(drill));
    }

};
} // namespace

TEST_F(DrillFileTest, SaveThenLoadGivesTheSameProduction)
{
    for (const char* field : {"NONE", "canvas"})
    {
        // A drill whose field lives in a canvas file reads the field from
        // it, and from then on carries the field itself.
        if (std::string(field) == "canvas")
            ASSERT_TRUE(GetGui()->SaveField(Path("field.cnv")));
        const wxString namedField = GetGui()->GetCanvasPath();
        GetGui()->SetCanvasPath("NONE");
        const std::string before = DocumentJson(*_frame);
        GetGui()->SetCanvasPath(namedField);
        SaveWithShow(Path("show.drl"), Path("show.Sdr"));
        EXPECT_TRUE(GetUndoSingleton()->IsSaved());
        for (const char* part : {"\"Brass\"", "\"Front\"", "\"Red\"", "12000"})
            EXPECT_NE(before.find(part), std::string::npos) << part;
        _frame->NewDrill();
        ASSERT_NE(DocumentJson(*_frame), before);
        DrillMediaCtrl::UnloadMusic();
        {
            // A sound drill opens without a word in the log.
            testsupport::LogCapture log;
            _frame->Load(Path("show.drl"), true);
            EXPECT_EQ(log.Count(wxLOG_Error), 0) << field;
            EXPECT_EQ(log.Count(wxLOG_Warning), 0) << field;
        }
        EXPECT_EQ(DocumentJson(*_frame), before) << field;
        EXPECT_TRUE(DrillMediaCtrl::GetInstance()->IsLoaded()) << "the drill's music";
        EXPECT_TRUE(_frame->HasDrillFile());
        EXPECT_EQ(_frame->GetProductionInfo().GetNotes(), "first line\nsecond line");
        testsupport::WriteCorpusSeed("DrillFile", std::string(field) + ".drl", ReadBytes(_folder / "show.drl"));
        testsupport::WriteCorpusSeed("ShowFile", "show.Sdr", ReadBytes(_folder / "show.Sdr"));
    }
}

// The status bar follows the read of a drill, part by part, in file order.
TEST_F(DrillFileTest, ReadingADrillTellsEachPartInFileOrder)
{
    SaveWithShow(Path("show.drl"), Path("show.Sdr"));
    _frame->NewDrill();
    testsupport::LogCapture log;
    _frame->Load(Path("show.drl"), true);
    std::vector<std::string> steps;
    std::istringstream lines(log.Messages(wxLOG_Status));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("DrillFrame::load ", 0) == 0)
            steps.push_back(line.substr(17, line.find_first_of(" :", 17) - 17));
    // The show's information follows the drill's parts.
    EXPECT_EQ(steps, (std::vector<std::string>{"loadFileVersion", "drillVersion", "productionSegment", "pS", "current",
                                               "PLS", "field", "fieldPath", "DLS", "panelTimeline", "productionInfo"}));
}

// A drill saved while its field lives in a canvas file names that file; it
// opens with that field, not with the field the scene held before, and a
// canvas file that cannot be read is told without stopping the drill.
TEST_F(DrillFileTest, TheCanvasFileADrillNamesGivesItsField)
{
    Gui* gui = GetGui();
    gui->SetFieldType(Gui::kFieldCustom, false);
    gui->SetCanvasSize(300.0f, 150.0f);
    gui->SetColour(Gui::kColourHash, wxColour(10, 20, 30));
    ASSERT_TRUE(gui->SaveField(Path("field.cnv")));
    SaveWithShow(Path("show.drl"), Path("show.Sdr"));

    for (const bool damaged : {false, true})
    {
        if (damaged)
            WriteBytes(_folder / "field.cnv", "not a canvas");
        _frame->NewDrill();
        gui->SetFieldType(Gui::kFieldCollege, true);
        gui->SetColour(Gui::kColourHash, wxColour(200, 0, 0));
        const size_t told = _record->told.size();
        const size_t asked = _record->asked.size();
        _frame->Load(Path("show.drl"), true);
        EXPECT_TRUE(_frame->HasDrillFile()) << damaged;
        EXPECT_EQ(_record->told.size(), told);
        if (damaged)
        {
            ASSERT_EQ(_record->asked.size(), asked + 1);
            EXPECT_TRUE(_record->asked.back().Contains("Could not load the canvas file")) << _record->asked.back();
            continue;
        }
        EXPECT_EQ(_record->asked.size(), asked);
        EXPECT_EQ(gui->GetFieldType(), Gui::kFieldCustom);
        EXPECT_FLOAT_EQ(gui->GetCanvasWidth(), 300.0f);
        EXPECT_EQ(gui->GetColour(Gui::kColourHash), wxColour(10, 20, 30));
        // Read in, the field is the drill's own: its next save keeps it.
        EXPECT_EQ(gui->GetCanvasPath(), "NONE");
    }
}

// Drill files of the class versions before the current one: the fixtures
// are written by the test's own writer of those layouts and kept in the
// fuzz corpus; the kept files must still read as the production they hold.
TEST_F(DrillFileTest, OlderClassVersionsAreRead)
{
    ASSERT_TRUE(GetGui()->SaveField(Path("field.cnv")));
    ProductionSegment segment;
    segment.SetTitle("Opener");
    segment.SetWriter("J. Doe");
    segment.SetStartingSet(1);
    filestest::LegacyPaths paths;
    paths.music = "song.mp3";
    paths.musicStart = 1500;
    const struct
    {
        int version;
        std::string (*write)(const ProductionSegment&, const filestest::LegacyPaths&);
        const char* field; // as stored; "" when the version stores none
    } cases[] = {
        {0, &filestest::WriteLegacyDrill<0>, ""},
        {1, &filestest::WriteLegacyDrill<1>, "field.cnv"},
        {2, &filestest::WriteLegacyDrill<2>, "field.cnv"},
        {3, &filestest::WriteLegacyDrill<3>, "NONE"},
        {4, &filestest::WriteLegacyDrill<4>, "NONE"},
    };
    for (const auto& c : cases)
    {
        const std::string name = "v" + std::to_string(c.version) + ".drl";
        paths.field = *c.field ? c.field : "NONE";
        // A named canvas file is read, which leaves the field in the drill.
        GetGui()->SetCanvasPath("NONE");
        const std::string expected = DocumentJson(*_frame, false);
        const std::string written = c.write(segment, paths);
        testsupport::WriteCorpusSeed("DrillFile", name, written);
        const std::string kept = ReadBytes(testsupport::SourceDir() / "fuzz/corpus/DrillFile" / name);
        EXPECT_EQ(kept, written) << name << ": the writer of old layouts no longer writes the kept fixture";
        for (const std::string& bytes : {written, kept})
        {
            WriteBytes(_folder / name, bytes);
            _frame->NewDrill();
            const size_t told = _record->told.size();
            _frame->Load(Path(name), true);
            EXPECT_EQ(_record->told.size(), told) << name;
            EXPECT_TRUE(_frame->HasDrillFile()) << name;
            EXPECT_EQ(DocumentJson(*_frame, false), expected) << name;
            ASSERT_TRUE(_frame->GetProductionInfo().GetSegment()) << name;
            EXPECT_EQ(_frame->GetProductionInfo().GetSegment()->GetTitle() == "Opener", c.version >= 1) << name;
        }
    }
}

TEST_F(DrillFileTest, TheEnsembleComesBackAsThePerformerListsOwnObject)
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    list->GetPerformers()[1]->SetColour(wxColour(10, 20, 30));
    // Taken before any save: saving drops the list groups' names from their
    // performers in memory (the file keeps them).
    const std::string before = DocumentJson(*_frame, false);
    // The list's own archive: its class header (tracking 0, class version 7)
    // after the archive's header, then its body.
    const std::string alone = testsupport::SaveArchive(*list);
    std::istringstream header(alone);
    std::string size, signature;
    int library = 0, tracking = -1, version = -1;
    header >> size >> signature >> library >> tracking >> version;
    EXPECT_EQ(tracking, 0);
    EXPECT_EQ(version, 7);

    ASSERT_TRUE(_frame->SaveDrl(Path("band.drl")));
    _frame->NewDrill();
    _frame->Load(Path("band.drl"), true);
    EXPECT_EQ(DocumentJson(*_frame, false), before);
    // The list read from the drill is the list read from its own archive.
    const std::string fromDrill = testsupport::SaveArchive(*PerformerListSingleton::GetInstance());
    PerformerListSingleton::DestroyInstance();
    testsupport::LoadArchive(alone, *PerformerListSingleton::GetInstance());
    EXPECT_EQ(testsupport::SaveArchive(*PerformerListSingleton::GetInstance()), fromDrill);
}

TEST_F(DrillFileTest, HeaderAndNewerVersions)
{
    // Taken before any save: saving drops the list groups' names from their
    // performers in memory (the file keeps them).
    const std::string before = DocumentJson(*_frame);
    ASSERT_TRUE(_frame->SaveDrl(Path("a.drl")));
    const std::string bytes = ReadBytes(_folder / "a.drl");
    // Header, then the top object's class header (tracking 0, version 5),
    // the file version and the drill version.
    std::istringstream in(bytes);
    std::string signature, word;
    int library = 0, tracking = -1, version = -1, fileVersion = 0;
    float drillVersion = 0;
    in >> word >> signature >> library >> tracking >> version >> fileVersion >> drillVersion;
    EXPECT_EQ(signature, "serialization::archive");
    EXPECT_EQ(tracking, 0);
    EXPECT_EQ(version, 5);
    EXPECT_EQ(fileVersion, 32);
    EXPECT_FLOAT_EQ(drillVersion, 0.9f);

    std::string newer = bytes;
    newer.replace(newer.find(" 32 "), 4, " 33 ");
    WriteBytes(_folder / "newer.drl", newer);
    _frame->Load(Path("newer.drl"), true);
    EXPECT_EQ(DocumentJson(*_frame), before);
    ASSERT_FALSE(_record->told.empty());
    EXPECT_TRUE(_record->told.back().Contains("newer version"));

    ProductionSegment segment;
    segment.SetTitle("kept");
    EXPECT_FALSE(DrillFrame::LoadProduction(Path("newer.drl"), segment));
    EXPECT_EQ(segment.GetTitle(), "kept");
    EXPECT_TRUE(DrillFrame::LoadProduction(Path("a.drl"), segment));
}

TEST_F(DrillFileTest, DamagedFilesChangeNothing)
{
    // Taken before any save: saving drops the list groups' names from their
    // performers in memory (the file keeps them).
    const std::string before = DocumentJson(*_frame);
    ASSERT_TRUE(_frame->SaveDrl(Path("good.drl")));
    const std::string good = ReadBytes(_folder / "good.drl");
    std::vector<std::string> inputs;
    for (int i = 0; i < 20; ++i)
        inputs.push_back(good.substr(0, good.size() * i / 20));
    inputs.push_back("22 serialization::archive 18 0 5 32 0.9 0 2 99999999999 ");
    inputs.push_back("not an archive at all");
    std::mt19937 random(7);
    std::string noise(good.size(), ' ');
    for (char& c : noise)
        c = static_cast<char>(random() % 256);
    inputs.push_back(noise);

    for (size_t i = 0; i < inputs.size(); ++i)
    {
        WriteBytes(_folder / "bad.drl", inputs[i]);
        const size_t told = _record->told.size();
        _frame->Load(Path("bad.drl"), true);
        EXPECT_EQ(DocumentJson(*_frame), before) << i;
        EXPECT_EQ(_record->told.size(), told + 1) << i;
        EXPECT_FALSE(_frame->HasDrillFile()) << i;
    }
}

TEST_F(DrillFileTest, FailedSaveKeepsTheOldFileAndIsNotSaved)
{
    ASSERT_TRUE(_frame->SaveDrl(Path("kept.drl")));
    const std::string old = ReadBytes(_folder / "kept.drl");
    GetUndoSingleton()->SetSaved(false);
    // The target's folder is a file, so nothing can be written there.
    WriteBytes(_folder / "notafolder", "x");
    EXPECT_FALSE(_frame->Save(Path("notafolder/x.drl")));
    EXPECT_FALSE(GetUndoSingleton()->IsSaved());
    EXPECT_FALSE(_frame->HasDrillFile());
    EXPECT_FALSE(_record->told.empty());
    EXPECT_EQ(ReadBytes(_folder / "kept.drl"), old);
}

TEST_F(DrillFileTest, ShowFileFoundAfterTheFolderMoved)
{
    fs::create_directories(_folder / "a");
    SaveWithShow(Path("a/piece.DRL"), Path("a/show.Sdr"));
    fs::rename(_folder / "a", _folder / "b");
    _record->asked.clear();
    _frame->NewDrill();
    _frame->OpenFile(Path("b/piece.DRL"));
    EXPECT_TRUE(_frame->HasDrillFile());
    // Beside the drill is where its show file is looked for first.
    EXPECT_TRUE(_record->asked.empty());
    EXPECT_EQ(_frame->GetProductionInfo().GetName(), "Fall Show");
    EXPECT_EQ(_frame->GetProductionInfo().GetPath(), Path("b/show.Sdr"));
}

TEST_F(DrillFileTest, ACopiedDrillReadsAndSavesTheShowFileBesideIt)
{
    fs::create_directories(_folder / "a");
    SaveWithShow(Path("a/piece.drl"), Path("a/show.Sdr"));
    const std::string original = ReadBytes(_folder / "a" / "show.Sdr");
    fs::copy(_folder / "a", _folder / "b");
    fs::create_directories(_folder / "c");
    fs::copy(_folder / "a" / "piece.drl", _folder / "c" / "piece.drl");
    // Beside the copy when there is one there; else where it was saved.
    for (const auto& [folder, show] : {std::pair<std::string, std::string>{"b", "b/show.Sdr"}, {"c", "a/show.Sdr"}})
    {
        SCOPED_TRACE(folder);
        _record->asked.clear();
        _frame->NewDrill();
        _frame->OpenFile(Path(folder + "/piece.drl"));
        EXPECT_TRUE(_record->asked.empty());
        EXPECT_EQ(_frame->GetProductionInfo().GetPath(), Path(show));
    }

    // Saved in the backup copy, the original's show file is left alone.
    _frame->NewDrill();
    _frame->OpenFile(Path("b/piece.drl"));
    _frame->GetProductionInfo().SetName("Backup Show");
    ASSERT_TRUE(_frame->Save(Path("b/piece.drl")));
    EXPECT_EQ(ReadBytes(_folder / "a" / "show.Sdr"), original);
    EXPECT_NE(ReadBytes(_folder / "b" / "show.Sdr").find("Backup Show"), std::string::npos);
}

TEST(DrillFrameFilesTest, EnsureExtension)
{
    const struct
    {
        const char* name;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"/d/show.DRL", "drl", "/d/show.DRL"},
        {"/d/show", "drl", "/d/show.drl"},
        {"/d/show.json", ".drl", "/d/show.json.drl"},
        {"show.txt", "Sdr", "show.txt.Sdr"},
        {"/d/show.sdr", "Sdr", "/d/show.sdr"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrillFrame::EnsureExtension(c.name, c.extension), c.expected) << c.name;
}

TEST_F(DrillFileTest, EnsembleSaveAndLoad)
{
    ASSERT_TRUE(_frame->SaveEnsembleTo(Path("band.Json")));
    testsupport::WriteCorpusSeed("EnsembleFile", "band.json", ReadBytes(_folder / "band.Json.json"));
    auto performers = _frame->LoadEnsembleFrom(Path("band.Json.json"));
    ASSERT_TRUE(performers);
    size_t read = 0;
    for (const auto* map : {&performers->GetMusicians(), &performers->GetGuards()})
        for (const auto& entry : *map)
            read += entry.second.size();
    EXPECT_EQ(read, 3u);

    PerformerListSingleton::DestroyInstance();
    ASSERT_TRUE(_frame->SaveEnsembleTo(Path("empty.json")));
    EXPECT_EQ(ReadBytes(_folder / "empty.json").find("performers"), std::string::npos);
    auto none = _frame->LoadEnsembleFrom(Path("empty.json"));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->IsEmpty());
    EXPECT_FALSE(_record->told.empty());

    WriteBytes(_folder / "broken.json", "{\"performers\": [");
    EXPECT_FALSE(_frame->LoadEnsembleFrom(Path("broken.json")));
}

namespace
{
FormPtr LegacyLine(const std::string& name, float y)
{
    FormPtr form = Form::NewLineForm();
    auto* line = dynamic_cast<FormLine*>(form.get());
    line->SetPoint(VECTOR2(0.0f, y), 0);
    line->SetPoint(VECTOR2(3.0f, y), 1);
    line->SetNumDots(3);
    form->CalculateVertices();
    form->SetNameOnly(name);
    return form;
}

// Drills older than 0.9 kept subset groups in another layout: the drill these
// tests write has none, only sets and three performers.
void MakeDrillWithoutGroups(DrillFrame& frame)
{
    frame.NewDrill();
    setstest::MakeDrill({{8, 4}, {16}, {1}});
    for (int n = 1; n <= 3; ++n)
        PerformerListSingleton::GetInstance()->AppendPerformer(testsupport::MakeNamedPerformer(std::to_string(n)));
}

std::vector<std::string> FormNames(int set)
{
    std::vector<std::string> names;
    for (const FormPtr& form : GetDrillSetList().GetSubset(set, 0)->GetForms())
        names.push_back(form->GetName());
    return names;
}
} // namespace

TEST_F(DrillFileTest, OldDrillsKeepTheirFormsAfterTheSets)
{
    MakeDrillWithoutGroups(*_frame);
    OldDrill old;
    old.forms = {{LegacyLine("Form 0 Set 1 Subset 0", 0.0f), LegacyLine("Form 1 Set 1 Subset 0", 1.0f)},
                 {},
                 {LegacyLine("Form 4 Set 9 Subset 0", 2.0f)}};
    old.forms[0][1]->GetDot(2)->SetPerformerName("2");
    WriteBytes(_folder / "old.drl", testsupport::SaveArchive(old));
    testsupport::WriteCorpusSeed("DrillFile", "legacy-forms.drl", ReadBytes(_folder / "old.drl"));

    _frame->NewDrill();
    _frame->Load(Path("old.drl"), true);
    EXPECT_TRUE(_frame->HasDrillFile());
    EXPECT_FLOAT_EQ(GetDrillSetList().drillVersion, 0.8f);
    EXPECT_EQ(FormNames(1), (std::vector<std::string>{"Form 0 Set 1 Subset 0", "Form 1 Set 1 Subset 0"}));
    EXPECT_TRUE(FormNames(2).empty());
    EXPECT_EQ(FormNames(3), std::vector<std::string>{"Form 4 Set 3 Subset 0"});
    const FormPtr line = GetDrillSetList().GetSubset(1, 0)->GetForms()[1];
    EXPECT_EQ(line->GetDot(2)->GetStoredName(), "2");
    EXPECT_EQ(line->GetDotCount(), 3);

    // From version 0.9 on the forms stay with the sets and no block follows.
    old.drillVersion = 0.9f;
    WriteBytes(_folder / "new.drl", testsupport::SaveArchive(old));
    _frame->NewDrill();
    _frame->Load(Path("new.drl"), true);
    EXPECT_TRUE(_frame->HasDrillFile());
    EXPECT_EQ(FormNames(1), (std::vector<std::string>{"Form 0 Set 1 Subset 0", "Form 1 Set 1 Subset 0"}));
}

TEST_F(DrillFileTest, OldDrillWithAFormOfUnknownKindChangesNothing)
{
    MakeDrillWithoutGroups(*_frame);
    OldDrill old;
    old.forms = {{LegacyLine("Form 0 Set 1 Subset 0", 0.0f)}};
    old.brokenKind = 499;
    WriteBytes(_folder / "bad.drl", testsupport::SaveArchive(old));
    const std::string before = DocumentJson(*_frame);
    const size_t told = _record->told.size();
    _frame->Load(Path("bad.drl"), true);
    EXPECT_EQ(DocumentJson(*_frame), before);
    EXPECT_EQ(_record->told.size(), told + 1);
    EXPECT_FALSE(_frame->HasDrillFile());
}

TEST_F(DrillFileTest, ReopeningTheOpenDrillKeepsThePerformersInTheirForms)
{
    // The production dropped at the swap holds forms of the same names as
    // the one read, over performers of the same names.
    const FormPtr line = Form::NewLineForm();
    auto* shape = dynamic_cast<FormLine*>(line.get());
    shape->SetPoint(VECTOR2(0.0f, 0.0f), 0);
    shape->SetPoint(VECTOR2(3.0f, 0.0f), 1);
    shape->SetNumDots(2);
    line->CalculateVertices();
    GetDrillSetList().GetSubset(1, 0)->GetForms().push_back(line);
    GetDrillSetList().AdjustDrillFormNamesFrom(1);
    line->GetDotList()[0]->SetPerformer("1");
    const wxString formName = PerformerListSingleton::GetInstance()->GetPerformerByName("1")->GetFormName(1, 0);
    ASSERT_FALSE(formName.empty());

    ASSERT_TRUE(_frame->SaveDrl(Path("forms.drl")));
    _frame->Load(Path("forms.drl"), true);
    ASSERT_TRUE(_frame->HasDrillFile());
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetPerformerByName("1")->GetFormName(1, 0), formName);
    _frame->Load(Path("forms.drl"), true);
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetPerformerByName("1")->GetFormName(1, 0), formName);
}
