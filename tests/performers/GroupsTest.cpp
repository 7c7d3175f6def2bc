// The group container: creation on first use, copying, removal (deleting a
// group left empty), duplicate names and the JSON array form.
#include <gtest/gtest.h>

#include "performers/Groups.h"
#include "performers/ObjectGroup.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "PerformerTestSupport.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"

#include <boost/make_shared.hpp>

namespace
{
// Drives the Groups container, which finds its groups by name and owns them. Adding a member under
// an unknown name creates the group, and removing the last member deletes it, so a Group pointer
// taken from the container must not be used after a removal that may empty it. The tests look at
// the container and at the performers together, since a deleted group has to disappear from its
// former members too.
auto MakePerformer = testsupport::MakeNamedPerformer;
} // namespace

TEST(GroupsTest, AddCreatesGroupsOnFirstUse)
{
    // The argument is the shouldPop setting given to groups the container creates, as the second
    // container below shows with it off.
    Groups groups(true);
    // An empty pointer adds no member, yet the call returns true because it created the group. The
    // same call again changes nothing and returns false.
    EXPECT_TRUE(groups.AddToPerformerGroup(boost::shared_ptr<GroupableObject>(), "Empty"));
    ASSERT_TRUE(groups.GetGroup("Empty"));
    EXPECT_EQ(groups.GetGroupSize("Empty"), 0);
    EXPECT_FALSE(groups.AddToPerformerGroup(boost::shared_ptr<GroupableObject>(), "Empty"));
    EXPECT_EQ(groups.GetNumberOfGroups(), 1);

    const auto one = MakePerformer("1");
    EXPECT_TRUE(groups.AddToPerformerGroup(one, "Empty"));
    EXPECT_FALSE(groups.AddToPerformerGroup(one, "Empty"));
    EXPECT_TRUE(groups.AddToObjectGroup(one, "Objects"));
    EXPECT_EQ(groups.GetGroup("Objects")->GetType(), kGroupObject);
    EXPECT_EQ(groups.GetGroup("Empty")->GetType(), kGroupPerformer);
    EXPECT_EQ(one->GetGroupNames(), (std::vector<std::string>{"Empty", "Objects"}));
    // An absent group counts 0, the same as an empty one; only GetGroup tells them apart.
    EXPECT_EQ(groups.GetGroupSize("missing"), 0);

    // A container whose groups do not record their names in members.
    Groups quiet(false);
    quiet.AddToPerformerGroup(one, "Quiet");
    EXPECT_FALSE(quiet.GetGroup("Quiet")->GetShouldPop());
    EXPECT_FALSE(one->FindGroupName("Quiet"));
}

TEST(GroupsTest, RemovingTheLastMemberDeletesTheGroup)
{
    Groups groups;
    const auto one = MakePerformer("1");
    const auto two = MakePerformer("2");
    groups.AddToPerformerGroup(one, "G");
    groups.AddToPerformerGroup(two, "G");
    groups.RemoveFromGroup("1", "G", false);
    ASSERT_TRUE(groups.GetGroup("G"));
    EXPECT_FALSE(one->FindGroupName("G"));
    // The member name comes first and the group name second. This takes out the last member, so
    // the group goes as well and must leave nothing behind in the performer.
    groups.RemoveFromGroup("2", "G", false);
    EXPECT_FALSE(groups.GetGroup("G"));
    EXPECT_TRUE(two->GetGroups().empty());

    // The capture runs on over both calls, so the count of 2 further down means one new error from
    // the second.
    testsupport::LogCapture log;
    groups.RemoveFromGroup("2", "G", false);
    EXPECT_EQ(log.Count(wxLOG_Error), 1) << "no groups at all";
    groups.RemoveGroupFromGroup("G", "absent", false);
    EXPECT_EQ(log.Count(wxLOG_Error), 2);
}

TEST(GroupsTest, RemoveGroupFromGroupStopsOnceTheTargetIsGone)
{
    Groups groups;
    const auto one = MakePerformer("1");
    const auto two = MakePerformer("2");
    const auto three = MakePerformer("3");
    groups.AddToPerformerGroup(one, "Target");
    groups.AddToPerformerGroup(two, "Target");
    groups.AddToPerformerGroup(three, "Target");
    groups.AddToPerformerGroup(one, "Source");
    groups.AddToPerformerGroup(two, "Source");
    // The first name is the group that loses members. Target holds 1, 2 and 3, Source holds 1 and
    // 2, so only 3 is left.
    groups.RemoveGroupFromGroup("Target", "Source", false);
    EXPECT_EQ(groups.GetGroupSize("Target"), 1);

    groups.AddToPerformerGroup(three, "Source");
    // Target now holds just 3 while Source lists 1, 2 and 3. The first two are no longer there to
    // remove, and taking out 3 deletes Target. Source keeps its members.
    groups.RemoveGroupFromGroup("Target", "Source", false);
    EXPECT_FALSE(groups.GetGroup("Target"));
    EXPECT_EQ(groups.GetGroupSize("Source"), 3);
}

