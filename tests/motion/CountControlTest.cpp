// Count containers: events stored per count, latest and previous lookups,
// copying, application to an event state, JSON and archive forms.
#include <gtest/gtest.h>

#include "EventTestSupport.h"

#include "core/ArchiveFile.h"
#include "motion/CEAngleLowerBody.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/CEEquipmentChange.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CountControl.h"
#include "motion/EventState.h"

#include <boost/serialization/vector.hpp>

using namespace eventtest;

namespace
{
constexpr int kUpper = CountEventType::angleUpperBody;
constexpr int kLower = CountEventType::angleLowerBody;
constexpr int kStyle = CountEventType::marchingTechnique;

// The control appends to the empty array made here. Counts whose object holds no events leave no
// entry, so a new control gives "[]" although it has an object at 0.
std::string ControlJson(const CountControl& control)
{
    rapidjson::Document document(rapidjson::kArrayType);
    control.EmitJsonRapid(document, document.GetAllocator());
    return testsupport::JsonText(document);
}

// The parsed root goes to the control whatever its kind, so a test can also pass text that is not
// an array. An import does not empty the control first: counts the text does not mention stay, and
// tests that want just the imported counts call Clear beforehand.
void ImportControlJson(CountControl& control, const std::string& text)
{
    rapidjson::Document document = testsupport::ParseJson(text);
    control.ImportJsonRapid(document);
}

// Lists the stored counts in ascending signed order. Unlike ControlJson it also shows counts whose
// object is empty, so the tests use it to tell an erased count from an emptied one.
std::vector<short> Counts(const CountControl& control)
{
    std::vector<short> counts;
    for (const auto& entry : control.GetCountObjects())
        counts.push_back(entry.first);
    return counts;
}

// Upper body at 4 (angle 40), lower body at 8 (angle 80), after Clear.
CountControl MakeControl()
{
    CountControl control;
    // A new control starts with an object at 0. Without Clear the lookups before count 4 would
    // find that object instead of nothing.
    control.Clear();
    // Ownership of the new event passes to the control, so nothing here deletes it.
    control.AddEvent(4, new CEAngleUpperBody(40.0f));
    control.AddEvent(8, new CEAngleLowerBody(80.0f));
    return control;
}

// Writes a collection of count objects the way controls of class version 0 did.
struct LegacyControl
{
    // Borrowed from a control that must live until the archive is written. No counts are stored
    // beside the objects, so a reader has to take each count from the object itself.
    std::vector<CountObject*> objects;
    template <class Archive>
    void serialize(Archive& ar, unsigned int)
    {
        ar & objects;
    }
};

// Several controls in one archive: after the first count object, the
// archive reads an object at count 0 into the control's own place.
struct Controls
{
    // The order in serialize is the order in the archive, and the cut-off test relies on it: a cut
    // can leave the earlier controls read and the later ones untouched.
    CountControl first, second, third, fourth;
    template <class Archive>
    void serialize(Archive& ar, unsigned int)
    {
        ar & first & second & third & fourth;
    }
};

// Writes a control's map with the entries as given, one count possibly twice.
struct ListedControl
{
    // A vector of pairs keeps duplicates and the given order, where a map would merge and sort
    // them. The pointers are borrowed and are not deleted here.
    std::vector<std::pair<short, CountObject*>> entries;
    template <class Archive>
    void serialize(Archive& ar, unsigned int)
    {
        ar & entries;
    }
};

// Reads as the program reads its files: the text in memory.
template <class T>
void ReadFromMemory(const std::string& text, T& object)
{
    // An exception thrown while reading passes through to the caller, which the test of cut texts
    // depends on.
    srd::archive::ReadFromBytes(text, [&object](srd::archive::InputArchive& archive) { archive >> object; });
}
} // namespace
// The version written decides how CountControl reads the text back: LegacyControl at 0 is taken as
// a bare collection of objects, ListedControl at 1 as a map. Raising either number would send the
// text down another path. Controls is read back as itself.
STRIDERA_ARCHIVE_CLASS(LegacyControl, 0)
STRIDERA_ARCHIVE_CLASS(Controls, 0)
STRIDERA_ARCHIVE_CLASS(ListedControl, 1)

