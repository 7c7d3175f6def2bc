// The curve path's JSON form (in feet) and archive form, and what a damaged
// or hostile input turns into.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Bezier.h"
#include "core/BezierTestSupport.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"

#include <boost/serialization/shared_ptr.hpp>
#include <wx/log.h>


using testsupport::JsonText;
using testsupport::ParseJson;

namespace
{
using beziertest::Polyline;

// The path writes into a document that already holds an empty object and takes its memory from
// that document's allocator, so the text must be made before the document goes out of scope.
std::string EmitText(const Bezier& path, bool compact)
{
    rapidjson::Document document(rapidjson::kObjectType);
    path.EmitJsonRapid(document, document.GetAllocator(), compact);
    return JsonText(document);
}

// Reads into a fresh path, so whatever the text leaves out shows up as the reader's own default;
// the tests on a missing autoAdjust rely on this.
Bezier Import(const std::string& text)
{
    Bezier path;
    path.ImportJsonRapid(ParseJson(text));
    return path;
}

// The shape of a path: node points, segment types and control points.
void ExpectSameShape(const Bezier& expected, const Bezier& actual)
{
    // A fatal assertion leaves only this helper, not the test that called it. It also stops the
    // loop below from asking the second path for nodes it does not have.
    ASSERT_EQ(expected.GetNumNodes(), actual.GetNumNodes());
    for (int i = 0; i < expected.GetNumNodes(); ++i)
    {
        EXPECT_EQ(*expected.GetNodePoint(i), *actual.GetNodePoint(i)) << "node " << i;
        // The last node has no segment after it, so a null here is the normal end of the path and
        // not a failure.
        const BezierSegment* segment = expected.GetSegment(i);
        if (!segment)
            continue;
        EXPECT_EQ(segment->GetType(), actual.GetSegment(i)->GetType()) << "segment " << i;
        EXPECT_EQ(segment->GetControlPoints(), actual.GetSegment(i)->GetControlPoints()) << "segment " << i;
    }
}

// A path must hold together, whatever it was read from.
void ExpectValid(const Bezier& path)
{
    // Segment i lies between nodes i and i + 1, so four nodes give the segments 0 to 2, and a path
    // of no nodes or one node skips the loop.
    for (int i = 0; i + 1 < path.GetNumNodes(); ++i)
    {
        ASSERT_NE(nullptr, path.GetNode(i));
        ASSERT_NE(nullptr, path.GetSegment(i));
        // This is the rule that the reader has to restore for short input: two handles for a
        // curve, none for a line.
        EXPECT_EQ(path.GetSegment(i)->IsCurve() ? 2 : 0, path.GetSegment(i)->GetNumControlPoints());
    }
    // The loop above stops one node early, and an empty path has no last node to ask for.
    if (path.GetNumNodes() > 0)
        ASSERT_NE(nullptr, path.GetNode(path.GetNumNodes() - 1));
    // The results are not compared. The calls only have to return for every path, including an
    // empty one, at both ends and in between.
    for (float x : {0.0f, 0.3f, 0.7f, 1.0f})
    {
        path.GetPointAt(x);
        path.GetAngleAt(x);
    }
}

using ErrorCount = testsupport::LogCapture;

// A line, then a curve with a corner after it, with automatic handles off.
Bezier MixedPath()
{
    // Four points give three line segments. The next calls turn segments 1 and 2 into curves and
    // leave segment 0 a line, so one path covers both kinds.
    Bezier path = Polyline({{0, 0, 0}, {1.5f, 2.25f, 0}, {4, 2, 0.5f}, {6, 0, 0}});
    // Automatic handles go off before a handle is placed by hand, so that the final Recalculate
    // has no reason to put it elsewhere.
    path.SetAutoAdjust(false);
    path.SetSegmentTypeAfter(BEZIER_PART_CURVE, 1);
    path.SetSegmentTypeAfter(BEZIER_PART_CURVE, 2);
    // Node 2 joins the two curves. With its flag cleared, the archive test has a node whose smooth
    // flag must come back as false.
    path.GetNode(2)->SetSmooth(false);
    path.MoveControlPoint(3, 3, 1, 1);
    path.Recalculate();
    return path;
}
} // namespace

