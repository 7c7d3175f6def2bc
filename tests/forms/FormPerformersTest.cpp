// The form base and its performers: dots, names, copies, and the
// operations that move, remove, reorder and exchange performers.
#include "FormTestSupport.h"

#include "forms/FormLine.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"

#include <functional>

using formtest::ExpectNear;
using formtest::FormFixture;
using formtest::Positions;

namespace
{
// A line of n dots 0.5625 apart, named for set 1 subset 0.
boost::shared_ptr<FormLine> MakeLine(int n, const std::string& name = "Form 0 Set 1 Subset 0")
{
    // The end point is n - 1 gaps away, so that an interval of 3 steps puts one dot on each end: 4
    // dots need a length of 1.6875.
    auto line = boost::make_shared<FormLine>();
    line->SetName(name);
    line->SetPoint({0, 0}, 0);
    line->SetPoint({(n - 1) * 0.5625f, 0}, 1);
    line->SetInterval(3.0f);
    return line;
}

class FormBaseTest : public FormFixture
{
};
} // namespace

TEST_F(FormBaseTest, NewFormsOfEveryKind)
{
    // The loop relies on the kind constants being consecutive from kFormBezier to kFormClone. A
    // number outside them, such as 499, gives a null pointer instead of a form.
    for (int type = kFormBezier; type <= kFormClone; ++type)
    {
        const FormPtr form = Form::Create(type);
        ASSERT_TRUE(form) << type;
        EXPECT_EQ(type, form->GetType());
        EXPECT_EQ("New Form", form->GetName());
        EXPECT_EQ(kFormNormal, form->GetState());
        EXPECT_TRUE(form->GetLabelSide());
        EXPECT_FALSE(form->GetLabelAlternate());
        EXPECT_TRUE(form->GetNotifyPerformerOnDelete());
        EXPECT_FALSE(form->IsHighlighted());
    }
    EXPECT_FALSE(Form::Create(499));
}

TEST_F(FormBaseTest, NearestDotTiesBoundAndEmpty)
{
    auto line = MakeLine(3);
    int index = -1;
    // Dots 0 and 1 are equally near: the first wins.
    ExpectNear({0, 0, 0}, line->GetNearestDot({0.28125f, 0, 0}, index));
    EXPECT_EQ(0, index);
    ExpectNear({0.5625f, 0, 0}, line->GetNearestDot({0.6f, 5, 0}, index));
    EXPECT_EQ(1, index);
    // Nothing within a squared distance of 100000.
    index = -1;
    // The nearest dot is at 1.125, almost 399 units away, and the square of that is about 159000.
    // Beyond the bound the result is the zero vector, and the index is set to 0 rather than left
    // at -1.
    ExpectNear({0, 0, 0}, line->GetNearestDot({400, 0, 0}, index));
    EXPECT_EQ(0, index);

    // With dot 0 taken, the search for an empty dot has to pass over the nearest one and settle on
    // dot 1.
    Occupy(*line, {"1"});
    ExpectNear({0.5625f, 0, 0}, line->GetNearestEmptyDotPosition({0, 0, 0}));
}

TEST_F(FormBaseTest, RemoveEmptyDotsKeepsTwoAndOccupiedDots)
{
    auto empty = MakeLine(5);
    // Two dots stay even when all five are empty. In the second line the two occupied dots already
    // meet that minimum, so all three empty ones go, and the last selection is dropped because its
    // indices no longer fit.
    empty->RemoveEmptyDots();
    EXPECT_EQ(2, empty->GetDotCount());

    auto line = MakeLine(5);
    Occupy(*line, {"1", "", "", "", "2"});
    line->RemoveEmptyDots();
    EXPECT_EQ((std::vector<wxString>{"1", "2"}), Names(*line));
    EXPECT_FALSE(line->CanReverseLastSelection());
}

TEST_F(FormBaseTest, RenamingReregistersPerformersAndTurnsNotifyOn)
{
    auto line = MakeLine(2);
    Occupy(*line, {"1"});
    line->SetNotifyPerformerOnDelete(false);
    // Setting the name the form already has changes nothing, so the notify flag stays off. Only a
    // different name registers the performers again and turns the flag on.
    line->SetName("Form 0 Set 1 Subset 0");
    EXPECT_FALSE(line->GetNotifyPerformerOnDelete());

    line->SetName("Form 2 Set 3 Subset 1");
    EXPECT_TRUE(line->GetNotifyPerformerOnDelete());
    EXPECT_EQ("Form 2 Set 3 Subset 1", ensemble->GetFormName("1", 3, 1));
    // The record under the old set and subset stays.
    EXPECT_EQ("Form 0 Set 1 Subset 0", ensemble->GetFormName("1", 1, 0));
}