TEST(CountControlTest, NewControlHoldsOneEmptyObjectAtZero)
{
    CountControl control;
    EXPECT_EQ(Counts(control), std::vector<short>{0});
    EXPECT_EQ(control.GetLastCount(), 0);
    // The object at 0 is the nearest one at or before each of these counts, so the same pointer
    // comes back for 0, 1 and 100.
    for (short count : {0, 1, 100})
        EXPECT_EQ(control.GetLatestCountObject(count), control.GetCountObjects().at(0));
    EXPECT_EQ(ControlJson(control), "[]");
}

// Two kinds of lookup are set apart. The "latest" ones find the nearest object at or before a
// count and look for the event in that object alone; GetPreviousEventCount passes over objects
// that lack the type and goes on backwards.
TEST(CountControlTest, LatestLooksOnlyAtOneObjectPreviousSearchesBack)
{
    const CountControl control = MakeControl();
    // Nothing lies at or before 3, because MakeControl removed the object at 0.
    EXPECT_EQ(control.GetLatestCountObject(3), nullptr);
    EXPECT_EQ(control.GetLatestCountObject(8)->GetCount(), 8);
    EXPECT_EQ(control.GetLatestCountObject(7)->GetCount(), 4);
    // For count 10 the latest object is the one at 8, which holds just a lower body event. The
    // upper body event at 4 is not searched for, so the event is null and the angle below falls
    // back to 0. For count 5 the latest object is the one at 4, and its 40 degrees are found.
    EXPECT_EQ(control.GetEventAt(10, kUpper), nullptr);
    EXPECT_EQ(control.GetUpperBodyAngleAt(10), 0.0f);
    EXPECT_EQ(control.GetUpperBodyAngleAt(5), 40.0f);
    EXPECT_EQ(control.GetLowerBodyAngleAt(9), 80.0f);
    EXPECT_EQ(control.GetEquipmentAt(9), 0);

    struct Case
    {
        int type;
        // An exclusive bound: an event at exactly this count is not found. With -1 the search
        // starts from the last count.
        int before;
        bool found;
        // The value expected afterwards. A failed search must leave the caller's variable alone,
        // so those cases expect the -7 it was set to.
        int count;
    };
    // Upper body before 10 steps over the object at 8 and finds 4, and before 5 it finds 4 too;
    // before 4 it finds nothing, since 4 itself is excluded. Lower body with -1 finds 8, but
    // before 8 there is none.
    const Case cases[] = {
        {kUpper, 10, true, 4}, {kUpper, 4, false, -7}, {kUpper, 5, true, 4}, {kLower, -1, true, 8},
        {kLower, 8, false, -7}, {kStyle, -1, false, -7},
    };
    for (const Case& c : cases)
    {
        int count = -7;
        EXPECT_EQ(control.GetPreviousEventCount(c.type, c.before, count), c.found) << c.before;
        EXPECT_EQ(count, c.count) << c.before;
    }

    // "After" is strict as well: lower body at 8 counts as after 4 but not as after 8.
    EXPECT_TRUE(control.HasEventAfter(kLower, 4));
    EXPECT_FALSE(control.HasEventAfter(kUpper, 4));
    EXPECT_FALSE(control.HasEventAfter(kLower, 8));
    EXPECT_TRUE(control.HasEventAtCount(kUpper, 4));
    EXPECT_FALSE(control.HasEventAtCount(kUpper, 5));
    EXPECT_EQ(control.GetLastCount(), 8);

    CountControl empty;
    empty.Clear();
    int count = 0;
    // With no objects the last count is -1, which differs from the 0 of a new control holding its
    // empty object.
    EXPECT_EQ(empty.GetLastCount(), -1);
    EXPECT_FALSE(empty.GetPreviousEventCount(kUpper, -1, count));
    EXPECT_EQ(empty.GetLatestCountObject(5), nullptr);
}

