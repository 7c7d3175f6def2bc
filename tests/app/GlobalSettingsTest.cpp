/*
 * Exercises the settings singleton through its file: defaults without a file, a save and reload,
 * files of older class versions, damaged files, failed saves and saves around other work, then the
 * accessors and the JSON form of the grid names. Old files are made by a template that writes the
 * fields of a chosen version. A case must put its file in place before the first GetInstance()
 * after a reset, because that call does the loading. Dropping the instance or resetting the
 * registry stands for starting the program again.
 */
#include <gtest/gtest.h>

#include "support/LegacyLayout.h"

#include <wx/ffile.h>
#include <wx/filefn.h>

#include <rapidjson/document.h>

#include <boost/serialization/version.hpp>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FreshHome.h"
#include "support/PromptsDouble.h"
#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "app/SettingsViews.h"
#include "core/Archives.h"
#include "core/wxStringBoostSerialization.h"
#include "support/DiskCalls.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "../performers/PerformerTestSupport.h"
#include "core/SeamSlot.h"

namespace
{
// A settings file of an older class version, written field by field in the
// order of that version, with values that differ from the defaults.
template <unsigned V>
struct OldSettings
{
    // The members hold what goes into the file; where a test checks one, its value differs from
    // the default, so a field that was skipped on loading cannot pass for one that was read.
    CameraView views[5];
    bool animation = false;
    bool performerTextures = false;
    bool flagTextures = false;
    bool propTextures = false;
    DisplaySettings display[3];
    bool colorAll = true;
    std::string colour = "rgb(10, 20, 30)";
    int scenery = 1;
    wxString lastVersion = "1.9.00";
    AdministrationSettings administration;
    wxString labels[24];
    bool shortNames = true;
    VECTOR4 labelColour{0.5f, 0.25f, 0.125f, 1.0f};
    int dotSheetFontSize = 9;

    OldSettings()
    {
        // One view is set and the others stay default, so finding this view at index 2 also shows
        // that the array was read in step.
        views[2] = CameraView(VECTOR3(1, 2, 3), VECTOR3(4, 5, 6));
        display[0].SetShowGrid(false);
        administration.SetClosedProperly(false);
        for (int i = 0; i < 24; ++i)
            labels[i] = wxString::Format("stored %d", i);
    }

    // Writes just the fields that version V had. The archive text carries no field names, so the
    // order here must match the order in which the loader reads that version: one field too many
    // or too few shifts everything after it. Each condition names the version that brought its
    // fields in, and version 17 writes the same fields as 16.
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar & views;
        if (V >= 1)
        {
            ar & animation;
            // Versions 1 and 2 held one more flag at this place. It is written as true while the
            // three flags after it are false, so a loader that failed to skip it would read true
            // for the performer textures.
            if (V < 3)
            {
                bool discarded = true;
                ar & discarded;
            }
            ar & performerTextures & flagTextures & propTextures & display;
        }
        if (V >= 2)
            ar & colorAll & colour;
        if (V >= 4)
            ar & scenery;
        if (V >= 5)
            ar & lastVersion;
        if (V >= 6)
            ar & administration;
        if (V >= 7)
        {
            // Versions 7 and 8 held twenty labels. Labels 4, 5, 16 and 17 came with version 9 and
            // follow the short names flag instead of taking their places in the sequence.
            for (int i : {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23})
                ar & labels[i];
            ar & shortNames;
        }
        if (V >= 9)
            for (int i : {4, 5, 16, 17})
                ar & labels[i];
        // The colour belongs to version 8 but is written after the four labels of version 9, so
        // the blocks here do not run strictly by version number.
        if (V >= 8)
            ar & labelColour;
        // These two values fill several later fields that are needed only to keep the stream in
        // step.
        bool flag = false;
        int number = 1;
        if (V >= 10)
            ar & flag;
        if (V >= 11)
            ar & flag;
        if (V >= 12)
        {
            // Portrait and A4 differ from the defaults of landscape and letter, so a test can tell
            // whether the print fields were read.
            int orientation = wxPORTRAIT, paperId = wxPAPER_A4, width = 210, height = 297;
            ar & orientation & paperId & width & height;
        }
        if (V >= 13)
            ar & flag & flag;
        if (V >= 14)
            ar & flag & flag & flag;
        if (V >= 15)
            ar & flag;
        if (V >= 16)
            ar & flag;
        if (V >= 18)
            ar & number & flag & number & flag;
        wxString folder = "/stored/folder";
        if (V >= 19)
            ar & flag & flag & folder;
        if (V >= 20)
            ar & flag;
        if (V >= 21)
            ar & dotSheetFontSize;
    }
};
} // namespace