TEST_F(FormBaseTest, CopiesLeaveRecordsAndOriginalsClearThem)
{
    auto line = MakeLine(2);
    Occupy(*line, {"1", "2"});
    {
        // The inner scope ends the copy's life while the original still lives. A copy has its
        // notify flag off, so its destruction must not clear the records it shares by name with
        // the original.
        FormPtr copy = line->Duplicate();
        EXPECT_FALSE(copy->GetNotifyPerformerOnDelete());
        EXPECT_EQ(Names(*line), Names(*copy));
        ExpectNear(Positions(*line)[1], Positions(*copy)[1]);
        // The copy's dots are its own.
        copy->GetDotList()[1]->SetPosition({9, 9, 0});
        ExpectNear({0.5625f, 0, 0}, Positions(*line)[1]);
    }
    EXPECT_EQ(line->GetName(), ensemble->RecordOf("1", line->GetName()));
    // This pointer is the only owner, so the reset destroys the original, whose notify flag is on,
    // and both records go with it.
    line.reset();
    EXPECT_EQ("", ensemble->GetFormName("1", 1, 0));
    EXPECT_EQ("", ensemble->GetFormName("2", 1, 0));
}

TEST_F(FormBaseTest, EmptyingADotOfACopyKeepsTheRecord)
{
    auto line = MakeLine(2);
    Occupy(*line, {"1"});
    line->SetNotifyPerformerOnDelete(false);
    // The dot itself is emptied, but with the flag off the performer is not told and keeps its
    // record of the form.
    line->GetDotList()[0]->SetPerformer("");
    EXPECT_EQ("", Names(*line)[0]);
    EXPECT_EQ(line->GetName(), ensemble->GetFormName("1", 1, 0));
}

TEST_F(FormBaseTest, DotsHealWhenTheirPerformerIsGone)
{
    auto line = MakeLine(2);
    Occupy(*line, {"1", "2"});
    // The performer disappears without the form being told. Counting the performers finds the
    // dangling name and clears it, so the stored name is looked at only after the count.
    ensemble->performers.erase("2");
    EXPECT_EQ(1, line->CountPerformers());
    EXPECT_TRUE(line->GetDotList()[1]->GetStoredName().empty());
}

TEST_F(FormBaseTest, SettingTheSamePerformerAgainChangesNothing)
{
    testsupport::LogCapture log;
    auto line = MakeLine(2);
    Occupy(*line, {"1"});
    line->GetDotList()[0]->SetPerformer("1");
    EXPECT_TRUE(log.Contains("Dot::SetPerformer: performer is already on this dot", wxLOG_Warning));
    EXPECT_EQ("1", Names(*line)[0]);
}

TEST_F(FormBaseTest, MoveAllPerformersOnAnUnparsableNameEmptiesTheDots)
{
    auto line = MakeLine(2);
    Occupy(*line, {"1", "2"});
    // This name holds no set or subset, so no performer's record can be matched to it. Each
    // performer is reported and its dot emptied.
    line->SetNameOnly("New Form");
    testsupport::LogCapture log;
    line->MoveAllPerformers();
    EXPECT_TRUE(log.Contains("performer 1 doesn't have this form=New Form", wxLOG_Error));
    EXPECT_TRUE(log.Contains("performer 2 doesn't have this form=New Form", wxLOG_Error));
    EXPECT_EQ(0, line->CountPerformers());
}

