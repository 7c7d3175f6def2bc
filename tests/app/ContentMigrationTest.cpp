/*
 * Runs the migration of shipped content against a made-up program tree in a home of its own and
 * checks what reaches the user's content folders. Each case starts with four shipped files on
 * disk, and Migrate() hands the migration that tree plus a root that does not exist. The cases
 * compare file contents, so a copy that overwrote the user's file shows up as well as one that
 * never happened.
 */
#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "FreshHome.h"
#include "app/ContentFolders.h"
#include "app/ContentMigration.h"

namespace
{
// A shipped tree of content folders beside a fake program.
class ContentMigrationTest : public FreshHome
{
protected:
    void SetUp() override
    {
        // The base must run first: it sets _home, from which the path of the shipped tree is
        // built.
        FreshHome::SetUp();
        _shipped = _home + "/program/";
        Ship("Uniforms/James/Standard.uniform", "shipped uniform");
        Ship("Canvases/Field.cnv", "shipped canvas");
        Ship("Drills/.hidden.drl", "hidden");
        Ship("Flags/Silk.flag", "shipped flag");
    }

    void Ship(const wxString& relative, const wxString& content) { Write(_shipped + relative, content); }

    static void Write(const wxString& path, const wxString& content)
    {
        wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxFFile(path, "w").Write(content);
    }

    // Gives empty text for a file that is not there, so a copy that never happened fails the
    // comparison.
    static wxString Read(const wxString& path)
    {
        wxString content;
        if (wxFileExists(path))
            wxFFile(path).ReadAll(&content);
        return content;
    }

    void Migrate()
    {
        wxArrayString roots;
        roots.Add(_shipped);
        roots.Add(_home + "/no-virtual-store/");
        ContentMigration::Run(roots);
    }

    wxString _shipped;
};
} // namespace

TEST_F(ContentMigrationTest, AFirstStartCreatesAndFillsEveryFolder)
{
    Migrate();
    for (const char* name : {"Canvases", "Drills", "Drums", "Flags", "Forms", "Music", "Props", "Uniforms",
                             "PerformerMarkers"})
        EXPECT_TRUE(wxDirExists(srd::misc::GetSrdDocumentsSubDir(name))) << name;
    EXPECT_EQ(Read(srd::misc::GetSrdUniformsDir(true) + "James/Standard.uniform"), "shipped uniform");
    EXPECT_EQ(Read(srd::misc::GetSrdCanvasesDir(true) + "Field.cnv"), "shipped canvas");
    EXPECT_EQ(Read(srd::misc::GetSrdDrillsDir(true) + ".hidden.drl"), "hidden");
}

TEST_F(ContentMigrationTest, OnlyMissingFilesAreCopiedAndOnlySomeFoldersAreRefilled)
{
    Migrate();
    // The user's own version of a shipped file.
    Write(srd::misc::GetSrdFlagsDir(true) + "Silk.flag", "user's flag");
    wxRemoveFile(srd::misc::GetSrdUniformsDir(true) + "James/Standard.uniform");
    wxRemoveFile(srd::misc::GetSrdCanvasesDir(true) + "Field.cnv");
    // Shipped only after the first run has made the Music folder, so a second run that refilled
    // Music would bring it in.
    Ship("Music/New.mp3", "new music");

    Migrate();
    EXPECT_EQ(Read(srd::misc::GetSrdFlagsDir(true) + "Silk.flag"), "user's flag");
    EXPECT_EQ(Read(srd::misc::GetSrdUniformsDir(true) + "James/Standard.uniform"), "shipped uniform");
    EXPECT_FALSE(wxFileExists(srd::misc::GetSrdCanvasesDir(true) + "Field.cnv"));
    EXPECT_FALSE(wxFileExists(srd::misc::GetSrdMusicDir(true) + "New.mp3"));
    // The sources stay as they are.
    EXPECT_EQ(Read(_shipped + "Flags/Silk.flag"), "shipped flag");
}