// Makes the template argument the class version stored in the archive, so that OldSettings<21>
// writes 21; the test that fakes a newer file searches for that number.
STRIDERA_TEST_VERSION_IS_PARAMETER(unsigned, OldSettings)

namespace
{
class GlobalSettingsTest : public FreshHome
{
protected:
    // Stores an old layout as the settings file. It takes effect at the next GetInstance() that
    // has to build the settings, not in an instance that already exists.
    template <unsigned V>
    void WriteSettingsFile(const OldSettings<V>& old)
    {
        std::ostringstream out;
        {
            // The inner block ends the archive's life before the text is taken, so that whatever
            // the archive writes on destruction is included.
            srd::archive::OutputArchive archive(out);
            archive << old;
        }
        WriteSettingsText(out.str());
    }

    void WriteSettingsText(const std::string& text)
    {
        // A fresh home has no data folder yet, and the stream below cannot create one.
        wxFileName::Mkdir(srd::misc::GetUserDataDir(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        // Binary mode keeps the bytes as given, which the damaged cases depend on when they
        // compare the kept copy byte for byte.
        std::ofstream file(GlobalSettings::GetSettingsPath().utf8_string(), std::ios::binary);
        file << text;
    }

    // Gives the settings as the text a save would store, without touching the disk. Comparing two
    // such texts covers every stored field, including those a test does not check by name.
    static std::string SettingsText(const GlobalSettings& settings)
    {
        std::ostringstream out;
        settings.Write(out);
        return out.str();
    }
};

// Reports fixed view and camera modes and counts the requests to rebuild the field. The counter
// belongs to the test, so it goes on counting when one double replaces another, and it must
// outlive the double that points to it.
class ViewsDouble : public SettingsViews
{
public:
    ViewsDouble(int viewMode, int cameraMode, int* rebuilds) : _view(viewMode), _camera(cameraMode), _rebuilds(rebuilds) {}
    int GetViewMode() const override { return _view; }
    int GetCameraMode() const override { return _camera; }
    void CreateField() override { ++*_rebuilds; }

private:
    int _view;
    int _camera;
    int* _rebuilds;
};
} // namespace

TEST_F(GlobalSettingsTest, WithoutAFileEveryFieldHasItsDefault)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    EXPECT_EQ(settings->GetDisplaySettings(0)->GetPerformerStyle(), 42);
    EXPECT_EQ(settings->GetDisplaySettings(1)->GetPerformerStyle(), 40);
    EXPECT_EQ(settings->GetPrintData().GetOrientation(), wxLANDSCAPE);
    EXPECT_EQ(settings->GetPrintData().GetPaperId(), wxPAPER_LETTER);
    EXPECT_EQ(settings->GetPrintData().GetPaperSize(), wxSize(216, 279));
    EXPECT_EQ(settings->GetPortraitPrintData().GetOrientation(), wxPORTRAIT);
    EXPECT_EQ(settings->GetColorAllColour(), wxColour(0, 0, 0, 255));
    EXPECT_EQ(settings->GetSceneryType(), 2);
    EXPECT_EQ(settings->GetDotSheetFontSize(), 12);
    EXPECT_EQ(settings->GetDotSheetFormat(), 1);
    EXPECT_TRUE(settings->GetAutoScroll());
    EXPECT_FALSE(settings->GetAutoOpenLatest());
    EXPECT_EQ(settings->GetLabelColour(), VECTOR4(0.2f, 0.2f, 0.2f, 1.0f));
    EXPECT_EQ(settings->GetLastDirectory(), srd::misc::GetSrdDrillsDir(true));
    EXPECT_EQ(settings->_directionLabels[0], "Front Sideline");
    EXPECT_EQ(settings->_directionLabels[23], "FH");
    EXPECT_TRUE(settings->GetAdministrationSettings()->GetClosedProperly());
    EXPECT_EQ(settings->GetCameraView(0), CameraView(VECTOR3(0, -0.1f, 21), VECTOR3(0, 0, 0)));
    EXPECT_TRUE(settings->IsNewVersion("2.2.02"));
}

TEST_F(GlobalSettingsTest, SavedSettingsComeBackInTheNextRun)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    settings->SetCameraView(CameraView(VECTOR3(1, 2, 3), VECTOR3(-1, 0.5f, 0)), 4);
    settings->SetColorAllColour(wxColour(12, 34, 56));
    settings->SetSceneryType(1);
    settings->SetLastVersion("2.2.02");
    settings->SetDotSheetFontSize(15);
    settings->SetShowMeasures(true);
    // A path to a file is passed on purpose: the setting keeps the folder part, so
    // "/some/folder/show.drl" comes back as "/some/folder".
    settings->SetLastDirectory("/some/folder/show.drl");
    settings->GetDisplaySettings(1)->SetShowAllPaths(true);
    settings->_directionLabels[15] = wxString::FromUTF8("Côté jardin");
    settings->GetAdministrationSettings()->SetLastOpenedDrill("/shows/a.drl");
    // The portrait data also reaches the landscape print data: after the reload that one has the
    // A4 paper from here but is still landscape.
    wxPrintData portrait;
    portrait.SetOrientation(wxPORTRAIT);
    portrait.SetPaperId(wxPAPER_A4);
    portrait.SetPaperSize(wxSize(210, 297));
    settings->SetPrintData(portrait, true);
    const std::string before = SettingsText(*settings);
    settings->Save();

