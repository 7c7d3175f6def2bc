/*
 * Checks a show's production data: a list of titled segments, one of them current, together with
 * show-wide names, notes and path. The first tests edit the list in memory and mostly read it back
 * through Titles, which turns order and current segment into one string. The later ones send the
 * data through the text archive or JSON into a fresh object and compare fields. Damaged or too new
 * archives must throw, while JSON paths are resolved against the folder of the package path given
 * to both emit and import.
 */
#include <gtest/gtest.h>

#include "app/ContentFolders.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <string>
#include <vector>

namespace
{
// Titles of the segments in order, the current one marked with '*'.
std::string Titles(const ProductionInfo& info)
{
    std::string titles;
    for (int i = 0; i < info.GetNumSegments(); ++i)
    {
        titles += info.GetSegmentAt(i)->GetTitle().ToStdString();
        if (i == info.GetCurrentSegment())
            titles += "*";
        titles += i + 1 < info.GetNumSegments() ? " " : "";
    }
    return titles;
}

void Name(ProductionInfo& info, const std::vector<std::string>& titles)
{
    info.SetNumSegments(static_cast<int>(titles.size()));
    for (std::size_t i = 0; i < titles.size(); ++i)
        info.GetSegmentAt(static_cast<int>(i))->SetTitle(titles[i]);
}

// Creates missing parent folders too, and returns the path without a closing slash, so callers add
// one before a file name.
wxString MakeFolder(const wxString& name)
{
    const wxString folder = srd::misc::GetSrdDocumentsDir(true) + name;
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return folder;
}

// The file is closed on return and holds one byte; it is there only so that the path names
// something.
void Touch(const wxString& path)
{
    wxFFile file(path, "w");
    file.Write("x");
}
} // namespace

TEST(ProductionInfoTest, NewShowHasOneDefaultSegment)
{
    ProductionInfo info;
    ASSERT_EQ(info.GetNumSegments(), 1);
    const ProductionSegment* segment = info.GetSegment();
    EXPECT_EQ(segment->GetTitle(), "Best Drill Ever");
    EXPECT_EQ(segment->GetStartingSet(), 1);
    EXPECT_EQ(segment->GetStartingRehearsalMarkLetter(), 'A');
    EXPECT_EQ(info.GetSegment(1), nullptr);
    EXPECT_EQ(info.GetSegmentAt(-1), nullptr);
}

TEST(ProductionInfoTest, MovingDeletingAndInsertingSegmentsKeepsTheCurrentOne)
{
    // One edit on a show of a, b and c. Edits that return nothing are wrapped to return true, so
    // for them the title string is the real check.
    struct Case
    {
        const char* what;
        int current;
        std::function<bool(ProductionInfo&)> edit;
        bool result;
        std::string expected;
    };
    // The mark follows its segment when others move or go: with b current, moving c up takes b
    // from index 1 to 2, and with c current, deleting b takes c from 2 to 1. Deleting the current
    // b makes a current. Inserting at 1 leaves the current index at 1, which is then the new
    // segment and no longer b. A rename without an index applies to the current segment; an empty
    // title or one that another segment has is refused.
    const Case cases[] = {
        {"down", 0, [](ProductionInfo& i) { return i.MoveSegmentDown(0); }, true, "b a* c"},
        {"down past the end", 2, [](ProductionInfo& i) { return i.MoveSegmentDown(2); }, false, "a b c*"},
        {"down below 0", 0, [](ProductionInfo& i) { return i.MoveSegmentDown(-1); }, false, "a* b c"},
        {"up", 1, [](ProductionInfo& i) { return i.MoveSegmentUp(2); }, true, "a c b*"},
        {"up at 0", 0, [](ProductionInfo& i) { return i.MoveSegmentUp(0); }, false, "a* b c"},
        {"up past the end", 0, [](ProductionInfo& i) { return i.MoveSegmentUp(3); }, false, "a* b c"},
        {"delete before", 2, [](ProductionInfo& i) { i.DeleteSegment(1); return true; }, true, "a c*"},
        {"delete current", 1, [](ProductionInfo& i) { i.DeleteSegment(1); return true; }, true, "a* c"},
        {"delete outside", 1, [](ProductionInfo& i) { i.DeleteSegment(3); return true; }, true, "a b* c"},
        {"insert", 1, [](ProductionInfo& i) { i.InsertSegment(1); return true; }, true, "a Best Drill Ever* b c"},
        {"rename to itself", 1, [](ProductionInfo& i) { return i.RenameSegment("b"); }, true, "a b* c"},
        {"rename to another's", 1, [](ProductionInfo& i) { return i.RenameSegment("c"); }, false, "a b* c"},
        {"rename empty", 1, [](ProductionInfo& i) { return i.RenameSegment("", 0); }, false, "a b* c"},
        {"rename", 1, [](ProductionInfo& i) { return i.RenameSegment("d", 2); }, true, "a b* d"},
    };
    for (const Case& c : cases)
    {
        ProductionInfo info;
        Name(info, {"a", "b", "c"});
        info.SetCurrentSegment(c.current);
        testsupport::LogCapture log;
        EXPECT_EQ(c.edit(info), c.result) << c.what;
        EXPECT_EQ(Titles(info), c.expected) << c.what;
    }
}

