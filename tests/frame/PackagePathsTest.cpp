// The files a drill package names, through the real main window: a drill
// exported with its music, floor image and prop pictures in folders beside
// the package's comes back with them; music that moved is looked for in the
// Music folder and then asked for; a path that names nothing is kept as
// written and written again; a drill or show file a package names outside
// its folder is never overwritten without the user choosing it; and a
// damaged floor image, or one that would keep its decoder busy, is refused
// and named.
#include "MainFrameFixture.h"

#include "app/ContentFolders.h"
#include "core/ImageFile.h"
#include "equipment/Prop.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionSegment.h"
#include "support/RoundTrip.h"
#include "support/ScriptedPrompts.h"
#include "support/SoundFiles.h"
#include "support/TestFiles.h"
#include "support/ZipFiles.h"
#include "timeline/DrillMediaCtrl.h"
#include "timeline/TimelineModel.h"
#include "view/Gui.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace
{
class PackagePathsTest : public MainFrameFixture
{
protected:
    static constexpr int kLoadMusic = 1011;
    static constexpr int kExportDrlx = 16017;
    static constexpr int kImportDrlx = 16018;
    static constexpr int kMediaWindowId = 207;

    void SetUp() override
    {
        MainFrameFixture::SetUp();
        SeamSlot<UserPrompts>::Set(std::make_unique<testsupport::ScriptedPrompts>(script));
        frame->UseOwnTimelineModel();
        wxTheApp->SetTopWindow(frame);
        DrillSetListSingleton& sets = GetDrillSetList();
        for (int set = 1; set <= 3; ++set)
            sets.AddNewSet(8, -1, false, true);
        auto performer = boost::make_shared<Performer>();
        performer->SetName("1");
        for (int set = 1; set <= 3; ++set)
            performer->SetPositionFromVector(VECTOR3(1.0f, 1.0f * set, 0.0f), set, 0);
        // Its sets start in its base uniform, as a performer the program adds does.
        performer->SetBaseUniform(performer->GetBaseUniform());
        PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        sets.SetCurrentSetAndCount(1, 0);
        root = fs::path(testsupport::TempFolder(wxString("package-paths-") +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root);
    }

    bool Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        return frame->ProcessWindowEvent(event);
    }

    wxString Path(const fs::path& relative) const { return wxString::FromUTF8((root / relative).string()); }

    wxString WriteTone(const fs::path& relative) const
    {
        fs::create_directories((root / relative).parent_path());
        EXPECT_TRUE(testsupport::WriteTone((root / relative).string(), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2,
                                           44100));
        return Path(relative);
    }

    wxString WritePicture(const fs::path& relative) const
    {
        fs::create_directories((root / relative).parent_path());
        ImageFile::EnsureHandlers();
        EXPECT_TRUE(wxImage(4, 4).SaveFile(Path(relative), wxBITMAP_TYPE_PNG));
        return Path(relative);
    }

    // A drill whose floor image is a picture of that type at the path,
    // saved and exported to packages/Show.drlx; the floor image's path.
    wxString ExportShowWithFloor(const fs::path& relative, wxBitmapType type)
    {
        fs::create_directories((root / relative).parent_path());
        const wxString floor = Path(relative);
        ImageFile::EnsureHandlers();
        EXPECT_TRUE(wxImage(4, 4).SaveFile(floor, type));
        EXPECT_TRUE(GetGui()->LoadFloorTexture(floor));
        SaveDrillAs("drills/Show.drl", "drills/Show.Sdr");
        ExportPackage("packages/Show.drlx");
        EXPECT_EQ(std::string(ProductionOf("packages/Show.drlx")["canvas"]["texturePath"].GetString()),
                  "../" + relative.generic_string());
        return floor;
    }

    // Save As, with the show file's name asked for next.
    void SaveDrillAs(const fs::path& drill, const fs::path& show)
    {
        fs::create_directories((root / drill).parent_path());
        fs::create_directories((root / show).parent_path());
        script.files = {Path(drill), Path(show)};
        script.answers = {wxOK};
        ASSERT_TRUE(Command(wxID_SAVEAS));
        ASSERT_TRUE(fs::exists(root / drill));
    }

    // File > Export drlx of the whole drill: the range, then the report.
    void ExportPackage(const fs::path& package)
    {
        fs::create_directories((root / package).parent_path());
        script.files = {Path(package)};
        script.answers = {wxOK, wxOK};
        ASSERT_TRUE(Command(kExportDrlx));
        ASSERT_TRUE(fs::exists(root / package));
    }

    // File > Import drlx of a new drill: the answers are those of the
    // questions the import asks before its report.
    void ImportPackage(const fs::path& package, std::deque<int> answers = {}, std::deque<wxString> files = {})
    {
        ASSERT_TRUE(Command(wxID_NEW));
        script.asked.clear();
        script.chooserFolders.clear();
        script.files = {Path(package)};
        script.files.insert(script.files.end(), files.begin(), files.end());
        script.answers = answers;
        script.answers.push_back(wxOK);
        ASSERT_TRUE(Command(kImportDrlx));
        ASSERT_FALSE(script.asked.empty());
        EXPECT_EQ(script.asked.back(), "drlx file imported successfully!");
    }

    rapidjson::Document ProductionOf(const fs::path& package) const
    {
        for (auto& entry : testsupport::ReadZip(Path(package)))
            if (entry.first.rfind("productions/", 0) == 0)
                return testsupport::ParseJson(entry.second);
        ADD_FAILURE() << "no production in " << package;
        return rapidjson::Document();
    }

    bool Asked(const wxString& start) const
    {
        return std::any_of(script.asked.begin(), script.asked.end(),
                           [&start](const wxString& message) { return message.StartsWith(start); });
    }

    static TimelineModel& Timeline() { return *GetDrillSetList().GetTimelineModel(); }
    static bool PlayerHolds(const wxString& path)
    {
        DrillMediaCtrl* player = DrillMediaCtrl::GetInstance();
        return player->IsLoaded() && player->GetPath() == path && player->Length() > 0;
    }

    testsupport::ScriptedPrompts::Script script;
    fs::path root;
};
} // namespace

