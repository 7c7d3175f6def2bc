#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/ffile.h>

#include "core/StoredPath.h"

namespace
{
// A temporary tree:  <root>/prod/show.drl (the production, need not exist),
// <root>/prod/music/song.mp3, <root>/prod/textures/ (folder),
// <root>/other/far.mp3 (outside the production's folder).
class StoredPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = wxFileName::CreateTempFileName("stored-path");
        wxRemoveFile(root);
        wxFileName::Mkdir(root + "/prod/music", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxFileName::Mkdir(root + "/prod/textures", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxFileName::Mkdir(root + "/other", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        Touch(root + "/prod/music/song.mp3");
        Touch(root + "/other/far.mp3");
        base = root + "/prod/show.drl";
    }
    void TearDown() override { wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE); }

    static void Touch(const wxString& path) { wxFFile(path, "w").Write("x"); }

    wxString root;
    wxString base;
};
} // namespace

TEST_F(StoredPathTest, NoneAndEmptyPassThrough)
{
    for (const wxString& path : {wxString("NONE"), wxString()})
    {
        EXPECT_EQ(MakeRelativePath(path, base), path);
        EXPECT_EQ(MakeAbsolutePath(path, base), path);
    }
    EXPECT_TRUE(IsRelativePath(""));
    EXPECT_TRUE(IsRelativePath("music/song.mp3"));
    EXPECT_FALSE(IsRelativePath("/music/song.mp3"));
}

TEST_F(StoredPathTest, FileInsideTheProductionFolderRoundTrips)
{
    const wxString song = root + "/prod/music/song.mp3";
    EXPECT_EQ(MakeRelativePath(song, base), "music/song.mp3");
    EXPECT_EQ(MakeAbsolutePath("music/song.mp3", base), song);
    EXPECT_EQ(MakeRelativePath(root + "/prod/textures", base), "textures");
    EXPECT_EQ(MakeAbsolutePath("textures", base), root + "/prod/textures");
    // The base file itself may be given with dots in its path.
    EXPECT_EQ(MakeRelativePath(song, root + "/prod/music/../show.drl"), "music/song.mp3");
    // A path written on Windows.
    EXPECT_EQ(MakeAbsolutePath("music\\song.mp3", base), song);
}

TEST_F(StoredPathTest, PathsThatCannotBeConvertedComeBackUnchanged)
{
    // Missing files, relative input, no base.
    EXPECT_EQ(MakeRelativePath(root + "/prod/missing.mp3", base), root + "/prod/missing.mp3");
    EXPECT_EQ(MakeAbsolutePath("missing.mp3", base), "missing.mp3");
    EXPECT_EQ(MakeRelativePath("music/song.mp3", base), "music/song.mp3");
    EXPECT_EQ(MakeRelativePath(root + "/prod/music/song.mp3", ""), root + "/prod/music/song.mp3");
    EXPECT_EQ(MakeAbsolutePath("music/song.mp3", ""), "music/song.mp3");
    EXPECT_EQ(MakeAbsolutePath(root + "/other/far.mp3", base), root + "/other/far.mp3");
}

// What the writer makes relative with "..", the reader resolves again; a
// path that names nothing there stays as written.
TEST_F(StoredPathTest, PathsOutsideTheProductionFolderRoundTrip)
{
    const wxString far = root + "/other/far.mp3";
    EXPECT_EQ(MakeRelativePath(far, base), "../other/far.mp3");
    EXPECT_EQ(MakeAbsolutePath("../other/far.mp3", base), far);
    EXPECT_EQ(MakeAbsolutePath("music/../../other/far.mp3", base), far);
    EXPECT_EQ(MakeAbsolutePath("music\\..\\..\\other\\far.mp3", base), far);
    EXPECT_EQ(MakeAbsolutePath("../other/gone.mp3", base), "../other/gone.mp3");
}
