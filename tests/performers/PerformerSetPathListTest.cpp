// Putting a set's motion objects back from kept clones: the paths come back
// exactly, without a recalculation, and count events stay where they are.
#include <gtest/gtest.h>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "motion/CEAnimation.h"
#include "motion/MotionControl.h"
#include "motion/MotionObject.h"
#include "performers/Performer.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSetListSingleton.h"

#include <boost/make_shared.hpp>

namespace
{
// Gives the position data as one string, so that a single comparison covers all of it.
std::string PositionJson(const Performer& performer)
{
    rapidjson::Document document(rapidjson::kObjectType);
    performer.EmitPositionDataJsonRapid(document, document.GetAllocator(), 1, 2);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return buffer.GetString();
}

// Clones each path object instead of sharing the pointers, so that later changes to the
// performer's own paths do not reach the kept ones.
std::vector<boost::shared_ptr<MotionObject>> ClonePaths(const Performer& performer, int set)
{
    std::vector<boost::shared_ptr<MotionObject>> clones;
    for (const auto& motion : performer.GetSetData(set)->GetMotionControl()->GetPathList())
        clones.push_back(motion->Clone());
    return clones;
}
} // namespace

TEST(PerformerSetPathListTest, KeptPathsComeBackExactly)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.AddNewSet(8, -1, false, true);
    sets.AddNewSet(0, -1, false, true);
    sets.InsertSubsetAtCount(1, 4);
    auto performer = boost::make_shared<Performer>();
    performer->SetName("1");
    performer->SetPositionFromVector(VECTOR3(1.0f, 0.0f, 0.0f), 1, 0);
    // The start of set 2 is also the end of set 1, so the last path of set 1 leads here.
    performer->SetPositionFromVector(VECTOR3(1.0f, 6.0f, 0.0f), 2, 0);
    performer->InsertSubset(1, 1, 4);
    // Only possible after the subset has been inserted. Set 1 now goes from (1, 0) through (3, 2)
    // at count 4 to (1, 6).
    performer->SetPositionFromVector(VECTOR3(3.0f, 2.0f, 0.0f), 1, 1);
    performer->AddCountEvent(1, 2, new CEAnimation(0.0f, "Wave"));
    const std::string before = PositionJson(*performer);
    const auto kept = ClonePaths(*performer, 1);

    // Changes both where subset 1 starts and its step multiplier, so putting back the points alone
    // would not be enough.
    performer->SetPositionFromVector(VECTOR3(7.0f, 7.0f, 0.0f), 1, 1);
    performer->SetStepMultiplier(1, 1, 2.0f);
    // Makes sure the edits show in the text; otherwise the comparison after the restore would pass
    // without proving anything.
    ASSERT_NE(PositionJson(*performer), before);

    ASSERT_TRUE(performer->SetPathList(1, kept));
    EXPECT_EQ(PositionJson(*performer), before);
    // The list holds copies: changing the kept clones changes nothing.
    kept.front()->SetSubset(5);
    EXPECT_EQ(PositionJson(*performer), before);
}

// A set the performer does not have is reported by a false result, without an exception and
// without creating the set.
TEST(PerformerSetPathListTest, MissingSetIsRefused)
{
    auto performer = boost::make_shared<Performer>();
    EXPECT_FALSE(performer->SetPathList(3, std::vector<boost::shared_ptr<MotionObject>>()));
}