    // Without this the next GetInstance() would return the object already in memory and the file
    // would not be read.
    GlobalSettings::DeleteInstance();
    settings = GlobalSettings::GetInstance();
    // Compares everything stored; the checks after it show that particular values were really
    // changed and not lost on both sides alike.
    EXPECT_EQ(SettingsText(*settings), before);
    EXPECT_EQ(settings->GetCameraView(4).GetEye(), VECTOR3(1, 2, 3));
    EXPECT_EQ(settings->GetColorAllColour(), wxColour(12, 34, 56));
    EXPECT_EQ(settings->GetLastDirectory(), "/some/folder");
    EXPECT_FALSE(settings->IsNewVersion("2.2.02"));
    EXPECT_EQ(settings->_directionLabels[15], wxString::FromUTF8("Côté jardin"));
    EXPECT_EQ(settings->GetAdministrationSettings()->GetRecentFile(0), "/shows/a.drl");
    // The stored orientation survived the copy of the print data.
    EXPECT_EQ(settings->GetPrintData().GetOrientation(), wxLANDSCAPE);
    EXPECT_EQ(settings->GetPrintData().GetPaperId(), wxPAPER_A4);
}

TEST_F(GlobalSettingsTest, TheOnlineServiceSettingsComeBackAndStayPrivate)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    EXPECT_EQ(settings->GetServiceUrl(), "");
    EXPECT_EQ(settings->GetLogServerHost(), "");
    EXPECT_EQ(settings->GetLogServerPassword(), "");
    EXPECT_EQ(settings->GetLogServerFolder(), "StrideraLogs");
    // A settings file left readable by others from an earlier run.
    WriteSettingsText(SettingsText(*settings));
    // Starts from a file that group and others may read, so the 0600 found after the save can only
    // come from the save itself.
    ASSERT_EQ(::chmod(GlobalSettings::GetSettingsPath().utf8_str(), 0644), 0);

    // The accented letter shows that the password survives as UTF-8, and its first words are what
    // the log is searched for below.
    const wxString password = wxString::FromUTF8("Four Words Go Here 42 é");
    settings->SetServiceUrl("https://service.example.org/api/v1/stridera");
    settings->SetLogServerHost("ftp.example.org:2121");
    settings->SetLogServerUser("logs@example.org");
    settings->SetLogServerPassword(password);
    settings->SetLogServerFolder("site/html/StrideraLogs");
    settings->SetLogNotifyUrl("https://www.example.org/downloads/emailOnLog.php");
    settings->SetOperativePassphraseHash("5a1t:0123456789abcdef");
    const std::string before = SettingsText(*settings);
    // Capturing starts before the save and lasts over the reload, so a password logged by either
    // one would be found.
    testsupport::LogCapture log;
    settings->Save();
    testsupport::WriteCorpusSeed("GlobalSettings", "log-server.cfg", before);

    struct stat file {};
    ASSERT_EQ(::stat(GlobalSettings::GetSettingsPath().utf8_str(), &file), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for the rest.
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    GlobalSettings::DeleteInstance();
    settings = GlobalSettings::GetInstance();
    EXPECT_EQ(SettingsText(*settings), before);
    EXPECT_EQ(settings->GetServiceUrl(), "https://service.example.org/api/v1/stridera");
    EXPECT_EQ(settings->GetLogServerHost(), "ftp.example.org:2121");
    EXPECT_EQ(settings->GetLogServerUser(), "logs@example.org");
    EXPECT_EQ(settings->GetLogServerPassword(), password);
    EXPECT_EQ(settings->GetLogServerFolder(), "site/html/StrideraLogs");
    EXPECT_EQ(settings->GetLogNotifyUrl(), "https://www.example.org/downloads/emailOnLog.php");
    EXPECT_EQ(settings->GetOperativePassphraseHash(), "5a1t:0123456789abcdef");
    EXPECT_FALSE(log.Contains("Four Words"));

    // A fresh settings file is the owner's alone from the start.
    wxRemoveFile(GlobalSettings::GetSettingsPath());
    settings->Save();
    ASSERT_EQ(::stat(GlobalSettings::GetSettingsPath().utf8_str(), &file), 0);
    EXPECT_EQ(file.st_mode & 0777, 0600u);
}