TEST_F(FormBaseTest, ShiftReverseAndReverseLastSelection)
{
    auto line = MakeLine(4);
    Occupy(*line, {"1", "2", "3", "4"});
    line->SetDropSpan(0, 1);
    line->RemoveAllPerformers(true);
    // InsertGroup is what records a last selection, so the first pair is taken off and put back
    // this way; the other two are then placed again by hand.
    line->InsertGroup(Group({"1", "2"}));
    Occupy(*line, {"", "", "3", "4"});
    ASSERT_EQ((std::vector<int>{0, 1}), line->GetLastSelection());

    // A shift of 1 moves each performer to the dot before, and the one on dot 0 goes round to the
    // last dot. The selection follows its performers: dots 0 and 1 become 3 and 0.
    line->ShiftPerformers(1);
    EXPECT_EQ((std::vector<wxString>{"2", "3", "4", "1"}), Names(*line));
    EXPECT_EQ((std::vector<int>{3, 0}), line->GetLastSelection());
    line->ShiftPerformers(-1);
    EXPECT_EQ((std::vector<wxString>{"1", "2", "3", "4"}), Names(*line));
    line->ShiftPerformers(4);
    line->ShiftPerformers(-4);
    // Four dots make a full round, so 9 is two rounds and one step and has the effect of 1.
    line->ShiftPerformers(9); // round the form twice and one more
    EXPECT_EQ((std::vector<wxString>{"2", "3", "4", "1"}), Names(*line));
    line->ShiftPerformers(-1);
    // The performers stand on their new dots.
    ExpectNear(Positions(*line)[2], ensemble->performers["3"].position);

    // Only the performers on the selected dots 0 and 1 change places. The full reversal after it
    // mirrors the selection too, index i becoming 3 - i, so 0 and 1 turn into 3 and 2.
    line->ReverseSelectedDotPerformers();
    EXPECT_EQ((std::vector<wxString>{"2", "1", "3", "4"}), Names(*line));
    line->ReversePerformers();
    EXPECT_EQ((std::vector<wxString>{"4", "3", "1", "2"}), Names(*line));
    EXPECT_EQ((std::vector<int>{3, 2}), line->GetLastSelection());

    // After the dots changed, reversing the last selection does nothing.
    line->RemoveEmptyDots();
    // All four dots were occupied, so RemoveEmptyDots removed none, yet the call still dropped the
    // last selection and there is nothing left to reverse.
    line->ReverseSelectedDotPerformers();
    EXPECT_EQ((std::vector<wxString>{"4", "3", "1", "2"}), Names(*line));
}

TEST_F(FormBaseTest, ReverseOddCountKeepsTheMiddle)
{
    auto line = MakeLine(5);
    Occupy(*line, {"1", "2", "3", "4", "5"});
    // Dots 0 and 4, then 1 and 3 exchange; dot 2 is its own partner and keeps performer 3.
    line->ReversePerformers();
    EXPECT_EQ((std::vector<wxString>{"5", "4", "3", "2", "1"}), Names(*line));
}

TEST_F(FormBaseTest, SwapAndRemoveByName)
{
    auto line = MakeLine(3);
    Occupy(*line, {"1", "2", "1"});
    // Performer 1 stands on dots 0 and 2, and only the first of them takes part in the swap.
    EXPECT_TRUE(line->SwapPerformerOnDot("1", "2"));
    EXPECT_EQ((std::vector<wxString>{"2", "1", "1"}), Names(*line));

    // q not on the form: q takes p's dot and p loses its record.
    EXPECT_FALSE(line->SwapPerformerOnDot("2", "5"));
    EXPECT_EQ("5", Names(*line)[0]);
    EXPECT_EQ("", ensemble->GetFormName("2", 1, 0));
    EXPECT_EQ(line->GetName(), ensemble->GetFormName("5", 1, 0));

    testsupport::LogCapture log;
    EXPECT_FALSE(line->SwapPerformerOnDot("9", "5"));
    EXPECT_EQ(1, log.Count(wxLOG_Error));

    // Only the first dot of a name is emptied.
    line->RemovePerformerByName("1");
    EXPECT_EQ((std::vector<wxString>{"5", "", "1"}), Names(*line));
}

TEST_F(FormBaseTest, RemovingAllButAGroup)
{
    auto line = MakeLine(3);
    Occupy(*line, {"1", "2", "3"});
    // With false as the second argument the performers stay, even those outside the group; true
    // takes off all but the group and clears their records.
    line->RemoveAllPerformersExceptGroup(Group({"2"}), false);
    EXPECT_EQ(3, line->CountPerformers());
    line->RemoveAllPerformersExceptGroup(Group({"2"}), true);
    EXPECT_EQ((std::vector<wxString>{"", "2", ""}), Names(*line));
    EXPECT_EQ("", ensemble->GetFormName("1", 1, 0));
}

