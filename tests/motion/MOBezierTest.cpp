/*
 * Checks MOBezier through its JSON form, its archive form, and the calls that clone, split, assign
 * or refuse. A motion is usually filled from JSON text, its node count and sampled points are
 * compared with values worked out by hand, and it may then go out and come back through JSON or
 * through SaveWithType and LoadWithType. What LoadWithType expects to read depends on the global
 * drill version, so the legacy tests lower that shared value for their scope and leave it at 0.9.
 */
#include "MotionTestSupport.h"
#include "support/RoundTrip.h"

#include "motion/MORotate.h"
#include "sets/DrillSetListSingleton.h"

#include "core/Archives.h"

#include <sstream>

using motiontest::ExpectNear;
using motiontest::LoadWithType;
using motiontest::LogCapture;
using motiontest::SaveWithType;

namespace
{
// JSON positions are ten times the motion's units: the end [80,60] becomes the point (8, 6), and
// the length is the root of 64 + 36, which is 10.
const char* kStraightJson = R"({"positionBegin":[0,0],"positionEnd":[80,60],"path":{"type":"line"}})";
// The two segments share the node [20,10], which gives three nodes: (0, 0), (2, 1) and (4, 0).
// Both pieces are equally long, so the shared node lies at the fraction 0.5.
const char* kCurveJson = R"({"positionBegin":[0,0],"positionEnd":[40,0],"path":{"type":"bezier","segments":[
    {"type":"line","nodes":[[0,0],[20,10]]},{"type":"line","nodes":[[20,10],[40,0]]}]}})";

// The drill version of a production read before 0.9, for the scope.
struct LegacyDrill
{
    // The version is global and matters while an archive is read, so this object has to exist
    // before LoadWithType is called.
    LegacyDrill() { GetDrillSetList().drillVersion = 0.8f; }
    // Also runs when a failed ASSERT leaves the test early. It sets 0.9 whatever the value was
    // before, so an outer scope's 0.8 would not come back.
    ~LegacyDrill() { GetDrillSetList().drillVersion = 0.9f; }
};
} // namespace

TEST(MOBezier, StraightMoveFromJsonAndBack)
{
    MOBezier motion;
    motion.ImportJsonRapid(testsupport::ParseJson(kStraightJson));
    EXPECT_EQ(motion.GetBezier()->GetNumNodes(), 2);
    EXPECT_NEAR(motion.GetLength(), 10.0f, 1e-5f);
    ExpectNear(motion.GetPointAt(0.5f), VECTOR3(4, 3, 0));

    rapidjson::Document document(rapidjson::kObjectType);
    motion.EmitJsonRapid(document, document.GetAllocator());
    // A straight path is written as its type alone, because the two positions already fix its
    // geometry.
    EXPECT_EQ(testsupport::JsonText(document["path"]), R"({"type":"line"})");
    EXPECT_EQ(testsupport::JsonText(document["positionBegin"]), "[0.0,0.0]");
    EXPECT_EQ(testsupport::JsonText(document["positionEnd"]), "[80.0,60.0]");
}

TEST(MOBezier, PathIsReadOnlyForTheExactTypeBezier)
{
    MOBezier curve;
    curve.ImportJsonRapid(testsupport::ParseJson(kCurveJson));
    EXPECT_EQ(curve.GetBezier()->GetNumNodes(), 3);
    ExpectNear(curve.GetPointAt(0.5f), VECTOR3(2, 1, 0));

    // The type name is compared with its case. "Bezier" is not taken as a curve, so the segments
    // are ignored and the path runs straight from (0, 0) to (4, 0), with its middle at (2, 0)
    // instead of (2, 1). The 8 passed to replace is the length of the word with both quotes.
    std::string capital = kCurveJson;
    capital.replace(capital.find("\"bezier\""), 8, "\"Bezier\"");
    MOBezier straight;
    straight.ImportJsonRapid(testsupport::ParseJson(capital));
    EXPECT_EQ(straight.GetBezier()->GetNumNodes(), 2);
    ExpectNear(straight.GetPointAt(0.5f), VECTOR3(2, 0, 0));

    // A curve round trip keeps its shape.
    rapidjson::Document document(rapidjson::kObjectType);
    curve.EmitJsonRapid(document, document.GetAllocator());
    MOBezier copy;
    copy.ImportJsonRapid(document);
    EXPECT_EQ(copy.GetBezier()->GetNumNodes(), 3);
    ExpectNear(copy.GetPointAt(0.25f), curve.GetPointAt(0.25f));
}

