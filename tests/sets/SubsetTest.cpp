/*
 * Takes a Subset through its text archive, its JSON form and CopyFrom, and checks what arrives,
 * what is skipped and what is refused. Fill sets the values and ExpectFilled looks for the same
 * ones on the far side, so the two must change together. Groups find their members by name in the
 * shared performer list, so AddPerformers has to run before Fill and before a load that should
 * keep its groups.
 */
#include <gtest/gtest.h>

#include "core/Bezier.h"
#include "performers/Group.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/Subset.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"

#include <boost/make_shared.hpp>

namespace
{
void AddPerformers(int n)
{
    for (int i = 1; i <= n; ++i)
    {
        boost::shared_ptr<Performer> performer = boost::make_shared<Performer>();
        performer->SetName(std::to_string(i));
        PerformerListSingleton::GetInstance()->AppendPerformer(performer);
    }
}

// A subset with every field away from its default.
void Fill(Subset& subset)
{
    subset.SetCounts(6);
    subset.SetIsHalt(true);
    subset.SetRehearsalMark(true);
    // Present but empty, so that a reader which takes an empty override for none is caught.
    subset.SetRehearsalMarkOverride("");
    subset.SetMusicalMeasures("mm. 12-16");
    subset.SetNotes("a\nb");
    subset.SetPrintUserScale(0.25, 0.5);
    subset.SetPrintOrigin(VECTOR2(3.0f, -2.0f));
    subset.GetPerformerFocus().SetFocusPerformer(PerformerFocus::kPrimarySelector, "Trumpets");
    boost::shared_ptr<Bezier> arrow(new Bezier(true));
    // Bezier(true) starts with two nodes, so this one makes the three that ExpectFilled looks for.
    arrow->AddNode(VECTOR3(2.0f, 1.0f, 0.0f), -1);
    subset.GetPrintArrows().push_back(arrow);
    subset.ReinstateGroups({"1", "3"}, "Front");
}

void ExpectFilled(const Subset& subset, bool withCounts)
{
    // The JSON round trip passes false and leaves the counts out of the comparison.
    if (withCounts)
        EXPECT_EQ(subset.GetCounts(), 6);
    EXPECT_TRUE(subset.IsHalt());
    EXPECT_TRUE(subset.HasRehearsalMark());
    EXPECT_TRUE(subset.HasRehearsalMarkOverride());
    EXPECT_EQ(subset.GetRehearsalMarkOverride(), "");
    EXPECT_EQ(subset.GetMusicalMeasures(), "mm. 12-16");
    EXPECT_EQ(subset.GetNotes(), "a\nb");
    EXPECT_DOUBLE_EQ(subset.GetPrintUserScaleX(), 0.25);
    EXPECT_DOUBLE_EQ(subset.GetPrintUserScaleY(), 0.5);
    EXPECT_FLOAT_EQ(subset.GetPrintOrigin().x, 3.0f);
    EXPECT_FLOAT_EQ(subset.GetPrintOrigin().y, -2.0f);
    EXPECT_EQ(subset.GetPerformerFocus().GetFocus1(), "Trumpets");
    EXPECT_EQ(subset.GetPerformerFocus().GetFocus2(), "None");
    // The focus points back at its owner: after a load or a copy that must be the new subset, not
    // the one the values came from.
    EXPECT_EQ(subset.GetPerformerFocus().GetSubset(), &subset);
    // An ASSERT, since front() on an empty list is undefined. It leaves only this helper; the
    // calling test runs on.
    ASSERT_EQ(subset.GetPrintArrows().size(), 1u);
    EXPECT_EQ(subset.GetPrintArrows().front()->GetNumNodes(), 3);
    ASSERT_EQ(subset.GetPerformerGroups().GetNumberOfGroups(), 1);
    const Group* group = subset.GetPerformerGroups().GetGroup("Front");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetCount(), 2);
    EXPECT_TRUE(group->ContainsName("3"));
}
} // namespace

