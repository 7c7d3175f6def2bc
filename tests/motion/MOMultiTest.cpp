/*
 * Checks MOMulti, a motion made of child motions that are walked one after the other. MakeChain
 * builds a known path of two straight moves, and the tests sample it, clone it, archive it and
 * split it. Each child's percent of set is the fraction of the whole at which that child ends, so
 * the values must rise along the list and finish at 1. The last test feeds altered archive text to
 * the loader and expects an exception.
 */
#include "MotionTestSupport.h"

#include "motion/MOMulti.h"
#include "motion/MORotate.h"

#include "core/Archives.h"

#include <sstream>

using motiontest::ExpectNear;
using motiontest::ExpectSamePath;
using motiontest::LoadWithType;
using motiontest::LogCapture;
using motiontest::SaveWithType;
using motiontest::MakeMove;

namespace
{
// (0, 0) -> (4, 0) over the first half, then (4, 0) -> (4, 4).
std::unique_ptr<MOMulti> MakeChain()
{
    std::unique_ptr<MOMulti> chain(new MOMulti());
    for (const motiontest::Move& move : {motiontest::Move{0, 8, false, {0, 0, 0}, {4, 0, 0}},
                                         motiontest::Move{0, 8, false, {4, 0, 0}, {4, 4, 0}}})
    {
        // The chain is handed a raw pointer that nothing here deletes, so each child is a separate
        // heap object filled by copying the move.
        MOBezier* child = new MOBezier();
        *child = *MakeMove(move);
        chain->AddChild(child);
    }
    // Set by hand, because the tests depend on the children ending at 0.5 and 1.0.
    chain->GetPathList()[0]->SetPercentOfSet(0.5f);
    chain->GetPathList()[1]->SetPercentOfSet(1.0f);
    chain->SetCounts(16);
    return chain;
}

} // namespace

TEST(MOMulti, FractionsAreTurnedIntoTheChildsOwn)
{
    std::unique_ptr<MOMulti> chain = MakeChain();
    // A fraction is rescaled to the child it falls in: 0.25 is 0.25 / 0.5 = 0.5 of the first
    // child, and 0.75 is (0.75 - 0.5) / (1.0 - 0.5) = 0.5 of the second.
    ExpectNear(chain->GetPointAt(0.25f), VECTOR3(2, 0, 0));
    ExpectNear(chain->GetPointAt(0.5f), VECTOR3(4, 0, 0));
    ExpectNear(chain->GetPointAt(0.75f), VECTOR3(4, 2, 0));
    EXPECT_NEAR(chain->GetLength(), 8.0f, 1e-5f);
    EXPECT_NEAR(chain->GetAngleAt(0.0f), chain->GetPathList()[0]->GetAngleAt(0.0f), 1e-5f);
    EXPECT_NEAR(chain->GetAngleAt(0.75f), chain->GetPathList()[1]->GetAngleAt(0.5f), 1e-5f);

    // Created only now, so the counts below start from zero. A fraction beyond the last child
    // gives the origin and one error; a chain without children gives the angle 0 and a second.
    LogCapture log;
    ExpectNear(chain->GetPointAt(1.5f), VECTOR3());
    EXPECT_EQ(log.Count(wxLOG_Error), 1);
    MOMulti empty;
    EXPECT_EQ(empty.GetAngleAt(0.5f), 0.0f);
    EXPECT_EQ(log.Count(wxLOG_Error), 2);
}

TEST(MOMulti, EndPointsAreLeftAlone)
{
    std::unique_ptr<MOMulti> chain = MakeChain();
    // A chain does not pass a new end point on to its children, so both calls leave the path as it
    // was.
    chain->SetFirstPoint(VECTOR3(9, 9, 0));
    chain->SetLastPoint(VECTOR3(9, 9, 0));
    ExpectNear(chain->GetPointAt(0.0f), VECTOR3(0, 0, 0));
    ExpectNear(chain->GetPointAt(1.0f), VECTOR3(4, 4, 0));
}

