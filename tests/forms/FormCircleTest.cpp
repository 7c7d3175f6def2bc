// The circle form: circumference arithmetic, radius, wrapping drops, flip.
#include "FormTestSupport.h"

#include "forms/FormCircle.h"

#include <cmath>

using formtest::ExpectNear;
using formtest::FormFixture;
using formtest::Positions;

namespace
{
boost::shared_ptr<FormCircle> MakeCircle(float radius, VECTOR2 centre = {0, 0})
{
    auto circle = boost::make_shared<FormCircle>();
    circle->SetName("Form 0 Set 1 Subset 0");
    circle->SetPoint(centre, FormCircle::kCentre);
    circle->SetPoint(centre + VECTOR2(radius, 0), FormCircle::kRim);
    circle->SetDefined(true);
    circle->SetInterval(3.0f);
    return circle;
}

const double kPi = 3.141592653589793;

class FormCircleTest : public FormFixture
{
};
} // namespace

TEST_F(FormCircleTest, SpacingTable)
{
    auto circle = MakeCircle(1.0f);
    const float c = static_cast<float>(45 * 2 * std::sin(kPi / 45));
    EXPECT_NEAR(c, circle->GetCircumference(), 1e-4f);

    circle->SetNumDots(8);
    EXPECT_NEAR(c / 8 / 0.1875f, circle->GetInterval(), 1e-3f);
    ASSERT_EQ(8, circle->GetDotCount());
    // Round the circle counter-clockwise from the rim point.
    ExpectNear({1, 0, 0}, Positions(*circle)[0]);
    EXPECT_GT(Positions(*circle)[2].y, 0.9f);

    circle->SetInterval(4);
    EXPECT_EQ(8, circle->GetNumDots());

    circle->SetInterval(0);
    EXPECT_EQ(1, circle->GetNumDots());
    EXPECT_FLOAT_EQ(0.0f, circle->GetInterval());

    // Longer than the circle: no dot counts, one stays at the centre.
    circle->SetInterval(100);
    EXPECT_EQ(0, circle->GetNumDots());
    ASSERT_EQ(1, circle->GetDotCount());
    ExpectNear({0, 0, 0}, Positions(*circle)[0]);
}

TEST_F(FormCircleTest, CircumferenceGivesTheExactRadius)
{
    // Eight dots at two steps: 30 feet round; the polygon of n sides with
    // that perimeter, and the dots come out at the interval asked for, also
    // where a polygon of few sides is far from a circle.
    for (int sides : {45, 3})
    {
        SCOPED_TRACE(sides);
        auto circle = MakeCircle(1.0f);
        circle->SetNumOfVertices(sides);
        circle->SetNumDotsAndInterval(8, 2.0f);
        const double side = 30.0 / sides;
        EXPECT_NEAR(side / (2 * std::sin(kPi / sides)) / 10, circle->GetRadius(), 1e-5);
        EXPECT_NEAR(2.0f, circle->GetInterval(), 1e-4f);
        EXPECT_NEAR(3.0f, circle->GetCircumference(), 1e-4f);
    }
}

TEST_F(FormCircleTest, RadiusAndLengthLock)
{
    auto circle = MakeCircle(2.0f, {1, 1});
    circle->SetRadius(50);
    ExpectNear({6, 1, 0}, VECTOR3(circle->GetPoint(FormCircle::kRim)));

    auto flat = MakeCircle(0.0f);
    flat->SetRadius(50);
    EXPECT_FLOAT_EQ(0.0f, flat->GetRadius());

    // With the length lock, dragging the centre moves the circle.
    circle->SetLock(kLockLength, true);
    const unsigned int centre[] = {201, 0, FormCircle::kCentre};
    circle->DragHandle(3, 4, 3, centre);
    EXPECT_NEAR(5.0f, circle->GetRadius(), 1e-4f);
    ExpectNear({3, 4, 0}, VECTOR3(circle->GetPoint(FormCircle::kCentre)));

    // ... and scaling keeps the radius from before the drag.
    circle->UpdateWidgets(true);
    circle->Expand({20, 20, 0}, WidgetExpand::kNameMax);
    EXPECT_NEAR(5.0f, circle->GetRadius(), 1e-3f);
}

TEST_F(FormCircleTest, DropSpanAndInsertWrapRoundDotZero)
{
    auto circle = MakeCircle(1.0f);
    circle->SetNumDots(8);
    // Between dots 7 and 0.
    const VECTOR3 between = (Positions(*circle)[7] + Positions(*circle)[0]) * 0.5f;
    circle->GetNearestDotPosition(between + VECTOR3(0.01f, 0.0f, 0.0f), 3);
    EXPECT_EQ(7, circle->GetDropFirst());
    EXPECT_EQ(1, circle->GetDropLast());
    circle->SetDropSpan(7, 0);
    circle->InsertGroup(Group({"1", "2", "3"}));
    EXPECT_EQ((std::vector<wxString>{"2", "3", "", "", "", "", "", "1"}), Names(*circle));
    EXPECT_EQ((std::vector<int>{7, 0, 1}), circle->GetLastSelection());
}

TEST_F(FormCircleTest, InsertPushesOccupiedDotsOn)
{
    auto circle = MakeCircle(1.0f);
    circle->SetNumDots(4);
    Occupy(*circle, {"1", "2", "", ""});
    circle->SetDropSpan(0, 1);
    circle->InsertGroup(Group({"3"}));
    EXPECT_EQ((std::vector<wxString>{"1", "3", "2", "", ""}), Names(*circle));
    EXPECT_EQ(5, circle->GetNumDots());
}

TEST_F(FormCircleTest, FlipKeepsTheCentreAndReversesThePerformers)
{
    auto circle = MakeCircle(1.0f, {2, 2});
    circle->SetNumDots(4);
    circle->SetPoint({2, 3}, FormCircle::kRim);
    circle->CalculateVertices();
    circle->FindDots();
    Occupy(*circle, {"1", "2", "3", "4"});
    circle->FlipOnAxis(1, nullptr);
    ExpectNear({2, 2, 0}, VECTOR3(circle->GetPoint(FormCircle::kCentre)));
    ExpectNear({2, 1, 0}, VECTOR3(circle->GetPoint(FormCircle::kRim)));
    EXPECT_EQ((std::vector<wxString>{"4", "3", "2", "1"}), Names(*circle));
}
