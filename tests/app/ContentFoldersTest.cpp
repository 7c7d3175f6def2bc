#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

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

namespace
{
// An environment variable as the bytes it holds; empty when it is not set.
std::string RawVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

void SetRawVariable(const char* name, const std::string& value)
{
    if (value.empty())
        unsetenv(name);
    else
        setenv(name, value.c_str(), 1);
}

bool FolderExists(const std::string& bytes)
{
    struct stat status;
    return ::stat(bytes.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}
} // namespace

// A home whose path the C library's locale cannot read (this process runs in
// the C locale, as the program does until it chooses a language): every
// user folder lies under the very bytes the environment holds.
TEST_F(ContentFoldersTest, AHomeFromTheEnvironmentIsTakenAsTheBytesItIs)
{
    const std::string base(_home.fn_str());
    const std::string previousHome = RawVariable("HOME");
    const std::string previousOverride = RawVariable("STRIDERA_HOME");
    const struct
    {
        const char* name;
        const char* variable;
        std::string home;
    } cases[] = {
        {"UTF-8 in STRIDERA_HOME", "STRIDERA_HOME", base + "/h\xc3\xb6me"},
        {"Latin-1 in STRIDERA_HOME", "STRIDERA_HOME", base + "/h\xe9me"},
        {"UTF-8 in HOME", "HOME", base + "/\xc3\xa9t\xc3\xa9"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(::mkdir(c.home.c_str(), 0755), 0);
        SetRawVariable("STRIDERA_HOME", "");
        SetRawVariable(c.variable, c.home);
        SingletonRegistry::ResetAll();

        EXPECT_EQ(std::string(srd::misc::GetHomeDir().fn_str()), c.home);
        EXPECT_EQ(std::string(srd::misc::GetSrdDocumentsDir().fn_str()), c.home + "/Documents/Stridera");
        EXPECT_TRUE(FolderExists(c.home + "/Documents/Stridera"));
        EXPECT_EQ(std::string(srd::misc::GetAutoSavePath().fn_str()), c.home + "/Documents/Stridera/Drills/__autoSave.tmp");
        EXPECT_EQ(std::string(srd::misc::GetUserDataDir().fn_str()), c.home + "/.local/share/Stridera");
        EXPECT_EQ(std::string(srd::misc::GetConfigFilePath("Stridera").fn_str()),
                  c.home + "/.config/Stridera/Stridera.conf");
        SetRawVariable("HOME", previousHome);
    }
    SetRawVariable("STRIDERA_HOME", previousOverride);
    SingletonRegistry::ResetAll();
}
