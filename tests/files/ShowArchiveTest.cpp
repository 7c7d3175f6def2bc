// The shared show archive: a show export holds each production's drill, the
// show file and one entry for each file the productions share; the import
// unpacks into the content folder with the overwrite questions and refuses
// entries that lead anywhere else.
#include "ExchangeTestSupport.h"
#include "app/ContentFolders.h"
#include "equipment/DrumSet.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/FlagSingleton.h"
#include "files/DialogExport.h"
#include "files/ProductionFiles.h"
#include "files/ShowArchiveImport.h"
#include "files/ShowArchiveWriter.h"
#include "motion/CEEquipmentTexture.h"
#include "support/DiskCalls.h"
#include "support/LogCapture.h"
#include "support/ShippedContent.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolPanel.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoSingleton.h"
#include "view/CanvasFile.h"

#include <sys/stat.h>

#include <wx/checklst.h>
#include <wx/frame.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace exchangetest;
using Answer = ShowArchiveImport::Answer;

namespace
{
class ShowArchiveTest : public ExchangeTest
{
protected:
    void SetUp() override
    {
        ExchangeTest::SetUp();
        _content = wxString((_folder / "content").string());
        fs::create_directories(_folder / "content");
    }

    // Saves the production as <name>.drl with the show file show.Sdr.
    void SaveAs(const std::string& name)
    {
        _prompts->files.push_back(Path("show.Sdr"));
        ASSERT_TRUE(_frame->Save(Path(name + ".drl")));
    }

    ShowArchiveImport Importer(std::vector<Answer> answers = {})
    {
        return ShowArchiveImport(_content, [this, answers](const wxString& target) mutable {
            _questions.push_back(target);
            if (answers.empty())
                return Answer::Closed;
            Answer next = answers.front();
            answers.erase(answers.begin());
            return next;
        });
    }

    std::string Content(const std::string& relative) const
    {
        return ReadBytes(fs::path(_content.utf8_string()) / relative);
    }

    // A show of two productions, "second.drl" then "first.drl", with the
    // show file "show.Sdr", a canvas file, its picture and music; the second
    // is open.
    void MakeShowOfTwo()
    {
        MakeProduction();
        ASSERT_TRUE(GetGui()->SaveField(Path("field.cnv")));
        SaveAs("first");
        _frame->GetProductionInfo().GetSegment(-1)->SetTitle("Ballad");
        SaveAs("second");
        ProductionInfo& show = _frame->GetProductionInfo();
        ProductionSegment first = *show.GetSegment(-1);
        first.SetFullPath(Path("first.drl"));
        first.SetTitle("Opener");
        show.AddSegment(first);
        ASSERT_TRUE(_frame->SaveProductionInfo(Path("show.Sdr")));
        ASSERT_TRUE(_frame->Load(Path("second.drl"), false));
        ASSERT_EQ(show.GetNumSegments(), 2);
        ASSERT_EQ(show.GetCurrentSegment(), 0);
    }

    // What the open production names of its files and its show: what a
    // save writes where, and what the window plays and draws.
    std::vector<std::string> OpenPaths() const
    {
        const ProductionInfo& show = _frame->GetProductionInfo();
        std::vector<std::string> paths{"show " + show.GetPath().utf8_string(),
                                       "current " + std::to_string(show.GetCurrentSegment()),
                                       "music " + _timeline.GetMusicPath().utf8_string(),
                                       "picture " + GetGui()->GetTexturePath().utf8_string(),
                                       "canvas " + GetGui()->GetCanvasPath().utf8_string()};
        for (int i = 0; i < show.GetNumSegments(); ++i)
        {
            const ProductionSegment& segment = *show.GetSegmentAt(i);
            paths.push_back(segment.GetTitle().utf8_string() + ": " + segment.GetFullPath().utf8_string() + ", " +
                            segment.GetProductionPath().utf8_string() + ", " + segment.GetMusicPath().utf8_string());
        }
        return paths;
    }