TEST(MOMulti, SurvivesCloneSaveAndLoad)
{
    std::unique_ptr<MOMulti> chain = MakeChain();
    MORotate* wheel = new MORotate();
    wheel->SetAngle(90.0f);
    wheel->SetCenters(VECTOR2(4, 3), VECTOR2(4, 3));
    // The wheel starts at (4, 4), where the second move ends, which keeps the path continuous.
    wheel->SetFirstPoint(VECTOR3(4, 4, 0));
    wheel->SetPercentOfSet(1.0f);
    // The second child ended at 1.0 and must make room: the three children now end at 0.5, 0.75
    // and 1.0.
    chain->GetPathList()[1]->SetPercentOfSet(0.75f);
    chain->AddChild(wheel);

    boost::shared_ptr<MotionObject> clone = chain->Clone();
    ASSERT_EQ(dynamic_cast<MOMulti&>(*clone).GetPathList().size(), 3u);
    ExpectSamePath(*chain, *clone);
    // The clone owns copies, not the same children.
    EXPECT_NE(dynamic_cast<MOMulti&>(*clone).GetPathList()[0], chain->GetPathList()[0]);

    boost::shared_ptr<MotionObject> loaded = LoadWithType(SaveWithType(*chain));
    auto* multi = dynamic_cast<MOMulti*>(loaded.get());
    ASSERT_TRUE(multi);
    ASSERT_EQ(multi->GetPathList().size(), 3u);
    EXPECT_TRUE(dynamic_cast<MORotate*>(multi->GetPathList()[2]));
    EXPECT_EQ(multi->GetCounts(), 16);
    ExpectSamePath(*chain, *multi);
}

TEST(MOMulti, SplitKeepsBothHalvesOfThePath)
{
    // 0.5 falls exactly on the joint between the children, the other two inside one of them.
    // Splitting changes the chain, so each pass builds a new one and samples it first.
    for (float f : {0.25f, 0.5f, 0.75f})
    {
        SCOPED_TRACE(f);
        std::unique_ptr<MOMulti> chain = MakeChain();
        const VECTOR3 start = chain->GetPointAt(0.0f);
        const VECTOR3 split = chain->GetPointAt(f);
        const VECTOR3 end = chain->GetPointAt(1.0f);
        boost::shared_ptr<MotionObject> before = chain->SplitAt(f);
        ExpectNear(before->GetPointAt(0.0f), start);
        ExpectNear(before->GetPointAt(1.0f), split);
        ExpectNear(chain->GetPointAt(0.0f), split);
        ExpectNear(chain->GetPointAt(1.0f), end);
        EXPECT_NEAR(before->GetLength() + chain->GetLength(), 8.0f, 1e-4f);
    }
}

TEST(MOMulti, DamagedArchiveIsRefused)
{
    std::unique_ptr<MOMulti> chain = MakeChain();
    const std::string text = SaveWithType(*chain);
    // The children are stored in the library's form of a vector of pointers:
    // after the type code and the class information of the chain and of the
    // vector come the count and the item version.
    const std::string head = "serialization::archive 18 2 0 0 0 0 2 0 ";
    ASSERT_EQ(text.find(head), text.find("serialization::archive"));
    for (const char* count : {"-1", "2000000000", "10001"})
    {
        SCOPED_TRACE(count);
        std::string damaged = text;
        // The head ends in "2 0 ", four characters, so this position is the count of children.
        // Only that digit is replaced; the two children behind it stay as they were.
        damaged.replace(damaged.find(head) + head.size() - 4, 1, count);
        EXPECT_THROW(LoadWithType(damaged), std::exception);
    }
    EXPECT_THROW(LoadWithType(text.substr(0, text.size() - 30)), std::exception);

    // Chains nested deeper than any drill are refused, not followed.
    std::unique_ptr<MOMulti> deep(new MOMulti());
    for (int i = 0; i < MOMulti::kMaxDepth + 2; ++i)
    {
        MOMulti* outer = new MOMulti();
        // The inner chain is released before reset takes the outer one, so it has one owner at
        // every step.
        outer->AddChild(deep.release());
        deep.reset(outer);
    }
    EXPECT_THROW(LoadWithType(SaveWithType(*deep)), std::exception);
}