TEST(MOBezier, DamagedCurveJsonLeavesAUsablePath)
{
    // The segments are missing, then hold a number and an empty node list, then lack their nodes.
    // In each case at least two nodes must remain, so that sampling the path gives finite numbers.
    for (const char* json : {R"({"positionEnd":[10,0],"path":{"type":"bezier"}})",
                             R"({"positionEnd":[10,0],"path":{"type":"bezier","segments":[1,{"nodes":[]}]}})",
                             R"({"positionEnd":[10,0],"path":{"type":"bezier","segments":[{"type":"line"}]}})"})
    {
        SCOPED_TRACE(json);
        MOBezier motion;
        motion.ImportJsonRapid(testsupport::ParseJson(json));
        EXPECT_GE(motion.GetBezier()->GetNumNodes(), 2);
        const VECTOR3 p = motion.GetPointAt(0.5f);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

TEST(MOBezier, AMoveReadWholeIsTheMoveReadIntoANewOne)
{
    LogCapture log;
    for (const char* json :
         {kStraightJson, kCurveJson, R"({"position":[8,-4,2],"path":{"type":"line"}})",
          R"({"positionStart":[8,4],"positionBegin":[1,1]})", R"({"positionEnd":[-8,4.5]})", R"({"counts":4})", "[1,2]",
          R"({"positionBegin":[2,2],"positionEnd":[10,0],"path":{"type":"bezier","segments":[{"type":"line"}]}})",
          R"({"positionBegin":[0,0,5],"positionEnd":[4,0,7],"path":{"type":"bezier","segments":[
              {"type":"curve","nodes":[[0,0,3],[1,2],[3,2],[4,0,1]]}]}})"})
    {
        SCOPED_TRACE(json);
        const rapidjson::Document document = testsupport::ParseJson(json);
        MOBezier intoNew;
        intoNew.ImportJsonRapid(document);
        // CreateToRead makes an object that is meant to be filled by a read. The test holds it to
        // the same result as an ordinary new MOBezier, for good, partial and malformed input
        // alike.
        const boost::shared_ptr<MotionObject> whole = MotionObject::CreateToRead(MotionObject::kTypeBezier);
        whole->ImportJsonRapid(document);
        EXPECT_EQ(SaveWithType(*whole), SaveWithType(intoNew));
        EXPECT_EQ(whole->GetLength(), intoNew.GetLength());
        for (float f : {0.0f, 0.4f, 1.0f})
        {
            const VECTOR3 a = whole->GetPointAt(f);
            const VECTOR3 b = intoNew.GetPointAt(f);
            // Exact comparison is intended: both objects read the same document, so not even a
            // rounding difference is accepted.
            EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << f;
        }
    }
}

TEST(MOBezier, CloneHasACurveOfItsOwn)
{
    MOBezier motion;
    motion.ImportJsonRapid(testsupport::ParseJson(kCurveJson));
    motion.SetCounts(5);
    boost::shared_ptr<MotionObject> clone = motion.Clone();
    EXPECT_EQ(clone->GetCounts(), 5);
    // Moving the clone's end would also move the original's if the two shared one Bezier.
    clone->SetLastPoint(VECTOR3(9, 9, 0));
    ExpectNear(motion.GetPointAt(1.0f), VECTOR3(4, 0, 0));
    ExpectNear(clone->GetPointAt(1.0f), VECTOR3(9, 9, 0));
}

TEST(MOBezier, SplitReturnsTheFirstPartWithDefaultCounts)
{
    MOBezier motion;
    motion.ImportJsonRapid(testsupport::ParseJson(kStraightJson));
    // SplitAt hands back the part before the fraction and keeps the rest in the object itself. For
    // (0, 0) to (8, 6) at 0.5 both parts meet at (4, 3). The returned part has 8 counts, so a
    // caller has to set its real counts.
    boost::shared_ptr<MotionObject> first = motion.SplitAt(0.5f);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetCounts(), 8);
    ExpectNear(first->GetPointAt(0.0f), VECTOR3(0, 0, 0));
    ExpectNear(first->GetPointAt(1.0f), VECTOR3(4, 3, 0));
    ExpectNear(motion.GetPointAt(0.0f), VECTOR3(4, 3, 0));
    ExpectNear(motion.GetPointAt(1.0f), VECTOR3(8, 6, 0));
}