TEST(ProductionInfoTest, AddingSegmentsAndSettingShowWideValues)
{
    ProductionInfo info;
    Name(info, {"a", "b", "b"});
    // Of two equal titles the later one is found; the search respects case and gives -1 for no
    // match.
    EXPECT_EQ(info.FindSegment("b"), 2);
    EXPECT_EQ(info.FindSegment("B"), -1);

    ProductionSegment known;
    known.SetTitle("a");
    known.SetWriter("ignored");
    // A title already in the list adds no segment and leaves the stored one as it was, so its
    // writer stays empty. A new title is appended and becomes current.
    info.AddSegment(known);
    EXPECT_EQ(Titles(info), "a* b b");
    EXPECT_EQ(info.GetSegment()->GetWriter(), "");

    ProductionSegment added;
    added.SetTitle("z");
    added.SetStartingSet(4);
    info.AddSegment(added);
    EXPECT_EQ(Titles(info), "a b b z*");
    EXPECT_EQ(info.GetSegment()->GetStartingSet(), 4);

    info.SetPath("/shows/show.Sdr");
    info.SetWriterForAll("W");
    // Goes to the current segment z alone, unlike the path and the writer, which reach every
    // segment.
    info.SetCurrentSegmentMusicPath("/music/song.mp3");
    for (int i = 0; i < info.GetNumSegments(); ++i)
    {
        EXPECT_EQ(info.GetSegmentAt(i)->GetProductionPath(), "/shows/show.Sdr");
        EXPECT_EQ(info.GetSegmentAt(i)->GetWriter(), "W");
    }
    EXPECT_EQ(info.GetSegment()->GetMusicPath(), "/music/song.mp3");
    EXPECT_EQ(info.GetSegmentAt(0)->GetMusicPath(), "");

    ProductionInfo copy;
    // Assignment copies the segments but neither the path nor the current position, which is back
    // at the first segment.
    copy = info;
    EXPECT_EQ(Titles(copy), "a* b b z");
    EXPECT_EQ(copy.GetPath(), "");
    EXPECT_EQ(copy.SetNumSegments(2), 2);
    EXPECT_EQ(Titles(copy), "a* b");

    info.Clear();
    EXPECT_EQ(info.GetNumSegments(), 0);
    EXPECT_EQ(info.GetSegment(), nullptr);
}

TEST(ProductionInfoTest, SegmentPaths)
{
    ProductionSegment segment;
    segment.SetFullPath("/a/b/drill.drl");
    EXPECT_EQ(segment.GetDirectory(), "/a/b");
    EXPECT_EQ(segment.GetFilename(), "drill.drl");
    EXPECT_EQ(segment.GetFullPath(), "/a/b/drill.drl");
}

TEST(ProductionInfoTest, ShowFileRoundTrip)
{
    ProductionInfo info;
    Name(info, {"Opener", "Ballad"});
    info.SetName("Show");
    info.SetEnsemble("Band");
    info.SetNotes("a\nb");
    info.SetPath("/shows/show.Sdr");
    ProductionSegment* ballad = info.GetSegmentAt(1);
    ballad->SetWriter("Wrïter");
    ballad->SetFullPath("/shows/Drills/ballad.drl");
    ballad->SetMusicPath("/shows/Music/ballad.mp3");
    ballad->SetStartingSet(23);
    ballad->SetStartingRehearsalMarkLetter('K');
    info.SetCurrentSegment(1);

    const std::string text = testsupport::SaveArchive(info);
    // The newline in the notes is stored as character 15 and turned back on reading.
    EXPECT_NE(text.find(std::string("a") + char(15) + "b"), std::string::npos);

    ProductionInfo read;
    read.SetCurrentSegment(0);
    testsupport::LoadArchive(text, read);
    EXPECT_EQ(read.GetName(), "Show");
    EXPECT_EQ(read.GetEnsemble(), "Band");
    EXPECT_EQ(read.GetNotes(), "a\nb");
    EXPECT_EQ(read.GetPath(), "/shows/show.Sdr");
    // The current segment is not carried over: it was 1 when saved and is 0 after loading.
    EXPECT_EQ(Titles(read), "Opener* Ballad");
    const ProductionSegment* back = read.GetSegmentAt(1);
    EXPECT_EQ(back->GetWriter(), "Wrïter");
    EXPECT_EQ(back->GetFullPath(), "/shows/Drills/ballad.drl");
    EXPECT_EQ(back->GetMusicPath(), "/shows/Music/ballad.mp3");
    EXPECT_EQ(back->GetStartingSet(), 23);
    EXPECT_EQ(back->GetStartingRehearsalMarkLetter(), 'K');
}

