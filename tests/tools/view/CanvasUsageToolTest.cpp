// The canvas usage map: which subsets it walks and the paths it draws per
// performer, through a counting visit in place of the GL drawing.
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/view/CanvasUsageWalk.h"
#include "tools/view/ToolCanvasUsageMapping.h"

#include "sets/SetsTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
using Step = CanvasUsageWalk::Step;

// Set 1 of three subsets, set 2 of one, set 3 the end: five subsets.
DrillSetListSingleton& ThreeSets()
{
    return setstest::MakeDrill({{8, 4, 4}, {16}, {8}});
}

TEST(CanvasUsageWalkTest, StepsAreTheSubsetsBeforeTheCurrentPosition)
{
    DrillSetListSingleton& sets = ThreeSets();
    ASSERT_EQ(sets.GetTotalSubsets(), 5);
    struct Row
    {
        int set;
        int count;
        std::vector<Step> steps;
    };
    // At the first subset the walk never meets the position: every subset
    // but the last is drawn.
    const Row rows[] = {
        {1, 0, {{1, 0}, {1, 1}, {1, 2}, {2, 0}}},
        {1, 9, {{1, 0}}},
        {2, 0, {{1, 0}, {1, 1}, {1, 2}}},
        {3, 0, {{1, 0}, {1, 1}, {1, 2}, {2, 0}}},
    };
    for (const Row& row : rows)
    {
        sets.SetCurrentSetAndCount(row.set, row.count);
        EXPECT_EQ(CanvasUsageWalk::Steps(sets), row.steps) << row.set << "," << row.count;
    }
}

TEST(CanvasUsageWalkTest, ASingleSubsetDrillHasNoSteps)
{
    DrillSetListSingleton& sets = setstest::MakeDrill({{8}});
    EXPECT_TRUE(CanvasUsageWalk::Steps(sets).empty());
}

TEST(CanvasUsageToolTest, EachPerformerDrawsItsSetPathOncePerSubsetItHolds)
{
    DrillSetListSingleton& sets = setstest::MakeDrill({{16}, {16}, {8}});
    PerformerListSingleton& performers = *PerformerListSingleton::GetInstance();
    ToolCanvasUsageMapping tool;
    auto countDraws = [&tool] {
        std::map<std::string, int> counts;
        tool.VisitUsagePaths([&counts](const Performer& performer, MotionControl&) { ++counts[performer.GetName()]; });
        return counts;
    };
    sets.SetCurrentSetAndCount(3, 0);
    EXPECT_TRUE(countDraws().empty()) << "an empty ensemble draws nothing";

    performers.AddNewPerformer(0.0f, 0.0f, "James");
    performers.AddNewPerformer(1.0f, 0.0f, "James");
    // Set 1 split into three subsets; the first performer's path follows.
    sets.InsertSubsetAtCount(1, 8);
    sets.InsertSubsetAtCount(1, 12);
    ASSERT_EQ(sets.GetTotalSubsets(), 5);
    const auto first = performers.GetPerformers().front();
    first->InsertSubset(1, 1, 8);
    first->InsertSubset(1, 2, 12);
    ASSERT_TRUE(first->HasSubset(1, 2));
    // Set 1's path of the first performer is drawn for each of its three
    // subsets; the second holds one subset there.
    EXPECT_EQ(countDraws(), (std::map<std::string, int>{{"1", 4}, {"2", 2}}));
    // From the first subset every subset but the last is drawn.
    sets.SetCurrentSetAndCount(1, 0);
    EXPECT_EQ(countDraws(), (std::map<std::string, int>{{"1", 4}, {"2", 2}}));
    sets.SetCurrentSetAndCount(1, 9);
    EXPECT_EQ(countDraws(), (std::map<std::string, int>{{"1", 1}, {"2", 1}}));
}
} // namespace