// Emptying takes each dot's performer off and then sets the dot empty, so
// every dot found empty by then warns that the empty name is already there.
TEST_F(FormBaseTest, EmptiedDotsAreSetEmptyAgainWithAWarning)
{
    // Performer 1 is on dot 0 and the other two dots are empty. Popping takes it off before the
    // dot is set empty, so all three dots warn; without popping that set is a real change and only
    // two warn. By name, just the one matching dot is touched.
    const struct
    {
        const char* name;
        std::function<void(Form&)> empty;
        int warnings;
    } cases[] = {
        {"all, popped", [](Form& form) { form.RemoveAllPerformers(true); }, 3},
        {"all, not popped", [](Form& form) { form.RemoveAllPerformers(false); }, 2},
        {"by name", [](Form& form) { form.RemovePerformerByName("1"); }, 1},
        {"all but a group", [this](Form& form) { form.RemoveAllPerformersExceptGroup(Group({"2"}), true); }, 3},
        {"all but a group, not popped",
         [this](Form& form) { form.RemoveAllPerformersExceptGroup(Group({"2"}), false); }, 0},
    };
    for (const auto& c : cases)
    {
        auto line = MakeLine(3);
        Occupy(*line, {"1"});
        // The capture starts after Occupy, so that only warnings from the emptying call are
        // counted.
        testsupport::LogCapture log;
        c.empty(*line);
        EXPECT_EQ(c.warnings, log.Count(wxLOG_Warning)) << c.name;
        EXPECT_EQ(c.warnings > 0,
                  log.Contains("Dot::SetPerformer: performer is already on this dot", wxLOG_Warning))
            << c.name;
        // The case without warnings is the one that removes nobody, so one performer is expected
        // to remain there and none elsewhere.
        EXPECT_EQ(0, line->CountPerformers() - (c.warnings == 0 ? 1 : 0)) << c.name;
    }
}

TEST_F(FormBaseTest, PerformerOnEmptyDotAndLookup)
{
    auto line = MakeLine(3);
    EXPECT_TRUE(line->SetPerformerOnEmptyDot("4", 1));
    // An occupied dot is refused and so is an index out of range: with three dots, 3 is one past
    // the end. After the refusals performer 5 must not be found on the form.
    EXPECT_FALSE(line->SetPerformerOnEmptyDot("5", 1));
    EXPECT_FALSE(line->SetPerformerOnEmptyDot("5", 3));
    EXPECT_FALSE(line->SetPerformerOnEmptyDot("5", -1));
    EXPECT_EQ(1, line->FindDotIndexByPerformer("4"));
    EXPECT_EQ(-1, line->FindDotIndexByPerformer("5"));
    EXPECT_EQ(line->GetName(), ensemble->GetFormName("4", 1, 0));
}

TEST_F(FormBaseTest, DotsRemovedByFindDotsReleaseTheirPerformers)
{
    auto line = MakeLine(4);
    Occupy(*line, {"1", "2", "3", "4"});
    // The dots are cut from the end, so performers 3 and 4 lose their dots and their records
    // together, while 1 and 2 keep their places.
    line->SetNumDots(2);
    EXPECT_EQ((std::vector<wxString>{"1", "2"}), Names(*line));
    EXPECT_EQ("", ensemble->GetFormName("3", 1, 0));
    EXPECT_EQ("", ensemble->GetFormName("4", 1, 0));
}

TEST_F(FormBaseTest, EveryDotOwnsAPosition)
{
    // The entries are a dot without a position, one with a position, and a bare number where an
    // object belongs. Reading must still give a form and leave a warning.
    const auto document = testsupport::ParseJson(
        R"({"type": "line", "dots": [{"performerId": ""}, {"performerId": "", "position": [1, 2, 0]}, 7]})");
    testsupport::LogCapture log;
    FormPtr form = Form::ImportThisFormRapid(document);
    ASSERT_TRUE(form);
    EXPECT_TRUE(log.Contains("Dot::ImportJsonRapid", wxLOG_Warning));
    // The line places its own dots after reading; a dot without a stored
    // position still has one to copy and draw.
    FormPtr copy = form->Duplicate();
    for (const auto& dot : copy->GetDotList())
        EXPECT_TRUE(std::isfinite(dot->GetPosition().x));
}

TEST_F(FormBaseTest, PerformerGroupOfTheFormInDotOrder)
{
    // The group hands out Performer objects, not names, so the performers have to be in the list
    // before the group is made.
    for (const char* name : {"1", "2", "3"})
    {
        auto performer = boost::make_shared<Performer>();
        performer->SetName(name);
        PerformerListSingleton::GetInstance()->AppendPerformer(performer);
    }
    auto line = MakeLine(4);
    Occupy(*line, {"3", "", "1", "3"});
    // The caller owns the returned group, hence the unique_ptr. Performer 3 stands on dots 0 and 3
    // but enters the group once, at its first dot, and the empty dot is skipped, which leaves two
    // members.
    std::unique_ptr<PerformerGroup> group(line->MakePerformerGroup());
    EXPECT_EQ(line->GetName(), group->GetName());
    ASSERT_EQ(2, group->GetCount());
    EXPECT_EQ("3", group->GetPerformerAt(0)->GetName());
    EXPECT_EQ("1", group->GetPerformerAt(1)->GetName());
}