TEST(ProductionInfoTest, OlderSegmentVersionsAndEmptyShows)
{
    // A show of one segment at class version 0: six strings, no starting set
    // or letter.
    ProductionInfo written;
    written.GetSegment()->SetTitle("One");
    written.GetSegment()->SetStartingSet(7);
    std::string version0 = testsupport::SaveArchive(written);
    // The 2 is the segment's class version; the replacement has the same five characters with
    // version 0.
    const std::size_t segmentVersion = version0.find(" 1 2\n");
    ASSERT_NE(segmentVersion, std::string::npos);
    version0.replace(segmentVersion, 5, " 1 0\n");
    // Cuts off the starting set 7, the letter stored as its code 65, and whatever follows. Since 7
    // differs from the default 1, the checks below show that the default was used.
    version0 = version0.substr(0, version0.rfind(" 7 65"));
    ProductionInfo info;
    testsupport::LoadArchive(version0, info);
    ASSERT_EQ(info.GetNumSegments(), 1);
    EXPECT_EQ(info.GetSegment()->GetTitle(), "One");
    EXPECT_EQ(info.GetSegment()->GetStartingSet(), 1);
    EXPECT_EQ(info.GetSegment()->GetStartingRehearsalMarkLetter(), 'A');

    // A show without productions still gets a current one.
    ProductionInfo empty;
    empty.ClearSegments();
    const std::string noSegments = testsupport::SaveArchive(empty);
    ProductionInfo read;
    testsupport::LogCapture log;
    testsupport::LoadArchive(noSegments, read);
    ASSERT_EQ(read.GetNumSegments(), 1);
    EXPECT_NE(read.GetSegment(), nullptr);
}

TEST(ProductionInfoTest, DamagedShowFilesAreRefused)
{
    ProductionInfo info;
    Name(info, {"a", "b"});
    const std::string good = testsupport::SaveArchive(info);
    std::string newer = good;
    newer.replace(newer.find(" 1 2\n"), 5, " 1 9\n");
    std::string tooMany = good;
    tooMany.replace(tooMany.rfind(" 2 0 "), 5, " 9999999 0 ");
    // The inputs are an archive cut in half, a segment class version above the current 2, a count
    // of 2 raised to 9999999, a header with archive version 99, and plain text.
    const std::string inputs[] = {good.substr(0, good.size() / 2), newer, tooMany, "22 serialization::archive 99",
                                  "not an archive"};
    for (const std::string& input : inputs)
    {
        ProductionInfo read;
        EXPECT_ANY_THROW(testsupport::LoadArchive(input, read)) << input;
    }
}