TEST(SubsetTest, Focus)
{
    Subset subset;
    PerformerFocus& focus = subset.GetPerformerFocus();
    EXPECT_EQ(focus.GetSubset(), &subset);
    // 1210 matches neither focus and is ignored, while 1209 sets the second.
    focus.SetFocusPerformer(1210, "x");
    focus.SetFocusPerformer(1209, "Snares");
    EXPECT_EQ(focus.GetFocus1(), "None");
    EXPECT_EQ(focus.GetFocus2(), "Snares");
    // The left edge moves in by 4 and the right by 14, so 100 and 110 give 104 and 96. Their
    // difference, -8, is below the least width, so the width is 5; with 200 it is 186 - 104 = 82.
    focus.SetSelectorBounds(100, 110);
    EXPECT_EQ(focus.GetLeft(), 104);
    EXPECT_EQ(focus.GetRight(), 96);
    EXPECT_EQ(focus.GetWidth(), 5);
    focus.SetSelectorBounds(100, 200);
    EXPECT_EQ(focus.GetWidth(), 82);
}

TEST(SubsetTest, ArchiveRoundTrip)
{
    AddPerformers(3);
    Subset subset;
    Fill(subset);
    const std::string text = testsupport::SaveArchive(subset);
    // The archive holds the line break of the notes as character 15, and loading has to turn it
    // back.
    EXPECT_NE(text.find(std::string("a") + char(15) + "b"), std::string::npos);
    Subset read;
    testsupport::LoadArchive(text, read);
    ExpectFilled(read, true);
}

TEST(SubsetTest, GroupMembersWithoutPerformersAreSkippedOnLoad)
{
    AddPerformers(3);
    Subset subset;
    Fill(subset);
    const std::string text = testsupport::SaveArchive(subset);
    // The list is rebuilt with performer 1 alone before the load, so of the saved members 1 and 3
    // only the first is found; the other is logged and left out, and the group stays.
    PerformerListSingleton::DestroyInstance();
    AddPerformers(1);
    Subset read;
    testsupport::LogCapture log;
    testsupport::LoadArchive(text, read);
    EXPECT_TRUE(log.Contains("Subset::ReinstateGroups performer doesn't exist!", wxLOG_Error));
    EXPECT_EQ(read.GetPerformerGroups().GetGroupSize("Front"), 1);
}

TEST(SubsetTest, OlderClassVersions)
{
    // Version 1: counts, halt, page scale, origin as two ints, notes and the
    // rehearsal mark; nothing else.
    const std::string text = testsupport::SaveArchive(Subset());
    // The header is taken from a fresh save, so it fits the library in use. The marker is 23
    // characters long with its space, so the next space found ends the archive's own version
    // number. In the text put behind it, 5 is the counts, 3 4 the origin, and "1 n" a string with
    // its length in front.
    const std::size_t header = text.find("serialization::archive ");
    ASSERT_NE(header, std::string::npos);
    // The archive header, then the class information (tracking, version 1).
    const std::string version1 = text.substr(0, text.find(' ', header + 23) + 1) + "0 1 5 0 0.1 0.1 3 4 1 n 1";
    Subset read;
    read.GetPrintArrows().push_back(boost::shared_ptr<Bezier>(new Bezier(true)));
    testsupport::LoadArchive(version1, read);
    EXPECT_EQ(read.GetCounts(), 5);
    EXPECT_FLOAT_EQ(read.GetPrintOrigin().x, 3.0f);
    EXPECT_FLOAT_EQ(read.GetPrintOrigin().y, 4.0f);
    EXPECT_EQ(read.GetNotes(), "n");
    EXPECT_TRUE(read.HasRehearsalMark());
    EXPECT_EQ(read.GetPerformerGroups().GetNumberOfGroups(), 0);
}