TEST_F(GlobalSettingsTest, AVersionSixFileKeepsTheDefaultsOfLaterFields)
{
    // Version 6 ends with the administration settings. Labels and short names came with 7, the
    // label colour with 8, the paper with 12 and the dot sheet font size with 21, so those must
    // keep their defaults although the struct holds other values.
    WriteSettingsFile(OldSettings<6>());
    GlobalSettings* settings = GlobalSettings::GetInstance();
    EXPECT_EQ(settings->GetCameraView(2).GetTarget(), VECTOR3(4, 5, 6));
    EXPECT_FALSE(settings->GetAnimationEnabled());
    EXPECT_FALSE(settings->GetDisplaySettings(0)->GetShowGrid());
    EXPECT_EQ(settings->GetColorAllColour(), wxColour(10, 20, 30));
    EXPECT_EQ(settings->GetSceneryType(), 1);
    EXPECT_EQ(settings->GetLastVersion(), "1.9.00");
    EXPECT_FALSE(settings->GetAdministrationSettings()->GetClosedProperly());
    // Nothing later than version 6 was in the file.
    EXPECT_EQ(settings->_directionLabels[0], "Front Sideline");
    EXPECT_FALSE(settings->GetShortGridNames());
    EXPECT_EQ(settings->GetLabelColour(), VECTOR4(0.2f, 0.2f, 0.2f, 1.0f));
    EXPECT_EQ(settings->GetPrintData().GetPaperId(), wxPAPER_LETTER);
    EXPECT_EQ(settings->GetDotSheetFontSize(), 12);
}

