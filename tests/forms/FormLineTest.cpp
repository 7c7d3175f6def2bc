// The line form: spacing and locks, dot placement, the drop span shared by
// the open kinds, group insertion, flip and labels.
#include "FormTestSupport.h"

#include "forms/FormLine.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"

using formtest::ExpectNear;
using formtest::FormFixture;
using formtest::Positions;

namespace
{
// Name stacks as a selection pass returns them: the forms' name, the form's index, then the
// handle. The handle is the same index that SetPoint takes, so 1 is the end point and 0 the start.
const unsigned int kDragEnd[] = {201, 0, 1};
const unsigned int kDragStart[] = {201, 0, 0};

boost::shared_ptr<FormLine> MakeLine(VECTOR2 a, VECTOR2 b, float interval = 3.0f)
{
    auto line = boost::make_shared<FormLine>();
    line->SetName("Form 0 Set 1 Subset 0");
    line->SetPoint(a, 0);
    line->SetPoint(b, 1);
    line->SetInterval(interval);
    return line;
}

class FormLineTest : public FormFixture
{
};
} // namespace

TEST_F(FormLineTest, SpacingTable)
{
    // A line of n dots has n - 1 gaps. The length 3.75 is 20 steps, so five dots lie 5 steps apart
    // and an interval of 2 gives 10 gaps and 11 dots. Only whole gaps count: a length of 1 holds
    // one gap of 0.5625, hence two dots.
    const struct
    {
        const char* what;
        float length;
        int setNumDots; // -1: use setInterval
        float setInterval;
        int numDots;
        float interval;
    } cases[] = {
        {"five dots", 3.75f, 5, 0, 5, 5.0f},
        {"interval 2", 3.75f, -1, 2.0f, 11, 2.0f},
        {"interval 0 gives one dot", 3.75f, -1, 0.0f, 1, 0.0f},
        {"negative interval gives one dot", 3.75f, -1, -4.0f, 1, -4.0f},
        // One dot: the interval is the length in steps (3.75 / 0.1875).
        {"one dot", 3.75f, 1, 0, 1, 20.0f},
        {"no dots counts as one", 3.75f, 0, 0, 1, 20.0f},
        {"short line", 1.0f, -1, 3.0f, 2, 3.0f},
        {"huge count is bounded", 1.0f, 10000000, 0, 65535, 1.0f / 65534 / 0.1875f},
    };
    for (const auto& c : cases)
    {
        // Zero is a real input for SetNumDots, so only a negative entry selects SetInterval.
        auto line = MakeLine({0, 0}, {c.length, 0});
        if (c.setNumDots >= 0)
            line->SetNumDots(c.setNumDots);
        else
            line->SetInterval(c.setInterval);
        EXPECT_EQ(c.numDots, line->GetNumDots()) << c.what;
        EXPECT_EQ(c.numDots, line->GetDotCount()) << c.what;
        EXPECT_NEAR(c.interval, line->GetInterval(), 1e-4f) << c.what;
    }
}

TEST_F(FormLineTest, OneDotThenDragKeepsOneStepOfTheWholeLine)
{
    // With the interval in steps, dragging a one-dot line in place finds
    // one interval over the whole line (a dot at each end), not the six
    // dots an interval taken in field units would give.
    auto line = MakeLine({0, 0}, {3, 0});
    // One dot on a length of 3 stores the whole length as its interval, 3 / 0.1875 = 16 steps. The
    // drag then drops the end point where it already is, so only the recount can change the dots.
    line->SetNumDots(1);
    line->DragHandle(3, 0, 3, kDragEnd);
    EXPECT_EQ(2, line->GetNumDots());
}

TEST_F(FormLineTest, DotsRunAtTheIntervalUntilPerformersSpreadThem)
{
    // The line holds one whole gap of 0.5625, so the second dot stops short of the end point at 1.
    // Once a performer stands on the form, FindDots stretches the same two dots over the full
    // length.
    auto line = MakeLine({0, 0}, {1, 0}, 3.0f);
    ASSERT_EQ(2, line->GetDotCount());
    ExpectNear({0, 0, 0}, Positions(*line)[0]);
    ExpectNear({0.5625f, 0, 0}, Positions(*line)[1]);

    Occupy(*line, {"1"});
    line->FindDots();
    ExpectNear({1, 0, 0}, Positions(*line)[1]);
}