TEST(CountControlTest, AddingReplacesRemovingErasesEmptyCounts)
{
    CountControl control = MakeControl();
    // The object at 4 now holds the upper body event at index 0 and the marching technique at
    // index 1. The next AddEvent brings a second upper body event, which takes over index 0
    // instead of being appended, so the size stays 2.
    control.AddEvent(4, new CEMarchingTechnique(MarchingStyle::crab));
    control.AddEvent(4, new CEAngleUpperBody(45.0f));
    const auto& events = control.GetCountObjects().at(4)->GetEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->GetType(), kUpper); // replaced in place
    EXPECT_EQ(control.GetUpperBodyAngleAt(4), 45.0f);

    // The lower body event was the last one at 8, so its object goes with it and the count
    // disappears from the list.
    control.RemoveEvent(kLower, 8);
    EXPECT_EQ(Counts(control), std::vector<short>{4});
    control.GetCountObject(12); // created empty: kept, but not written
    EXPECT_EQ(Counts(control), (std::vector<short>{4, 12}));
    // The remaining text has count 4 with angle 45 and a style, so the digits "12" could come from
    // nowhere but the empty count.
    EXPECT_EQ(ControlJson(control).find("12"), std::string::npos);

    // Count 6 holds nothing but this style event, so removing the type erases the count. Count 4
    // still has its upper body event and stays. Count 12 was empty before and loses no event, so
    // it stays too.
    control.AddEvent(6, new CEMarchingTechnique());
    control.RemoveAllEventsOfType(kStyle);
    EXPECT_EQ(Counts(control), (std::vector<short>{4, 12}));
    EXPECT_FALSE(control.HasEventAtCount(kStyle, 4));
}

TEST(CountControlTest, CopyingClonesEvents)
{
    CountControl source = MakeControl();
    source.AddEvent(5, new CEMarchingTechnique(MarchingStyle::crab));

    CountControl target;
    target.AddEvent(2, new CEAngleLowerBody(20.0f));
    target.AddEvent(6, new CEAngleLowerBody(60.0f));
    target.AddEvent(7, new CEAngleLowerBody(70.0f));
    // Both ends of the range are included. The target's own counts 2 and 6 are dropped although
    // the source has nothing there, the source's 4 and 5 come in, its 8 lies outside, and the
    // target's 0 and 7 are untouched.
    target.CopyRange(2, 6, source);
    EXPECT_EQ(Counts(target), (std::vector<short>{0, 4, 5, 7}));
    // Different addresses show that the event was cloned. A shared pointer would tie the two
    // controls to one event with two owners.
    EXPECT_NE(target.GetEventAt(4, kUpper), source.GetEventAt(4, kUpper));

    CountControl shifted;
    shifted.AddEvent(6, new CEEquipmentChange(1801));
    // The source counts 4, 5 and 8 move by 2 to 6, 7 and 10. The object already at 6 is replaced
    // as a whole, not merged, so its equipment change is gone. The copied object must also carry
    // the new count itself, not just sit under the new key.
    shifted.CopyEventsFrom(source, 2);
    EXPECT_EQ(Counts(shifted), (std::vector<short>{0, 6, 7, 10}));
    EXPECT_EQ(shifted.GetCountObjects().at(6)->GetCount(), 6);
    EXPECT_TRUE(shifted.HasEventAtCount(kUpper, 6));
    EXPECT_FALSE(shifted.HasEventAtCount(CountEventType::equipmentChange, 6));
    shifted.CopyEventsFrom(shifted, 1); // copying from itself does nothing
    EXPECT_EQ(Counts(shifted), (std::vector<short>{0, 6, 7, 10}));

    // Copy construction and assignment must both give equal content held in separate events.
    CountControl copy(source);
    CountControl assigned;
    assigned = source;
    EXPECT_EQ(ControlJson(copy), ControlJson(source));
    EXPECT_EQ(ControlJson(assigned), ControlJson(source));
    EXPECT_NE(copy.GetEventAt(5, kStyle), source.GetEventAt(5, kStyle));
}

TEST(CountControlTest, ApplyingCountsToAState)
{
    CountControl control = MakeControl();
    control.AddEvent(8, new CEMarchingTechnique(MarchingStyle::crab));
    EventState state;
    // Applying needs an object at exactly this count. It does not fall back to the object at 4 as
    // the latest lookups do, so the state keeps its defaults.
    control.ApplyEventsAt(7, state, false); // no object at 7
    EXPECT_EQ(state.GetLowerBody().GetAngle(), 0.0f);
    control.ApplyEventsAt(8, state, false);
    EXPECT_EQ(state.GetLowerBody().GetAngle(), 80.0f);
    EXPECT_EQ(state.GetMarchingTechnique().GetStyle(), MarchingStyle::crab);
    // Applying count 8 does not gather earlier counts: the 40 degrees stored at 4 never reach this
    // state.
    EXPECT_EQ(state.GetUpperBody().GetAngle(), 0.0f);
}