// The package names the floor image and a prop's picture of folders beside
// its own ("../pics/floor.png"), and the music as the drill names it;
// imported again, the drill plays its music, shows its floor and its prop's
// picture, and the media window of the main window hides once the music is
// loaded.
TEST_F(PackagePathsTest, ADrillExportedWithItsFilesBesideTheFolderComesBackWithThem)
{
    const wxString tone = WriteTone("music/tone.wav");
    script.files = {tone};
    ASSERT_TRUE(Command(kLoadMusic));
    const wxString floor = WritePicture("pics/floor.png");
    ASSERT_TRUE(GetGui()->LoadFloorTexture(floor));
    const wxString face = WritePicture("pictures/face.png");
    auto prop = std::make_unique<Prop>();
    prop->SetType(kPropCutout, true);
    ASSERT_TRUE(prop->LoadTexture(face, 0, false));
    PerformerListSingleton::GetPerformers()[0]->SetProp(prop.release());
    SaveDrillAs("drills/Show.drl", "drills/Show.Sdr");
    ExportPackage("packages/Show.drlx");
    const rapidjson::Document written = ProductionOf("packages/Show.drlx");
    EXPECT_EQ(std::string(written["productionData"]["music"]["musicPath"].GetString()), tone.utf8_string());
    EXPECT_EQ(std::string(written["canvas"]["texturePath"].GetString()), "../pics/floor.png");

    wxWindow* media = new wxWindow(frame, kMediaWindowId);
    media->Show();
    ImportPackage("packages/Show.drlx");
    EXPECT_FALSE(Asked("The file"));
    EXPECT_TRUE(PlayerHolds(tone));
    EXPECT_EQ(Timeline().GetMusicPath(), tone);
    EXPECT_EQ(GetGui()->GetTexturePath(), floor);
    const auto* read = dynamic_cast<const Prop*>(PerformerListSingleton::GetPerformers()[0]->GetProp());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetFace(0).GetPath(), face);
    EXPECT_TRUE(read->GetFace(0).GetImage().IsOk());
    EXPECT_FALSE(media->IsShown());
}

// Music no longer where the package says is taken from the Music folder
// under its name; when it is not there either the user is asked to find it,
// the chooser opening in the Music folder. Declined, the drill has no music
// but keeps the path as written, and a package written again names it.
TEST_F(PackagePathsTest, MusicThatMovedIsLookedForInTheMusicFolderThenAskedFor)
{
    const wxString tone = WriteTone("music/tone.wav");
    script.files = {tone};
    ASSERT_TRUE(Command(kLoadMusic));
    SaveDrillAs("drills/Show.drl", "drills/Show.Sdr");
    ExportPackage("packages/Show.drlx");

    const wxString inMusicFolder = srd::misc::GetSrdMusicDir(true) + "tone.wav";
    fs::create_directories(fs::path(srd::misc::GetSrdMusicDir(false).utf8_string()));
    fs::rename(root / "music" / "tone.wav", fs::path(inMusicFolder.utf8_string()));
    ImportPackage("packages/Show.drlx");
    EXPECT_FALSE(Asked("The file"));
    EXPECT_TRUE(PlayerHolds(inMusicFolder));

    fs::create_directories(root / "elsewhere");
    fs::rename(fs::path(inMusicFolder.utf8_string()), root / "elsewhere" / "tone.wav");
    ImportPackage("packages/Show.drlx", {wxYES}, {Path("elsewhere/tone.wav")});
    EXPECT_TRUE(Asked("The file \"tone.wav\" cannot be found"));
    ASSERT_FALSE(script.chooserFolders.size() < 2);
    EXPECT_EQ(wxFileName::DirName(script.chooserFolders[1]).GetFullPath(),
              wxFileName::DirName(srd::misc::GetSrdMusicDir(true)).GetFullPath());
    EXPECT_TRUE(PlayerHolds(Path("elsewhere/tone.wav")));

    ImportPackage("packages/Show.drlx", {wxNO});
    EXPECT_TRUE(Asked("The file \"tone.wav\" cannot be found"));
    EXPECT_FALSE(DrillMediaCtrl::GetInstance()->IsLoaded());
    EXPECT_EQ(Timeline().GetMusicPath(), tone);
    ExportPackage("packages/Again.drlx");
    EXPECT_EQ(std::string(ProductionOf("packages/Again.drlx")["productionData"]["music"]["musicPath"].GetString()),
              tone.utf8_string());
}