TEST(BezierPersistence, JsonIsWrittenInFeet)
{
    // One path unit is ten feet, so 1.5 is written as 15.0. A height of zero is left out, which is
    // why the first point has two numbers and the second has three.
    const Bezier line = Polyline({{1.5f, 2.25f, 0}, {1, 1, 0.5f}});
    // The whole text is compared, so the order of the keys and the form of the numbers are fixed
    // here as well.
    EXPECT_EQ(R"({"type":"bezier","segments":[{"type":"line","nodes":[[15.0,22.5],[10.0,10.0,5.0]]}],)"
              R"("stridera":{"autoAdjust":true}})",
              EmitText(line, false));
    // Compact: a single line is only named; its owner knows where it lies.
    EXPECT_EQ(R"({"type":"line"})", EmitText(line, true));

    // Whole numbers, a missing third coordinate and a missing outer type must all be accepted.
    const Bezier imported = Import(R"({"segments":[{"type":"line","nodes":[[15,22.5],[10,10,5]]}]})");
    ASSERT_EQ(2, imported.GetNumNodes());
    EXPECT_EQ(VECTOR3(1.5f, 2.25f, 0), *imported.GetNodePoint(0));
    EXPECT_EQ(VECTOR3(1, 1, 0.5f), *imported.GetNodePoint(1));
}

TEST(BezierPersistence, CompactFormAppliesOnlyToASingleLine)
{
    const Bezier path = MixedPath();
    // The document needs a name of its own, because segments refers into it for the rest of the
    // test.
    const rapidjson::Document document = ParseJson(EmitText(path, true));
    const auto& segments = document["segments"];
    ASSERT_EQ(3u, segments.Size());
    EXPECT_STREQ("line", segments[0]["type"].GetString());
    EXPECT_EQ(2u, segments[0]["nodes"].Size());
    EXPECT_STREQ("bezier", segments[1]["type"].GetString());
    // A curve lists its start node, both handles and its end node, while a line lists only its two
    // ends.
    EXPECT_EQ(4u, segments[1]["nodes"].Size());

    // The compact form carries no points, so reading it alone gives an empty path, with automatic
    // handles off because nothing turned them on.
    const Bezier fromLine = Import(R"({"type":"line"})");
    EXPECT_EQ(0, fromLine.GetNumNodes());
    EXPECT_FALSE(fromLine.GetAutoAdjust());
}

TEST(BezierPersistence, JsonRoundTrip)
{
    for (bool autoAdjust : {false, true})
    {
        Bezier path = MixedPath();
        path.SetAutoAdjust(autoAdjust);
        // The handles and the length must match the new flag before the path is written, or the
        // copy would be compared with outdated values.
        path.Recalculate();
        const Bezier copy = Import(EmitText(path, false));
        EXPECT_EQ(autoAdjust, copy.GetAutoAdjust());
        ExpectSameShape(path, copy);
        // Nodes and handles are compared exactly, but the length is calculated anew from what was
        // read and gets a small tolerance.
        EXPECT_NEAR(path.GetLength(), copy.GetLength(), 1e-5f);
    }
}

