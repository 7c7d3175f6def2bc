/*
 * Checks the administration settings in three parts: log files and their index, the list of recent
 * productions, and the archived form of both. The rotation tests use files on disk, clearing the
 * numbered logs before and after, and compare the whole set by number and content. The recent file
 * tests run on the FreshHome fixture. Archive tests load a round trip, a hand-written older layout
 * and damaged text through the shared support helpers.
 */
#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>

#include <iterator>
#include <map>
#include <sstream>

#include "FreshHome.h"
#include "app/AdministrationSettings.h"
#include "app/ContentFolders.h"
#include "core/wxStringBoostSerialization.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"

namespace
{
wxString LogPath(int number)
{
    return srd::misc::GetSrdDocumentsDir(true) + AdministrationSettings::GetLogFileName(number);
}

void RemoveLogs()
{
    // Rotation keeps numbers 1 to 4; number 5 is covered too, so that a log shifted too far is
    // also removed.
    for (int number = 1; number <= 5; ++number)
    {
        if (wxFileExists(LogPath(number)))
            wxRemoveFile(LogPath(number));
    }
}

void WriteLog(int number, const wxString& content)
{
    // The file is closed when it goes out of scope, so the content is on disk before the next step
    // looks at it.
    wxFFile file(LogPath(number), "w");
    file.Write(content);
}

// The content of each log file that exists, by number.
std::map<int, wxString> ExistingLogs()
{
    std::map<int, wxString> logs;
    // Looking at number 5 as well makes a test fail if log 4 is moved up instead of being dropped.
    for (int number = 1; number <= 5; ++number)
    {
        wxString content;
        if (wxFileExists(LogPath(number)) && wxFFile(LogPath(number)).ReadAll(&content))
            logs[number] = content;
    }
    return logs;
}
} // namespace

TEST(AdministrationSettings, RotationShiftsThePreviousRunsLogsUp)
{
    struct Case
    {
        std::map<int, wxString> before;
        std::map<int, wxString> after;
    };
    // In the full set, log 4 is overwritten by log 3 and its content is lost. In the last case
    // there is no log 3 to replace it, so log 4 stays where it is while log 2 moves to 3.
    const Case cases[] = {
        {{}, {}},
        {{{1, "one"}, {3, "three"}}, {{2, "one"}, {4, "three"}}},
        {{{1, "one"}, {2, "two"}, {3, "three"}, {4, "four"}},
         {{2, "one"}, {3, "two"}, {4, "three"}}},
        {{{2, "two"}, {4, "four"}}, {{3, "two"}, {4, "four"}}},
    };
    for (const Case& c : cases)
    {
        RemoveLogs();
        for (const auto& [number, content] : c.before)
            WriteLog(number, content);

        AdministrationSettings settings;
        // The path of log 1 is returned but the file is not created: no expected result has a
        // number 1.
        EXPECT_EQ(settings.RotateLogFiles(true), LogPath(1));
        EXPECT_EQ(ExistingLogs(), c.after);
    }
    RemoveLogs();
}

TEST(AdministrationSettings, WithoutRotationOnlyTheCurrentPathIsGiven)
{
    RemoveLogs();
    WriteLog(1, "current");
    AdministrationSettings settings;
    EXPECT_EQ(settings.RotateLogFiles(false), LogPath(1));
    EXPECT_EQ(ExistingLogs(), (std::map<int, wxString>{{1, "current"}}));
    RemoveLogs();
}

TEST(AdministrationSettings, LogIndexRunsOneToFourAndWraps)
{
    AdministrationSettings settings;
    EXPECT_TRUE(settings.GetClosedProperly());
    EXPECT_EQ(settings.GetLogIndex(), 1);
    EXPECT_EQ(settings.NextLogFileName(false), "StrideraLog_1.log");
    // Passing true moves the index on as well as naming the file: it is now 2, and the two
    // advances below bring it to 4.
    EXPECT_EQ(settings.NextLogFileName(true), "StrideraLog_2.log");
    settings.AdvanceLogIndex();
    settings.AdvanceLogIndex();
    EXPECT_EQ(settings.GetLogIndex(), 4);

    // Asking for the next path also advances the index, which wraps from 4 to 1.
    EXPECT_EQ(settings.GetNextLogPath(), LogPath(1));
    EXPECT_EQ(settings.GetLogIndex(), 1);
}