TEST_F(FormLineTest, ZeroDotsLeaveOneDotAtTheStart)
{
    auto line = MakeLine({2, 3}, {5, 3});
    const auto document = testsupport::ParseJson(R"({"numDots": 0})");
    line->ImportJsonRapid(document);
    // Reading a document keeps the count of 0 as it stands, whereas SetNumDots(0) turns it into 1.
    // The form still has one dot to draw, but a group of three gets (0, 0, 100) back, which is not
    // the position of that dot.
    EXPECT_EQ(0, line->GetNumDots());
    ASSERT_EQ(1, line->GetDotCount());
    ExpectNear({2, 3, 0}, Positions(*line)[0]);
    ExpectNear({0, 0, 100}, line->GetNearestDotPosition({2, 3, 0}, 3));
}

TEST_F(FormLineTest, LockRuleOnDragAndExpand)
{
    // Interval locked (the default): a longer line gets more dots.
    auto line = MakeLine({0, 0}, {1.5f, 0});
    // A length of 1.5 holds 2 whole gaps of 0.5625 and so 3 dots; dragged to 3 it holds 5 gaps and
    // 6 dots.
    EXPECT_EQ(3, line->GetNumDots());
    line->DragHandle(3.0, 0.0, 3, kDragEnd);
    EXPECT_EQ(6, line->GetNumDots());
    EXPECT_FLOAT_EQ(3.0f, line->GetInterval());

    // Count locked: the dots respace.
    line->SetLock(kLockNumDots, true);
    // The interval is locked by default, so it has to be released for the dots to respace. Six
    // dots on a length of 6 have 5 gaps of 1.2 units, or 6.4 steps.
    line->SetLock(kLockInterval, false);
    line->DragHandle(6.0, 0.0, 3, kDragEnd);
    EXPECT_EQ(6, line->GetNumDots());
    EXPECT_NEAR(6.0f / 5 / 0.1875f, line->GetInterval(), 1e-4f);

    // Length locked: the end point lands on the new direction at the old length.
    line->SetLock(kLockLength, true);
    // The pointer at (0, 10) gives only the direction; the length of 6 is kept, so the end point
    // lands on (0, 6).
    line->DragHandle(0.0, 10.0, 3, kDragEnd);
    ExpectNear({0, 6, 0}, VECTOR3(line->GetPoint(1)));

    // Expand with the count locked keeps the count and scales the shape.
    auto wide = MakeLine({0, 0}, {3, 0});
    wide->SetLock(kLockNumDots, true);
    wide->SetLock(kLockInterval, false);
    const int before = wide->GetNumDots();
    wide->UpdateWidgets(true);
    // Pulling the corner from x = 3 to x = 6 doubles the line. It has no height, so the scale
    // along x alone decides the new length.
    wide->Expand({6, 0, 0}, WidgetExpand::kNameMax);
    EXPECT_FLOAT_EQ(6.0f, wide->GetLength());
    EXPECT_EQ(before, wide->GetNumDots());
}

TEST_F(FormLineTest, SetLengthWithCountAndIntervalLockedLeavesTheDots)
{
    auto line = MakeLine({0, 0}, {3, 0});
    const auto before = Positions(*line);
    line->SetLock(kLockNumDots, true);
    line->SetLock(kLockInterval, true);
    // SetLength takes ten times the units that GetLength returns, so 60 makes a length of 6. With
    // count and interval both locked, neither may give way, and the dots stay where they were
    // although the line doubled.
    line->SetLength(60.0);
    EXPECT_FLOAT_EQ(6.0f, line->GetLength());
    ASSERT_EQ(before.size(), Positions(*line).size());
    for (std::size_t i = 0; i < before.size(); ++i)
        ExpectNear(before[i], Positions(*line)[i]);
}

TEST_F(FormLineTest, UnknownLockIsLoggedAndChangesNothing)
{
    testsupport::LogCapture log;
    auto line = MakeLine({0, 0}, {3, 0});
    // 600 is not one of the locks, so the call may only log; the default interval lock must
    // survive it.
    line->SetLock(600, false);
    EXPECT_TRUE(log.Contains("FormLine::SetLock Defaulted", wxLOG_Error));
    EXPECT_TRUE(line->IsIntervalLocked());
}

// Ten empty dots 0.5625 apart along x.
class DropSpanTest : public FormLineTest
{
protected:
    // Nine gaps of three steps give the ten dots, numbered 0 to 9. Near builds a pointer position
    // beside a dot: a positive offset leans towards the next dot, a negative one towards the
    // previous.
    boost::shared_ptr<FormLine> line = MakeLine({0, 0}, {9 * 0.5625f, 0});
    static VECTOR3 Near(int dot, float offset = 0.0f) { return VECTOR3(dot * 0.5625f + offset, 0, 0); }
    void ExpectSpan(int first, int last)
    {
        EXPECT_EQ(first, line->GetDropFirst());
        EXPECT_EQ(last, line->GetDropLast());
    }
};