TEST_F(GlobalSettingsTest, VersionsSevenAndEightPutTheirFourteenthLabelIntoLabelThirteen)
{
    for (const bool eight : {false, true})
    {
        // Drops the instance loaded in the first pass; otherwise the second pass would check the
        // version 7 settings again.
        SingletonRegistry::ResetAll();
        if (eight)
            WriteSettingsFile(OldSettings<8>());
        else
            WriteSettingsFile(OldSettings<7>());
        GlobalSettings* settings = GlobalSettings::GetInstance();
        EXPECT_EQ(settings->_directionLabels[12], "stored 12");
        // Labels 0 to 3 and 6 to 15 come first in these files, which makes label 15 the fourteenth
        // value. It lands in label 13 over the "stored 13" read just before, and label 15 keeps
        // its default "St.L".
        EXPECT_EQ(settings->_directionLabels[13], "stored 15");
        EXPECT_EQ(settings->_directionLabels[14], "stored 14");
        EXPECT_EQ(settings->_directionLabels[15], "St.L");
        // Label 4 is not in these files, so its default stays.
        EXPECT_EQ(settings->_directionLabels[4], "Stage Front");
        EXPECT_TRUE(settings->GetShortGridNames());
        // Only the version 8 file holds a label colour: red is 0.5 from that file and the default
        // 0.2 for version 7.
        EXPECT_EQ(settings->GetLabelColour().r, eight ? 0.5f : 0.2f);
    }
}

TEST_F(GlobalSettingsTest, OlderFilesReadEveryFieldTheyHold)
{
    // Version 2 still has the extra flag that is skipped. If it were taken for the performer
    // textures, they would come out true here and the colour would be read from the wrong place.
    WriteSettingsFile(OldSettings<2>());
    EXPECT_FALSE(GlobalSettings::GetInstance()->GetPerformerTexturesEnabled());
    EXPECT_EQ(GlobalSettings::GetInstance()->GetColorAllColour(), wxColour(10, 20, 30));

    SingletonRegistry::ResetAll();
    WriteSettingsFile(OldSettings<21>());
    GlobalSettings* settings = GlobalSettings::GetInstance();
    EXPECT_EQ(settings->_directionLabels[15], "stored 15");
    EXPECT_EQ(settings->_directionLabels[17], "stored 17");
    EXPECT_EQ(settings->GetPrintData().GetPaperId(), wxPAPER_A4);
    EXPECT_EQ(settings->GetPrintData().GetOrientation(), wxPORTRAIT);
    EXPECT_EQ(settings->GetLastDirectory(), "/stored/folder");
    EXPECT_EQ(settings->GetDotSheetFontSize(), 9);
    // Version 21 holds no log server settings, so these have the same defaults as without a file.
    EXPECT_EQ(settings->GetLogServerHost(), "");
    EXPECT_EQ(settings->GetLogServerFolder(), "StrideraLogs");
}