TEST(ProductionInfoTest, JsonRoundTripWithPathsInsideThePackage)
{
    const wxString folder = MakeFolder("package");
    const wxString package = folder + "/show.drlx";
    wxFileName::Mkdir(folder + "/Drills", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // These files have to exist, because import resolves only a path that names something. The
    // package file itself is not created; its path serves to give the folder.
    Touch(folder + "/show.Sdr");
    Touch(folder + "/song.mp3");

    ProductionInfo info;
    info.SetName("Show");
    info.SetEnsemble("Band");
    info.SetNotes("a\nb");
    info.SetPath(folder + "/show.Sdr");
    ProductionSegment* segment = info.GetSegment();
    segment->SetTitle("Opener");
    segment->SetWriter("W");
    segment->SetMusicPath(folder + "/song.mp3");
    segment->SetDirectory(folder + "/Drills");
    segment->SetFilename("opener.drl");
    segment->SetStartingSet(1);

    rapidjson::Document json;
    info.EmitJsonRapid(json, package, json.GetAllocator(), 4);
    EXPECT_EQ(std::string(json["musicPath"].GetString()), "song.mp3");
    EXPECT_EQ(std::string(json["directory"].GetString()), "Drills");
    // The offset 4 passed to the emit call is added to the segment's starting set 1, which gives
    // 5.
    EXPECT_EQ(json["startingSet"].GetInt(), 5);
    EXPECT_EQ(std::string(json["startingRehearsalMarkLetter"].GetString()), "A");
    EXPECT_TRUE(json["saveDate"].IsString());

    ProductionInfo read;
    read.ImportJsonRapid(json, package);
    EXPECT_EQ(read.GetName(), "Show");
    EXPECT_EQ(read.GetNotes(), "a\nb");
    EXPECT_EQ(read.GetPath(), folder + "/show.Sdr");
    const ProductionSegment* back = read.GetSegment();
    EXPECT_EQ(back->GetTitle(), "Opener");
    EXPECT_EQ(back->GetMusicPath(), folder + "/song.mp3");
    EXPECT_EQ(back->GetDirectory(), folder + "/Drills");
    EXPECT_EQ(back->GetFilename(), "opener.drl");
    EXPECT_EQ(back->GetStartingSet(), 5);
    // Importing also sets the starting set of the shared drill set list, not only the segment's.
    EXPECT_EQ(GetDrillSetList().GetStartingSet(), 5);
}

// A path is read back resolved against the package's folder where it names
// something, also outside that folder; otherwise it is kept as written, and
// so written again.
TEST(ProductionInfoTest, JsonPathsAreKeptAsWrittenUnlessTheyNameSomething)
{
    const wxString folder = MakeFolder("inside");
    const wxString package = folder + "/show.drlx";
    // Made beside the first folder, so that ../outside leads to it from the package.
    const wxString outside = MakeFolder("outside");
    Touch(outside + "/song.mp3");
    Touch(outside + "/show.Sdr");

    rapidjson::Document json;
    // The music and production paths name files that exist; the directory and the show path do
    // not, and the file name is kept as it stands.
    json.Parse(R"({"productionName": "P", "musicPath": "../outside/song.mp3", "directory": "/no/such/folder",
                   "filename": "../escape.drl", "productionPath": "../outside/show.Sdr",
                   "path": "not/there/show.Sdr", "startingRehearsalMarkLetter": ""})");
    ProductionInfo read;
    testsupport::LogCapture log;
    read.ImportJsonRapid(json, package);
    EXPECT_EQ(log.Count(wxLOG_Warning), 0);
    const ProductionSegment* segment = read.GetSegment();
    EXPECT_EQ(segment->GetMusicPath(), outside + "/song.mp3");
    EXPECT_EQ(segment->GetProductionPath(), outside + "/show.Sdr");
    EXPECT_EQ(segment->GetDirectory(), "/no/such/folder");
    EXPECT_EQ(segment->GetFilename(), "../escape.drl");
    EXPECT_EQ(read.GetPath(), "not/there/show.Sdr");
    EXPECT_EQ(segment->GetStartingRehearsalMarkLetter(), 'A');

    rapidjson::Document again;
    // The two resolved paths have to become relative again, the full path of song.mp3 turning back
    // into ../outside/song.mp3, while the others are written unchanged.
    read.EmitJsonRapid(again, package, again.GetAllocator(), 0);
    for (const char* key : {"musicPath", "directory", "filename", "productionPath", "path"})
        EXPECT_EQ(std::string(again[key].GetString()), std::string(json[key].GetString())) << key;
}

TEST(ProductionInfoTest, JsonWithoutABaseFileCarriesNoPaths)
{
    ProductionInfo info;
    info.SetPath("/shows/show.Sdr");
    info.GetSegment()->SetMusicPath("/m.mp3");
    info.GetSegment()->SetFilename("f.drl");
    rapidjson::Document json;
    // Without a package path there is no folder to relate paths to, so no path member is written
    // although several are set.
    info.EmitJsonRapid(json, "", json.GetAllocator(), 0);
    for (const char* key : {"path", "musicPath", "productionPath", "directory", "filename"})
        EXPECT_FALSE(json.HasMember(key)) << key;

    json.AddMember("musicPath", "x.mp3", json.GetAllocator());
    ProductionInfo read;
    // A path that is in the JSON all the same is ignored as well, while the save date still comes
    // out valid.
    read.ImportJsonRapid(json, "");
    EXPECT_EQ(read.GetSegment()->GetMusicPath(), "");
    EXPECT_TRUE(read.GetSaveDate().IsValid());
}