    wxString _content;
    std::vector<wxString> _questions;
};

// A tool whose panel will not close, as an editor whose changes the user
// keeps.
class KeptEditor : public Tool
{
public:
    explicit KeptEditor(wxWindow* parent)
    {
        _panel = new ToolPanel(parent, false, false);
        _panel->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) { event.Veto(); });
    }
};
} // namespace

TEST_F(ShowArchiveTest, AShowOfTwoProductionsSharesItsCanvasAndMusic)
{
    MakeProduction();
    SaveAs("first");
    _frame->GetProductionInfo().GetSegment(-1)->SetTitle("Ballad");
    SaveAs("second");
    ProductionInfo& show = _frame->GetProductionInfo();
    // The show lists both productions, the second one current.
    ProductionSegment first = *show.GetSegment(-1);
    first.SetFullPath(Path("first.drl"));
    first.SetTitle("Opener");
    show.AddSegment(first);
    ASSERT_EQ(show.GetNumSegments(), 2);
    show.SetCurrentSegment(0);
    ASSERT_TRUE(_frame->SaveProductionInfo(Path("show.Sdr")));
    show.SetCurrentSegment(1);

    ASSERT_TRUE(_frame->ExportShow(Path("out/show")));
    const auto entries = ZipEntries(Path("out/show.Stridera"));
    std::vector<std::string> names;
    for (const auto& [name, bytes] : entries)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Canvases/turf.png", "Drills/first.drl", "Drills/second.drl",
                                               "Drills/show.Sdr", "Music/song.mp3"}));
    EXPECT_EQ(entries.at("Music/song.mp3"), ReadBytes(_folder / "song.mp3"));
    // The drills inside name the archive's entries: the music from their
    // own folder, the canvas's picture by its entry name.
    EXPECT_NE(entries.at("Drills/first.drl").find("../Music/song.mp3"), std::string::npos);
    EXPECT_NE(entries.at("Drills/first.drl").find(" Canvases/turf.png"), std::string::npos);
    EXPECT_EQ(entries.at("Drills/first.drl").find("../Canvases/"), std::string::npos);
    EXPECT_NE(entries.at("Drills/show.Sdr").find("Drills/show.Sdr"), std::string::npos);
    // The open drill came back as it is on disk.
    EXPECT_EQ(_timeline.GetMusicPath(), Path("song.mp3"));
    testsupport::WriteCorpusSeed("ShowArchive", "seed-show.Stridera", ReadBytes(_folder / "out" / "show.Stridera"));
}

TEST_F(ShowArchiveTest, ImportingUnpacksIntoTheContentFolderAndFindsTheDrill)
{
    WriteZip(_folder / "in.Stridera", {{"Drills/a.DRL", "upper"},
                                       {"Drills/show.drl", "drill"},
                                       {"Drills/later.drl", "later"},
                                       {"Uniforms/James/Red/Red.uni", "profile"}});
    ShowArchiveImport import = Importer();
    ASSERT_TRUE(import.Import(Path("in.Stridera"), true));
    EXPECT_EQ(Content("Drills/show.drl"), "drill");
    EXPECT_EQ(Content("Uniforms/James/Red/Red.uni"), "profile");
    EXPECT_EQ(import.GetDrill(), _content + "/Drills/show.drl");
    EXPECT_TRUE(_questions.empty());
}

