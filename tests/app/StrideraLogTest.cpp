/*
 * Checks what StrideraLog writes to a stream: prefixes, level filtering and repeat counts. The
 * fixture makes it the toolkit's active log target, so the tests log through the ordinary wxLog
 * calls and read the result back with Lines(). That state is global to the process, hence the
 * saving and restoring around each test.
 */
#include <gtest/gtest.h>

#include <wx/log.h>
#include <wx/regex.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/StrideraLog.h"

namespace
{
// Puts a StrideraLog on a string stream, with the settings the program uses,
// and gives the toolkit's log state back afterwards.
class StrideraLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _previousLevel = wxLog::GetLogLevel();
        _previousRepetition = wxLog::GetRepetitionCounting();
        _previousTimestamp = wxLog::GetTimestamp();
        // SetActiveTarget hands back the former target without deleting it; it is kept here until
        // TearDown puts it back.
        _previousTarget = wxLog::SetActiveTarget(new StrideraLog(&_out));
        wxLog::SetLogLevel(wxLOG_Info);
        wxLog::SetTimestamp("[%Y-%m-%d %H:%M:%S] ");
        wxLog::SetRepetitionCounting(true);
    }

    void TearDown() override
    {
        // A repeat count still held back is written now, while the target and its stream both
        // exist.
        wxLog::FlushActive();
        delete wxLog::SetActiveTarget(_previousTarget);
        wxLog::SetLogLevel(_previousLevel);
        wxLog::SetRepetitionCounting(_previousRepetition);
        wxLog::SetTimestamp(_previousTimestamp);
    }

    // The lines written so far, with the time stamp checked and removed.
    std::vector<std::string> Lines()
    {
        // Flushing brings out a pending repeat count, which would otherwise wait for the next
        // different message.
        wxLog::FlushActive();
        std::vector<std::string> lines;
        std::istringstream in(_out.str());
        wxRegEx stamp("^\\[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\] ");
        for (std::string line; std::getline(in, line);)
        {
            wxString text = wxString::FromUTF8(line);
            EXPECT_TRUE(stamp.Matches(text)) << line;
            stamp.Replace(&text, "", 1);
            lines.push_back(text.utf8_string());
        }
        return lines;
    }

    std::ostringstream _out;

private:
    wxLog* _previousTarget = nullptr;
    wxLogLevel _previousLevel = wxLOG_Info;
    bool _previousRepetition = false;
    wxString _previousTimestamp;
};
} // namespace

TEST_F(StrideraLogTest, EachLevelHasItsPrefixBehindTheTimeStamp)
{
    wxLogError("an error");
    wxLogWarning("a warning");
    wxLogMessage("a message");
    wxLogStatus("a status");
    wxLogInfo("an info");

    const std::vector<std::string> expected = {"Error: an error", "Warning: a warning", "a message",
                                               "a status", "an info"};
    EXPECT_EQ(Lines(), expected);
}

TEST_F(StrideraLogTest, DebugAndTraceAreDroppedAtTheGlobalLevelButWrittenWhenLetThrough)
{
    wxLogDebug("dropped debug");
    wxLogTrace("some.mask", "dropped trace");
    wxLogStatus("kept");
    EXPECT_EQ(Lines(), std::vector<std::string>{"kept"});

    // The target itself writes debug text to the file, not to a debugger.
    wxLog::SetLogLevel(wxLOG_Debug);
    wxLogDebug("let through");
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("let through"), std::string::npos);
}

TEST_F(StrideraLogTest, RepeatedMessagesAreCountedBeforeTheNextDifferentOne)
{
    wxLogWarning("same");
    wxLogWarning("same");
    wxLogWarning("same");
    wxLogStatus("different");
    wxLogStatus("once more");
    wxLogStatus("once more");
    wxLogStatus("last");

    // The first of three equal warnings is written at once and the other two are counted, giving
    // "2 times". The count line carries the level of the repeated message, hence its "Warning: "
    // prefix, while the repeated status has none.
    const std::vector<std::string> expected = {
        "Warning: same",
        "Warning: The previous message repeated 2 times.",
        "different",
        "once more",
        "The previous message repeated once.",
        "last"};
    EXPECT_EQ(Lines(), expected);
}
