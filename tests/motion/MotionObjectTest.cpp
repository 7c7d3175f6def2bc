/*
 * Checks single motions: creation from a type code, JSON import and export, and archives of
 * current and earlier class versions. SaveWithType and LoadWithType handle a type code in front of
 * the object, which tells the reader what class to create. Earlier layouts come from small structs
 * that write the old fields in the old order and carry the old version number through boost's
 * traits. OldCurveArchive puts the same type code in front of them, so LoadWithType reads the
 * result as a real motion.
 */
#include "MotionTestSupport.h"
#include "support/LegacyLayout.h"
#include "support/RoundTrip.h"

#include "motion/MOMulti.h"
#include "motion/MORotate.h"
#include "performers/PerformerSetData.h"

#include "core/Archives.h"
#include <boost/serialization/shared_ptr.hpp>

#include <sstream>

using motiontest::ExpectNear;
using motiontest::LoadWithType;
using motiontest::LogCapture;
using motiontest::SaveWithType;

namespace
{
// The base part of a motion object as older class versions wrote it.
template <int Version>
struct OldMotionObject
{
    // These values differ from the defaults of a motion, so a field that is lost on reading shows
    // up in the checks.
    int type = 0;
    int subset = 2;
    int counts = 6;
    float percent = 0.5f;
    VECTOR2 labelDirection{0.0f, 1.0f};
    float labelLength = 3.0f;
    float multiplier = 2.0f;
    bool subhold = true;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        // A text archive has no field names, so this order is the format. Version 1 adds the label
        // data, version 2 is without it again, version 3 adds the multiplier and version 4 the
        // subhold flag.
        ar & type & subset & counts & percent;
        if (Version == 1)
            ar & labelDirection & labelLength;
        if (Version >= 3)
            ar & multiplier;
        if (Version >= 4)
            ar & subhold;
    }
};

// A curve motion of class version 1 whose base has the given version.
template <int BaseVersion>
struct OldCurveMotion
{
    // Archiving through the pointer writes a different layout from archiving the curve itself,
    // which is what separates this struct from OldCurveMotionByValue.
    boost::shared_ptr<Bezier> path{new Bezier(true)};
    OldMotionObject<BaseVersion> base;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar & path & base;
    }
};

// A curve motion of class version 0: the curve itself, not its pointer.
struct OldCurveMotionByValue
{
    Bezier path{true};
    OldMotionObject<4> base;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar & path & base;
    }
};
} // namespace

// These macros open namespace boost::serialization themselves, so they have to stand at global
// scope, outside the unnamed namespace.
BOOST_CLASS_VERSION(OldCurveMotionByValue, 0)
BOOST_CLASS_TRACKING(OldCurveMotionByValue, boost::serialization::track_never)

STRIDERA_TEST_VERSION_IS_PARAMETER(int, OldMotionObject)

namespace boost::serialization
{
// Written out by hand because BOOST_CLASS_VERSION takes one complete type and cannot cover a
// template. The value is 1 whatever V is, since V is the version of the base and not of the curve
// motion.
template <int V>
struct version<OldCurveMotion<V>>
{
    typedef mpl::int_<1> type;
    typedef mpl::integral_c_tag tag;
    BOOST_STATIC_CONSTANT(int, value = 1);
};
// Without tracking, boost writes no object id for these structs into the archive.
template <int V>
struct tracking_level<OldCurveMotion<V>>
{
    typedef mpl::integral_c_tag tag;
    typedef mpl::int_<track_never> type;
    BOOST_STATIC_CONSTANT(int, value = track_never);
};
} // namespace boost::serialization

namespace
{
template <int BaseVersion>
std::string OldCurveArchive()
{
    OldCurveMotion<BaseVersion> old;
    // Puts the end of the curve at (4, 3), by which the tests recognize that the curve was read
    // and not defaulted.
    old.path->MoveHandle(2, {0, 1}, VECTOR3(4, 3, 0), true);
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        const int type = 0;
        archive << type << old;
    }
    return out.str();
}

} // namespace