TEST_F(ShowArchiveTest, TheOverwriteQuestionDecidesEachExistingFile)
{
    struct Case
    {
        const char* name;
        std::vector<Answer> answers;
        std::string a, b, c;
        size_t questions;
    };
    const std::vector<Case> cases = {
        {"yes then no", {Answer::Yes, Answer::No, Answer::Yes}, "new a", "old b", "new c", 3},
        {"yes to all", {Answer::YesToAll}, "new a", "new b", "new c", 1},
        {"closed counts as no", {Answer::Closed, Answer::Closed, Answer::Closed}, "old a", "old b", "old c", 3},
    };
    WriteZip(_folder / "in.Stridera", {{"Music/a.mp3", "new a"}, {"Music/b.mp3", "new b"}, {"Music/c.mp3", "new c"}});
    for (const Case& c : cases)
    {
        for (const char* name : {"a", "b", "c"})
            WriteBytes(fs::path(_content.utf8_string()) / "Music" / (std::string(name) + ".mp3"),
                       std::string("old ") + name);
        _questions.clear();
        ShowArchiveImport import = Importer(c.answers);
        ASSERT_TRUE(import.Import(Path("in.Stridera"), true)) << c.name;
        EXPECT_EQ(Content("Music/a.mp3"), c.a) << c.name;
        EXPECT_EQ(Content("Music/b.mp3"), c.b) << c.name;
        EXPECT_EQ(Content("Music/c.mp3"), c.c) << c.name;
        EXPECT_EQ(_questions.size(), c.questions) << c.name;
    }
    // Without questions every file is replaced.
    ShowArchiveImport quiet = Importer();
    ASSERT_TRUE(quiet.Import(Path("in.Stridera"), false));
    EXPECT_EQ(Content("Music/b.mp3"), "new b");
}

TEST_F(ShowArchiveTest, EntriesThatLeadOutsideTheContentFolderWriteNothing)
{
    const fs::path outside = _folder / "outside.txt";
    const std::string absolute = (_folder / "absolute.txt").string();
    const std::vector<std::pair<std::string, std::string>> crafted = {
        {"../outside.txt", "escaped"},
        {"Drills/../../outside.txt", "escaped"},
        {absolute, "escaped"},
        {"C:/Windows/evil.txt", "escaped"},
        {"Drills\\..\\..\\outside.txt", "escaped"},
        {"Drills/./x.drl", "dotted"},
        {"Music/fine.mp3", "fine"},
    };
    WriteZip(_folder / "crafted.Stridera", crafted);
    testsupport::WriteCorpusSeed("ShowArchive", "seed-crafted.Stridera", ReadBytes(_folder / "crafted.Stridera"));
    ShowArchiveImport import = Importer();
    EXPECT_TRUE(import.Import(Path("crafted.Stridera"), true));
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists(absolute));
    // The zip library reads a name with a leading "/" as relative, so that
    // one lands inside; every other crafted name is refused.
    EXPECT_EQ(import.GetRefused().size(), 5u);
    EXPECT_EQ(Content("Music/fine.mp3"), "fine");

    // A folder of the content folder that is a link to elsewhere is not
    // written through.
    fs::create_directories(_folder / "elsewhere");
    fs::create_directory_symlink(_folder / "elsewhere", fs::path(_content.utf8_string()) / "Props");
    WriteZip(_folder / "linked.Stridera", {{"Props/p.png", "through the link"}});
    ShowArchiveImport linked = Importer();
    linked.Import(Path("linked.Stridera"), true);
    EXPECT_FALSE(fs::exists(_folder / "elsewhere" / "p.png"));
}