TEST(CountControlTest, JsonImportOrderAndReplacement)
{
    CountControl control;
    control.Clear();
    ImportControlJson(control, R"([
        {"count":5,"events":[{"angleUpperBody":{"angle":10},"marchingTechnique":{"style":"crab"}}]},
        {"count":6,"events":[{"angleLowerBody":{"angle":1}}]},
        {"count":6,"events":[{"angleLowerBody":{"angle":2}}]},
        {"count":"7","events":[{"angleLowerBody":{"angle":3}}]},
        {"count":8,"events":[{"unknownEvent":{}},{"angleLowerBody":4},7]},
        {"count":9},
        {"events":[{"angleLowerBody":{"angle":5}}]},
        "junk"])");
    // Of the entries, 5 and 6 survive. The count given as the string "7", the entry without a
    // count and the bare string are skipped. Count 8 has no usable event and count 9 no events
    // member, so neither leaves an empty object behind.
    EXPECT_EQ(Counts(control), (std::vector<short>{5, 6}));
    const auto& five = control.GetCountObjects().at(5)->GetEvents();
    ASSERT_EQ(five.size(), 2u);
    // The text names the upper body first, yet the marching technique is stored first: the order
    // of events comes from the import, not from the order of members in the text.
    EXPECT_EQ(five[0]->GetType(), kStyle);
    EXPECT_EQ(five[1]->GetType(), kUpper);
    // Count 6 appears twice, and the later entry wins with angle 2.
    EXPECT_EQ(control.GetLowerBodyAngleAt(6), 2.0f);

    const std::string json = ControlJson(control);
    // The two events that shared one JSON object are written as one object each. This form must be
    // stable: reading it and writing it again gives the same text.
    EXPECT_EQ(json, R"([{"count":5,"events":[{"marchingTechnique":{"style":"crab"}},)"
                    R"({"angleUpperBody":{"facingType":"none","angle":10.0}}]},)"
                    R"({"count":6,"events":[{"angleLowerBody":{"angle":2.0}}]}])");
    CountControl again;
    again.Clear();
    ImportControlJson(again, json);
    EXPECT_EQ(ControlJson(again), json);

    ImportControlJson(again, R"({"count":1})"); // not an array: nothing changes
    EXPECT_EQ(ControlJson(again), json);
}

// Every whole count is kept, in 16 bits: a count outside them wraps, as it
// does where it is stored. Only a count that is no whole number is left out.
TEST(CountControlTest, WholeCountsAreKeptIn16Bits)
{
    LogRecorder log;
    CountControl control;
    control.Clear();
    ImportControlJson(control, R"([
        {"count":70000,"events":[{"angleLowerBody":{"angle":1}}]},
        {"count":-5,"events":[{"angleLowerBody":{"angle":2}}]},
        {"count":32767,"events":[{"angleLowerBody":{"angle":3}}]},
        {"count":40000,"events":[{"angleLowerBody":{"angle":4}}]},
        {"count":-32768,"events":[{"angleLowerBody":{"angle":5}}]}])");
    // 70000 - 65536 = 4464 and 40000 - 65536 = -25536, while -5 and both limits of the 16-bit
    // range stay as they are. The list is ordered by the wrapped values, so 40000 comes second.
    EXPECT_EQ(Counts(control), (std::vector<short>{-32768, -25536, -5, 4464, 32767}));
    EXPECT_EQ(control.GetCountObjects().at(-5)->GetLowerBodyAngle(), 2.0f);
    EXPECT_EQ(control.GetCountObjects().at(4464)->GetLowerBodyAngle(), 1.0f);
    // Wrapping is silent. The recorder has to exist before the import to notice a warning.
    EXPECT_EQ(log.Count(wxLOG_Warning), 0u);

    ImportControlJson(control, R"([{"count":2.5,"events":[{"angleLowerBody":{"angle":6}}]}])");
    // 2.5 is neither rounded nor truncated to a count, and the five counts of the first import are
    // still there.
    EXPECT_EQ(Counts(control).size(), 5u);
}

TEST(CountControlTest, ArchiveRoundTripAndVersionZero)
{
    CountControl control = MakeControl();
    control.AddEvent(8, new CEMarchingTechnique(MarchingStyle::bicycle));
    // The archive keeps a count with an empty object while the JSON drops it, so the counts are
    // compared separately from the text.
    control.GetCountObject(12);
    const CountControl copy = testsupport::ArchiveRoundTrip(control);
    EXPECT_EQ(Counts(copy), (std::vector<short>{4, 8, 12}));
    EXPECT_EQ(ControlJson(copy), ControlJson(control));

    LegacyControl legacy;
    for (const auto& entry : control.GetCountObjects())
        legacy.objects.push_back(entry.second);
    // This control starts with its own object at 0. The loaded counts do not include 0, so reading
    // replaces the content rather than adding to it.
    CountControl fromLegacy;
    testsupport::LoadArchive(testsupport::SaveArchive(legacy), fromLegacy);
    EXPECT_EQ(Counts(fromLegacy), (std::vector<short>{4, 8, 12}));
    EXPECT_EQ(ControlJson(fromLegacy), ControlJson(control));
}