TEST(GroupsTest, CopyGroupMakesAPerformerGroupWithTheSourceDescription)
{
    Groups groups;
    // Lives outside the container, so the copy has to be a separate group with its own name.
    ObjectGroup source("Source", false, true, false);
    source.SetLabel("label");
    source.SetTransient(true);
    source.SetColour(VECTOR4(1, 0, 0, 1));
    const auto one = MakePerformer("1");
    source.Add(one);

    // Occupies the name with a group of the other kind, so the type check below also shows that
    // the old group was replaced and not refilled.
    groups.AddToObjectGroup(MakePerformer("9"), "Copy");
    EXPECT_TRUE(groups.CopyGroup(&source, "Copy"));
    EXPECT_EQ(groups.GetNumberOfGroups(), 1) << "the old group of that name was deleted";
    const Group* copy = groups.GetGroup("Copy");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetType(), kGroupPerformer);
    EXPECT_EQ(copy->GetName(), "Copy");
    EXPECT_EQ(copy->GetLabel(), "label");
    EXPECT_TRUE(copy->GetTransient());
    EXPECT_EQ(copy->GetColour(), VECTOR4(1, 0, 0, 1));
    EXPECT_EQ(copy->GetCount(), 1);
    EXPECT_FALSE(groups.CopyGroup(nullptr, "Other"));
}

TEST(GroupsTest, DuplicateNamesActOnTheFirstOnly)
{
    Groups groups;
    const auto one = MakePerformer("1");
    const auto two = MakePerformer("2");
    // Handed over to the container, which deletes them. After RemoveGroup the first pointer is no
    // longer valid, and only its former member is examined.
    auto* first = new PerformerGroup("Same");
    auto* second = new PerformerGroup("Same");
    first->Add(one);
    second->Add(two);
    groups.AddGroup(first);
    groups.AddGroup(second);
    EXPECT_EQ(groups.GetGroup("Same"), first);
    groups.RemoveGroup("Same", true);
    EXPECT_EQ(groups.GetGroup("Same"), second);
    EXPECT_TRUE(one->GetGroups().empty());

    // Makes the name double again: clearing must go through the whole list, where a removal by
    // name would stop at the first.
    groups.AddGroup(new PerformerGroup("Same"));
    groups.RemoveAllGroups(false);
    EXPECT_EQ(groups.GetNumberOfGroups(), 0);
    EXPECT_TRUE(two->GetGroups().empty());
    EXPECT_TRUE(two->GetGroupNames().empty());
}

TEST(GroupsTest, SetDefaultShouldPopKeepsRecordedNames)
{
    Groups groups(true);
    const auto one = MakePerformer("1");
    groups.AddToPerformerGroup(one, "A");
    groups.AddToObjectGroup(one, "B");
    // Reaches the groups already in the container, both created with shouldPop on, and leaves
    // alone the names they have recorded.
    groups.SetDefaultShouldPop(false, true);
    for (const Group* group : groups.GetGroupList())
        EXPECT_FALSE(group->GetShouldPop());
    EXPECT_EQ(one->GetGroupNames(), (std::vector<std::string>{"A", "B"}));
    // The flag counts at the moment a member is let go, not when it was added, so the names
    // outlive their groups.
    groups.RemoveAllGroups(false);
    EXPECT_EQ(one->GetGroupNames(), (std::vector<std::string>{"A", "B"})) << "shouldPop off drops no name";
}

TEST(GroupsTest, JsonArrayRoundTrip)
{
    Groups groups;
    groups.AddToPerformerGroup(MakePerformer("1"), "Flutes");
    groups.AddToObjectGroup(MakePerformer("2"), "Things");
    rapidjson::Document document(rapidjson::kArrayType);
    groups.EmitJsonRapid(document, document.GetAllocator());
    ASSERT_EQ(document.Size(), 2u);
    testsupport::WriteCorpusSeed("Group", "groups.json", testsupport::JsonText(document));

    Groups read;
    // A group present beforehand shows that an import replaces the content and does not merge with
    // it.
    read.AddToPerformerGroup(MakePerformer("3"), "Old");
    read.ImportJsonRapid(document);
    ASSERT_EQ(read.GetNumberOfGroups(), 2);
    EXPECT_FALSE(read.GetGroup("Old"));
    EXPECT_EQ(read.GetGroup("Flutes")->GetType(), kGroupPerformer);
    EXPECT_EQ(read.GetGroup("Things")->GetType(), kGroupObject);

    testsupport::LogCapture log;
    // This object would be a valid element of the array, but on its own it is not read as a group.
    read.ImportJsonRapid(testsupport::ParseJson(R"({"id":"x","type":"performer"})"));
    EXPECT_EQ(read.GetNumberOfGroups(), 0) << "not an array empties the container";
    // The form, the element without a type and the bare number are each passed over, and reading
    // goes on to the last one.
    read.ImportJsonRapid(testsupport::ParseJson(
        R"([{"id":"f","type":"form"},{"id":"n"},7,{"id":"ok","type":"performer"}])"));
    ASSERT_EQ(read.GetNumberOfGroups(), 1);
    EXPECT_TRUE(read.GetGroup("ok"));
}