// A file that cannot be read at all leaves every default; the user is told,
// and the file is kept beside as it was, which the next save does not touch.
TEST_F(GlobalSettingsTest, AnUnreadableFileGivesTheDefaultsAndTellsTheUser)
{
    // A complete and valid file, from which the newer one is made by changing nothing but its
    // version number.
    std::ostringstream valid;
    {
        OldSettings<21> old;
        srd::archive::OutputArchive archive(valid);
        archive << old;
    }
    std::string newer = valid.str();
    // Puts the current class version plus one in place of 21. Taking the number from the class
    // keeps this case newer than the program whenever the version is raised.
    newer.replace(newer.find(" 21 "), 4,
                  " " + std::to_string(boost::serialization::version<GlobalSettings>::value + 1) + " ");
    const std::string cases[] = {
        "not a settings file at all",          // bad header
        std::string("\x00\xff\x10garbage", 10), // random bytes
        newer,                                 // a newer program's file
        "",                                    // empty
    };
    for (const std::string& damaged : cases)
    {
        SingletonRegistry::ResetAll();
        // Must be in place before GetInstance(), since loading is what tells the user. A new
        // double for each case also starts with an empty list, so the count of one holds for this
        // case alone.
        const auto prompts = PromptsDouble::Install();
        WriteSettingsText(damaged);
        testsupport::LogCapture log;
        GlobalSettings* settings = GlobalSettings::GetInstance();

        EXPECT_EQ(log.Count(wxLOG_Error), 1) << damaged;
        ASSERT_EQ(prompts->told.size(), 1u) << damaged;
        EXPECT_TRUE(prompts->told[0].Contains(GlobalSettings::GetSettingsPath())) << prompts->told[0];
        EXPECT_EQ(settings->GetSceneryType(), 2) << damaged;
        EXPECT_EQ(settings->GetCameraView(2), CameraView()) << damaged;
        EXPECT_TRUE(settings->GetAnimationEnabled()) << damaged;
        EXPECT_EQ(settings->GetColorAllColour(), wxColour(0, 0, 0, 255)) << damaged;
        EXPECT_TRUE(settings->GetAdministrationSettings()->GetClosedProperly()) << damaged;

        const wxString kept = GlobalSettings::GetSettingsPath() + ".damaged";
        EXPECT_TRUE(prompts->told[0].Contains("\"" + kept + "\"")) << prompts->told[0];
        // The save writes a valid settings file at the usual path; the comparison after it shows
        // that the kept copy still has the damaged bytes, none at all for the empty file.
        settings->Save();
        EXPECT_EQ(testsupport::ReadBytes(std::filesystem::path(kept.utf8_string())), damaged);
        // It holds the log server's password as the file did.
        EXPECT_EQ(std::filesystem::status(kept.utf8_string()).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
}

// A file damaged part way keeps what was read before the damage: the recent
// files, the log index and whether the last run closed properly survive a
// file cut after them, or in the middle of the recent files.
TEST_F(GlobalSettingsTest, ADamagedFileKeepsWhatWasReadBeforeTheDamage)
{
    // Two recent files and two steps of the log index give the administration settings content
    // that defaults could not imitate.
    OldSettings<21> old;
    old.administration.SetLastOpenedDrill("/drills/first.drl");
    old.administration.SetLastOpenedDrill("/drills/second.drl");
    old.administration.AdvanceLogIndex();
    old.administration.AdvanceLogIndex();
    std::ostringstream valid;
    {
        srd::archive::OutputArchive archive(valid);
        archive << old;
    }
    const std::string text = valid.str();
    const struct
    {
        const char* what;
        std::string damaged;
        // The number of recent files expected to survive; latest is the one that must then come
        // first in the list.
        size_t recentFiles;
        const char* latest;
    } cases[] = {
        {"cut at the first direction label", text.substr(0, text.find("stored 0")), 2u, "/drills/second.drl"},
        // The file keeps the entries oldest first.
        {"cut in the second recent file", text.substr(0, text.find("second.drl") + 4), 1u, "/drills/first.drl"},
    };
    for (const auto& c : cases)
    {
        SingletonRegistry::ResetAll();
        const auto prompts = PromptsDouble::Install();
        WriteSettingsText(c.damaged);
        testsupport::LogCapture log;
        GlobalSettings* settings = GlobalSettings::GetInstance();

        EXPECT_EQ(log.Count(wxLOG_Error), 1) << c.what;
        EXPECT_EQ(prompts->told.size(), 1u) << c.what;
        // Read before the damage.
        EXPECT_EQ(settings->GetCameraView(2), old.views[2]) << c.what;
        EXPECT_FALSE(settings->GetAnimationEnabled()) << c.what;
        EXPECT_EQ(settings->GetSceneryType(), 1) << c.what;
        const AdministrationSettings* admin = settings->GetAdministrationSettings();
        // The flag was stored as false and the default is true, so it shows that the
        // administration settings were kept and not replaced as a whole.
        EXPECT_FALSE(admin->GetClosedProperly()) << c.what;
        EXPECT_EQ(admin->GetLogIndex(), old.administration.GetLogIndex()) << c.what;
        EXPECT_EQ(admin->GetRecentFiles(false).size(), c.recentFiles) << c.what;
        EXPECT_EQ(admin->GetRecentFile(0), c.latest) << c.what;
        // Not reached: the defaults.
        EXPECT_NE(settings->GetDirectionLabel(0, false), "stored 0") << c.what;
        EXPECT_EQ(settings->GetDotSheetFontSize(), 12) << c.what;
    }
}

TEST_F(GlobalSettingsTest, ASaveThatCannotWriteKeepsTheOldFileAndLogs)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    // Puts a good file on disk first, so there is something the failing save could destroy.
    settings->Save();
    wxString before;
    wxFFile(GlobalSettings::GetSettingsPath()).ReadAll(&before);
    settings->SetSceneryType(1);
    // A read-only folder refuses the temporary file.
    wxFileName folder = wxFileName::DirName(srd::misc::GetUserDataDir());
    // Read and search permission remain, so the existing file can still be reached, but no new
    // file can be created in the folder.
    chmod(folder.GetPath().utf8_str(), 0500);
    testsupport::LogCapture log;
    settings->Save();
    // Restored before any check, so that a failing one does not leave behind a folder that cannot
    // be written to.
    chmod(folder.GetPath().utf8_str(), 0700);

    wxString after;
    wxFFile(GlobalSettings::GetSettingsPath()).ReadAll(&after);
    if (geteuid() != 0) // the superuser writes anyway
    {
        EXPECT_EQ(after, before);
        EXPECT_GE(log.Count(wxLOG_Error), 1);
    }
}

// An open lists its file among the recent ones while it shows the
// production: the settings file is flushed and put in place meanwhile, and
// is there when the work ends. A save within the work leaves its own, later
// settings in the file, not the ones of the save around it.
TEST_F(GlobalSettingsTest, ASaveBesideWorkIsInPlaceWhenTheWorkEndsAndASaveWithinItComesLast)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    const std::filesystem::path file(GlobalSettings::GetSettingsPath().utf8_string());
    settings->GetAdministrationSettings()->SetLastOpenedDrill("/shows/opened.drl");
    // Taken after the recent file is added and before the save, so it is exactly what the file
    // should hold afterwards.
    const std::string listed = SettingsText(*settings);
    const testsupport::DiskCallLog disk;
    bool worked = false;
    settings->SaveWhile([&worked] { worked = true; });
    EXPECT_TRUE(worked);
    EXPECT_EQ(testsupport::ReadBytes(file), listed);
    EXPECT_TRUE(disk.ReplacedSafely(file));

    std::string within;
    // The scenery type is 2 when the outer save begins and 1 when the inner one does. If the outer
    // save put its text in place last, the file would differ from the text noted here.
    settings->SaveWhile([settings, &within] {
        settings->SetSceneryType(1);
        within = SettingsText(*settings);
        settings->Save();
    });
    EXPECT_EQ(testsupport::ReadBytes(file), within);
    EXPECT_TRUE(disk.ReplacedSafely(file));
}