TEST(BezierPersistence, JsonSegmentTypesAndShortCurves)
{
    const struct
    {
        const char* text;
        int type;
        std::vector<VECTOR3> controlPoints;
        // The exact number of errors logged while the row is read and evaluated. Zero means the
        // input counts as well formed, even where the reader fills something in.
        int errors;
    } cases[] = {
        // Without "stridera" the handles stay as written.
        {R"({"segments":[{"type":"bezier","nodes":[[0,0],[10,0],[10,10],[20,0]]}]})", BEZIER_PART_CURVE,
         {{1, 0, 0}, {1, 1, 0}}, 0},
        {R"({"segments":[{"type":"Line","nodes":[[0,0],[10,0],[10,10],[20,0]]}]})", BEZIER_PART_CURVE,
         {{1, 0, 0}, {1, 1, 0}}, 0},
        {R"({"segments":[{"nodes":[[0,0],[10,0],[10,10],[20,0]]}]})", BEZIER_PART_CURVE,
         {{1, 0, 0}, {1, 1, 0}}, 0},
        // Three points: the end node doubles as the second handle.
        {R"({"segments":[{"type":"bezier","nodes":[[0,0],[10,10],[20,0]]}]})", BEZIER_PART_CURVE,
         {{1, 1, 0}, {2, 0, 0}}, 0},
        // Two points cannot make a curve: read as a line.
        {R"({"segments":[{"type":"bezier","nodes":[[0,0],[20,0]]}]})", BEZIER_PART_LINE, {}, 1},
    };
    for (const auto& c : cases)
    {
        // The capture has to exist before the import, and a new one for each row starts the count
        // afresh.
        ErrorCount log;
        const Bezier path = Import(c.text);
        ASSERT_EQ(2, path.GetNumNodes()) << c.text;
        EXPECT_FALSE(path.GetAutoAdjust());
        EXPECT_EQ(VECTOR3(2, 0, 0), *path.GetNodePoint(1)) << c.text;
        EXPECT_EQ(c.type, path.GetSegmentType(0)) << c.text;
        EXPECT_EQ(c.controlPoints, path.GetSegment(0)->GetControlPoints()) << c.text;
        // A line from x = 0 to x = 2 has its middle at 1.0.
        EXPECT_FLOAT_EQ(path.GetPointAt(0.5f).x, c.type == BEZIER_PART_LINE ? 1.0f : path.GetPointAt(0.5f).x);
        EXPECT_EQ(c.errors, log.Count(wxLOG_Error)) << c.text;
    }

    // With automatic handles the inner handles follow the nodes.
    const Bezier adjusted = Import(R"({"segments":[{"type":"bezier","nodes":[[0,0],[0,0],[0,0],[10,0]]},)"
                                   R"({"type":"bezier","nodes":[[10,0],[0,0],[0,0],[20,0]]}],)"
                                   R"("stridera":{"autoAdjust":true}})");
    EXPECT_TRUE(adjusted.GetAutoAdjust());
    // This handle was written at the origin, so finding it elsewhere shows that the import
    // recalculated it instead of keeping the file's value.
    EXPECT_FALSE(VECTOR3() == *adjusted.GetSegment(1)->GetControlPoint(0));
}

// A curve written with two points cannot be kept as a curve of one handle:
// the writer gives such a curve three points, which read back as a curve of
// two handles, so a package exported and imported again would walk a curve
// where the path first read stood still. Read as a line, it survives.
TEST(BezierPersistence, ACurveOfOneHandleWouldNotSurviveTheRoundTrip)
{
    // The part list alternates node, segment, node. Building it directly gives a curve of one
    // handle, which the reader itself does not produce from two or three points.
    Bezier::PartList parts;
    parts.emplace_back(VECTOR3(0, 0, 0));
    BezierSegment oneHandle(BEZIER_PART_CURVE);
    oneHandle.AddControlPoint(VECTOR3(1, 1, 0));
    parts.emplace_back(std::move(oneHandle));
    parts.emplace_back(VECTOR3(2, 0, 0));
    Bezier kept;
    kept.SetParts(std::move(parts));
    kept.SetAutoAdjust(false);
    kept.Recalculate();
    // The curve of one handle has no length. The comparison further down means nothing unless this
    // holds, so it ends the test.
    ASSERT_EQ(0.0f, kept.GetLength());
    const Bezier again = Import(EmitText(kept, false));
    EXPECT_EQ(2, again.GetSegment(0)->GetNumControlPoints());
    // The nodes are 2 apart and the handle at (1, 1) pulls the curve off the straight line, so the
    // copy must be longer than 2.
    EXPECT_GT(again.GetLength(), 2.0f);

    // Reading a curve of two points logs an error, which is captured here because it is expected.
    ErrorCount log;
    const Bezier asLine = Import(R"({"segments":[{"type":"bezier","nodes":[[0,0],[20,0]]}]})");
    ExpectSameShape(asLine, Import(EmitText(asLine, false)));
    EXPECT_FLOAT_EQ(2.0f, Import(EmitText(asLine, false)).GetLength());
}

TEST(BezierPersistence, MalformedJsonGivesAValidPathAndAnError)
{
    const char* cases[] = {
        R"([1, 2])",
        R"({"segments": 3})",
        R"({"segments":[{"type":"line","nodes":[[0,0],[10,0]]}, 5]})",
        R"({"segments":[{"type":"line","nodes":[[0,0],[10,0]]}, {"type":"line"}]})",
        R"({"segments":[{"type":"line","nodes":[]}]})",
        R"({"segments":[{"type":"bezier","nodes":[[0,0]]},{"type":"line","nodes":[[5,5],"x"]}]})",
    };
    for (const char* text : cases)
    {
        ErrorCount log;
        const Bezier path = Import(text);
        ExpectValid(path);
        // At least one error and not an exact number, since a text can hold several faults: the
        // last one has both a curve of one point and a string in place of a point.
        EXPECT_GE(log.Count(wxLOG_Error), 1) << text;
    }
}

