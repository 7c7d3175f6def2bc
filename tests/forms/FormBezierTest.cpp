// The curve form: dots at arc-length fractions, spacing, locks, labels.
#include "FormTestSupport.h"

#include "forms/FormBezier.h"
#include "support/RoundTrip.h"

using formtest::ExpectNear;
using formtest::FormFixture;
using formtest::Positions;

namespace
{
// A straight two-node path of the given length along x.
boost::shared_ptr<FormBezier> MakeCurve(float length, int numDots)
{
    // The constructor argument is the interval in steps, but SetNumDots below replaces it with the
    // one that spreads the dots over the whole path.
    auto curve = boost::make_shared<FormBezier>(3.0f);
    curve->SetName("Form 0 Set 1 Subset 0");
    curve->AddNode({0, 0, 0});
    curve->AddNode({length, 0, 0});
    curve->SetNumDots(numDots);
    return curve;
}

class FormBezierTest : public FormFixture
{
};
} // namespace

TEST_F(FormBezierTest, NewCurveHasNoDots)
{
    FormBezier curve(3.0f);
    EXPECT_EQ(0, curve.GetDotCount());
    // The count asked for and the dots that exist are separate: 10 is kept as a setting although
    // there is no path to put dots on.
    EXPECT_EQ(10, curve.GetNumDots());
    curve.CreateFirstDot({5, 5, 0});
    EXPECT_EQ(0, curve.GetDotCount());
}

TEST_F(FormBezierTest, DotsAtArcLengthFractions)
{
    auto curve = MakeCurve(10, 10);
    // Ten dots leave nine gaps, so the interval is 10 / 9 units, or about 5.93 steps.
    EXPECT_NEAR(10.0f / 9 / 0.1875f, curve->GetInterval(), 1e-4f);
    const auto positions = Positions(*curve);
    ASSERT_EQ(10u, positions.size());
    for (int i = 0; i < 10; ++i)
        ExpectNear({10.0f * i / 9, 0, 0}, positions[i], 1e-3f);

    // On a bent path the dots keep their distance along the path.
    auto bent = boost::make_shared<FormBezier>(3.0f);
    // The path is 6 long, so five dots stand 1.5 apart: dot 2 falls on the corner at 3, and dot 3
    // is 1.5 up the second leg.
    bent->AddNode({0, 0, 0});
    bent->AddNode({3, 0, 0});
    bent->AddNode({3, 3, 0});
    bent->SetNumDots(5);
    ExpectNear({3, 0, 0}, Positions(*bent)[2], 1e-3f);
    ExpectNear({3, 1.5f, 0}, Positions(*bent)[3], 1e-3f);
}

TEST_F(FormBezierTest, SpacingTable)
{
    // 5.625 units are 30 steps. One dot takes the whole length as its interval, and an interval of
    // 3 gives 30 / 3 + 1 = 11 dots.
    auto curve = MakeCurve(5.625f, 10);
    curve->SetNumDots(1);
    EXPECT_NEAR(5.625f / 0.1875f, curve->GetInterval(), 1e-4f);
    ASSERT_EQ(1, curve->GetDotCount());
    ExpectNear({0, 0, 0}, Positions(*curve)[0]);
    curve->SetInterval(0);
    EXPECT_EQ(1, curve->GetNumDots());
    curve->SetInterval(3);
    EXPECT_EQ(11, curve->GetNumDots());
}

TEST_F(FormBezierTest, SurplusDotsSitOnTheEnd)
{
    // More dots than the path holds at the interval: the rest wait at the end.
    auto curve = MakeCurve(1.0f, 2);
    // The import sets interval and count together, whereas either setter would derive the other
    // value. Three steps are 0.5625 units, so dot 1 fits on the path of length 1, while dot 2
    // would land at 1.125 and is held at the end.
    curve->ImportJsonRapid(testsupport::ParseJson(R"({"interval": 3, "numDots": 5})"));
    curve->FindDots();
    ASSERT_EQ(5, curve->GetDotCount());
    ExpectNear({0.5625f, 0, 0}, Positions(*curve)[1], 1e-4f);
    ExpectNear({1, 0, 0}, Positions(*curve)[2], 1e-4f);
    ExpectNear({1, 0, 0}, Positions(*curve)[4], 1e-4f);
}

TEST_F(FormBezierTest, LockRuleOnANodeDrag)
{
    auto curve = MakeCurve(5.625f, 11); // interval 3
    const unsigned int lastNode[] = {201, 0, 0, 1};
    // With the interval locked, halving the path to 15 steps changes the count: 15 / 3 + 1 = 6.
    curve->DragHandle(2.8125, 0, 4, lastNode);
    EXPECT_EQ(6, curve->GetNumDots());
    EXPECT_NEAR(3.0f, curve->GetInterval(), 1e-4f);

    curve->SetLock(kLockInterval, false);
    // Without the interval lock the count holds instead: 30 steps over five gaps make an interval
    // of 6.
    curve->DragHandle(5.625, 0, 4, lastNode);
    EXPECT_EQ(6, curve->GetNumDots());
    EXPECT_NEAR(6.0f, curve->GetInterval(), 1e-4f);
}

TEST_F(FormBezierTest, LabelsTakeTheHeadingInsideThePath)
{
    auto curve = MakeCurve(1.125f, 3);
    Occupy(*curve, {"1", "2", "3"});
    curve->SetLabelSide(false);
    curve->SetPerformerLabels(true);
    EXPECT_FLOAT_EQ(50.0f, ensemble->performers["1"].labelLength);
    // The path's heading along x is 90 degrees.
    ExpectNear({0, 1, 0}, VECTOR3(ensemble->performers["1"].labelDirection));
    // Performer 3 stands on the very end of the path, where no path follows to give a heading, and
    // must still get the same direction.
    ExpectNear({0, 1, 0}, VECTOR3(ensemble->performers["3"].labelDirection));
    curve->SetLabelAlternate(true);
    curve->SetPerformerLabels(true);
    ExpectNear({0, -1, 0}, VECTOR3(ensemble->performers["1"].labelDirection));
    ExpectNear({0, 1, 0}, VECTOR3(ensemble->performers["2"].labelDirection));
}

TEST_F(FormBezierTest, InsertGroupFillsAndSpreads)
{
    auto curve = MakeCurve(4.5f, 9);
    // Called for its side effect: it sets the drop span that InsertGroup then uses. The point is
    // the middle of the path, where dot 4 lies.
    curve->GetNearestDotPosition({2.25f, 0, 0}, 3);
    curve->InsertGroup(Group({"1", "2", "3"}));
    EXPECT_EQ(3, curve->CountPerformers());
    // The group finds free dots, so the count stays at 9 and the last dot remains on the path's
    // end.
    EXPECT_EQ(9, curve->GetNumDots());
    EXPECT_TRUE(curve->IsNumDotsLocked());
    EXPECT_FALSE(curve->IsIntervalLocked());
    ExpectNear({4.5f, 0, 0}, Positions(*curve)[8], 1e-3f);
}

TEST_F(FormBezierTest, FlipMirrorsThePath)
{
    auto curve = MakeCurve(2, 3);
    curve->FlipOnAxis(0, nullptr);
    // The mirror line is the middle of the path, x = 1, so dot 0 moves from 0 to 2 while the path
    // keeps its place.
    ExpectNear({2, 0, 0}, Positions(*curve)[0], 1e-4f);
    curve->FlipOnAxis(0, nullptr);
    ExpectNear({0, 0, 0}, Positions(*curve)[0], 1e-4f);
}
