// Object and performer groups: membership on both sides, name lookups by
// stored and current name, the reordering operations, assignment, and the
// JSON and archive forms of the group description.
#include <gtest/gtest.h>

#include "core/Archives.h"
#include "performers/GroupData.h"
#include "performers/ObjectGroup.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "PerformerTestSupport.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"

#include <boost/make_shared.hpp>

#include <memory>
#include <sstream>

namespace
{
// Puts Group through its two kinds, PerformerGroup and ObjectGroup. The helpers make performers
// with one-letter names, fill a group with them and read its order back as one word, so a
// reordering is checked against text such as "bcda". Membership is checked from both ends, because
// a performer knows the groups it is in and the group names recorded for it. The later tests send
// a group through assignment, JSON and archives: assignment carries the members over, JSON lists
// only their names, and the archive leaves them out.
std::vector<boost::shared_ptr<Performer>> MakePerformers(int count)
{
    std::vector<boost::shared_ptr<Performer>> performers;
    // Names start at 'a', so a count of 4 gives a, b, c and d. The tables below spell their
    // expected orders in these letters.
    for (int i = 0; i < count; ++i)
        performers.push_back(testsupport::MakeNamedPerformer(std::string(1, char('a' + i))));
    return performers;
}

// Joins the members' current names in list order. A record with no object behind it shows as "-",
// so it still takes its place in the word instead of vanishing.
std::string Order(const Group& group)
{
    std::string order;
    for (int i = 0; i < group.GetCount(); ++i)
        order += group.GetObjectAt(i) ? group.GetObjectAt(i)->GetName() : "-";
    return order;
}

// Takes either kind of group. ASSERT_TRUE returns from this helper only, so after a refused Add
// the calling test carries on with a partly filled group.
template <class G>
void Fill(G& group, const std::vector<boost::shared_ptr<Performer>>& performers)
{
    for (const auto& performer : performers)
        ASSERT_TRUE(group.Add(performer));
}
} // namespace

TEST(GroupTest, ReorderingOperationsOfBothKinds)
{
    // The operation takes a Group reference, so one table entry can run on both kinds. A lambda
    // without captures converts to this plain function pointer.
    struct Case
    {
        const char* what;
        int members;
        void (*op)(Group&);
        const char* expected;
    };
    // On abcd, Rotate(1) sends the first member to the end and gives bcda, while Rotate(-1) brings
    // the last to the front and gives dabc. Rotate(4) equals the member count and ends where it
    // began.
    const Case cases[] = {
        {"rotate 1", 4, [](Group& g) { g.Rotate(1); }, "bcda"},
        {"rotate -1", 4, [](Group& g) { g.Rotate(-1); }, "dabc"},
        {"rotate 4", 4, [](Group& g) { g.Rotate(4); }, "abcd"},
        {"rotate 0", 4, [](Group& g) { g.Rotate(0); }, "abcd"},
        {"reverse odd", 3, [](Group& g) { g.Reverse(); }, "cba"},
        {"reverse even", 4, [](Group& g) { g.Reverse(); }, "dcba"},
    };
    for (const Case& c : cases)
    {
        // Declared before the groups, so the performers are destroyed after them. The same
        // performers sit in both groups at once.
        const auto performers = MakePerformers(c.members);
        PerformerGroup performerGroup("P");
        ObjectGroup objectGroup("O");
        Fill(performerGroup, performers);
        Fill(objectGroup, performers);
        c.op(performerGroup);
        c.op(objectGroup);
        EXPECT_EQ(Order(performerGroup), c.expected) << c.what;
        EXPECT_EQ(Order(objectGroup), c.expected) << c.what;
    }
    // An object group leaves the order for k outside the members.
    const auto performers = MakePerformers(4);
    ObjectGroup objectGroup("O");
    Fill(objectGroup, performers);
    // Wrapping 7 round four members would turn by 3 and give "dabc", so an unchanged order tells
    // the two behaviours apart.
    objectGroup.Rotate(7);
    EXPECT_EQ(Order(objectGroup), "abcd");
}

