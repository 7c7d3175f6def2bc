// The progress dialog of file operations shows only once an operation has
// run for a while, then follows it a few times a second, and goes for good
// when closed; the time is the test's own.
#include "files/ProgressDialogSink.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/progdlg.h>

namespace
{
using Clock = ProgressDialogSink::Clock;

TEST(ProgressDialogSinkTest, ShowsOnlyALongOperationAndFollowsItAFewTimesASecond)
{
    Clock::time_point now{};
    ProgressDialogSink sink(nullptr, "Loading", [&now] { return now; });
    for (int value = 0; value < 1000; value += 100)
    {
        EXPECT_TRUE(sink.Update(value, "reading"));
        now += ProgressDialogSink::kShowAfter / 20;
    }
    EXPECT_EQ(sink.GetDialog(), nullptr) << "a short operation shows no dialog";

    now += ProgressDialogSink::kShowAfter;
    EXPECT_TRUE(sink.Update(400, "reading"));
    ASSERT_NE(sink.GetDialog(), nullptr);
    EXPECT_TRUE(sink.GetDialog()->IsShown());
    EXPECT_EQ(sink.GetDialog()->GetValue(), 400);

    now += ProgressDialogSink::kUpdateEvery / 2;
    EXPECT_TRUE(sink.Update(500, "reading"));
    EXPECT_EQ(sink.GetDialog()->GetValue(), 400) << "too soon after the last update";
    now += ProgressDialogSink::kUpdateEvery;
    EXPECT_TRUE(sink.Update(1000, "done"));
    EXPECT_EQ(sink.GetDialog()->GetValue(), 999) << "kept below the maximum, where it would hide";

    sink.Close();
    EXPECT_EQ(sink.GetDialog(), nullptr);
    now += ProgressDialogSink::kShowAfter;
    EXPECT_TRUE(sink.Update(100, "after"));
    EXPECT_EQ(sink.GetDialog(), nullptr) << "a closed display stays closed";
}

// The steps of an operation run the event loop no oftener than the dialog
// may be updated: each run cost more than a step of a load.
TEST(ProgressDialogSinkTest, RunsTheEventLoopAtThePaceOfItsUpdates)
{
    Clock::time_point now{};
    ProgressDialogSink sink(nullptr, "Loading", [&now] { return now; });
    int handled = 0;
    const auto post = [&handled] { wxTheApp->CallAfter([&handled] { ++handled; }); };

    post();
    sink.Yield();
    EXPECT_EQ(handled, 1) << "the first step runs the loop";
    post();
    now += ProgressDialogSink::kUpdateEvery / 2;
    sink.Yield();
    EXPECT_EQ(handled, 1) << "too soon after the last run";
    now += ProgressDialogSink::kUpdateEvery;
    sink.Yield();
    EXPECT_EQ(handled, 2);
}
} // namespace
