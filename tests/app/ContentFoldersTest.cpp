#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "app/ContentFolders.h"
#include "core/SingletonRegistry.h"

namespace
{
// Gives each case a home folder of its own and puts the harness's back.
class ContentFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxGetEnv("STRIDERA_HOME", &_previousHome);
        _home = wxFileName::CreateTempFileName(_previousHome + "/folders-");
        wxRemoveFile(_home);
        wxFileName::Mkdir(_home, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxSetEnv("STRIDERA_HOME", _home);
        SingletonRegistry::ResetAll();
    }

    void TearDown() override { wxSetEnv("STRIDERA_HOME", _previousHome); }

    wxString _home;

private:
    wxString _previousHome;
};
} // namespace

TEST_F(ContentFoldersTest, TheContentFolderLiesUnderTheHomeAndIsCreatedAndKept)
{
    const wxString expected = _home + "/Documents/Stridera";
    EXPECT_EQ(srd::misc::GetUserDocumentsDir(true), _home + "/Documents/");
    EXPECT_EQ(srd::misc::GetSrdDocumentsDir(), expected);
    EXPECT_TRUE(wxDirExists(expected));
    EXPECT_EQ(srd::misc::GetSrdDocumentsDir(true), expected + "/");

    // Found once, kept for the run even when the documents folder changes.
    wxSetEnv("STRIDERA_HOME", _home + "/elsewhere");
    EXPECT_EQ(srd::misc::GetSrdDocumentsDir(), expected);
}

TEST_F(ContentFoldersTest, AFolderThatCannotBeMadeFallsBackToTheDocumentsFolder)
{
    // A plain file where the documents folder should be blocks every folder below it.
    wxFFile(_home + "/Documents", "w").Write("not a folder");

    EXPECT_EQ(srd::misc::GetSrdDocumentsDir(true), _home + "/Documents/");
    // Not remembered: once the obstacle is gone the next call succeeds.
    wxRemoveFile(_home + "/Documents");
    EXPECT_EQ(srd::misc::GetSrdDocumentsDir(), _home + "/Documents/Stridera");
}

TEST(ContentFolders, ResourcesLieBesideTheExecutable)
{
    const wxString folder = srd::misc::GetResourcesDir(true);
    EXPECT_TRUE(folder.EndsWith("/"));
    EXPECT_TRUE(wxDirExists(folder));
    EXPECT_TRUE(wxFileExists(folder + wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetFullName()));
}

TEST_F(ContentFoldersTest, EveryUserFolderLiesUnderTheHome)
{
    const wxString content = _home + "/Documents/Stridera/";
    EXPECT_EQ(srd::misc::GetSrdDrillsDir(true), content + "Drills/");
    EXPECT_EQ(srd::misc::GetSrdPerformerMarkersDir(), content + "PerformerMarkers");
    EXPECT_EQ(srd::misc::GetSrdUniformsDir(), content + "Uniforms");
    EXPECT_EQ(srd::misc::GetAutoSavePath(), content + "Drills/__autoSave.tmp");
    EXPECT_EQ(srd::misc::GetUserDataDir(true), _home + "/.local/share/Stridera/");
    EXPECT_EQ(srd::misc::GetConfigFilePath("Stridera"), _home + "/.config/Stridera/Stridera.conf");
    EXPECT_EQ(srd::misc::GetHomeDir(true), _home + "/");
    // The getters create nothing below the content folder.
    EXPECT_FALSE(wxDirExists(content + "Drills"));
}