TEST(GroupTest, PerformerGroupOrderingTables)
{
    struct Case
    {
        const char* what;
        int members;
        void (*op)(PerformerGroup&);
        const char* expected;
    };
    // Straight AB order takes every second member from the first, then the rest: abcdef becomes
    // ace followed by bdf. The loop walks the second half backwards, ace followed by fdb. With two
    // members each half holds one, so both orders give "ab". A move swaps neighbours, and at the
    // ends of the list or outside it nothing changes.
    const Case cases[] = {
        {"move down 0", 3, [](PerformerGroup& g) { g.MoveDown(0); }, "bac"},
        {"move down last", 3, [](PerformerGroup& g) { g.MoveDown(2); }, "abc"},
        {"move up first", 3, [](PerformerGroup& g) { g.MoveUp(0); }, "abc"},
        {"move up 2", 3, [](PerformerGroup& g) { g.MoveUp(2); }, "acb"},
        {"move up out of range", 3, [](PerformerGroup& g) { g.MoveUp(5); }, "abc"},
        {"AB straight 6", 6, [](PerformerGroup& g) { g.OrderABStraight(); }, "acebdf"},
        {"AB straight 5", 5, [](PerformerGroup& g) { g.OrderABStraight(); }, "acebd"},
        {"AB loop 6", 6, [](PerformerGroup& g) { g.OrderABLoop(); }, "acefdb"},
        {"AB loop 5", 5, [](PerformerGroup& g) { g.OrderABLoop(); }, "acedb"},
        {"AB straight 2", 2, [](PerformerGroup& g) { g.OrderABStraight(); }, "ab"},
        {"AB loop 2", 2, [](PerformerGroup& g) { g.OrderABLoop(); }, "ab"},
    };
    for (const Case& c : cases)
    {
        const auto performers = MakePerformers(c.members);
        PerformerGroup group("P");
        Fill(group, performers);
        c.op(group);
        EXPECT_EQ(Order(group), c.expected) << c.what;
        // Reordering leaves membership untouched on both sides.
        for (const auto& performer : performers)
            EXPECT_TRUE(performer->IsInGroup(&group)) << c.what;
    }
}

TEST(GroupTest, AddRefusesEmptyDuplicateAndForeignObjects)
{
    PerformerGroup performers("P");
    ObjectGroup objects("O");
    const auto a = testsupport::MakeNamedPerformer("1");
    EXPECT_FALSE(performers.Add(boost::shared_ptr<GroupableObject>()));
    EXPECT_FALSE(objects.Add(boost::shared_ptr<GroupableObject>()));
    EXPECT_TRUE(performers.Add(a));
    EXPECT_FALSE(performers.Add(testsupport::MakeNamedPerformer("1"))) << "another performer under the same stored name";

    // A performer group holds performers only; an object group takes any object.
    const auto form = boost::make_shared<GroupableObject>("Form 1 Set 1 Subset 0");
    EXPECT_FALSE(performers.Add(form));
    EXPECT_TRUE(objects.Add(form));
    // A refused Add must leave no trace in the object either, or it would claim a group that does
    // not list it.
    EXPECT_FALSE(form->IsInGroup(&performers));
    // Downcasts are checked: a form member is no performer.
    EXPECT_FALSE(objects.GetPerformerAt(0));
    EXPECT_FALSE(objects.GetLastPerformer());
    {
        // The object group holds one member, so index 1 is the first past the end. It logs one
        // error and throws there, whereas the empty performer group below answers the same index
        // with an empty pointer.
        testsupport::LogCapture log;
        EXPECT_THROW(objects.GetPerformerAt(1), std::runtime_error);
        EXPECT_EQ(log.Count(wxLOG_Error), 1);
    }

    // With no members even index 0 is out of range. Reads must give an empty pointer and RemoveAt
    // must report that it removed nothing.
    for (int index : {-1, 0, 1})
    {
        PerformerGroup empty("E");
        EXPECT_FALSE(empty.GetObjectAt(index));
        EXPECT_FALSE(empty.GetPerformerAt(index));
        EXPECT_FALSE(empty.RemoveAt(index));
    }
    // One member is present here, so 1 and -1 are the nearest indexes on either side of the valid
    // range.
    EXPECT_FALSE(performers.GetObjectAt(1));
    EXPECT_FALSE(performers.GetObjectAt(-1));
}