TEST(BezierPersistence, CoordinatesNearTheFloatRangeEvaluateToFiniteHeadings)
{
    // Lengths overflow to infinity, so fractions along the path are NaN.
    const Bezier path = Import(R"({"segments":[{"type":"bezier","nodes":[[0.1,0],[6e30,5],[-6e30,0]]}]})");
    // 6e30 feet become 6e29 units, which a float still holds, but the square of that is far beyond
    // its limit of about 3.4e38. Only the headings are required to stay finite.
    for (float x : {0.0f, 0.5f, 1.0f})
        EXPECT_TRUE(std::isfinite(path.GetAngleAt(x))) << x;
}

TEST(BezierPersistence, ArchiveRoundTripKeepsFractionsAndSmoothFlags)
{
    const Bezier path = MixedPath();
    const Bezier copy = testsupport::ArchiveRoundTrip(path);
    ExpectSameShape(path, copy);
    EXPECT_FALSE(copy.GetAutoAdjust());
    for (int i = 0; i < path.GetNumNodes(); ++i)
    {
        // Fractions are compared for equality, without a tolerance, so the archive has to keep
        // every digit a float needs.
        EXPECT_EQ(path.GetNode(i)->GetPercent(), copy.GetNode(i)->GetPercent()) << i;
        EXPECT_EQ(path.GetNode(i)->IsSmooth(), copy.GetNode(i)->IsSmooth()) << i;
    }
    EXPECT_EQ(150, copy.GetSegment(1)->GetNumPoints());
    EXPECT_EQ(path.GetLength(), copy.GetLength());
}

// Curve motions and forms store their path through a shared pointer.
TEST(BezierPersistence, ArchiveRoundTripThroughASharedPointer)
{
    boost::shared_ptr<Bezier> path(new Bezier(MixedPath()));
    boost::shared_ptr<Bezier> same = path;
    std::ostringstream out;
    {
        // The inner block ends the archive before the stream's text is taken, so anything it
        // writes on closing is included.
        srd::archive::OutputArchive archive(out);
        archive << path << same;
    }
    boost::shared_ptr<Bezier> first, second;
    std::istringstream in(out.str());
    {
        srd::archive::InputArchive archive(in);
        archive >> first >> second;
    }
    ASSERT_TRUE(first);
    ExpectSameShape(*path, *first);
    // This compares addresses: both pointers must share one restored path and not hold two equal
    // copies.
    EXPECT_EQ(first, second);
}

TEST(BezierPersistence, DamagedArchivesAreRefused)
{
    const std::string good = testsupport::SaveArchive(Polyline({{0, 0, 0}, {4, 0, 0}}));
    // Tokens: header (3), Bezier tracking and version, object id, autoAdjust,
    // part count, then the parts.
    std::vector<std::string> tokens;
    std::istringstream words(good);
    for (std::string word; words >> word;)
        tokens.push_back(word);
    // The damaged texts below replace tokens up to index 8, so the archive must be long enough for
    // that.
    ASSERT_GT(tokens.size(), 9u) << good;
    // Changes one token in a copy and joins all of them with spaces again, so each damaged text
    // differs from the good one in a single place.
    const auto with = [&](std::size_t index, const std::string& value) {
        std::vector<std::string> changed = tokens;
        changed[index] = value;
        std::string text;
        for (const std::string& token : changed)
            text += token + " ";
        return text;
    };
    // Counting from 0, the header takes 0 to 2, tracking and version 3 and 4, the object id 5 and
    // autoAdjust 6. Two points make three parts, so a count of 2 cuts the list after the segment.
    const std::size_t version = 4, count = 7, firstPart = 8;
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"truncated", good.substr(0, good.size() - 12)},
        {"negative count", with(count, "-3")},
        {"excessive count", with(count, "2000000000")},
        {"bad header", with(1, "serialization::archiv")},
        {"newer version", with(version, "1")},
        {"ends with a segment", with(count, "2")},
        {"unknown part type", with(firstPart, "7")},
    };
    for (const auto& c : cases)
    {
        Bezier loaded;
        EXPECT_ANY_THROW(testsupport::LoadArchive(c.text, loaded)) << c.name;
        // A load that throws must still leave the path in a usable state.
        ExpectValid(loaded);
    }
}