TEST(SubsetTest, DamagedArchivesAreRefused)
{
    AddPerformers(3);
    Subset subset;
    Fill(subset);
    const std::string good = testsupport::SaveArchive(subset);
    // These are the tracking flag, class version 7 and the 6 counts from Fill.
    const std::size_t header = good.find(" 0 7 6 ");
    ASSERT_NE(header, std::string::npos) << good;
    // Swaps one piece of the good text, searching from the class information on. If the piece is
    // not there, replace throws outside EXPECT_ANY_THROW, so a changed format fails the test
    // instead of passing for a refusal.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from, header), from.size(), to);
        return text;
    };
    const std::string inputs[] = {
        good.substr(0, good.size() * 2 / 3),
        with(" 0 7 6 ", " 0 8 6 "),   // a newer class version
        with(" 0 7 6 ", " 0 7 -6 "),  // negative counts
        with(" 0 7 6 ", " 0 7 999999999 "),
        with(" 1 0 0 5 Front", " -1 0 0 5 Front"), // negative group count
        with(" 2 1 1 1 3", " 99999999 1 1 1 3"),  // excessive member count
    };
    for (const std::string& input : inputs)
    {
        Subset read;
        EXPECT_ANY_THROW(testsupport::LoadArchive(input, read)) << input;
    }
}

TEST(SubsetTest, JsonRoundTrip)
{
    AddPerformers(3);
    Subset subset;
    Fill(subset);
    rapidjson::Document array(rapidjson::kArrayType);
    subset.EmitJsonRapid(array, 2, array.GetAllocator());
    const rapidjson::Value& object = array[0];
    EXPECT_EQ(object["subsetId"].GetInt(), 2);
    EXPECT_EQ(std::string(object["notes"].GetString()), "a\nb");
    EXPECT_TRUE(object.HasMember("rehearsalMarkOverride"));

    Subset read;
    read.ImportJsonRapid(object);
    ExpectFilled(read, false);

    // Absent override, no arrows, no groups: the keys are left out.
    Subset plain;
    rapidjson::Document plainArray(rapidjson::kArrayType);
    plain.EmitJsonRapid(plainArray, 0, plainArray.GetAllocator());
    for (const char* key : {"rehearsalMarkOverride", "printArrows", "performerGroups", "textCtrls", "forms"})
        EXPECT_FALSE(plainArray[0].HasMember(key)) << key;
}

TEST(SubsetTest, JsonKeysOfTheWrongKind)
{
    Subset subset;
    subset.SetRehearsalMark(true);
    subset.SetMusicalMeasures("m");
    subset.SetNotes("n");
    subset.GetPrintArrows().push_back(boost::shared_ptr<Bezier>(new Bezier(true)));
    const rapidjson::Document json = testsupport::ParseJson(
        R"({"rehearsalMark": 1, "musicalMeasures": 5, "isHalt": "yes", "printUserScale": [1],
            "printOrigin": 7, "performerFocus": {"focus1": 3, "focus2": "Flutes"},
            "printArrows": [5, {"nodes": "bad"}], "performerGroups": [{"type": "form", "id": "x"}, 4]})");
    testsupport::LogCapture log;
    subset.ImportJsonRapid(json);
    EXPECT_TRUE(subset.HasRehearsalMark());
    // A text of the wrong kind and an absent one both end up empty; the old "m" and "n" are not
    // kept.
    EXPECT_EQ(subset.GetMusicalMeasures(), "");
    EXPECT_EQ(subset.GetNotes(), "");
    EXPECT_FALSE(subset.IsHalt());
    EXPECT_DOUBLE_EQ(subset.GetPrintUserScaleX(), 0.1);
    EXPECT_EQ(subset.GetPerformerFocus().GetFocus1(), "None");
    // A bad focus1 does not stop its neighbour from being read.
    EXPECT_EQ(subset.GetPerformerFocus().GetFocus2(), "Flutes");
    EXPECT_LE(subset.GetPrintArrows().size(), 1u);
    EXPECT_EQ(subset.GetPerformerGroups().GetNumberOfGroups(), 0);
}

TEST(SubsetTest, CopyFromIsDeep)
{
    AddPerformers(3);
    Subset source;
    Fill(source);
    Subset copy;
    copy.CopyFrom(source);
    ExpectFilled(copy, true);
    // Equal pointers would mean a shared arrow or group, and a change to one subset would reach
    // the other.
    EXPECT_NE(copy.GetPrintArrows().front(), source.GetPrintArrows().front());
    EXPECT_NE(copy.GetPerformerGroups().GetGroup("Front"), source.GetPerformerGroups().GetGroup("Front"));
    source.GetPerformerGroups().RemoveAllGroups(false);
    EXPECT_EQ(copy.GetPerformerGroups().GetGroupSize("Front"), 2);
}
