// The autosave tick: when it writes, when it waits, and that a hold (the
// loaders' wait for the camera) keeps it from writing.
#include "frame/Autosave.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <vector>

namespace
{
struct AutosaveFixture : ::testing::Test
{
    void SetUp() override
    {
        folder = wxFileName::CreateTempFileName("autosave");
        wxRemoveFile(folder);
        path = folder + "/Drills/__autoSave.tmp";
    }
    void TearDown() override { wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE); }

    Autosave Make(bool succeed = true)
    {
        return Autosave(path, [this, succeed](const wxString& target) {
            writes.push_back(target);
            return succeed && wxFFile(target, "w").Write("drill");
        });
    }

    wxString folder;
    wxString path;
    std::vector<wxString> writes;
};
} // namespace

TEST_F(AutosaveFixture, WritesOnlyAChangedProductionOfTheWindowInUseWhileNothingPlays)
{
    const struct
    {
        bool playing, saved, active;
        Autosave::Outcome outcome;
    } cases[] = {
        {false, false, true, Autosave::Outcome::Written},
        {true, false, true, Autosave::Outcome::Revoked},
        {false, true, true, Autosave::Outcome::Revoked},
        {false, false, false, Autosave::Outcome::Revoked},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.playing << c.saved << c.active);
        writes.clear();
        wxRemoveFile(path);
        Autosave autosave = Make();
        EXPECT_EQ(autosave.Tick({c.playing, c.saved, c.active}), c.outcome);
        const bool written = c.outcome == Autosave::Outcome::Written;
        EXPECT_EQ(writes.size(), written ? 1u : 0u);
        // The Drills folder is made when it is missing.
        EXPECT_EQ(autosave.Exists(), written);
    }
}

TEST_F(AutosaveFixture, AHoldKeepsTicksFromWritingUntilItEnds)
{
    Autosave autosave = Make();
    const Autosave::State changed{false, false, true};
    {
        const Autosave::Hold waiting(&autosave);
        const Autosave::Hold nested(&autosave);
        EXPECT_EQ(autosave.Tick(changed), Autosave::Outcome::Revoked);
    }
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(autosave.Tick(changed), Autosave::Outcome::Written);
    autosave.Remove();
    EXPECT_FALSE(autosave.Exists());
}

// A failure is told once, not at every tick, and its end once; each tick
// tries again.
TEST_F(AutosaveFixture, AFailureIsToldOnceAndOnceMoreWhenItWorksAgain)
{
    bool succeed = false;
    std::vector<wxString> notices;
    Autosave autosave(
        path, [&](const wxString& target) { return succeed && wxFFile(target, "w").Write("drill"); },
        [&](const wxString& message) { notices.push_back(message); });
    const Autosave::State changed{false, false, true};
    const struct
    {
        bool succeed;
        Autosave::Outcome outcome;
        const char* told;
    } ticks[] = {
        {true, Autosave::Outcome::Written, nullptr},
        {false, Autosave::Outcome::Failed, "Autosave failed"},
        {false, Autosave::Outcome::Failed, nullptr},
        {true, Autosave::Outcome::Written, "Autosave works again"},
        {true, Autosave::Outcome::Written, nullptr},
        {false, Autosave::Outcome::Failed, "Autosave failed"},
    };
    for (const auto& tick : ticks)
    {
        SCOPED_TRACE(::testing::Message() << &tick - ticks);
        notices.clear();
        succeed = tick.succeed;
        EXPECT_EQ(autosave.Tick(changed), tick.outcome);
        ASSERT_EQ(notices.size(), tick.told ? 1u : 0u);
        if (tick.told)
            EXPECT_TRUE(notices[0].StartsWith(tick.told)) << notices[0];
    }
}
