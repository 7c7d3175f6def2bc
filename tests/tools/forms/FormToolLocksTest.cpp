// The lock check boxes' rules: with a length lock (line, circle) and without
// one (arc, curve).
#include <gtest/gtest.h>

#include "tools/forms/FormToolLocks.h"

using formlocks::LockState;

namespace
{
// Runs the two lock-click functions over small sets of start states and compares the state each
// leaves behind. The click function takes the state by reference and changes it in place. With a
// length lock it also reports whether the click was accepted, and a refused click must leave the
// state as it was.
struct LengthCase
{
    LockState before;
    int clicked;
    bool accepted;
    LockState after;
};
} // namespace

TEST(FormToolLocksTest, LengthKindsKeepExactlyOneOfIntervalAndDots)
{
    const LockState interval{true, false, false};
    const LockState dots{false, true, false};
    const LockState all{true, true, true};
    const LengthCase cases[] = {
        {interval, formlocks::kInterval, true, dots},
        {dots, formlocks::kInterval, true, interval},
        {interval, formlocks::kNumDots, true, dots},
        {dots, formlocks::kNumDots, true, interval},
        // Locking the length locks everything; unlocking it leaves the
        // interval locked.
        {interval, formlocks::kLength, true, all},
        {dots, formlocks::kLength, true, all},
        {all, formlocks::kLength, true, interval},
        // The length lock refuses the other two.
        {all, formlocks::kInterval, false, all},
        {all, formlocks::kNumDots, false, all},
    };
    for (const LengthCase& c : cases)
    {
        // A copy, because the click changes its argument and the failure message still prints the
        // start state.
        LockState locks = c.before;
        EXPECT_EQ(formlocks::ClickWithLength(locks, c.clicked), c.accepted) << c.clicked;
        EXPECT_TRUE(locks == c.after) << c.clicked << " from " << c.before.interval << c.before.numDots
                                      << c.before.length;
        // With the length locked all three are on, so exactly one of interval and dots can be
        // asked for only when it is off.
        if (!locks.length)
            EXPECT_NE(locks.interval, locks.numDots);
    }
}

TEST(FormToolLocksTest, KindsWithoutLengthTurnTheOtherLockOpposite)
{
    for (const int id : {formlocks::kInterval, formlocks::kNumDots})
        for (const bool interval : {true, false})
        {
            LockState locks{interval, !interval, false};
            // Clicking either box flips both: from interval on and dots off, a click on the dots
            // box gives interval off and dots on.
            formlocks::ClickWithoutLength(locks, id);
            EXPECT_EQ(locks.interval, !interval) << id;
            EXPECT_NE(locks.interval, locks.numDots) << id;
        }
}
