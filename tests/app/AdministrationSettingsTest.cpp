#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <map>

#include "app/AdministrationSettings.h"
#include "app/ContentFolders.h"

namespace
{
wxString LogPath(int number)
{
    return srd::misc::GetSrdDocumentsDir(true) + AdministrationSettings::GetLogFileName(number);
}

void RemoveLogs()
{
    for (int number = 1; number <= 5; ++number)
    {
        if (wxFileExists(LogPath(number)))
            wxRemoveFile(LogPath(number));
    }
}

void WriteLog(int number, const wxString& content)
{
    wxFFile file(LogPath(number), "w");
    file.Write(content);
}

// The content of each log file that exists, by number.
std::map<int, wxString> ExistingLogs()
{
    std::map<int, wxString> logs;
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
    EXPECT_EQ(settings.NextLogFileName(true), "StrideraLog_2.log");
    settings.AdvanceLogIndex();
    settings.AdvanceLogIndex();
    EXPECT_EQ(settings.GetLogIndex(), 4);

    EXPECT_EQ(settings.GetNextLogPath(), LogPath(1));
    EXPECT_EQ(settings.GetLogIndex(), 1);
}
