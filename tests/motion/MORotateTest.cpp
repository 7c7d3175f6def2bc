/*
 * Checks MORotate, a turn about a centre that may itself travel from a start centre to an end
 * centre. The setters work out a list of 51 vertices, and points, headings and length are all
 * taken from the chords between them, not from a true arc. Setter order matters: moving the start
 * can change the centres, depending on the moves-with-start flag. The later tests compare a
 * rotation with its split parts, its clone and what JSON or an archive gives back.
 */
#include "MotionTestSupport.h"
#include "support/RoundTrip.h"

#include "motion/MORotate.h"

#include "core/Archives.h"

#include <cmath>
#include <sstream>

using motiontest::ExpectNear;
using motiontest::ExpectSamePath;
using motiontest::LoadWithType;
using motiontest::LogCapture;
using motiontest::SaveWithType;

namespace
{
constexpr float kPi = 3.14159265f;

// Centre (0, 0), start (1, 0), a quarter turn counter-clockwise.
void MakeQuarterCircle(MORotate& rotation, VECTOR2 center2 = VECTOR2(0, 0))
{
    rotation.SetAngle(90.0f);
    rotation.SetCenters(VECTOR2(0, 0), VECTOR2(0, 0));
    rotation.SetFirstPoint(VECTOR3(1, 0, 0));
    // A travelling centre has to be set last. While the moves-with-start flag is clear,
    // SetFirstPoint makes the end centre equal to the start centre and would undo it.
    if (!(center2 == VECTOR2(0, 0)))
        rotation.SetCenters(VECTOR2(0, 0), center2);
}

} // namespace