TEST_F(GlobalSettingsTest, AccessorsKeepTheirRanges)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    // Views 0 to 4 exist, so these are the nearest indexes outside on either side. Reading gives a
    // default view and setting reports false.
    for (int index : {-1, 5})
    {
        EXPECT_EQ(settings->GetCameraView(index), CameraView());
        EXPECT_FALSE(settings->SetCameraView(CameraView(VECTOR3(9, 9, 9), VECTOR3()), index));
    }
    // Types 1 and 2 are accepted; 0 and 3 lie just outside, and setting them leaves the default 2
    // unchanged.
    for (int type : {0, 3})
    {
        settings->SetSceneryType(type);
        EXPECT_EQ(settings->GetSceneryType(), 2);
    }
    // Compares pointers: an index past the two elements gives the very object of element 0, not a
    // copy.
    EXPECT_EQ(settings->GetDisplaySettings(2), settings->GetDisplaySettings(0));
    // A bare file name has no folder part, so the setting gives the drills folder instead of an
    // empty path.
    settings->SetLastDirectory("show.drl");
    EXPECT_EQ(settings->GetLastDirectory(), srd::misc::GetSrdDrillsDir(true));
}

TEST_F(GlobalSettingsTest, TheCurrentDisplaySettingsFollowTheViewAndInPlaybackTheCamera)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    struct Case
    {
        int view;
        int camera;
        // 0 and 1 name the expected shared element, and 2 means settings that are neither of them.
        int element;
    };
    // The camera mode counts only where the view is 99: there 701 picks element 1 and 704 element
    // 0. The first four cases pass 0 as camera and are settled by the view alone.
    const Case cases[] = {{702, 0, 0}, {703, 0, 0}, {701, 0, 1}, {700, 0, 2}, {99, 701, 1}, {99, 704, 0}};
    DisplaySettings* elements[] = {settings->GetDisplaySettings(0), settings->GetDisplaySettings(1), nullptr};
    int rebuilds = 0;
    for (const Case& c : cases)
    {
        // The slot takes ownership and drops the double of the case before, while the settings
        // object stays the same throughout. The element pointers taken above therefore remain
        // comparable.
        SeamSlot<SettingsViews>::Set(std::make_unique<ViewsDouble>(c.view, c.camera, &rebuilds));
        DisplaySettings* current = settings->GetCurrentDisplaySettings();
        if (c.element < 2)
            EXPECT_EQ(current, elements[c.element]) << c.view << " " << c.camera;
        else
            EXPECT_TRUE(current != elements[0] && current != elements[1]);
    }
    // The printed page draws no field: its canvas switch rebuilds nothing.
    SeamSlot<SettingsViews>::Set(std::make_unique<ViewsDouble>(700, 0, &rebuilds));
    // Clears whatever the cases above counted, so the two checks below see only their own calls.
    rebuilds = 0;
    settings->SetShowCanvasTextures(false);
    EXPECT_EQ(rebuilds, 0);
    SeamSlot<SettingsViews>::Set(std::make_unique<ViewsDouble>(702, 0, &rebuilds));
    settings->SetShowCanvasTextures(false);
    EXPECT_EQ(rebuilds, 1);
    // Takes the double out before the test returns: it points to the local counter, which would be
    // gone when a later test used the slot.
    SeamSlot<SettingsViews>::Set(nullptr);
}