TEST(GroupTest, StoredNamesAgainstCurrentNames)
{
    const auto performer = testsupport::MakeNamedPerformer("7");
    PerformerGroup performers("P");
    ObjectGroup objects("O");
    performers.Add(performer);
    objects.Add(performer);
    // Renaming after both adds pulls the two lookups apart: the performer group still answers to
    // "7", the name held in its record, while the object group goes by the name the object has
    // now.
    performer->SetName("8");

    EXPECT_TRUE(performers.ContainsName("7"));
    EXPECT_FALSE(performers.ContainsName("8"));
    EXPECT_EQ(performers.GetObjectByName("7"), performer);
    EXPECT_FALSE(objects.ContainsName("7"));
    EXPECT_TRUE(objects.ContainsName("8"));
    EXPECT_EQ(objects.GetObjectByName("8"), performer);

    // JSON lists members under their current names.
    rapidjson::Document document(rapidjson::kObjectType);
    performers.EmitJsonRapid(document, document.GetAllocator());
    EXPECT_EQ(testsupport::JsonText(document["members"]), "[\"8\"]");

    // Removal goes by the stored name too, so the old name finds the record, and the back
    // reference goes with it.
    EXPECT_TRUE(performers.RemoveByName("7"));
    EXPECT_FALSE(performer->IsInGroup(&performers));
}

TEST(GroupTest, MembershipIsKeptOnBothSidesAndClearLeavesNoBackReferences)
{
    const auto performers = MakePerformers(3);
    // Held by pointer so that the group can be destroyed halfway through while its members live
    // on.
    auto group = std::make_unique<PerformerGroup>("Trumpets");
    // Keeps its members to the end of the test, as a control: nothing done to the other group may
    // disturb these memberships.
    ObjectGroup quiet("Quiet", false, false, false);
    Fill(*group, performers);
    Fill(quiet, performers);
    for (const auto& performer : performers)
    {
        EXPECT_TRUE(performer->IsInGroup(group.get()));
        EXPECT_TRUE(performer->FindGroupName("Trumpets"));
        EXPECT_FALSE(performer->FindGroupName("Quiet")) << "shouldPop off records no name";
    }

    // Place 1 is "b". Removing it has to undo both things the performer keeps, the membership and
    // the recorded name.
    EXPECT_TRUE(group->RemoveAt(1));
    EXPECT_FALSE(performers[1]->IsInGroup(group.get()));
    EXPECT_FALSE(performers[1]->FindGroupName("Trumpets"));

    group->Clear();
    EXPECT_TRUE(group->IsEmpty());
    // The loop includes "b", which left before the Clear, and its link to the quiet group must
    // have survived as well.
    for (const auto& performer : performers)
    {
        EXPECT_FALSE(performer->IsInGroup(group.get()));
        EXPECT_FALSE(performer->FindGroupName("Trumpets"));
        EXPECT_TRUE(performer->IsInGroup(&quiet));
    }

    // Deleting a group takes it out of its members too.
    Fill(*group, performers);
    group.reset();
    for (const auto& performer : performers)
    {
        // The one group left is the quiet one, and since it records no name the list of names is
        // empty.
        EXPECT_EQ(performer->GetGroups().size(), 1u);
        EXPECT_TRUE(performer->GetGroupNames().empty());
    }
}

