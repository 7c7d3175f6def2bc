/*
 * Checks how a MotionControl turns a list of motions with subsets and counts into positions,
 * headings, step sizes and lookups, and how that list survives JSON import and archives. Many
 * tests build the list through Fill, giving subset, counts, hold flag, start and end for each
 * move, and then query the control. Percents are the shared basis: a motion stores the fraction of
 * the set at which it ends, so position queries depend on percents having been computed from the
 * counts first. The JSON fixture adds two sets to the global drill set list, because an import
 * takes the length of its set from there.
 */
#include "MotionTestSupport.h"
#include "support/RoundTrip.h"

#include "motion/CountControl.h"
#include "motion/MOMulti.h"
#include "motion/MORotate.h"
#include "sets/DrillSetListSingleton.h"

#include <cmath>

using motiontest::ExpectNear;
using motiontest::Fill;
using motiontest::LogCapture;
using motiontest::Move;

namespace
{
using motiontest::A;
using motiontest::B;
using motiontest::C;
using motiontest::D;

// The values run up along the list and are not shares of the set: two motions of 8 counts in a set
// of 16 give 0.5 and 1.0.
std::vector<float> Percents(const MotionControl& control)
{
    std::vector<float> percents;
    for (const auto& motion : control.GetPathList())
        percents.push_back(motion->GetPercentOfSet());
    return percents;
}

std::vector<int> Counts(const MotionControl& control)
{
    std::vector<int> counts;
    for (const auto& motion : control.GetPathList())
        counts.push_back(motion->GetCounts());
    return counts;
}
} // namespace

// A percent is the running sum of counts divided by the total, but the last one is pinned to 1.
// For {8, 12, 4} in 16 that is 8/16 = 0.5, 20/16 = 1.25 and 1.0; the last motion gets 0 counts
// because 16 - 20 is below zero.
TEST(MotionControl, PercentsFromCounts)
{
    struct Case
    {
        std::vector<int> counts;
        int total;
        std::vector<float> percents;
        // Computing percents writes counts back: {4, 4} in 16 becomes {4, 12}, and a count of -1
        // after 4 also takes the remaining 16 - 4 = 12.
        std::vector<int> countsAfter;
    };
    const Case cases[] = {
        {{8, 8}, 16, {0.5f, 1.0f}, {8, 8}},
        // The last object ends the set and absorbs what it has left.
        {{8, 8, 8}, 16, {0.5f, 1.0f, 1.0f}, {8, 8, 0}},
        {{4, 4}, 16, {0.25f, 1.0f}, {4, 12}},
        {{4, -1, 4}, 16, {0.25f, 1.0f, 1.0f}, {4, 12, 12}},
        // Counts beyond the set end past its end and never leave a negative
        // remainder.
        {{8, 8, 8}, 12, {8.0f / 12.0f, 16.0f / 12.0f, 1.0f}, {8, 8, 0}},
        {{8, 12, 4}, 16, {0.5f, 1.25f, 1.0f}, {8, 12, 0}},
        // A set without counts gives fractions of 1, never NaN.
        {{8, 8}, 0, {1.0f, 1.0f}, {8, 0}},
        {{0}, 0, {1.0f}, {0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.counts) + " in " + std::to_string(c.total));
        MotionControl control;
        std::vector<Move> moves;
        for (int counts : c.counts)
            moves.push_back({0, counts, false, A, B});
        Fill(control, moves, c.total);
        const std::vector<float> percents = Percents(control);
        // Stops on a length mismatch, since the loop below indexes both vectors.
        ASSERT_EQ(percents.size(), c.percents.size());
        for (std::size_t i = 0; i < percents.size(); ++i)
        {
            EXPECT_FALSE(std::isnan(percents[i]));
            EXPECT_FLOAT_EQ(percents[i], c.percents[i]);
        }
        EXPECT_EQ(Counts(control), c.countsAfter);
    }
}