// A folder entry makes its folder, empty or not, with the entry's bits; its
// owner can always enter it and write the files that follow into it.
TEST_F(ShowArchiveTest, FolderEntriesMakeTheirFoldersWithTheirBits)
{
    struct Folder
    {
        const char* name;
        int mode;
    };
    const Folder folders[] = {{"Props/Banners/", 0750}, {"Props/Sealed/", 0500}, {"Props/Closed/", 0}};
    {
        wxFFileOutputStream file(Path("folders.Stridera"), "wb");
        wxZipOutputStream zip(file, -1, wxConvUTF8);
        for (const Folder& folder : folders)
        {
            auto* entry = new wxZipEntry(folder.name);
            entry->SetIsDir();
            entry->SetSystemMadeBy(wxZIP_SYSTEM_UNIX);
            entry->SetMode(folder.mode);
            zip.PutNextEntry(entry);
        }
        zip.PutNextEntry("Props/Sealed/flag.png");
        zip.Write("png", 3);
        zip.PutNextEntry("Props/Closed/flag.png");
        zip.Write("png", 3);
        ASSERT_TRUE(zip.Close());
    }
    testsupport::WriteCorpusSeed("ShowArchive", "folder-entries.Stridera", ReadBytes(_folder / "folders.Stridera"));
    ShowArchiveImport import = Importer();
    EXPECT_TRUE(import.Import(Path("folders.Stridera"), true));
    EXPECT_TRUE(import.GetRefused().empty());
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const fs::path props = fs::path(_content.utf8_string()) / "Props";
    for (const Folder& folder : folders)
    {
        const fs::path made = props / fs::path(folder.name).parent_path().filename();
        ASSERT_TRUE(fs::is_directory(made)) << folder.name;
        struct stat status;
        ASSERT_EQ(::stat(made.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, ((folder.mode | 0700) & ~mask) & 0777) << folder.name;
    }
    EXPECT_EQ(Content("Props/Sealed/flag.png"), "png");
    EXPECT_EQ(Content("Props/Closed/flag.png"), "png");

    // Not through a link that leads elsewhere.
    fs::create_directories(_folder / "elsewhere");
    fs::create_directory_symlink(_folder / "elsewhere", fs::path(_content.utf8_string()) / "Flags");
    {
        wxFFileOutputStream file(Path("linked-folder.Stridera"), "wb");
        wxZipOutputStream zip(file, -1, wxConvUTF8);
        zip.PutNextDirEntry("Flags/Away/");
        ASSERT_TRUE(zip.Close());
    }
    ShowArchiveImport linked = Importer();
    linked.Import(Path("linked-folder.Stridera"), true);
    EXPECT_FALSE(fs::exists(_folder / "elsewhere" / "Away"));
    EXPECT_EQ(linked.GetRefused().size(), 1u);
}

TEST_F(ShowArchiveTest, NestedUniformPackagesAreUnpackedAndRemoved)
{
    WriteZip(_folder / "red.uniform", {{"Uniforms/James/Red/Red.uni", "red profile"}, {"../../escape", "x"}});
    WriteZip(_folder / "in.Stridera", {{"Uniforms/James/Red.uniform", ReadBytes(_folder / "red.uniform")},
                                       {"Uniforms/James/Blue.UNIFORM", "kept as it is"}});
    WriteBytes(fs::path(_content.utf8_string()) / "Uniforms/James/Red/Red.uni", "old");
    ShowArchiveImport import = Importer({Answer::No});
    ASSERT_TRUE(import.Import(Path("in.Stridera"), true));
    // The nested package asks nothing and replaces what is there.
    EXPECT_TRUE(_questions.empty());
    EXPECT_EQ(Content("Uniforms/James/Red/Red.uni"), "red profile");
    EXPECT_FALSE(fs::exists(fs::path(_content.utf8_string()) / "Uniforms/James/Red.uniform"));
    EXPECT_EQ(Content("Uniforms/James/Blue.UNIFORM"), "kept as it is");
    EXPECT_EQ(import.GetRefused().size(), 1u);
}

TEST_F(ShowArchiveTest, AnArchiveThatCannotBeReadIsReported)
{
    WriteBytes(_folder / "broken.Stridera", "not a zip at all");
    _frame->ImportProduction(wxFileName(Path("broken.Stridera")), false);
    _frame->ImportProduction(wxFileName(Path("missing.Stridera")), false);
    // A file that is no archive has no list of entries to read.
    EXPECT_EQ(_prompts->told.size(), 2u);
}

TEST_F(ShowArchiveTest, AnExportedShowImportsIntoTheContentFolderAndOpens)
{
    MakeProduction();
    SaveAs("first");
    ASSERT_TRUE(_frame->ExportShow(Path("show.Stridera")));
    const std::string content = srd::misc::GetSrdDocumentsDir(true).utf8_string();
    _frame->NewDrill();
    _frame->OpenFile(Path("show.Stridera"));
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 5);
    EXPECT_EQ(PerformerListSingleton::GetPerformers().size(), 3u);
    EXPECT_TRUE(fs::exists(content + "Drills/first.drl"));
    EXPECT_EQ(_timeline.GetMusicPath(), wxString(content + "Music/song.mp3"));
    // The canvas's picture is named by its entry, and found in the content
    // folder's canvases.
    EXPECT_EQ(GetGui()->GetTexturePath(), "Canvases/turf.png");
    EXPECT_EQ(CanvasFile::Locate(GetGui()->GetTexturePath()), wxString(content + "Canvases/turf.png"));
    ASSERT_FALSE(_prompts->asked.empty());
    EXPECT_NE(_prompts->asked.back().Find("Congratulations!"), wxNOT_FOUND);
}