TEST(GroupTest, LastReferenceHeldByAGroupOutlivesItsNameRemoval)
{
    PerformerGroup group("G");
    // The test keeps no pointer of its own, as the temporaries end with each statement. Clear
    // therefore works on performers that nothing else in the test holds.
    group.Add(testsupport::MakeNamedPerformer("1"));
    group.Add(testsupport::MakeNamedPerformer("2"));
    group.Clear();
    EXPECT_EQ(group.GetCount(), 0);
}

TEST(GroupTest, PruneMissingRebindsByNameOrDrops)
{
    const auto five = testsupport::MakeNamedPerformer("5");
    // Of the two names used below, only "5" is in the shared performer list, so it can be bound
    // again while "77" cannot.
    PerformerListSingleton::GetInstance()->AppendPerformer(five);

    // Two records known only by name, as the undo actions leave them.
    const auto a = testsupport::MakeNamedPerformer("a");
    const auto b = testsupport::MakeNamedPerformer("b");
    PerformerGroup group("G");
    Fill(group, {a, b});
    // The back references are taken out by hand because the records are then overwritten through
    // begin(), which bypasses the group's own removal. Otherwise a and b would still claim a group
    // that no longer lists them.
    a->RemoveGroup(&group);
    b->RemoveGroup(&group);
    *group.begin() = PerformerGroupMember(std::string("5"));
    *(group.begin() + 1) = PerformerGroupMember(std::string("77"));
    // Before pruning, the record has a name but no object, so the lookup gives an empty pointer.
    EXPECT_FALSE(group.GetPerformerAt(0));

    {
        testsupport::LogCapture log;
        group.PruneMissing(false);
    }
    EXPECT_EQ(group.GetPerformerAt(0), five);
    EXPECT_TRUE(five->IsInGroup(&group));
    EXPECT_EQ(group.GetCount(), 2) << "an unbound record stays without erase";

    {
        testsupport::LogCapture log;
        group.PruneMissing(true);
    }
    // With erase on, the record for "77" is dropped and the count falls from 2 to 1, while the
    // record bound in the first pass stays.
    EXPECT_EQ(group.GetCount(), 1);
    EXPECT_EQ(group.GetPerformerAt(0), five);
}

TEST(GroupTest, AssignmentTakesMembersAndDescriptionButKeepsType)
{
    const auto performers = MakePerformers(2);
    PerformerGroup source("Source", true, true);
    source.SetLabel("label");
    source.SetFullDelete(true);
    source.SetColour(VECTOR4(1, 0, 0, 0.5f));
    Fill(source, performers);

    ObjectGroup target("Target");
    // Gives the target a member of its own, so that the assignment also has to let go of what was
    // there before.
    const auto old = testsupport::MakeNamedPerformer("z");
    target.Add(old);
    target = source;
    EXPECT_EQ(target.GetType(), kGroupObject);
    EXPECT_EQ(target.GetName(), "Source");
    EXPECT_EQ(target.GetLabel(), "label");
    EXPECT_TRUE(target.GetFullDelete());
    EXPECT_TRUE(target.GetTransient());
    EXPECT_EQ(target.GetColour(), VECTOR4(1, 0, 0, 0.5f));
    EXPECT_EQ(Order(target), "ab");
    EXPECT_FALSE(old->IsInGroup(&target));
    for (const auto& performer : performers)
    {
        EXPECT_TRUE(performer->IsInGroup(&target));
        // Members added by assignment do not record the group's name.
        EXPECT_EQ(performer->GetGroupNames(), std::vector<std::string>{"Source"});
    }

    // Self-assignment goes through a Group reference, so the base class operator is used. One that
    // emptied the target before reading the source would leave an empty order here.
    Group& self = target;
    self = target;
    EXPECT_EQ(Order(target), "ab");

    // Copy construction takes the members as well, so a and b are now listed by three groups. The
    // source keeps its own.
    PerformerGroup copy(source);
    EXPECT_EQ(copy.GetType(), kGroupPerformer);
    EXPECT_EQ(copy.GetLabel(), "label");
    EXPECT_EQ(Order(copy), "ab");
}