// A fraction of the set is mapped to a motion and then to a fraction within it. The motions end at
// 0.5 and 1.0, so 0.75 becomes (0.75 - 0.5) / 0.5 = 0.5 of the second, halfway from B to C.
TEST(MotionControl, PointAndHeadingAtAFractionOfTheSet)
{
    MotionControl control;
    Fill(control, {{0, 8, false, A, B}, {1, 8, false, B, C}});
    ExpectNear(control.GetPointAt(0.25f), VECTOR3(4, 0, 0));
    ExpectNear(control.GetPointAt(0.75f), VECTOR3(8, 3, 0));
    ExpectNear(control.GetPointAt(1.5f), C);
    ExpectNear(control.GetPointAt(std::nanf("")), A);
    // The boundary belongs to the motion that ends there; the next one takes over just above it.
    EXPECT_EQ(control.GetMOIndexAtPercent(0.5f), 0);
    EXPECT_EQ(control.GetMOIndexAtPercent(0.51f), 1);
    EXPECT_FLOAT_EQ(control.GetAngleAt(0.75f), control.GetMO(1)->GetAngleAt(0.5f));
    EXPECT_FLOAT_EQ(control.GetAngleAtCount(12), control.GetMO(1)->GetAngleAt(0.5f));

    // A fresh control has not computed its percents: it stands at the start.
    MotionControl fresh;
    // Only the end points are set, so even fraction 1 has to give B and not C.
    fresh.SetFirstPoint(B);
    fresh.SetLastPoint(C);
    for (float f : {0.0f, 0.5f, 1.0f})
        ExpectNear(fresh.GetPointAt(f), B);

    // Without movement the heading stays 0.
    MotionControl still;
    Fill(still, {{0, 8, false, B, B}});
    EXPECT_EQ(still.GetAngleAt(0.5f), 0.0f);
    EXPECT_EQ(still.GetAngleAtCount(3), 0.0f);
}

TEST(MotionControl, StepSizeUsesTheMultiplier)
{
    struct Case
    {
        float length;
        int counts;
        float multiplier;
        float stepSize;
    };
    const Case cases[] = {
        {3.75f, 4, 0.5f, 1.875f},
        {3.75f, 4, 1.0f, 0.9375f},
        {3.0f, 4, 2.0f, 0.375f},
        // Fewer than one step is taken as one: never infinite.
        {3.0f, 4, 0.0f, 3.0f},
        {3.0f, 4, 0.1f, 3.0f},
        {3.0f, 0, 1.0f, 0.0f},
        {0.0f, 4, 1.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.multiplier);
        MotionControl control;
        Fill(control, {{0, c.counts, false, A, VECTOR3(c.length, 0, 0)}});
        control.SetStepMultiplierOfSubset(0, c.multiplier);
        EXPECT_FLOAT_EQ(control.GetStepSizeAtCount(0), c.stepSize);
        EXPECT_TRUE(std::isfinite(control.GetMaxStepSizeOfSubset(0)));
    }

    MotionControl control;
    // Subset 0 holds for 2 counts, covers 8 units in 4 counts (2.0 each) and 6 units in 2 counts
    // (3.0 each), so its maximum is 3.0. Count 1 lies in the hold, count 3 in the move from A to
    // B.
    Fill(control, {{0, 2, true, A, A}, {0, 4, false, A, B}, {0, 2, false, B, C}, {1, 8, false, C, D}});
    EXPECT_FLOAT_EQ(control.GetMaxStepSizeOfSubset(0), 3.0f);
    EXPECT_FLOAT_EQ(control.GetStepSizeAtCount(1), 0.0f);
    EXPECT_FLOAT_EQ(control.GetStepSizeAtCount(3), 2.0f);
}