namespace
{
// Administration settings of class version 3: recent files as plain paths.
struct VersionThree
{
    // Stored oldest first. Loading turns the order round, so the test below expects b at position
    // 0.
    std::vector<wxString> paths{"/shows/a.drl", "/shows/b.drl"};

    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        // Fixed values that the version three test expects to read back. They are locals, so this
        // type is of use for saving only.
        bool sendLogs = true, askToSendLogs = false, closedProperly = false, operative = true;
        std::int16_t logIndex = 3;
        ar & sendLogs & askToSendLogs & closedProperly & logIndex & operative;
        // Spells out how Boost stores a collection of objects: the count, the item version, then
        // the elements. The order and the integer types are part of the format.
        const boost::serialization::collection_size_type count(paths.size());
        const boost::serialization::item_version_type itemVersion(0);
        ar & count & itemVersion;
        for (wxString& path : paths)
            ar & path;
    }
};

class RecentFilesTest : public FreshHome
{
};
} // namespace

// The version is written into the archive and tells the loader which layout follows. These macros
// specialise Boost templates and so must stand at global scope, outside the unnamed namespace.
BOOST_CLASS_VERSION(VersionThree, 3)
BOOST_CLASS_TRACKING(VersionThree, boost::serialization::track_never)

TEST_F(RecentFilesTest, OpeningAProductionAgainMovesItToTheNewestPlace)
{
    AdministrationSettings settings;
    settings.SetLastOpenedDrill("/shows/a.drl");
    settings.SetLastOpenedDrill("/shows/b.drl");
    // Paths that differ only in case count as different productions. The next call repeats the
    // first path, which moves to the front instead of being added again, so four calls leave three
    // entries.
    settings.SetLastOpenedDrill("/shows/A.drl");
    settings.SetLastOpenedDrill("/shows/a.drl");
    const wxArrayString paths = settings.GetRecentFiles(false);
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0], "/shows/a.drl");
    EXPECT_EQ(paths[1], "/shows/A.drl");
    EXPECT_EQ(paths[2], "/shows/b.drl");
    EXPECT_TRUE(settings.GetRecentFileTime(0).IsValid());
    // With three entries, index 3 is just past the end and gives an empty path and an invalid
    // time.
    EXPECT_EQ(settings.GetRecentFile(3), "");
    EXPECT_FALSE(settings.GetRecentFileTime(3).IsValid());
}

TEST_F(RecentFilesTest, TheListKeepsTenAndNeverTheAutosaveFile)
{
    AdministrationSettings settings;
    testsupport::LogCapture log;
    // The autosave path is refused with a status message and leaves the list empty. The capture
    // has to exist before this call to see the message.
    settings.SetLastOpenedDrill(srd::misc::GetAutoSavePath());
    EXPECT_TRUE(log.Contains("Attempting to set autoSave", wxLOG_Status));
    EXPECT_TRUE(settings.GetRecentFiles(false).empty());

    // Eleven productions are opened, so the first drops out and 11 down to 2 remain.
    for (int i = 1; i <= 11; ++i)
        settings.SetLastOpenedDrill(wxString::Format("/shows/%d.drl", i));
    const wxArrayString paths = settings.GetRecentFiles(false);
    ASSERT_EQ(paths.size(), AdministrationSettings::GetMaxRecentFiles());
    EXPECT_EQ(paths.front(), "/shows/11.drl");
    EXPECT_EQ(paths.back(), "/shows/2.drl");
}

TEST_F(RecentFilesTest, DeletedProductionsAreSkippedOnlyWhenAsked)
{
    const wxString existing = _home + "/kept.drl";
    wxFFile(existing, "w").Write("x");
    AdministrationSettings settings;
    settings.SetLastOpenedDrill(existing);
    settings.SetLastOpenedDrill(_home + "/deleted.drl");
    // The home folder exists but is not a file, so it is skipped like the deleted production. The
    // list runs newest first: the folder at 0, the deleted file at 1 and the kept file at 2.
    settings.SetLastOpenedDrill(_home);

    EXPECT_EQ(settings.GetRecentFiles(true).size(), 1u);
    EXPECT_EQ(settings.GetRecentFiles(false).size(), 3u);
    EXPECT_EQ(settings.GetRecentFile(1), _home + "/deleted.drl");
    EXPECT_EQ(settings.GetMostRecentExistingFile(), existing);
    EXPECT_EQ(settings.GetRecentFileName(1).GetFullName(), "deleted.drl");
    settings.ClearRecentFiles();
    EXPECT_EQ(settings.GetMostRecentExistingFile(), "");
}