TEST(CountControlTest, DamagedArchivesAreRefusedAndLeaveTheControl)
{
    CountControl control = MakeControl();
    const std::string good = testsupport::SaveArchive(control);
    // good = "22 serialization::archive 18 <tracking> <version> <map class info> <count> ..."
    const std::string prefix = "22 serialization::archive 18 0 1 0 0 ";
    // The texts below are built by cutting and pasting at this prefix. If the layout changes, the
    // test stops here instead of throwing for the wrong reason.
    ASSERT_EQ(good.compare(0, prefix.size(), prefix), 0) << good;
    // Begins at the space after the number of entries, so putting another number before it changes
    // the entry count and nothing else.
    const std::string afterCount = good.substr(good.find(' ', prefix.size()));

    // In order: a text cut short, a negative entry count, one far too large, class version 2 where
    // the control writes 1, archive version 99 where 18 is written, and an entry at count 4
    // without an object.
    const std::string cases[] = {
        good.substr(0, good.size() - 12),
        prefix + "-1" + afterCount,
        prefix + "99999999999" + afterCount,
        "22 serialization::archive 18 0 2 0 0 " + good.substr(prefix.size()),
        "22 serialization::archive 99 0 1 0 0 " + good.substr(prefix.size()),
        prefix + "1 0 0 0 4 -1\n", // a null count object
    };
    for (const std::string& text : cases)
    {
        CountControl target;
        // An event the damaged texts know nothing about. Finding it after the exception shows that
        // a failed load does not replace or empty the control.
        target.AddEvent(3, new CEAngleLowerBody(30.0f));
        EXPECT_ANY_THROW(testsupport::LoadArchive(text, target)) << text;
        EXPECT_EQ(target.GetLowerBodyAngleAt(3), 30.0f) << text;
    }
}

TEST(CountControlTest, TheObjectAtZeroIsTheControlsOwnThroughEditsAndCopies)
{
    CountControl control;
    control.AddEvent(0, new CEAngleUpperBody(10.0f));
    CountControl copy(control);
    copy.AddEvent(0, new CEAngleLowerBody(5.0f));
    // Sharing the object at 0 between the copy and its source would make the second AddEvent show
    // up in both. The sizes 1 and 2 below show that it does not.
    EXPECT_NE(copy.GetCountObjects().at(0), control.GetCountObjects().at(0));
    EXPECT_EQ(control.GetCountObjects().at(0)->GetEvents().size(), 1u);
    EXPECT_EQ(copy.GetCountObjects().at(0)->GetEvents().size(), 2u);

    control.EraseCount(0);
    EXPECT_TRUE(Counts(control).empty());
    // Asking for the object after the erase creates it anew: count 0 and no events, with nothing
    // left of the 10 degree event.
    const CountObject* zero = control.GetCountObject(0);
    EXPECT_EQ(zero->GetCount(), 0);
    EXPECT_FALSE(zero->HasEvents());

    // Equal ends make a range of one count, so just the object at 0 is copied, again with cloned
    // events.
    control.CopyRange(0, 0, copy);
    EXPECT_EQ(control.GetLowerBodyAngleAt(0), 5.0f);
    EXPECT_NE(control.GetEventAt(0, kLower), copy.GetEventAt(0, kLower));

    CountControl shifted;
    shifted.AddEvent(2, new CEAngleLowerBody(20.0f));
    // Count 2 moves by -2 to 0. The copied upper body event there must go, since the whole object
    // is replaced.
    control.CopyEventsFrom(shifted, -2); // replaces the object at 0
    EXPECT_EQ(control.GetLowerBodyAngleAt(0), 20.0f);
    EXPECT_FALSE(control.HasEventAtCount(kUpper, 0));

    control = copy;
    // One event is left after this call, so the object stays. The next call takes the last one,
    // and emptying erases even count 0. The copy keeps its own events throughout.
    control.RemoveEvent(kLower, 0);
    control.RemoveEvent(kUpper, 0); // emptied: erased
    EXPECT_TRUE(Counts(control).empty());
    EXPECT_EQ(copy.GetLowerBodyAngleAt(0), 5.0f);
}