// Each drill of the show, and the drill open before, is opened as the open
// command opens it: a show file that cannot be found is asked for.
TEST_F(ShowArchiveTest, AShowExportOpensEachDrillAsTheOpenCommandDoes)
{
    MakeProduction();
    SaveAs("first");
    fs::remove(_folder / "show.Sdr");
    _prompts->answer = wxNO;
    ASSERT_TRUE(_frame->ExportShow(Path("show.Stridera")));
    const auto missing = std::count_if(_prompts->asked.begin(), _prompts->asked.end(), [](const wxString& question) {
        return question.Contains("\"show.Sdr\" cannot be found");
    });
    EXPECT_EQ(missing, 2);
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 5);
}

TEST_F(ShowArchiveTest, AShowExportOffersToSaveAndNeverLosesChanges)
{
    MakeProduction();
    // Never saved: the export asks; declining cancels it and changes nothing.
    _prompts->answer = wxNO;
    EXPECT_FALSE(_frame->EnsureSavedForExport());
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 5);
    SaveAs("first");
    GetUndoSingleton()->SetSaved(false);
    _prompts->answer = wxYES;
    EXPECT_TRUE(_frame->EnsureSavedForExport());
    EXPECT_FALSE(_frame->HasUnsavedChanges());
}

TEST_F(ShowArchiveTest, PerformersUniformTravelsAsOneNestedPackageAndImportsAgain)
{
    // A uniform of the content folder, worn by two of the three performers.
    const fs::path kind = WriteRedUniform();
    MakeProduction();
    PerformerListSingleton::GetPerformers()[0]->SetBaseUniform("Red");
    PerformerListSingleton::GetPerformers()[1]->SetBaseUniform("Red");
    SaveAs("first");

    ASSERT_TRUE(_frame->ExportShow(Path("show.Stridera")));
    const auto entries = ZipEntries(Path("show.Stridera"));
    ASSERT_EQ(entries.count("Uniforms/James/Red.uniform"), 1u);
    // The package also stays beside the profile.
    EXPECT_EQ(entries.at("Uniforms/James/Red.uniform"), ReadBytes(kind / "Red.uniform"));
    EXPECT_EQ(testsupport::ZipEntryNames((kind / "Red.uniform").string()),
              (std::vector<std::string>{"Uniforms/James/Red.uni", "Uniforms/James/Red/Shirt_material.xrf",
                                        "Uniforms/James/Red/Shirt.png"}));

    ShowArchiveImport import = Importer();
    ASSERT_TRUE(import.Import(Path("show.Stridera"), false));
    EXPECT_EQ(Content("Uniforms/James/Red.uni"), ReadBytes(kind / "Red.uni"));
    EXPECT_EQ(Content("Uniforms/James/Red/Shirt.png"), "shirt");
    EXPECT_FALSE(fs::exists(fs::path(_content.utf8_string()) / "Uniforms/James/Red.uniform"));
    fs::remove_all(kind);
}