TEST_F(GlobalSettingsTest, GridNamesJsonUsesFallbacksForMissingOrWrongMembers)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    rapidjson::Document empty;
    empty.SetObject();
    // With no members at all every label takes its import fallback, which is not the default:
    // label 0 becomes "Sideline Front" where a new settings object has "Front Sideline".
    settings->ImportGridNamesJsonRapid(empty);
    EXPECT_EQ(settings->_directionLabels[0], "Sideline Front");
    EXPECT_EQ(settings->_directionLabels[12], "S.Front");

    rapidjson::Document document;
    // One member of the wrong type, one proper string and one with escapes. The raw literal leaves
    // the backslashes for the JSON parser, which turns the two escapes into the five UTF-8 bytes
    // expected below. The number 7 is not turned into text; its label gets the fallback "Inside".
    document.Parse(R"({"shortInside": 7, "inside": "Dedans", "shortFrontHash": "\u00e9\u4e2d"})");
    settings->ImportGridNamesJsonRapid(document);
    EXPECT_EQ(settings->_directionLabels[18], "Inside");
    EXPECT_EQ(settings->_directionLabels[6], "Dedans");
    EXPECT_EQ(settings->_directionLabels[23], wxString::FromUTF8("\xC3\xA9\xE4\xB8\xAD"));

    // Restores the defaults, where label 18 is "In" and not the import's fallback "Inside".
    settings->SetDirectionLabels();
    EXPECT_EQ(settings->_directionLabels[18], "In");
}

TEST_F(GlobalSettingsTest, GridNamesSurviveAJsonRoundTripWithNonAsciiText)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    // Each label gets its own number, so two labels exchanged on the way out or in would be
    // noticed.
    for (int i = 0; i < GlobalSettings::kDirectionLabelCount; ++i)
        settings->_directionLabels[i] = wxString::FromUTF8("Ligne \xC3\xA9 \xE5\x9C\xBA ") + wxString::Format("%d", i);
    // Copied now because the labels themselves are reset before the import.
    wxString expected[GlobalSettings::kDirectionLabelCount];
    std::copy(std::begin(settings->_directionLabels), std::end(settings->_directionLabels), expected);

    rapidjson::Document document;
    settings->EmitGridNamesJsonRapid(document, document.GetAllocator());
    ASSERT_TRUE(document.IsObject());
    EXPECT_EQ(document.MemberCount(), 24u);
    EXPECT_STREQ(document.MemberBegin()->name.GetString(), "sidelineFront");

    // Overwrites the labels with defaults, so a label that the import failed to set cannot pass by
    // still holding its old text.
    settings->SetDirectionLabels();
    settings->ImportGridNamesJsonRapid(document);
    for (int i = 0; i < GlobalSettings::kDirectionLabelCount; ++i)
        EXPECT_EQ(settings->_directionLabels[i], expected[i]) << i;
}