TEST_F(DropSpanTest, CasesAtTheEndsInTheMiddleAndAtOccupiedDots)
{
    ASSERT_EQ(10, line->GetDotCount());
    // In the middle, the span starts with the two dots around the pointer and then grows upwards:
    // at dot 4 leaning down, 3 and 4 come first, then 5. An occupied dot that stops the growth can
    // be part of the span, as dot 5 is in the span 2 to 5, where dots 2 to 4 are the three free
    // ones. Blocked on both sides, the span holds just the free dots 4 and 5.
    const struct
    {
        const char* what;
        std::vector<wxString> occupied;
        VECTOR3 pointer;
        int count, first, last;
    } cases[] = {
        {"single performer", {}, Near(4, 0.1f), 1, 4, 4},
        {"middle, nearer the next dot", {}, Near(4, 0.1f), 3, 4, 6},
        {"middle, nearer the previous dot: grows upwards first", {}, Near(4, -0.1f), 3, 3, 5},
        {"first dot", {}, Near(0), 3, 0, 2},
        {"last dot", {}, Near(9), 3, 7, 9},
        {"first dot, stops at an occupied dot", {"", "1"}, Near(0), 3, 0, 1},
        {"last dot, stops at an occupied dot", {"", "", "", "", "", "", "", "1"}, Near(9), 4, 7, 9},
        {"middle, occupied boundary above", {"", "", "", "", "", "1"}, Near(4, 0.1f), 3, 2, 5},
        {"middle, blocked on both sides", {"", "", "", "1", "", "", "2"}, Near(4, 0.1f), 5, 4, 5},
        {"more than the dots", {}, Near(5, 0.1f), 30, 0, 9},
    };
    for (const auto& c : cases)
    {
        // The cases share one line, so the performers of the case before must go first.
        line->RemoveAllPerformers(true);
        Occupy(*line, c.occupied);
        // The call does two things: it returns the position of the nearest dot, whatever the
        // count, and it stores the drop span that the getters below read.
        const VECTOR3 at = line->GetNearestDotPosition(c.pointer, c.count);
        EXPECT_EQ(c.first, line->GetDropFirst()) << c.what;
        EXPECT_EQ(c.last, line->GetDropLast()) << c.what;
        int nearest = 0;
        ExpectNear(line->GetNearestDot(c.pointer, nearest), at);
    }
}

TEST_F(DropSpanTest, InsertGroupFillsAFreeSpan)
{
    line->GetNearestDotPosition(Near(4, 0.1f), 3);
    ExpectSpan(4, 6);
    // The span 4 to 6 is free, so no dots are added. The insertion also moves the lock from the
    // interval to the count, which is why the ten dots then spread over the whole line.
    line->InsertGroup(Group({"1", "2", "3"}));
    const std::vector<wxString> expected = {"", "", "", "", "1", "2", "3", "", "", ""};
    EXPECT_EQ(expected, Names(*line));
    EXPECT_EQ((std::vector<int>{4, 5, 6}), line->GetLastSelection());
    EXPECT_TRUE(line->IsNumDotsLocked());
    EXPECT_FALSE(line->IsIntervalLocked());
    EXPECT_EQ(10, line->GetNumDots());
    EXPECT_EQ("Form 0 Set 1 Subset 0", ensemble->RecordOf("2", line->GetName()));
    // The dots spread over the whole line and the performers stand on them.
    ExpectNear({9 * 0.5625f, 0, 0}, Positions(*line)[9]);
    ExpectNear(Positions(*line)[5], ensemble->performers["2"].position);
}

TEST_F(DropSpanTest, InsertGroupAtAnOccupiedEndInsertsDots)
{
    Occupy(*line, {"", "", "7", "8", "9"});
    // The span begins on performer 7, so nothing there can be filled. Three new dots go in behind
    // dot 2, the count grows from 10 to 13, and performers 8 and 9 move from dots 3 and 4 to 6 and
    // 7.
    line->SetDropSpan(2, 3);
    line->InsertGroup(Group({"1", "2", "3"}));
    const std::vector<wxString> expected = {"", "", "7", "1", "2", "3", "8", "9", "", "", "", "", ""};
    EXPECT_EQ(expected, Names(*line));
    EXPECT_EQ(13, line->GetNumDots());
    EXPECT_EQ((std::vector<int>{3, 4, 5}), line->GetLastSelection());
}