TEST_F(RecentFilesTest, TheArchiveKeepsFlagsIndexAndRecentFilesWithTheirTimes)
{
    AdministrationSettings settings;
    // Closed properly starts out true, so the copy can only show false if the flag was really
    // stored.
    settings.SetClosedProperly(false);
    settings.SetSendLogs(true);
    settings.SetAskToSendLogs(false);
    settings.SetOperative(true);
    settings.AdvanceLogIndex();
    // The non-ASCII letters are given as UTF-8 bytes, which checks that such paths survive the
    // archive.
    settings.SetLastOpenedDrill(wxString::FromUTF8("/shows/d\xC3\xA9j\xC3\xA0.drl"));
    settings.SetLastOpenedDrill("/shows/b.drl");

    const AdministrationSettings copy = testsupport::ArchiveRoundTrip(settings);
    EXPECT_FALSE(copy.GetClosedProperly());
    EXPECT_TRUE(copy.GetSendLogs());
    EXPECT_FALSE(copy.GetAskToSendLogs());
    EXPECT_TRUE(copy.GetOperative());
    EXPECT_EQ(copy.GetLogIndex(), 2);
    EXPECT_EQ(copy.GetRecentFiles(false), settings.GetRecentFiles(false));
    // Stored to the second.
    EXPECT_EQ(copy.GetRecentFileTime(1).GetTicks(), settings.GetRecentFileTime(1).GetTicks());
}

TEST_F(RecentFilesTest, VersionThreeFilesKeepTheirPathsWithoutTimes)
{
    AdministrationSettings settings;
    testsupport::LoadArchive(testsupport::SaveArchive(VersionThree()), settings);
    EXPECT_TRUE(settings.GetSendLogs());
    EXPECT_FALSE(settings.GetClosedProperly());
    EXPECT_EQ(settings.GetLogIndex(), 3);
    EXPECT_TRUE(settings.GetOperative());
    EXPECT_EQ(settings.GetRecentFile(0), "/shows/b.drl");
    EXPECT_EQ(settings.GetRecentFile(1), "/shows/a.drl");
    // The old layout holds paths only, so the entries come back without a valid time.
    EXPECT_FALSE(settings.GetRecentFileTime(0).IsValid());
}

TEST_F(RecentFilesTest, StoredTimesThatCannotBeReadBecomeInvalid)
{
    // Text that is no time gives an invalid value instead of an exception.
    EXPECT_FALSE(RecentFileEntry::TextToTime("").IsValid());
    EXPECT_FALSE(RecentFileEntry::TextToTime("yesterday-ish").IsValid());
    // The day comes first in this constructor: 5 March 2024, 14:07:09. Its text form pads each
    // part with zeros.
    const wxDateTime time(5, wxDateTime::Mar, 2024, 14, 7, 9);
    EXPECT_EQ(RecentFileEntry::TimeToText(time), "2024-03-05T14:07:09");
    EXPECT_EQ(RecentFileEntry::TextToTime("2024-03-05T14:07:09"), time);
}

TEST_F(RecentFilesTest, DamagedArchivesAreRefused)
{
    AdministrationSettings settings;
    settings.SetLastOpenedDrill("/shows/a.drl");
    const std::string text = testsupport::SaveArchive(settings);
    std::string newer = text;
    newer.replace(newer.find(" 4 "), 3, " 5 ");
    // The first text ends just before the stored path, whose length is 12; the second carries a
    // class version one higher than the current 4; the third announces 99999999 entries with none
    // behind them.
    const std::string cases[] = {text.substr(0, text.find(" 12 /shows")), newer, "22 serialization::archive 18 0 4 0 1 1 1 0 99999999 0"};
    for (const std::string& damaged : cases)
    {
        // A new target for each text keeps a partly loaded one from affecting the next.
        AdministrationSettings target;
        EXPECT_ANY_THROW(testsupport::LoadArchive(damaged, target)) << damaged;
    }
}