// Every flag loaded in full goes into a show archive, also one no performer
// uses; of the drum sets, those the drummers play (loaded for the export).
TEST_F(ShowArchiveTest, AShowCarriesTheLoadedFlagsAndTheDrumSetsPlayed)
{
    testsupport::CopyShippedContent();
    MakeProduction();
    PerformerListSingleton::GetPerformers()[0]->AddCountEvent(1, 0, new CEEquipmentTexture("Brellum Blue", 1));
    ASSERT_TRUE(FlagSingleton::GetInstance()->GetFlag("Flag1"));
    ASSERT_FALSE(DrumSetSingleton::GetInstance()->GetDrumSetProfile("Brellum Blue")->IsLoaded());
    SaveAs("first");

    ASSERT_TRUE(_frame->ExportShow(Path("show.Stridera")));
    const auto entries = ZipEntries(Path("show.Stridera"));
    const fs::path content(srd::misc::GetSrdDocumentsDir().utf8_string());
    ASSERT_EQ(entries.count("Flags/Flag1.flag"), 1u);
    EXPECT_EQ(entries.at("Flags/Flag1.flag"), ReadBytes(content / "Flags" / "Flag1.flag"));
    ASSERT_EQ(entries.count("Drums/Brellum Blue.drum"), 1u);
    EXPECT_EQ(entries.at("Drums/Brellum Blue.drum"), ReadBytes(content / "Drums" / "Brellum Blue.drum"));
}

namespace
{
// A zip whose first entry is a symbolic link holding the target's path, as
// another program on Unix stores one, then the entries given.
void WriteZipWithLink(const fs::path& path, const std::string& link, const std::string& target,
                      const testsupport::ZipEntryList& entries)
{
    wxFFileOutputStream file(wxString::FromUTF8(path.string()));
    wxZipOutputStream zip(file, -1, wxConvUTF8);
    auto* entry = new wxZipEntry(wxString::FromUTF8(link));
    entry->SetSystemMadeBy(wxZIP_SYSTEM_UNIX);
    entry->SetExternalAttributes(0120777u << 16);
    zip.PutNextEntry(entry);
    zip.Write(target.data(), target.size());
    for (const auto& [name, bytes] : entries)
    {
        zip.PutNextEntry(wxString::FromUTF8(name));
        zip.Write(bytes.data(), bytes.size());
    }
    zip.Close();
}
} // namespace

TEST_F(ShowArchiveTest, AnImportThatLeavesAnEntryUnwrittenIsNotComplete)
{
    const fs::path content(_content.utf8_string());
    WriteZipWithLink(_folder / "link.Stridera", "Drills/linked", "../../elsewhere",
                     {{"Drills/linked/piece.txt", "under the link"}, {"Drills/fine.txt", "fine"}});
    testsupport::WriteCorpusSeed("ShowArchive", "link-entry.Stridera", ReadBytes(_folder / "link.Stridera"));
    WriteZip(_folder / "folders.Stridera", {{"Drills/a.txt", "a file"}, {"Drills/a.txt/b.txt", "under a file"}});
    WriteZip(_folder / "plain.Stridera", {{"Drills/plain.txt", "plain"}});
    const struct
    {
        const char* archive;
        bool full;
        bool complete;
    } cases[] = {
        {"link.Stridera", false, false},
        {"folders.Stridera", false, false},
        {"plain.Stridera", true, false},
        {"plain.Stridera", false, true},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.archive + std::string(item.full ? " onto a full disk" : ""));
        std::optional<testsupport::FullFolder> full;
        if (item.full)
            full.emplace(content);
        ShowArchiveImport import = Importer();
        EXPECT_EQ(item.complete, import.Import(Path(item.archive), false));
    }
    // The link is written neither as a link nor as a file of its text.
    EXPECT_FALSE(fs::is_symlink(content / "Drills/linked"));
    EXPECT_FALSE(fs::is_regular_file(content / "Drills/linked"));
    EXPECT_EQ(Content("Drills/fine.txt"), "fine");
    EXPECT_EQ(Content("Drills/plain.txt"), "plain");

    // The window says so, and not that the import is complete.
    _frame->ImportProduction(wxFileName(Path("link.Stridera")), false);
    ASSERT_EQ(_prompts->told.size(), 1u);
    EXPECT_TRUE(_prompts->told[0].StartsWith("The archive could not be imported completely")) << _prompts->told[0];
}