TEST(GroupTest, SortsByCurrentPositionStably)
{
    // Every performer stands at the origin: a stable sort keeps the order.
    const auto performers = MakePerformers(4);
    PerformerGroup group("G");
    Fill(group, performers);
    group.SortHorizontal();
    group.SortVertical();
    EXPECT_EQ(Order(group), "abcd");
}

TEST(GroupTest, JsonFormAndImportByType)
{
    PerformerGroup group("Brass", true, true);
    group.SetLabel("Low brass");
    // A half and a quarter are exact in binary floating point, so the text below can spell them
    // without rounding digits.
    group.SetColour(VECTOR4(0.5f, 0.25f, 1, 1));
    const auto performers = MakePerformers(2);
    Fill(group, performers);
    rapidjson::Document document(rapidjson::kObjectType);
    group.EmitJsonRapid(document, document.GetAllocator());
    // Comparing the whole text pins down the key names and their order as well as the values, so a
    // renamed or moved key fails here.
    EXPECT_EQ(testsupport::JsonText(document),
              "{\"id\":\"Brass\",\"label\":\"Low brass\",\"stridera\":{\"fullDelete\":false,\"shouldPop\":true},"
              "\"transient\":true,\"color\":[0.5,0.25,1.0,1.0],\"type\":\"performer\",\"members\":[\"a\",\"b\"]}");

    // The import returns a new group that the caller owns, and the "type" text picks its class.
    std::unique_ptr<Group> read(Group::ImportThisGroupRapid(document));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetType(), kGroupPerformer);
    EXPECT_EQ(read->GetName(), "Brass");
    EXPECT_EQ(read->GetLabel(), "Low brass");
    EXPECT_TRUE(read->GetTransient());
    EXPECT_EQ(read->GetColour(), group.GetColour());
    EXPECT_TRUE(read->IsEmpty()) << "members are added by their owner";
    // Members take a second step: the import leaves the group empty, and this call reads the names
    // alone for whoever fills it.
    EXPECT_EQ(Group::ReadMemberNamesRapid(document["members"]), (std::vector<std::string>{"a", "b"}));

    struct Case
    {
        const char* json;
        bool accepted;
        const char* warning;
    };
    // The type is matched with its case, so "Performer" is refused, and a missing type is reported
    // as an empty one. The last entry has a known type but a number, a string and an array where
    // other kinds belong, and it is still accepted.
    const Case cases[] = {
        {R"({"id":"x"})", false, "Unknown group type ''"},
        {R"({"id":"x","type":"Performer"})", false, "Unknown group type 'Performer'"},
        {R"({"id":"x","type":"form"})", false, "Form groups not supported"},
        // An element that is not an object has no type either.
        {R"("performer")", false, "Unknown group type ''"},
        {R"([{"type":"performer"}])", false, "Unknown group type ''"},
        {R"(7)", false, "Unknown group type ''"},
        {R"({"id":"x","type":"object","label":5,"transient":"yes","stridera":[]})", true, nullptr},
    };
    for (const Case& c : cases)
    {
        // A fresh capture for each case, so a warning from an earlier entry cannot satisfy a later
        // one.
        testsupport::LogCapture log;
        const auto json = testsupport::ParseJson(c.json);
        std::unique_ptr<Group> g(Group::ImportThisGroupRapid(json));
        EXPECT_EQ(static_cast<bool>(g), c.accepted) << c.json;
        if (c.warning)
            EXPECT_TRUE(log.Contains(c.warning, wxLOG_Warning)) << c.json;
        if (g)
        {
            // Members of the wrong kind leave the defaults.
            EXPECT_EQ(g->GetType(), kGroupObject);
            EXPECT_EQ(g->GetLabel(), "");
            EXPECT_FALSE(g->GetTransient());
            EXPECT_TRUE(g->GetShouldPop());
        }
    }
    // The number 2 is skipped because it is not a string, which leaves "1" and "3". An object in
    // place of the array gives no names at all.
    EXPECT_TRUE(Group::ReadMemberNamesRapid(testsupport::ParseJson(R"(["1",2,"3"])")).size() == 2);
    EXPECT_TRUE(Group::ReadMemberNamesRapid(testsupport::ParseJson(R"({"a":1})")).empty());
}