// Codes other than 0 and 1 tried here give an empty pointer, so a caller has to check the result
// before using it.
TEST(MotionObject, CreateGivesCurvesAndRotationsOnly)
{
    EXPECT_EQ(MotionObject::Create(0)->GetType(), 0);
    EXPECT_TRUE(dynamic_cast<MOBezier*>(MotionObject::Create(0).get()));
    EXPECT_TRUE(dynamic_cast<MORotate*>(MotionObject::Create(1).get()));
    EXPECT_FALSE(MotionObject::Create(2));
    EXPECT_FALSE(MotionObject::Create(-3));
}

// For the start, positionStart beats positionBegin, which beats position; for the end, positionEnd
// beats position. A value that is not an array is passed over, so "x" falls through to position.
// JSON numbers are ten times the internal ones: [10,20] is (1, 2).
TEST(MotionObject, JsonStartAndEndPrecedence)
{
    struct Case
    {
        const char* json;
        VECTOR3 start;
        VECTOR3 end;
    };
    const Case cases[] = {
        {R"({"position":[10,20]})", {1, 2, 0}, {1, 2, 0}},
        {R"({"positionStart":[10,0],"positionBegin":[20,0],"positionEnd":[30,0]})", {1, 0, 0}, {3, 0, 0}},
        {R"({"position":[50,50],"positionBegin":[20,0],"positionEnd":[30,0]})", {2, 0, 0}, {3, 0, 0}},
        {R"({"positionStart":"x","position":[10,10]})", {1, 1, 0}, {1, 1, 0}},
        {R"({"positionEnd":[30,40]})", {0, 0, 0}, {3, 4, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        MOBezier motion;
        motion.ImportJsonRapid(testsupport::ParseJson(c.json));
        ExpectNear(motion.GetPointAt(0.0f), c.start);
        ExpectNear(motion.GetPointAt(1.0f), c.end);
    }
}

// Missing or mistyped members are treated in two ways: subset and counts keep what the motion had,
// while multiplier and subhold go back to 1 and false. So {"counts":8.5} leaves subset 1 and
// counts 5 but resets the multiplier from 3 to 1.
TEST(MotionObject, JsonScalarMembers)
{
    struct Case
    {
        const char* json;
        int subset;
        int counts;
        float multiplier;
        bool subhold;
        // The single warning expected is for the negative subset; the counts -7 and 3000000000 are
        // dropped without one.
        int warnings;
    };
    // Each case starts from subset 1, counts 5, multiplier 3, a subhold.
    // Counts out of range are reported by the motion control, which gives
    // the move its counts.
    const Case cases[] = {
        {R"({"counts":8.5})", 1, 5, 1.0f, false, 0},
        {R"({"stepMultiplier":2})", 1, 5, 2.0f, false, 0},
        {R"({"subset":2,"counts":12,"stepMultiplier":0.5,"isSubhold":true})", 2, 12, 0.5f, true, 0},
        {R"({"isSubhold":"yes","stepMultiplier":"2"})", 1, 5, 1.0f, false, 0},
        {R"({"counts":-7,"subset":-1})", 1, 5, 1.0f, false, 1},
        {R"({"counts":3000000000})", 1, 5, 1.0f, false, 0},
        {R"({"counts":-1})", 1, -1, 1.0f, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        MOBezier motion;
        motion.SetSubset(1);
        motion.SetCounts(5);
        motion.SetStepMultiplier(3.0f);
        motion.SetSubhold(true);
        LogCapture log;
        motion.ImportJsonRapid(testsupport::ParseJson(c.json));
        EXPECT_EQ(motion.GetSubset(), c.subset);
        // Of the negative counts tried, -1 is stored and -7 is not: the motion control later
        // replaces -1 with the counts left in the set.
        EXPECT_EQ(motion.GetCounts(), c.counts);
        EXPECT_EQ(motion.GetStepMultiplier(), c.multiplier);
        EXPECT_EQ(motion.IsSubhold(), c.subhold);
        EXPECT_EQ(log.Count(wxLOG_Warning), c.warnings);
    }
}

// rapidjson keeps members in the order they were added, so comparing the text checks the order of
// the export too. isSubhold is absent as long as the flag is false.
TEST(MotionObject, JsonExportOrderAndSubholdFlag)
{
    MOBezier motion;
    motion.ImportJsonRapid(testsupport::ParseJson(R"({"positionBegin":[0,0],"positionEnd":[80,60.5]})"));
    rapidjson::Document document(rapidjson::kObjectType);
    motion.EmitJsonRapid(document, document.GetAllocator());
    EXPECT_EQ(testsupport::JsonText(document),
              R"({"subset":0,"counts":8,"stepMultiplier":1.0,"position":[0.0,0.0],"positionBegin":[0.0,0.0],)"
              R"("positionEnd":[80.0,60.5],"path":{"type":"line"}})");

    motion.SetSubhold(true);
    // A new document is needed because adding a member in rapidjson does not replace one of the
    // same name; reusing the first would duplicate them.
    rapidjson::Document hold(rapidjson::kObjectType);
    motion.EmitJsonRapid(hold, hold.GetAllocator());
    EXPECT_TRUE(hold["isSubhold"].GetBool());
}

// None of these values is the default of a new motion, and the fractions are exact in binary, so
// they can be compared for equality.
TEST(MotionObject, ArchiveOfTheCurrentVersionRoundTrips)
{
    MOBezier motion;
    motion.SetFirstPoint(VECTOR3(1, 2, 0));
    motion.SetLastPoint(VECTOR3(3, 5, 0));
    motion.SetSubset(3);
    motion.SetCounts(7);
    motion.SetPercentOfSet(0.25f);
    motion.SetStepMultiplier(0.5f);
    motion.SetSubhold(true);
    boost::shared_ptr<MotionObject> copy = LoadWithType(SaveWithType(motion));
    ASSERT_TRUE(dynamic_cast<MOBezier*>(copy.get()));
    EXPECT_EQ(copy->GetSubset(), 3);
    EXPECT_EQ(copy->GetCounts(), 7);
    EXPECT_EQ(copy->GetPercentOfSet(), 0.25f);
    EXPECT_EQ(copy->GetStepMultiplier(), 0.5f);
    EXPECT_TRUE(copy->IsSubhold());
    ExpectNear(copy->GetPointAt(1.0f), VECTOR3(3, 5, 0));
}

TEST(MotionObject, OlderClassVersionsOfTheBase)
{
    struct Expect
    {
        float multiplier;
        bool subhold;
    };
    auto check = [](const std::string& text, Expect e) {
        boost::shared_ptr<MotionObject> motion = LoadWithType(text);
        EXPECT_EQ(motion->GetSubset(), 2);
        EXPECT_EQ(motion->GetCounts(), 6);
        EXPECT_EQ(motion->GetPercentOfSet(), 0.5f);
        EXPECT_EQ(motion->GetStepMultiplier(), e.multiplier);
        EXPECT_EQ(motion->IsSubhold(), e.subhold);
        ExpectNear(motion->GetPointAt(1.0f), VECTOR3(4, 3, 0));
    };
    {
        SCOPED_TRACE("version 0");
        check(OldCurveArchive<0>(), {1.0f, false});
    }
    {
        SCOPED_TRACE("version 2");
        check(OldCurveArchive<2>(), {1.0f, false});
    }
    {
        // The multiplier of 2 now arrives, while subhold stays false although the writing struct
        // holds true, because version 3 does not store it.
        SCOPED_TRACE("version 3");
        check(OldCurveArchive<3>(), {2.0f, false});
    }
    {
        SCOPED_TRACE("version 4");
        check(OldCurveArchive<4>(), {2.0f, true});
    }
}

// The versions of the curve motion and of its base are independent: here 0 goes with 4, so the
// flag behind the curve must still be read.
TEST(MotionObject, CurveOfClassVersionZeroIsReadByValue)
{
    OldCurveMotionByValue old;
    old.path.MoveHandle(2, {0, 1}, VECTOR3(4, 3, 0), true);
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        const int type = 0;
        archive << type << old;
    }
    boost::shared_ptr<MotionObject> motion = LoadWithType(out.str());
    ASSERT_TRUE(dynamic_cast<MOBezier*>(motion.get()));
    EXPECT_EQ(motion->GetCounts(), 6);
    EXPECT_TRUE(motion->IsSubhold());
    ExpectNear(motion->GetPointAt(1.0f), VECTOR3(4, 3, 0));
}

TEST(MotionObject, LabelBlockOfVersionOneGoesToTheSetDataBeingRead)
{
    {
        PerformerSetData setData;
        // Loading finds the set data through this static pointer, so it has to be set first. The
        // test never resets it; the inner block ends the life of setData before the pointer is
        // checked.
        PerformerSetData::s_loading = &setData;
        boost::shared_ptr<MotionObject> motion = LoadWithType(OldCurveArchive<1>());
        EXPECT_EQ(motion->GetStepMultiplier(), 1.0f);
        ExpectNear(motion->GetPointAt(1.0f), VECTOR3(4, 3, 0));
        // Looked up under 2, the subset stored in the archived motion.
        PerformerSubsetData* record = setData.GetSubsetData(2, false);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->GetLabelDirection(), VECTOR2(0, 1));
        EXPECT_EQ(record->GetLabelLength(), 3.0f);

        // Version 0 only creates the record.
        boost::shared_ptr<MotionObject> older = LoadWithType(OldCurveArchive<0>());
        EXPECT_EQ(setData.GetNumberOfSubsetData(), 2);
    }
    // The pointer never outlives the set data it names.
    EXPECT_EQ(PerformerSetData::s_loading, nullptr);

    // Without set data being read the block is still consumed.
    boost::shared_ptr<MotionObject> motion = LoadWithType(OldCurveArchive<1>());
    EXPECT_EQ(motion->GetCounts(), 6);
}

TEST(MotionObject, UnknownTypeCodeIsReadAsCurveWithAnError)
{
    MOBezier motion;
    motion.SetCounts(3);
    std::string text = SaveWithType(motion);
    // The type code is the first value after the archive header.
    const std::string header = "serialization::archive 18 ";
    const std::size_t at = text.find(header) + header.size();
    // Makes sure the edit hits the type code and not some other character.
    ASSERT_EQ(text[at], '0');
    text.replace(at, 1, "7");
    LogCapture log;
    boost::shared_ptr<MotionObject> copy = LoadWithType(text);
    // The data behind the code is still that of a curve, so the fallback reads it in step and the
    // 3 counts arrive.
    EXPECT_TRUE(log.Contains("MotionObject::Load Defaulted! type=7"));
    ASSERT_TRUE(dynamic_cast<MOBezier*>(copy.get()));
    EXPECT_EQ(copy->GetCounts(), 3);
}

TEST(MotionObject, DamagedArchiveIsRefused)
{
    MOBezier motion;
    const std::string text = SaveWithType(motion);
    std::string absurd = text;
    // counts far beyond any drill are repaired with an error.
    const std::string counts = " 0 0 8 ";
    const std::size_t at = absurd.rfind(counts);
    ASSERT_NE(at, std::string::npos);
    absurd.replace(at, counts.size(), " 0 0 2000000000 ");
    LogCapture log;
    // A count out of range is not fatal: it becomes 0 and the motion still loads, while the broken
    // texts below have to throw.
    EXPECT_EQ(LoadWithType(absurd)->GetCounts(), 0);
    EXPECT_EQ(log.Count(wxLOG_Error), 1);

    EXPECT_THROW(LoadWithType(text.substr(0, text.size() / 2)), std::exception);
    // 99 is an archive version newer than the library's own, which boost refuses to read; the last
    // text lacks the archive signature.
    EXPECT_THROW(LoadWithType("22 serialization::archive 99 0"), std::exception);
    EXPECT_THROW(LoadWithType("not an archive"), std::exception);
}