TEST(MORotate, QuarterCircleReachesVertexCAtFractionCOverFiftyOne)
{
    MORotate rotation;
    MakeQuarterCircle(rotation);

    ASSERT_EQ(rotation.GetVertexList().size(), 51u);
    ExpectNear(VECTOR3(rotation.GetEnd()), VECTOR3(0, 1, 0));
    // 50 chords of 1.8 degrees on the unit circle.
    EXPECT_NEAR(rotation.GetLength(), 100.0f * std::sin(0.9f * kPi / 180.0f), 1e-4f);

    // Vertex c stands at the fraction c / 51: the wheel reaches its end at
    // 50 / 51 and stands there; between two vertices the point runs along
    // their chord (half-way from vertex 25 to 26 it lies at 45.9 degrees).
    const auto onArc = [](float degrees) {
        const float a = degrees * kPi / 180.0f;
        return VECTOR3(std::cos(a), std::sin(a), 0);
    };
    struct Case
    {
        float fraction;
        VECTOR3 point;
    };
    // The fraction times 51 gives the vertex and the share of the next chord. 0.5 gives 25.5,
    // half-way between 25 * 1.8 = 45 and 26 * 1.8 = 46.8 degrees; 0.99 gives 50.49, which is past
    // the last vertex and stays on it.
    const Case cases[] = {
        {0.0f, onArc(0.0f)},
        {25.0f / 51.0f, onArc(45.0f)},
        {0.5f, (onArc(45.0f) + onArc(46.8f)) * 0.5f},
        {50.0f / 51.0f, onArc(90.0f)},
        {0.99f, onArc(90.0f)},
        {1.0f, onArc(90.0f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fraction);
        ExpectNear(rotation.GetPointAt(c.fraction), c.point, 1e-4f);
    }
    const VECTOR3 mid = rotation.GetPointAt(0.5f);
    EXPECT_NEAR(std::atan2(mid.y, mid.x), 45.9f * kPi / 180.0f, 1e-4f);
}

TEST(MORotate, HeadingIsTheChordDirectionPlusNinety)
{
    MORotate rotation;
    MakeQuarterCircle(rotation);
    // The chord walked at the fraction: the first, the one from vertex 25
    // (reached at 25 / 51), the last.
    struct Case
    {
        float fraction;
        float degrees;
    };
    // Chord k runs at 90.9 + 1.8 * k degrees, and the heading adds 90. Chord 0 gives 180.9, chord
    // 25 gives 225.9 and chord 49 gives 269.1. 0.495 * 51 is 25.2, so it is already on chord 25,
    // and 1.0 keeps the last chord's heading.
    for (const Case& c : {Case{0.0f, 180.9f}, Case{0.495f, 225.9f}, Case{0.5f, 225.9f}, Case{1.0f, 269.1f}})
        EXPECT_NEAR(rotation.GetAngleAt(c.fraction), c.degrees, 1e-3f) << c.fraction;
}

TEST(MORotate, PerformerOnTheCentreOnlyTravels)
{
    MORotate rotation;
    rotation.SetAngle(90.0f);
    // The start is still the origin and so is the first centre. The radius is therefore 0 and the
    // 90 degrees add no length; only the centre's 2 units count.
    rotation.SetCenters(VECTOR2(0, 0), VECTOR2(2, 0));
    EXPECT_NEAR(rotation.GetLength(), 2.0f, 1e-5f);
    // Half-way through the motion it stands half-way from vertex 25 to 26.
    ExpectNear(rotation.GetPointAt(0.5f), VECTOR3(2.0f * 25.5f / 50.0f, 0, 0));
    ExpectNear(VECTOR3(rotation.GetEnd()), VECTOR3(2, 0, 0));

    // Neither radius nor travel: the chords have no direction, and the heading must come out as 0.
    MORotate still;
    still.SetCenters(VECTOR2(0, 0), VECTOR2(0, 0));
    EXPECT_EQ(still.GetLength(), 0.0f);
    EXPECT_EQ(still.GetAngleAt(0.3f), 0.0f);
}

TEST(MORotate, PointBeforeAnyCalculationIsTheOriginWithAnError)
{
    LogCapture log;
    MORotate rotation;
    // No setter has run, so there are no vertices to sample. The call logs an error and gives the
    // origin, and the heading falls back to 0.
    ExpectNear(rotation.GetPointAt(0.5f), VECTOR3());
    EXPECT_EQ(log.Count(wxLOG_Error), 1);
    EXPECT_EQ(rotation.GetAngleAt(0.5f), 0.0f);
}

TEST(MORotate, MovedStartShowsThePathThatIsSaved)
{
    // Moving the start with the flag clear collapses the travelling centre;
    // what is shown must be what a reload gives.
    MORotate rotation;
    MakeQuarterCircle(rotation, VECTOR2(1, 0));
    // The flag is clear here, so the end centre drops from (1, 0) to the start centre. The archive
    // copy and the JSON copy must both show this collapsed path.
    rotation.SetFirstPoint(VECTOR3(2, 0, 0));
    EXPECT_EQ(rotation.GetCenter2(), rotation.GetCenter1());

    boost::shared_ptr<MotionObject> reloaded = LoadWithType(SaveWithType(rotation));
    ExpectSamePath(rotation, *reloaded, 1e-5f);

    rapidjson::Document document(rapidjson::kObjectType);
    rotation.EmitJsonRapid(document, document.GetAllocator());
    MORotate fromJson;
    fromJson.ImportJsonRapid(document);
    ExpectSamePath(rotation, fromJson, 1e-5f);
}

TEST(MORotate, MovesWithStartCarriesTheStartCentre)
{
    MORotate rotation;
    MakeQuarterCircle(rotation);
    rotation.SetMovesWithStart(true);
    // The start goes from (1, 0) to (2, 1), a shift of (1, 1), and the start centre takes the same
    // shift. The offset from it stays (1, 0), which a quarter turn about the unmoved end centre
    // (0, 0) brings to (0, 1).
    rotation.SetFirstPoint(VECTOR3(2, 1, 0));
    EXPECT_EQ(rotation.GetCenter1(), VECTOR2(1, 1));
    // The end centre stays, so the end is the start offset turned about it.
    ExpectNear(rotation.GetPointAt(1.0f), VECTOR3(0, 1, 0));

    rotation.SetLastPoint(VECTOR3(5, 5, 0));
    ExpectNear(rotation.GetPointAt(1.0f), VECTOR3(5, 5, 0), 1e-4f);
}

TEST(MORotate, SplitPartsMeetAtTheSplitPoint)
{
    // 0.99 lies beyond 50 / 51, where the wheel has already stopped. The second part then has no
    // way left to go but must still start and end at the right point.
    for (float f : {0.25f, 0.5f, 0.8f, 0.99f})
    {
        SCOPED_TRACE(f);
        MORotate rotation;
        MakeQuarterCircle(rotation, VECTOR2(1, 0));
        // Sampled before the split, because SplitAt cuts the rotation itself down to its second
        // part.
        const VECTOR3 start = rotation.GetPointAt(0.0f);
        const VECTOR3 split = rotation.GetPointAt(f);
        const VECTOR3 end = rotation.GetPointAt(1.0f);

        boost::shared_ptr<MotionObject> before = rotation.SplitAt(f);
        ASSERT_TRUE(before);
        EXPECT_EQ(before->GetCounts(), 8);
        ExpectNear(before->GetPointAt(0.0f), start, 1e-4f);
        ExpectNear(before->GetPointAt(1.0f), split, 1e-4f);
        ExpectNear(rotation.GetPointAt(0.0f), split, 1e-4f);
        ExpectNear(rotation.GetPointAt(1.0f), end, 1e-5f);
    }
}

TEST(MORotate, JsonRoundTripAndPartialPath)
{
    MORotate rotation;
    MakeQuarterCircle(rotation, VECTOR2(0.5f, 0));
    rotation.SetCounts(12);
    rapidjson::Document document(rapidjson::kObjectType);
    rotation.EmitJsonRapid(document, document.GetAllocator());
    const std::string text = testsupport::JsonText(document);
    // Positions are written at ten times the motion's units, so the start (1, 0) appears as 10.0.
    // The text is matched only up to the end point, whose numbers are calculated.
    EXPECT_NE(text.find("\"path\":{\"type\":\"rotate\",\"start\":[10.0,0.0],\"end\":"), std::string::npos) << text;
    EXPECT_NE(text.find("\"center2\":[5.0,0.0],\"angle\":90.0}"), std::string::npos) << text;

    MORotate copy;
    copy.ImportJsonRapid(document);
    EXPECT_EQ(copy.GetCounts(), 12);
    EXPECT_EQ(copy.GetAngle(), 90.0f);
    ExpectSamePath(rotation, copy, 1e-5f);

    // A path without "angle" keeps the angle; a missing path keeps everything.
    copy.ImportJsonRapid(testsupport::ParseJson(R"({"path":{"type":"rotate","start":[20,0]}})"));
    EXPECT_EQ(copy.GetAngle(), 90.0f);
    EXPECT_EQ(copy.GetStart(), VECTOR2(2, 0));
    LogCapture log;
    copy.ImportJsonRapid(testsupport::ParseJson(R"({"counts":4})"));
    EXPECT_EQ(log.Count(wxLOG_Warning), 1);
    EXPECT_EQ(copy.GetStart(), VECTOR2(2, 0));
}

TEST(MORotate, ArchiveRoundTripAndCloneKeepEveryField)
{
    MORotate rotation;
    MakeQuarterCircle(rotation, VECTOR2(0.5f, 0.25f));
    // Set after the geometry is complete, so the flag has no part in how the centres were built.
    rotation.SetMovesWithStart(true);
    rotation.SetSubset(2);
    rotation.SetCounts(6);
    rotation.SetPercentOfSet(0.75f);
    rotation.SetStepMultiplier(2.0f);
    rotation.SetSubhold(true);

    // The archive copy and the clone go through the same checks, so a field that one of them drops
    // shows up here.
    for (boost::shared_ptr<MotionObject> copy : {LoadWithType(SaveWithType(rotation)), rotation.Clone()})
    {
        const auto* r = dynamic_cast<const MORotate*>(copy.get());
        ASSERT_TRUE(r);
        EXPECT_EQ(r->GetCenter1(), rotation.GetCenter1());
        EXPECT_EQ(r->GetCenter2(), rotation.GetCenter2());
        EXPECT_EQ(r->GetAngle(), 90.0f);
        EXPECT_TRUE(r->GetMovesWithStart());
        EXPECT_EQ(r->GetSubset(), 2);
        EXPECT_EQ(r->GetCounts(), 6);
        EXPECT_EQ(r->GetPercentOfSet(), 0.75f);
        EXPECT_EQ(r->GetStepMultiplier(), 2.0f);
        EXPECT_TRUE(r->IsSubhold());
        ExpectSamePath(rotation, *r, 1e-5f);
    }
}

// An end no float can hold is read as 0 and said so: as infinity it was
// saved as 0 while the length worked out from it was not, and the move read
// back saved other numbers.
TEST(MORotate, AnEndBeyondFloatRangeSavesAndLoadsAlike)
{
    LogCapture log;
    MORotate rotation;
    // 8.8e60 is a valid double but far above the largest float, about 3.4e38. The warning must
    // quote the number as it stood in the text.
    rotation.ImportJsonRapid(testsupport::ParseJson(
        R"({"subset":1,"counts":8,"position":[0.0,0.0],"positionEnd":[8.8e60,40.0],
            "path":{"type":"line","nodes":[[0.0,0.0],[40.0,20.0]]}})"));
    EXPECT_TRUE(log.Contains("8.8e60", wxLOG_Warning)) << log.Messages(wxLOG_Warning);
    const std::string saved = SaveWithType(rotation);
    // Comparing the text of a second save catches any field that changes on the way through the
    // archive.
    EXPECT_EQ(SaveWithType(*LoadWithType(saved)), saved);
}

TEST(MORotate, AssignmentFromAnotherClassIsIgnored)
{
    MORotate rotation;
    MakeQuarterCircle(rotation);
    rotation.SetCounts(5);
    MOBezier curve;
    curve.SetCounts(9);
    // Assigned through the base class, where the types are only told apart at run time. The
    // rotation must keep its counts and its angle.
    static_cast<MotionObject&>(rotation) = curve;
    EXPECT_EQ(rotation.GetCounts(), 5);
    EXPECT_EQ(rotation.GetAngle(), 90.0f);
}

TEST(MORotate, DamagedArchiveIsRefused)
{
    MORotate rotation;
    MakeQuarterCircle(rotation);
    const std::string text = SaveWithType(rotation);
    // One cut falls in the middle of the fields and one just before the end. Both must throw; a
    // half-read rotation is not accepted.
    for (std::size_t cut : {text.size() / 2, text.size() - 4})
    {
        SCOPED_TRACE(cut);
        EXPECT_THROW(LoadWithType(text.substr(0, cut)), std::exception);
    }
}