TEST(GroupTest, ArchiveFormsRoundTripAndRefuseDamage)
{
    PerformerGroup group("Drums", false, true);
    group.SetLabel("Battery");
    group.SetFullDelete(true);
    group.SetColour(VECTOR4(0.1f, 0.2f, 0.3f, 0.4f));
    group.Add(testsupport::MakeNamedPerformer("1"));

    // Through a base pointer, as a polymorphic class.
    std::ostringstream out;
    {
        // The inner block destroys the archive before the text is taken from the stream, so
        // whatever it writes on closing is included.
        srd::archive::OutputArchive archive(out);
        // Saved as a pointer to the base, so the archive has to record the real class for the load
        // below to build a PerformerGroup again.
        const Group* base = &group;
        archive << base;
    }
    testsupport::WriteCorpusSeed("Group", "performer-group-pointer.txt", out.str());
    testsupport::WriteCorpusSeed("Group", "performer-group-object.txt", testsupport::SaveArchive(group));
    Group* read = nullptr;
    {
        std::istringstream in(out.str());
        srd::archive::InputArchive archive(in);
        archive >> read;
    }
    // Loading through a pointer allocates the group, and from here the test owns it.
    std::unique_ptr<Group> owned(read);
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->GetType(), kGroupPerformer);
    EXPECT_EQ(owned->GetName(), "Drums");
    EXPECT_EQ(owned->GetLabel(), "Battery");
    EXPECT_TRUE(owned->GetFullDelete());
    EXPECT_FALSE(owned->GetShouldPop());
    EXPECT_TRUE(owned->GetTransient());
    EXPECT_EQ(owned->GetColour(), group.GetColour());
    EXPECT_TRUE(owned->IsEmpty()) << "members are not archived";

    // An object group and the older plain record.
    ObjectGroup objects("Forms", true, false, true);
    ObjectGroup objectsRead;
    testsupport::LoadArchive(testsupport::SaveArchive(objects), objectsRead);
    EXPECT_EQ(objectsRead.GetName(), "Forms");
    EXPECT_FALSE(objectsRead.GetShouldPop());

    GroupData data;
    data.name = "Old";
    data.label = "from 2009";
    data.shouldPop = false;
    data.colour = VECTOR4(1, 1, 0, 1);
    testsupport::WriteCorpusSeed("Group", "group-data.txt", testsupport::SaveArchive(data));
    GroupData dataRead = testsupport::ArchiveRoundTrip(data);
    PerformerGroup fromData("x");
    // The record's values replace the name "x" and the rest of the description, while the group
    // stays the kind it was built as.
    fromData.CopyFromGroupData(dataRead);
    EXPECT_EQ(fromData.GetName(), "Old");
    EXPECT_EQ(fromData.GetLabel(), "from 2009");
    EXPECT_FALSE(fromData.GetShouldPop());
    EXPECT_EQ(fromData.GetColour(), VECTOR4(1, 1, 0, 1));
    EXPECT_EQ(fromData.GetType(), kGroupPerformer);

    const std::string text = testsupport::SaveArchive(group);
    const std::string newer = testsupport::WithNewerTopVersion(text);
    // Makes sure the helper really changed the text. If it had not, the list below would hold a
    // good archive and the failure would point at the loader.
    ASSERT_NE(newer, text);
    // Four kinds of damage: a text cut in half, a header with nothing after it, text that is no
    // archive, and a version newer than the class knows. Each must throw, and each gets a fresh
    // target so that one failed load cannot affect the next.
    for (const std::string& damaged : {text.substr(0, text.size() / 2), std::string("22 serialization::archive 1"),
                                       std::string("garbage"), newer})
    {
        PerformerGroup target("keep");
        EXPECT_ANY_THROW(testsupport::LoadArchive(damaged, target)) << damaged;
    }
}