TEST(MOBezier, RefusesAnEmptyCurveAndAnotherClass)
{
    LogCapture log;
    MOBezier motion;
    motion.SetLastPoint(VECTOR3(1, 0, 0));
    motion.SetCounts(4);
    const boost::shared_ptr<Bezier> path = motion.GetBezier();
    // A null curve is refused with a logged error and the old path stays in place, the same object
    // as before.
    motion.SetBezier(boost::shared_ptr<Bezier>());
    EXPECT_EQ(motion.GetBezier(), path);

    MORotate rotation;
    rotation.SetCounts(11);
    // The cast selects the assignment declared for the base class, which accepts any motion object
    // and finds the mismatch only at run time. It then logs an error and changes nothing, so the
    // counts stay 4.
    static_cast<MotionObject&>(motion) = rotation;
    EXPECT_EQ(motion.GetCounts(), 4);
    // One error comes from the null curve and one from the failed assignment.
    EXPECT_EQ(log.Count(wxLOG_Error), 2);
    EXPECT_TRUE(log.Contains("MotionObject::operator= - bad_cast"));
}

TEST(MOBezier, ArchiveRoundTripKeepsTheCurve)
{
    MOBezier motion;
    motion.ImportJsonRapid(testsupport::ParseJson(kCurveJson));
    motion.SetCounts(6);
    boost::shared_ptr<MotionObject> copy = LoadWithType(SaveWithType(motion));
    auto* curve = dynamic_cast<MOBezier*>(copy.get());
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->GetBezier()->GetNumNodes(), 3);
    EXPECT_EQ(curve->GetCounts(), 6);
    for (float f : {0.0f, 0.3f, 0.5f, 1.0f})
        ExpectNear(curve->GetPointAt(f), motion.GetPointAt(f));
}

TEST(MOBezier, LegacyLayoutBelowDrillVersionNine)
{
    Bezier path(true);
    // The handle {0, 1} addresses node 1, the end of the path, which the last check finds at (2,
    // 2).
    path.MoveHandle(2, {0, 1}, VECTOR3(2, 2, 0), true);
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        const int type = 0, subset = 1, counts = 12;
        const float percent = 0.75f;
        // The order of these fields is the legacy layout itself. It has no step multiplier, so the
        // loaded motion must come up with 1.
        archive << type << path << subset << counts << percent;
    }
    LegacyDrill legacy;
    boost::shared_ptr<MotionObject> motion = LoadWithType(out.str());
    ASSERT_TRUE(dynamic_cast<MOBezier*>(motion.get()));
    EXPECT_EQ(motion->GetSubset(), 1);
    EXPECT_EQ(motion->GetCounts(), 12);
    EXPECT_EQ(motion->GetPercentOfSet(), 0.75f);
    EXPECT_EQ(motion->GetStepMultiplier(), 1.0f);
    ExpectNear(motion->GetPointAt(1.0f), VECTOR3(2, 2, 0));
}

TEST(MORotateLegacy, LegacyLayoutBelowDrillVersionNine)
{
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        const int type = 1, subset = 2, counts = 4;
        // The stored end and length are deliberately not the real ones. The loaded motion must
        // work them out again from centre, start and angle: (1, 0) turned by 90 degrees ends at
        // (0, 1).
        const VECTOR2 center(0, 0), start(1, 0), end(0, 0);
        const float unused = 0.0f, length = 0.0f, angle = 90.0f, percent = 1.0f;
        const bool moves = false;
        // The centre is written twice, as start centre and as end centre, so this wheel turns
        // without travelling.
        archive << type << center << start << end << center << unused << unused << unused;
        archive << moves << length << angle << subset << counts << percent;
    }
    LegacyDrill legacy;
    boost::shared_ptr<MotionObject> motion = LoadWithType(out.str());
    ASSERT_TRUE(dynamic_cast<MORotate*>(motion.get()));
    EXPECT_EQ(motion->GetSubset(), 2);
    EXPECT_EQ(motion->GetCounts(), 4);
    ExpectNear(motion->GetPointAt(1.0f), VECTOR3(0, 1, 0));
    EXPECT_NEAR(motion->GetLength(), 1.5707f, 1e-3f);
}