// The drill and show files a package names beside its folder are kept as
// its production's files, but the production is not saved over them
// without the user choosing them: Save asks for the drill's name, and the
// show file is written beside it.
TEST_F(PackagePathsTest, FilesAPackageNamesOutsideItsFolderAreNotOverwrittenUnasked)
{
    SaveDrillAs("drills/Other.drl", "shows/Other.Sdr");
    ExportPackage("packages/Other.drlx");
    const rapidjson::Document written = ProductionOf("packages/Other.drlx");
    EXPECT_EQ(std::string(written["productionData"]["directory"].GetString()), "../drills");
    EXPECT_EQ(std::string(written["productionData"]["path"].GetString()), "../shows/Other.Sdr");
    const std::string drill = testsupport::ReadBytes(root / "drills" / "Other.drl");
    const std::string show = testsupport::ReadBytes(root / "shows" / "Other.Sdr");

    ImportPackage("packages/Other.drlx");
    const ProductionSegment* segment = frame->GetProductionInfo().GetSegment();
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->GetFullPath(), Path("drills/Other.drl"));
    EXPECT_EQ(frame->GetProductionInfo().GetPath(), Path("shows/Other.Sdr"));

    // Exported elsewhere, the production is no longer saved into the package.
    GetDrillSetList().AddNewSet(8, -1, false, true);
    ExportPackage("packages/Again.drlx");
    script.chooserMessages.clear();
    fs::create_directories(root / "new");
    script.files = {Path("new/New.drl")};
    script.answers = {wxOK};
    ASSERT_TRUE(Command(wxID_SAVE));
    EXPECT_EQ(script.Chosen("Save Drill As"), 1);
    // The show file goes beside the drill, named after it.
    EXPECT_EQ(script.Chosen("Save Production As"), 0);
    EXPECT_TRUE(fs::exists(root / "new" / "New.drl"));
    EXPECT_TRUE(fs::exists(root / "new" / "New.Sdr"));
    EXPECT_EQ(testsupport::ReadBytes(root / "drills" / "Other.drl"), drill);
    EXPECT_EQ(testsupport::ReadBytes(root / "shows" / "Other.Sdr"), show);
}

// A floor image comes in packages from other people. A run-length BMP whose
// data moves up past its picture (the toolkit's decoder followed it, wrote
// past the picture and ended the program) is refused: the import goes on
// without the floor image and tells the user which picture was not loaded
// and why.
TEST_F(PackagePathsTest, AFloorImageWhoseRunLengthDataLeavesItsPictureIsRefusedAndNamed)
{
    const wxString floor = ExportShowWithFloor("pics/floor.bmp", wxBITMAP_TYPE_BMP);
    const std::string damaged = testsupport::ReadBytes(testsupport::SourceDir() /
                                                       "fuzz/corpus/ImageFile/finding-bmp-rle8-delta-past-picture.bmp");
    ASSERT_FALSE(damaged.empty());
    testsupport::WriteBytes(root / "pics" / "floor.bmp", damaged);
    ImportPackage("packages/Show.drlx");
    EXPECT_TRUE(Asked("The picture \"" + floor + "\" was not loaded: its run-length data moves past its picture."))
        << ::testing::PrintToString(script.asked);
    EXPECT_FALSE(GetGui()->GetFloorBitmap().IsOk()) << "no floor image is shown";
}

// A progressive JPEG of 300 scans, which a comment of length 0 hid from their
// count, kept the window from answering for 15 to 33 seconds while the
// import decoded it as the floor image: it is refused at once, and named.
TEST_F(PackagePathsTest, AFloorImageWhoseScansAnEmptyCommentHidIsRefusedAtOnceAndNamed)
{
    const wxString floor = ExportShowWithFloor("pics/floor.jpg", wxBITMAP_TYPE_JPEG);
    const std::string scans = testsupport::ReadBytes(
        testsupport::SourceDir() / "fuzz/corpus/ImageFile/finding-jpeg-comment-length-0-hides-300-scans.jpg");
    ASSERT_FALSE(scans.empty());
    testsupport::WriteBytes(root / "pics" / "floor.jpg", scans);
    const auto start = std::chrono::steady_clock::now();
    ImportPackage("packages/Show.drlx");
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count(),
              5000);
    EXPECT_TRUE(Asked("The picture \"" + floor + "\" was not loaded: it is stored in 300 scans; at most 64 are read."))
        << ::testing::PrintToString(script.asked);
    EXPECT_FALSE(GetGui()->GetFloorBitmap().IsOk()) << "no floor image is shown";
}