TEST(CountControlTest, ControlsReadFromMemoryKeepEveryObjectAndReplaceNothingUnread)
{
    // The four controls differ in what they hold at 0: an empty object, an object with an event
    // beside a later count, no object at all, and an object with an event alone.
    Controls saved;
    saved.second.AddEvent(0, new CEAngleUpperBody(10.0f));
    saved.second.AddEvent(4, new CEAngleLowerBody(40.0f));
    saved.third.Clear();
    saved.third.AddEvent(5, new CEMarchingTechnique(MarchingStyle::crab));
    saved.fourth.AddEvent(0, new CEAngleLowerBody(7.0f));
    const std::string text = testsupport::SaveArchive(saved);

    // Each target starts with an event of its own at count 0, which the read replaces.
    const auto prefilled = [] {
        auto controls = std::make_unique<Controls>();
        for (CountControl* control : {&controls->first, &controls->second, &controls->third, &controls->fourth})
            control->AddEvent(0, new CEAngleLowerBody(99.0f));
        return controls;
    };
    auto read = prefilled();
    ReadFromMemory(text, *read);
    const std::pair<const CountControl*, const CountControl*> pairs[] = {
        {&read->first, &saved.first}, {&read->second, &saved.second},
        {&read->third, &saved.third}, {&read->fourth, &saved.fourth}};
    // The third pair matters most for the counts: its target had an event at 0 and the saved
    // control has no such count, so the entry must be gone after the read.
    for (const auto& [loaded, original] : pairs)
    {
        EXPECT_EQ(Counts(*loaded), Counts(*original));
        EXPECT_EQ(ControlJson(*loaded), ControlJson(*original));
    }
    EXPECT_EQ(testsupport::SaveArchive(*read), text);

    // Cut anywhere, the read fails, and each control is either read whole or
    // left as it was.
    for (std::size_t length = 30; length < text.size(); ++length)
    {
        // The header "22 serialization::archive 18 " takes 29 characters, so the first cut leaves
        // one character after it, and the last cut drops just the final character. A fresh target
        // is needed each time, as the previous one may be partly read.
        auto cut = prefilled();
        EXPECT_ANY_THROW(ReadFromMemory(text.substr(0, length), *cut)) << length;
        for (const auto& [loaded, original] : {std::pair{&cut->second, &read->second}, std::pair{&cut->fourth, &read->fourth}})
        {
            const std::string json = ControlJson(*loaded);
            // An angle of 99 marks a control that was not replaced. A control that lost its old
            // event without matching the fully read one fails both halves of the condition.
            EXPECT_TRUE(json == ControlJson(*original) || loaded->GetLowerBodyAngleAt(0) == 99.0f) << length << json;
        }
    }
}

TEST(CountControlTest, ACountStoredTwiceKeepsTheLastObject)
{
    CountObject first(0), second(0), third(3);
    first.SetEvent(new CEAngleLowerBody(1.0f));
    second.SetEvent(new CEAngleLowerBody(2.0f));
    third.SetEvent(new CEAngleLowerBody(3.0f));
    // The first object at 0 carries its class information, the second is
    // read in place over it, and the last at 0 again in place.
    ListedControl listed;
    // Count 0 gets angle 1, then 2, then 1 again from the same object. The last entry decides, so
    // 1 is expected, and the entry at 3 between them must survive.
    listed.entries = {{0, &first}, {0, &second}, {3, &third}, {0, &first}};
    CountControl control;
    ReadFromMemory(testsupport::SaveArchive(listed), control);
    EXPECT_EQ(Counts(control), (std::vector<short>{0, 3}));
    EXPECT_EQ(control.GetLowerBodyAngleAt(0), 1.0f);
    EXPECT_EQ(control.GetLowerBodyAngleAt(3), 3.0f);

    // Here 0 comes after 3, so the entries are out of order, and the control already holds the
    // result of the first read. The last entry at 0 again carries angle 1.
    listed.entries = {{3, &third}, {0, &second}, {0, &first}};
    ReadFromMemory(testsupport::SaveArchive(listed), control);
    EXPECT_EQ(control.GetLowerBodyAngleAt(0), 1.0f);
    EXPECT_EQ(control.GetLowerBodyAngleAt(3), 3.0f);
}