// A file already there that cannot be replaced stays as it was; the log
// names it, and the import goes on with the next entry.
TEST_F(ShowArchiveTest, AFileThatCannotBeReplacedIsLoggedAndTheImportGoesOn)
{
    WriteZip(_folder / "old.Stridera", {{"Drills/plain.txt", "old"}});
    WriteZip(_folder / "new.Stridera", {{"Drills/plain.txt", "new"}, {"Music/next.txt", "next"}});
    ASSERT_TRUE(Importer().Import(Path("old.Stridera"), false));
    testsupport::LogCapture log;
    {
        const testsupport::FullFolder full(fs::path(_content.utf8_string()) / "Drills");
        EXPECT_FALSE(Importer().Import(Path("new.Stridera"), false));
    }
    EXPECT_TRUE(log.Contains("Overwriting file plain.txt failed, continuing on to next file..", wxLOG_Error))
        << log.Messages(wxLOG_Error);
    EXPECT_EQ(Content("Drills/plain.txt"), "old");
    EXPECT_EQ(Content("Music/next.txt"), "next");

    // A user who answered Yes to replacing it is told at once, in a box.
    _prompts->told.clear();
    {
        const testsupport::FullFolder full(fs::path(_content.utf8_string()) / "Drills");
        EXPECT_FALSE(Importer({Answer::Yes}).Import(Path("new.Stridera"), true));
    }
    EXPECT_EQ(_prompts->told, (std::vector<wxString>{"Overwrite failed, continuing on to next file.."}));
    EXPECT_EQ(Content("Drills/plain.txt"), "old");
}

// A drill may name any file as its floor image or its music: an archive
// carries the file only when it reads as a picture, or as music.
TEST_F(ShowArchiveTest, AnArchiveCarriesOnlyPicturesAndMusicThatReadSo)
{
    MakeProduction();
    WriteBytes(_folder / "notes.png", "private notes");
    WriteBytes(_folder / "notes.mp3", "private notes");
    testsupport::LogCapture log;
    {
        ShowArchiveWriter writer(Path("out/files.Stridera"));
        writer.AddCanvas(Path("notes.png"), false);
        writer.AddMusic(Path("notes.mp3"), false);
        writer.AddCanvas(Path("turf.png"), false);
        writer.AddMusic(Path("song.mp3"), false);
        ASSERT_TRUE(writer.Commit());
        writer.RestorePaths();
    }
    std::vector<std::string> names;
    for (const auto& [name, bytes] : ZipEntries(Path("out/files.Stridera")))
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Canvases/turf.png", "Music/song.mp3"}));
    EXPECT_EQ(log.Count(wxLOG_Warning), 2);
}

// The first picture of a name is the one in the archive; a second one of
// that name is not added, and the log says so.
TEST_F(ShowArchiveTest, ACanvasImageOfANameAlreadyStoredIsReportedNotAdded)
{
    MakeProduction();
    testsupport::LogCapture log;
    {
        ShowArchiveWriter writer(Path("out/twice.Stridera"));
        writer.AddCanvas(Path("turf.png"), false);
        EXPECT_EQ(log.Count(wxLOG_Error), 0);
        writer.AddCanvas(Path("turf.png"), false);
        ASSERT_TRUE(writer.Commit());
        writer.RestorePaths();
    }
    EXPECT_TRUE(log.Contains("Adding canvas image failed. image=" + Path("turf.png").utf8_string(), wxLOG_Error))
        << log.Messages(wxLOG_Error);
    EXPECT_EQ(ZipEntries(Path("out/twice.Stridera")).size(), 1u);
}

// The canvas file a drill names goes into an archive only when it reads as
// a canvas file.
TEST_F(ShowArchiveTest, AnArchiveCarriesOnlyACanvasFileThatReadsSo)
{
    MakeProduction();
    WriteBytes(_folder / "notes.cnv", "22 serialization::archive 19 private notes");
    ASSERT_TRUE(GetGui()->SaveField(Path("field.cnv")));
    for (const char* field : {"notes.cnv", "field.cnv"})
    {
        SCOPED_TRACE(field);
        GetGui()->SetCanvasPath(Path(field));
        const wxString archive = Path(std::string("out/") + field + ".Stridera");
        {
            ShowArchiveWriter writer(archive);
            writer.AddCanvas(wxString(), false);
            ASSERT_TRUE(writer.Commit());
            writer.RestorePaths();
        }
        EXPECT_EQ(ZipEntries(archive).count(std::string("Canvases/") + field), field == std::string("field.cnv"));
    }
}

