// The options tool: each preference saved at once, the operative status
// behind a masked passphrase kept only as a salted hash, and the update
// request that says so.
#include "app/GlobalSettings.h"
#include "app/UserPrompts.h"
#include "app/WebServiceClient.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/view/OptionsControl.h"
#include "tools/view/ToolOpPanel.h"

#include "support/LogCapture.h"
#include "support/RecordingServiceUi.h"
#include "support/ScopedSeam.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <vector>

namespace
{
// Answers the passphrase dialog and records every message.
class PassphrasePrompts : public UserPrompts
{
public:
    // Questions and plain messages share one list, so their order relative to each other is kept.
    int Ask(const wxString& message, const wxString&, long) override
    {
        told.push_back(message);
        return wxOK;
    }
    void Tell(const wxString& message, const wxString&) override { told.push_back(message); }
    wxString ChooseFileToOpen(const wxString&, const wxString&, const wxString&) override { return wxString(); }
    int ChooseOne(const wxString&, const wxString&, const wxArrayString&) override { return -1; }
    // Fills in the answer even when confirm is false, so a cancelled dialog can still carry the
    // right passphrase. The tool must go by the return value and not by the text.
    bool AskPassword(const wxString&, const wxString&, wxString& entered) override
    {
        ++asked;
        entered = answer;
        return confirm;
    }

    int asked = 0;
    bool confirm = true;
    wxString answer;
    std::vector<wxString> told;
};

class OptionsToolTest : public ::testing::Test
{
protected:
    // Each test starts with a stored hash, so the passphrase it was made from works unless the
    // test replaces the hash.
    void SetUp() override
    {
        GlobalSettings::GetInstance()->SetOperativePassphraseHash(
            OptionsControl::HashPassphrase("Pine cones 4 all", "b7e1"));
    }
    // Deletes the singleton so that the next access builds it anew, and only values that were
    // saved survive. References to the old settings dangle afterwards.
    static GlobalSettings& Reloaded()
    {
        GlobalSettings::DeleteInstance();
        return *GlobalSettings::GetInstance();
    }
    // Built anew on each call, because a control kept across Reloaded would still refer to the
    // deleted settings.
    static OptionsControl Control() { return OptionsControl(*GlobalSettings::GetInstance()); }

    testsupport::ScopedSeam<UserPrompts, PassphrasePrompts> prompts;
};

TEST_F(OptionsToolTest, EachPreferenceIsSavedAtOnce)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "options");
    {
        ToolOpPanel panel(frame);
        // A fresh settings object.
        EXPECT_TRUE(panel.GetCheckBox(OptionsControl::kAutoScroll)->GetValue());
        EXPECT_FALSE(panel.GetCheckBox(OptionsControl::kSendLogs)->GetValue());
        EXPECT_TRUE(panel.GetCheckBox(OptionsControl::kAskToSendLogs)->GetValue());
        EXPECT_FALSE(panel.GetCheckBox(OptionsControl::kOperate)->GetValue());
    }
    // A wx top-level window is on the heap and goes through Destroy, which defers the deletion
    // until pending events are handled.
    frame->Destroy();
    for (OptionsControl::Option option :
         {OptionsControl::kAutoScroll, OptionsControl::kSendLogs, OptionsControl::kAskToSendLogs})
    {
        // Negating the current value makes each write a change, whatever the default is.
        const bool value = !Control().Get(option);
        EXPECT_EQ(Control().Set(option, value), value);
        EXPECT_EQ(OptionsControl(Reloaded()).Get(option), value) << option;
    }
    // None of these three preferences may bring up the passphrase dialog.
    EXPECT_EQ(prompts->asked, 0);
}

TEST_F(OptionsToolTest, OnlyTheRightPassphraseSwitchesTheOperativeStatusOn)
{
    // Starts before the first attempt, so the check further down covers the log of all four.
    testsupport::LogCapture log;
    struct Row
    {
        bool confirm;
        const char* entered;
        bool operative;
    };
    // The accepted row stands last because the status persists between rows; placed earlier, it
    // would leave the status on for the refusals that follow.
    const Row rows[] = {
        {false, "Pine cones 4 all", false}, // cancelled
        {true, "pine cones 4 all", false},  // another letter case
        {true, "", false},
        {true, "Pine cones 4 all", true},
    };
    for (const Row& row : rows)
    {
        prompts->confirm = row.confirm;
        prompts->answer = row.entered;
        // Set returns the status that results, not the one asked for, so a refusal comes back as
        // false.
        EXPECT_EQ(Control().Set(OptionsControl::kOperate, true), row.operative) << row.entered;
        // Saved whatever the outcome.
        EXPECT_EQ(OptionsControl(Reloaded()).Get(OptionsControl::kOperate), row.operative) << row.entered;
    }
    // Four attempts give three messages: the cancelled one is silent, two are refused and the last
    // succeeds.
    EXPECT_EQ(prompts->told, (std::vector<wxString>{"You have not entered the correct password.",
                                                    "You have not entered the correct password.",
                                                    "Stridera Operative Status has been enabled"}));
    EXPECT_FALSE(log.Contains("Pine cones"));
    EXPECT_FALSE(GlobalSettings::GetInstance()->GetOperativePassphraseHash().Contains("Pine"));

    // Clearing asks nothing and is saved too.
    const int asked = prompts->asked;
    // The count was taken just before, so equality shows that switching off opens no dialog.
    EXPECT_FALSE(Control().Set(OptionsControl::kOperate, false));
    EXPECT_EQ(prompts->asked, asked);
    EXPECT_FALSE(OptionsControl(Reloaded()).Get(OptionsControl::kOperate));
}

TEST_F(OptionsToolTest, WithoutAStoredHashTheOperativePassphraseWorks)
{
    GlobalSettings::GetInstance()->SetOperativePassphraseHash(wxString());
    for (const char* entered : {"", "Pine cones 4 all"})
    {
        prompts->answer = entered;
        EXPECT_FALSE(Control().Set(OptionsControl::kOperate, true)) << entered;
    }
    prompts->answer = "WeHugPinecone";
    EXPECT_TRUE(Control().Set(OptionsControl::kOperate, true));
    EXPECT_FALSE(Control().Set(OptionsControl::kOperate, false));
    // Stored text without a colon, or with nothing after it, must count as no match and not as a
    // hash to compare.
    for (const char* stored : {"", ":", "salt:", "nocolon"})
        EXPECT_FALSE(OptionsControl::MatchesPassphrase("", stored)) << stored;
    // The salt is not passed to the match, so the stored text has to carry it along with the hash.
    EXPECT_TRUE(OptionsControl::MatchesPassphrase("x", OptionsControl::HashPassphrase("x", "s")));
}

TEST_F(OptionsToolTest, TheUpdateRequestCarriesTheOperativeStatus)
{
    testsupport::RecordingServiceUi ui;
    // Reads the status from the settings on each call and builds a new client, so the second query
    // sees the change made in between.
    auto query = [&ui] {
        WebServiceSettings service;
        service.operative = GlobalSettings::GetInstance()->GetAdministrationSettings()->GetOperative();
        return WebServiceClient(service, ui).GetUpdateCheckUrl();
    };
    // While the status is off the parameter is left out altogether and not sent as false.
    EXPECT_FALSE(query().Contains("operative"));
    prompts->answer = "Pine cones 4 all";
    // Only the answer had to be set, since the dialog double confirms by default and SetUp stored
    // the matching hash.
    Control().Set(OptionsControl::kOperate, true);
    EXPECT_TRUE(query().EndsWith("&operative=true"));
}
} // namespace
