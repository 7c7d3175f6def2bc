// The arc form: circumcentre and sweep, spacing, drops, flip.
#include "FormTestSupport.h"

#include "forms/FormArc.h"

using formtest::ExpectNear;
using formtest::FormFixture;
using formtest::Positions;

namespace
{
// The half circle of radius 1 about the origin, counter-clockwise from (1, 0).
boost::shared_ptr<FormArc> MakeHalfCircle(float interval = 3.0f)
{
    // The step size in these tests is 0.1875 units, so the default interval of 3 puts dots 0.5625
    // apart along the arc.
    auto arc = formtest::HalfCircleArc();
    arc->SetName("Form 0 Set 1 Subset 0");
    arc->SetInterval(interval);
    return arc;
}

// Gives the arc tests a suite name of their own while they share the fixture's ensemble.
class FormArcTest : public FormFixture
{
};
} // namespace

TEST_F(FormArcTest, CircumcentreCases)
{
    // The centre is equally far from all three points where they make a triangle: in the general
    // case each lies 2 from (1, 1). Points on one line have no such centre, so those rows pin the
    // fallback. For (0, 0), (2, 2), (1, 1) it is (0, 2), still 2 from both start and end.
    const struct
    {
        const char* what;
        VECTOR2 start, end, third, centre;
    } cases[] = {
        {"half circle", {1, 0}, {-1, 0}, {0, 1}, {0, 0}},
        {"collinear on a horizontal line: the start", {0, 0}, {2, 0}, {1, 0}, {0, 0}},
        {"chord along x", {0, 0}, {2, 0}, {1, 1}, {1, 0}},
        {"third point level with the start", {0, 0}, {1, 1}, {2, 0}, {1, 0}},
        {"equal bisector slopes", {0, 0}, {2, 2}, {1, 1}, {0, 2}},
        {"general", {3, 1}, {1, 3}, {-1, 1}, {1, 1}},
    };
    for (const auto& c : cases)
    {
        FormArc arc;
        arc.SetPoint(c.start, FormArc::kStart);
        arc.SetPoint(c.end, FormArc::kEnd);
        arc.SetPoint(c.third, FormArc::kThird);
        arc.CalculateCentre();
        ExpectNear(VECTOR3(c.centre), VECTOR3(arc.GetPoint(FormArc::kCentre)));
    }
}

TEST_F(FormArcTest, SweepFollowsTheThirdPoint)
{
    auto arc = MakeHalfCircle();
    EXPECT_NEAR(180.0f, arc->GetSweepAngle(), 1e-3f);
    // The point (0, -1) lies on the same unit circle, so the centre stays valid and the sweep
    // alone is worked out again. A negative sweep runs clockwise.
    arc->SetPoint({0, -1}, FormArc::kThird);
    arc->CalculateSweepAngle();
    EXPECT_NEAR(-180.0f, arc->GetSweepAngle(), 1e-3f);
    // The first vertex on the start point, the last on the end point.
    ExpectNear({1, 0, 0}, VECTOR3(*arc->GetVertices().front()));
}

TEST_F(FormArcTest, NewArcAtTheClickHasItsDotAtTheOrigin)
{
    auto arc = boost::make_shared<FormArc>();
    const VECTOR2 click(2, 3);
    // Centre, start and end coincide, so the radius is zero and there is no arc to measure yet.
    for (int i : {FormArc::kCentre, FormArc::kStart, FormArc::kEnd})
        arc->SetPoint(click, i);
    arc->SetPoint(click + VECTOR2(1, 1), FormArc::kThird);
    arc->SetDefined(true);
    arc->SetInterval(arc->GetInterval());
    ASSERT_EQ(45u, arc->GetVertices().size());
    ExpectNear({0, 0, 0}, VECTOR3(*arc->GetVertices()[44]));
    ASSERT_EQ(1, arc->GetDotCount());
    ExpectNear({0, 0, 0}, Positions(*arc)[0]);
}

TEST_F(FormArcTest, SemicircleDrag)
{
    auto arc = boost::make_shared<FormArc>();
    const VECTOR2 s(1, 1);
    for (int i : {FormArc::kCentre, FormArc::kStart, FormArc::kEnd})
        arc->SetPoint(s, i);
    arc->SetPoint(s + VECTOR2(1, 1), FormArc::kThird);
    arc->SetDragAsSemicircle(true);
    arc->SetDefined(true);
    const unsigned int end[] = {201, 0, FormArc::kEnd};
    // The end goes from (1, 1) to (3, 1). The centre becomes the midpoint (2, 1) and the third
    // point sits one radius above it, so the arc runs clockwise over the top. The last name picks
    // the point, and the argument before the array is its length.
    arc->DragHandle(3, 1, 3, end);
    ExpectNear(VECTOR3(2, 1, 0), VECTOR3(arc->GetPoint(FormArc::kCentre)));
    ExpectNear(VECTOR3(2, 2, 0), VECTOR3(arc->GetPoint(FormArc::kThird)));
    EXPECT_NEAR(-180.0f, arc->GetSweepAngle(), 1e-3f);
}