// A drill that does not open stops an export that opens it: the show export
// opens each production in turn, the production export opens the drill
// again once its archive is made. The archive already there stays as it
// was, the open production keeps the paths of its files (no save writes
// into "Drills") and the show its productions, and the user is told which
// drill did not open and why, never that the export is done.
TEST_F(ShowArchiveTest, AnExportStopsWhenADrillItOpensDoesNotOpen)
{
    MakeShowOfTwo();
    const std::vector<std::string> before = OpenPaths();
    const std::string first = ReadBytes(_folder / "first.drl");
    const std::string second = ReadBytes(_folder / "second.drl");
    const auto exportShow = [this] { _frame->GetFiles().ExportShowAsked(); };
    const auto exportProduction = [this] {
        DialogExport dialog(_frame, wxID_ANY, wxString(), wxDefaultPosition, wxSize(580, 338), 0);
        dialog.GetCheckList()->Check(0, true);
        wxCommandEvent click(wxEVT_BUTTON);
        dialog.OnExport(click);
    };
    const struct
    {
        const char* name;
        const char* spoiled;
        bool kept;
        std::function<void()> run;
        const char* drill;
        const char* why;
    } cases[] = {
        {"the show, a later production damaged", "first.drl", false, exportShow, "first.drl", "damaged"},
        {"the show, an editor kept open", nullptr, true, exportShow, "second.drl", "editor"},
        {"the production, damaged since it was saved", "second.drl", false, exportProduction, "second.drl",
         "damaged"},
        {"the production, an editor kept open", nullptr, true, exportProduction, "second.drl", "editor"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteBytes(_folder / "out.Stridera", "the archive before");
        if (c.spoiled)
            WriteBytes(_folder / c.spoiled, "not a drill any more");
        wxFrame* window = new wxFrame(nullptr, wxID_ANY, wxString());
        if (c.kept)
            ToolSingleton::GetInstance()->SetCurrentTool(std::make_unique<KeptEditor>(window), 805);
        _prompts->told.clear();
        _prompts->asked.clear();
        _prompts->files = {Path("out")};

        c.run();

        ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);
        window->Destroy();
        WriteBytes(_folder / "first.drl", first);
        WriteBytes(_folder / "second.drl", second);
        EXPECT_EQ(ReadBytes(_folder / "out.Stridera"), "the archive before");
        EXPECT_EQ(OpenPaths(), before);
        ASSERT_EQ(_prompts->told.size(), 1u);
        const wxString& told = _prompts->told[0];
        EXPECT_TRUE(told.Contains(Path(c.drill)) && told.Contains(c.why)) << told;
        EXPECT_TRUE(told.Contains("No archive was written.")) << told;
        for (const wxString& asked : _prompts->asked)
            EXPECT_FALSE(asked.Contains("completed successfully")) << asked;
    }
}

// An archive whose drill does not open says so, not that the production
// was imported.
TEST_F(ShowArchiveTest, AnImportWhoseDrillDoesNotOpenSaysSo)
{
    WriteZip(_folder / "damaged.Stridera", {{"Drills/damaged.drl", "not a drill"}});
    _frame->OpenFile(Path("damaged.Stridera"));
    ASSERT_EQ(_prompts->told.size(), 1u);
    EXPECT_TRUE(_prompts->told[0].StartsWith("The archive was unpacked into the content folder, but its drill could "
                                             "not be opened."))
        << _prompts->told[0];
    EXPECT_TRUE(_prompts->told[0].Contains("damaged.drl")) << _prompts->told[0];
    for (const wxString& asked : _prompts->asked)
        EXPECT_FALSE(asked.Contains("Congratulations")) << asked;
}