TEST(MotionControl, LookupsOfSubsetsAndCounts)
{
    MotionControl control;
    // Subset 0: hold 2, move 6; subset 1: move 4, hold 4; subset 3: move 8.
    Fill(control, {{0, 2, true, A, A},
                   {0, 6, false, A, B},
                   {1, 4, false, B, C},
                   {1, 4, true, C, C},
                   {3, 8, false, C, D}});

    int index = -1;
    // A missing subset falls back to the nearest one before it: 2 gives a motion of subset 1, and
    // 5 gives one of subset 3. The moving motion is preferred to a hold, so subset 0 answers with
    // index 1 and not 0.
    EXPECT_EQ(control.GetMOForSubset(2, &index), control.GetMO(2));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(control.GetMOForSubset(0, &index), control.GetMO(1));
    EXPECT_EQ(control.GetMOForSubset(5, &index), control.GetMO(4));

    // Unlike GetMOForSubset, this needs an exact match.
    EXPECT_TRUE(control.FindSubset(1, index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(control.FindSubset(2, index));
    EXPECT_EQ(control.GetLastIndexOfSubset(1), 3);
    EXPECT_EQ(control.GetNextSubset(1, &index), 3);
    EXPECT_EQ(index, 4);
    // Going back reports the last motion of the subset found, index 3, and not its first. Both
    // directions step over the gap at subset 2.
    EXPECT_EQ(control.GetPreviousSubset(3, &index), 1);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(control.GetNextSubset(3), -1);
    EXPECT_EQ(control.GetLastSubset(&index), 3);
    EXPECT_EQ(control.GetNumberOfSubsets(), 3);
    EXPECT_EQ(control.GetTotalCounts(), 24);
    EXPECT_EQ(control.GetCountsOfSubset(1), 8);
    EXPECT_EQ(control.GetSubholdCountsAtStart(0), 2);
    EXPECT_EQ(control.GetSubholdCountsAtEnd(1), 4);
    EXPECT_EQ(control.GetSubholdCountsAtEnd(0), 0);
    EXPECT_TRUE(control.HasSubhold(1));
    EXPECT_FALSE(control.HasSubhold(3));
    EXPECT_FLOAT_EQ(control.GetLengthOfSubset(1), 6.0f);
    EXPECT_FLOAT_EQ(control.GetTotalLength(), 8.0f + 6.0f + 8.0f);
    ExpectNear(control.GetPointAtSubset(1), B);
    // A subset that is not in the list gives the start of the set.
    ExpectNear(control.GetPointAtSubset(7), A);

    std::int16_t start = -1;
    // Only an exact start matches: motion 2 begins at 2 + 6 = 8. Count 5 lies inside motion 1, and
    // 24 is the end of the set, where no motion starts.
    EXPECT_TRUE(control.FindMOStartingAtCount(8, start));
    EXPECT_EQ(start, 2);
    EXPECT_FALSE(control.FindMOStartingAtCount(5, start));
    EXPECT_FALSE(control.FindMOStartingAtCount(24, start));

    float fraction = -1.0f;
    // Motion 2 covers counts 8 to 12, so count 11 is (11 - 8) / 4 = 0.75 of it.
    EXPECT_EQ(control.GetMOIndexAtCountFraction(11, fraction), 2);
    EXPECT_FLOAT_EQ(fraction, 0.75f);
    int cumulative = 0;
    // Past the end the last motion is returned, and the cumulative count stops at the total.
    EXPECT_EQ(control.GetMOIndexAtCount(30, cumulative), 4);
    EXPECT_EQ(cumulative, 24);
}

TEST(MotionControl, EmptyListAnswersWithoutTouchingIt)
{
    MotionControl control;
    control.GetPathList().clear();
    // Starts at a value other than -1, so the check proves that the failed lookup wrote to it.
    int index = 7;
    EXPECT_FALSE(control.GetMOForSubset(0, &index));
    EXPECT_EQ(index, -1);
    ExpectNear(control.GetPointAt(0.5f), VECTOR3());
    EXPECT_EQ(control.GetAngleAt(0.5f), 0.0f);
    EXPECT_EQ(control.GetStepSizeAtCount(3), 0.0f);
    EXPECT_EQ(control.GetMaxStepSizeOfSubset(0), 0.0f);
    EXPECT_EQ(control.GetLengthOfSubset(0), 0.0f);
    EXPECT_EQ(control.GetStepMultiplierOfSubset(0), 1.0f);
    EXPECT_EQ(control.GetLastSubset(), -1);
    // Edits on an empty list must not add a motion to it.
    control.SetFirstPoint(B);
    control.DeleteDuplicates();
    EXPECT_EQ(control.RemoveAllSubholds(), 0);
    EXPECT_TRUE(control.GetPathList().empty());
}

TEST(MotionControl, HandlesIgnoreNamesOutsideTheList)
{
    MotionControl control;
    Fill(control, {{0, 8, false, A, B}});
    // The first name selects the motion, and 5 does not exist in a list of one, so nothing may
    // move. The same goes for 9 in the click and for a call without names.
    std::vector<int> names{5, 0, 1};
    control.MoveHandle(3, names, C, true);
    unsigned int clicks[] = {9, 3, 0};
    control.ClickHandle(3, clicks, C);
    std::vector<int> empty;
    control.MoveHandle(0, empty, C, true);
    ExpectNear(control.GetPointAt(1.0f), B);

    // With motion 0 in front, the same remaining names, 0 and 1, reach the end of the curve and
    // move it to C. The calls above therefore failed on the motion index alone.
    std::vector<int> node{0, 0, 1};
    control.MoveHandle(3, node, C, true);
    ExpectNear(control.GetPointAt(1.0f), C);
}

// ------------------------------------------------------------------ JSON

class MotionControlJson : public ::testing::Test
{
protected:
    // The imports refer to these by position: setId 0 has 16 counts and setId 1 has 8.
    void SetUp() override
    {
        GetDrillSetList().AddNewSet(16, -1, false, true);
        GetDrillSetList().AddNewSet(8, -1, false, true);
    }
};

// A move lasts for its own counts or, without them, until the next move starts; the last one runs
// to the end of the set. Starts 0, 4 and 12 in 16 counts give 4, 8 and 16 - 12 = 4, ending at
// 0.25, 0.75 and 1.0.
TEST_F(MotionControlJson, MovesWithAndWithoutCounts)
{
    struct Case
    {
        const char* json;
        std::vector<int> counts;
        std::vector<float> percents;
    };
    // With starts 9 and 4 the first move gets 0 counts instead of -5, yet ends where the second
    // begins, at 4/16 = 0.25. With setId 40 the moves make a total of 4, which leaves 0 counts for
    // the last.
    const Case cases[] = {
        {R"({"setId":0,"moves":[{"count":0},{"count":4},{"count":12}]})", {4, 8, 4}, {0.25f, 0.75f, 1.0f}},
        {R"({"setId":0,"moves":[{"counts":4},{"counts":12}]})", {4, 12}, {0.25f, 1.0f}},
        {R"({"setId":0,"moves":[{"counts":4},{"count":4}]})", {4, 12}, {0.25f, 1.0f}},
        {R"({"setId":1,"moves":[{"count":0},{"count":6}]})", {6, 2}, {0.75f, 1.0f}},
        // Unordered starts are kept inside the set, with an error.
        {R"({"setId":0,"moves":[{"count":9},{"count":4}]})", {0, 12}, {0.25f, 1.0f}},
        // No such set: the moves' own counts make the set.
        {R"({"moves":[{"counts":8},{"counts":8}]})", {8, 8}, {0.5f, 1.0f}},
        {R"({"setId":40,"moves":[{"count":0},{"count":4}]})", {4, 0}, {1.0f, 1.0f}},
        // A set without moves keeps an empty list.
        {R"({"setId":0,"moves":[]})", {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        MotionControl control;
        control.ImportJsonRapid(testsupport::ParseJson(c.json));
        EXPECT_EQ(Counts(control), c.counts);
        const std::vector<float> percents = Percents(control);
        ASSERT_EQ(percents.size(), c.percents.size());
        for (std::size_t i = 0; i < percents.size(); ++i)
        {
            EXPECT_FALSE(std::isnan(percents[i]));
            EXPECT_FLOAT_EQ(percents[i], c.percents[i]);
        }
    }
}

// JSON coordinates are ten times the internal ones, so [80,0] is (8, 0), and a quarter turn about
// the origin takes it to (0, 8).
TEST_F(MotionControlJson, PathTypesAndCountEvents)
{
    MotionControl control;
    control.ImportJsonRapid(testsupport::ParseJson(R"({"setId":0,"moves":[
        {"counts":8,"positionBegin":[0,0],"positionEnd":[80,0],"path":{"type":"line"}},
        {"counts":8,"path":{"type":"rotate","start":[80,0],"center1":[0,0],"center2":[0,0],"angle":90}},
        {"counts":0,"path":{"type":"Rotate"}}],
        "countEvents":[{"count":4,"events":[]}]})"));
    ASSERT_EQ(control.GetPathList().size(), 3u);
    EXPECT_EQ(control.GetMO(0)->GetType(), MotionObject::kTypeBezier);
    EXPECT_EQ(control.GetMO(1)->GetType(), MotionObject::kTypeRotate);
    // Type names are matched with case: "Rotate" is not recognized and becomes a curve.
    EXPECT_EQ(control.GetMO(2)->GetType(), MotionObject::kTypeBezier);
    // Motions 1 and 2 both end at 1.0, and the earlier one answers, so this is the end of the
    // rotation.
    ExpectNear(control.GetPointAt(1.0f), VECTOR3(0, 8, 0));
    ExpectNear(control.GetPointAt(0.99f), control.GetMO(1)->GetPointAt(0.98f));
}

// A refused import must leave the old list intact, so the input has to be checked before the list
// is replaced.
TEST_F(MotionControlJson, MalformedMovesAreRefusedAndTheControlKept)
{
    MotionControl control;
    Fill(control, {{0, 8, false, A, B}, {1, 8, false, B, C}});
    for (const char* json : {R"({"setId":0})", R"({"setId":0,"moves":{}})", R"([1,2])"})
    {
        SCOPED_TRACE(json);
        EXPECT_THROW(control.ImportJsonRapid(testsupport::ParseJson(json)), std::runtime_error);
        EXPECT_EQ(control.GetPathList().size(), 2u);
    }
    std::string many = R"({"setId":0,"moves":[)";
    // Runs up to and including the limit, which makes one move more than allowed.
    for (int i = 0; i <= MotionControl::kMaxMotionObjects; ++i)
        many += i ? ",{}" : "{}";
    many += "]}";
    EXPECT_THROW(control.ImportJsonRapid(testsupport::ParseJson(many)), std::runtime_error);
    EXPECT_EQ(control.GetPathList().size(), 2u);

    // Absurd counts are reported and the move's length comes from the next
    // start.
    LogCapture log;
    control.ImportJsonRapid(testsupport::ParseJson(R"({"setId":0,"moves":[{"counts":-9},{"counts":99999999,"count":4}]})"));
    EXPECT_EQ(Counts(control), (std::vector<int>{4, 12}));
    EXPECT_EQ(log.Count(wxLOG_Warning), 2);

    // Numbers at the end of int's range name no set and no count: the moves
    // give the length, bounded by the longest a move may be.
    control.ImportJsonRapid(testsupport::ParseJson(R"({"setId":2147483647,"moves":[{"counts":4}]})"));
    EXPECT_EQ(Counts(control), (std::vector<int>{4}));
    // 2147483000 + 100000 does not fit a 32-bit int, so start and counts cannot simply be added up
    // as int.
    control.ImportJsonRapid(
        testsupport::ParseJson(R"({"moves":[{"count":2147483000},{"counts":100000}]})"));
    ASSERT_EQ(control.GetPathList().size(), 2u);
    EXPECT_EQ(control.GetPathList()[1]->GetCounts(), 100000);
    EXPECT_LE(control.GetPathList()[0]->GetCounts(), MotionObject::kMaxCounts);
}

// --------------------------------------------------------------- archive

TEST(MotionControl, ArchiveRoundTripOfEveryKind)
{
    MotionControl control;
    Fill(control, {{0, 2, true, A, A}, {0, 6, false, A, B}});
    boost::shared_ptr<MORotate> wheel(new MORotate());
    wheel->SetAngle(90.0f);
    wheel->SetCenters(VECTOR2(8, 3), VECTOR2(8, 3));
    wheel->SetFirstPoint(B);
    wheel->SetSubset(1);
    wheel->SetCounts(4);
    control.GetPathList().push_back(wheel);
    boost::shared_ptr<MOMulti> chain(new MOMulti());
    MOBezier* child = new MOBezier();
    child->SetFirstPoint(VECTOR3(8, 6, 0));
    child->SetLastPoint(D);
    child->SetPercentOfSet(1.0f);
    chain->AddChild(child);
    chain->SetSubset(2);
    chain->SetCounts(4);
    control.GetPathList().push_back(chain);
    // Motions pushed straight into the list have not been given their percents. With counts 2, 6,
    // 4 and 4 they end at 0.125, 0.5, 0.75 and 1.0.
    control.CalculatePercents(16);

    MotionControl copy;
    testsupport::LoadArchive(testsupport::SaveArchive(control), copy);
    ASSERT_EQ(copy.GetPathList().size(), 4u);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(copy.GetMO(i)->GetType(), control.GetMO(i)->GetType());
        EXPECT_EQ(copy.GetMO(i)->GetSubset(), control.GetMO(i)->GetSubset());
        EXPECT_EQ(copy.GetMO(i)->IsSubhold(), control.GetMO(i)->IsSubhold());
    }
    // 0.2, 0.7 and 0.9 fall inside the curve, the rotation and the chain, so each kind is compared
    // by its path and not only by its type.
    for (float f : {0.0f, 0.2f, 0.5f, 0.7f, 0.9f, 1.0f})
        ExpectNear(copy.GetPointAt(f), control.GetPointAt(f));

    // Assignment is a deep copy.
    MotionControl assigned;
    assigned = control;
    EXPECT_NE(assigned.GetMO(1), control.GetMO(1));
    ExpectNear(assigned.GetPointAt(0.9f), control.GetPointAt(0.9f));
}

TEST(MotionControl, ArchiveWithoutMotionObjectsGetsOne)
{
    MotionControl empty;
    empty.GetPathList().clear();
    const std::string emptyText = [&] {
        std::ostringstream out;
        {
            // The inner block destroys the archive before the text is taken, so whatever its
            // destructor still writes is included.
            srd::archive::OutputArchive archive(out);
            archive << empty;
        }
        return out.str();
    }();
    LogCapture log;
    MotionControl loaded;
    // Emptied first, so the single motion found afterwards cannot be one the new control started
    // with.
    loaded.GetPathList().clear();
    testsupport::LoadArchive(emptyText, loaded);
    EXPECT_EQ(loaded.GetPathList().size(), 1u);
    EXPECT_TRUE(log.Contains("MotionControl::load: No MOs found to be loaded"));
}

TEST(MotionControl, DamagedArchiveIsRefused)
{
    MotionControl control;
    const std::string text = testsupport::SaveArchive(control);
    // The object count is the value written just before the type code 0 and
    // the curve's class information.
    const std::size_t at = text.rfind(" 1 0 0 1 ");
    // If the archive layout changes, the test stops here and prints the text instead of damaging
    // some other value.
    ASSERT_NE(at, std::string::npos) << text;
    for (const char* count : {"-5", "2000000000"})
    {
        SCOPED_TRACE(count);
        std::string damaged = text;
        // Skips the blank at the start of the match and replaces only the digit 1.
        damaged.replace(at + 1, 1, count);
        MotionControl loaded;
        EXPECT_THROW(testsupport::LoadArchive(damaged, loaded), std::exception);
    }
    MotionControl loaded;
    EXPECT_THROW(testsupport::LoadArchive(text.substr(0, text.size() * 2 / 3), loaded), std::exception);
}