TEST_F(FormArcTest, SpacingTable)
{
    auto arc = MakeHalfCircle();
    // Lengths are taken along the 44 straight segments between the 45 vertices, which come out
    // slightly shorter than the true arc, so the expected values build on a measured segment and
    // not on pi.
    const float segment = Vector2Length(*arc->GetVertices()[1] - *arc->GetVertices()[0]);

    arc->SetNumDots(5);
    // Five dots leave four gaps: about 3.141 units / 4 / 0.1875 gives an interval near 4.19 steps.
    EXPECT_NEAR(segment * 44 / 4 / 0.1875f, arc->GetInterval(), 1e-4f);
    EXPECT_EQ(5, arc->GetDotCount());
    ExpectNear({-1, 0, 0}, Positions(*arc)[4], 1e-3f);

    // One dot: the interval is the arc in steps.
    arc->SetNumDots(1);
    EXPECT_NEAR(segment * 44 / 0.1875f, arc->GetInterval(), 1e-3f);
    ExpectNear({1, 0, 0}, Positions(*arc)[0]);

    // No usable interval gives one dot.
    arc->SetNumDots(5);
    arc->SetInterval(0);
    EXPECT_EQ(1, arc->GetNumDots());

    // Counted over one segment more than the arc: the last dot sits on the end.
    arc->SetInterval(segment * 45 / 0.1875f / 4);
    // One interval is 11.25 segments, so dots fit at 0, 11.25, 22.5 and 33.75. A fifth at 45 would
    // lie past the arc's 44 segments.
    EXPECT_EQ(4, arc->GetNumDots());
}

TEST_F(FormArcTest, VertexCountIsBounded)
{
    auto arc = MakeHalfCircle();
    arc->SetNumOfVertices(1000000);
    // The count is held to the largest unsigned 16-bit value.
    EXPECT_EQ(65535, arc->GetNumOfVertices());
    arc->SetNumOfVertices(-3);
    EXPECT_EQ(0, arc->GetNumOfVertices());
    EXPECT_EQ(65535u, arc->GetVertices().size()); // the old vertices stay
}

TEST_F(FormArcTest, FlipTwiceRestores)
{
    auto arc = MakeHalfCircle();
    // An odd count puts dot 2 exactly on the middle of the arc, at (0, 1), where the flip shows as
    // a change of sign in y.
    arc->SetNumDots(5);
    const auto before = Positions(*arc);
    arc->FlipOnAxis(1, nullptr);
    EXPECT_NEAR(-180.0f, arc->GetSweepAngle(), 1e-3f);
    ExpectNear({0, -1, 0}, Positions(*arc)[2], 1e-3f);
    arc->FlipOnAxis(1, nullptr);
    const auto after = Positions(*arc);
    for (std::size_t i = 0; i < before.size(); ++i)
        ExpectNear(before[i], after[i], 1e-3f);
}

TEST_F(FormArcTest, FillModeReplacesThePerformerPastTheSpan)
{
    auto arc = MakeHalfCircle();
    arc->SetNumDots(6);
    Occupy(*arc, {"1", "", "", "2", "3", ""});
    // Both dots of the span are free, which selects filling: 4 and 5 take dots 1 and 2, and 6 goes
    // on to dot 3, where it displaces performer 2. No dot is added.
    arc->SetDropSpan(1, 2);
    arc->InsertGroup(Group({"4", "5", "6"}));
    EXPECT_EQ((std::vector<wxString>{"1", "4", "5", "6", "3", ""}), Names(*arc));
    EXPECT_EQ("", ensemble->GetFormName("2", 1, 0));
    EXPECT_EQ(6, arc->GetNumDots());
}

TEST_F(FormArcTest, InsertModeKeepsEveryPerformer)
{
    auto arc = MakeHalfCircle();
    arc->SetNumDots(4);
    Occupy(*arc, {"1", "2", "", ""});
    // Dot 1 is occupied this time, so the group is inserted and nobody may be displaced.
    arc->SetDropSpan(1, 2);
    arc->InsertGroup(Group({"4", "5"}));
    // From the dot after the occupied end, onto free dots.
    EXPECT_EQ((std::vector<wxString>{"1", "2", "4", "5"}), Names(*arc));
    arc->SetDropSpan(0, 1);
    arc->InsertGroup(Group({"7"}));
    // A new dot before the occupied dot met.
    EXPECT_EQ((std::vector<wxString>{"1", "7", "2", "4", "5"}), Names(*arc));
    // The added dot raises the count from 4 to 5, and the insert leaves that count locked.
    EXPECT_EQ(5, arc->GetNumDots());
    EXPECT_TRUE(arc->IsNumDotsLocked());
}

TEST_F(FormArcTest, CopyFromACircleChangesNothing)
{
    auto arc = MakeHalfCircle();
    auto circle = Form::Create(kFormCircle);
    arc->CopyFrom(*circle);
    ExpectNear({1, 0, 0}, VECTOR3(arc->GetPoint(FormArc::kStart)));
}