TEST_F(DropSpanTest, StaleSpanIsClampedAndMissingMembersSkipped)
{
    // Both ends lie past the last dot, so the group starts at dot 9 and dots are added for the
    // rest. The unknown member leaves dot 10 empty, and that dot is left out of the last
    // selection.
    line->SetDropSpan(40, 55);
    line->InsertGroup(Group({"1", "nobody", "2"}));
    EXPECT_EQ("1", Names(*line)[9]);
    EXPECT_EQ("", Names(*line)[10]);
    EXPECT_EQ("2", Names(*line)[11]);
    EXPECT_EQ((std::vector<int>{9, 11}), line->GetLastSelection());
}

TEST_F(FormLineTest, FlipMirrorsAndTwiceRestores)
{
    auto line = MakeLine({0, 0}, {2, 1});
    // Without a centre the form mirrors about its own middle, here x = 1, so x = 0 and x = 2
    // change places and y stays. With a centre at y = 5, y becomes 10 - y.
    line->FlipOnAxis(0, nullptr);
    ExpectNear({2, 0, 0}, VECTOR3(line->GetPoint(0)));
    ExpectNear({0, 1, 0}, VECTOR3(line->GetPoint(1)));
    line->FlipOnAxis(0, nullptr);
    ExpectNear({0, 0, 0}, VECTOR3(line->GetPoint(0)));
    ExpectNear({2, 1, 0}, VECTOR3(line->GetPoint(1)));

    const VECTOR3 centre(0, 5, 0);
    line->FlipOnAxis(1, &centre);
    ExpectNear({0, 10, 0}, VECTOR3(line->GetPoint(0)));
    ExpectNear({2, 9, 0}, VECTOR3(line->GetPoint(1)));
}

TEST_F(FormLineTest, LabelsArePerpendicularWithSideAndAlternation)
{
    auto line = MakeLine({0, 0}, {1.125f, 0});
    Occupy(*line, {"1", "2", "3"});
    ensemble->performers["2"].selected = true;

    // False labels only the selected performers, true labels all on the form. Performer 2 stands
    // on dot 1, an odd index, so alternation leaves its label on the chosen side while dot 0 gets
    // the opposite one.
    line->SetPerformerLabels(false);
    EXPECT_FLOAT_EQ(30.0f, ensemble->performers["2"].labelLength);
    ExpectNear({0, -1, 0}, VECTOR3(ensemble->performers["2"].labelDirection));
    EXPECT_FLOAT_EQ(0.0f, ensemble->performers["1"].labelLength); // not selected

    line->SetLabelSide(false);
    line->SetLabelAlternate(true);
    line->SetPerformerLabels(true);
    ExpectNear({0, -1, 0}, VECTOR3(ensemble->performers["1"].labelDirection)); // even: turned over
    ExpectNear({0, 1, 0}, VECTOR3(ensemble->performers["2"].labelDirection));
}

TEST_F(FormLineTest, CopyFromAnotherKindCopiesNothing)
{
    auto line = MakeLine({0, 0}, {3, 0});
    auto other = Form::Create(kFormCircle);
    other->SetName("Form 9 Set 1 Subset 0");
    // The kinds differ, so not even the name, which every form has, may be taken over.
    line->CopyFrom(*other);
    EXPECT_EQ("Form 0 Set 1 Subset 0", line->GetName());
    EXPECT_FLOAT_EQ(3.0f, line->GetLength());
}

TEST_F(FormLineTest, LooksFollowTheInteraction)
{
    auto line = MakeLine({0, 0}, {3, 0});
    line->OnMouseEnter(0, nullptr);
    EXPECT_EQ(kFormHover, line->GetState());
    EXPECT_EQ(VECTOR4(1, 1, 0, 1), line->GetLineColour());
    line->OnMouseLeave();
    EXPECT_EQ(kFormNormal, line->GetState());
    EXPECT_EQ(VECTOR4(1, 1, 1, 0.5f), line->GetLineColour());
    line->Select(false);
    // The highlight lies over the selected look and does not replace it, so removing it brings the
    // black line back. A selected form also ignores the hover: entering it with the mouse keeps it
    // selected.
    line->Highlight();
    EXPECT_EQ(VECTOR4(1, 0, 0, 1), line->GetLineColour());
    EXPECT_FLOAT_EQ(3.0f, line->GetLineWidth());
    line->Unhighlight();
    EXPECT_EQ(VECTOR4(0, 0, 0, 1), line->GetLineColour()); // back to the selected look
    line->OnMouseEnter(0, nullptr);
    EXPECT_EQ(kFormSelected, line->GetState());
}
