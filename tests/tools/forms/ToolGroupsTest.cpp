// The groups tool: the tree of permanent groups, selecting the union of a
// branch, and creating, deleting, renaming and recolouring groups with their
// undo, the current group followed through undo.
#include "FormToolFixture.h"

#include "performers/Group.h"
#include "performers/Groups.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "app/SrdTextCtrl.h"
#include "support/RecordingRefresh.h"
#include "support/ScopedSeam.h"
#include "undo/DrillUndo.h"
#include "tools/forms/GroupTree.h"
#include "tools/forms/ToolGRPanel.h"
#include "tools/framework/myPropertiesButton.h"

#include <wx/listbox.h>
#include "tools/forms/ToolGroups.h"

using Outcome = ToolGroups::Outcome;

namespace
{
// Writes a tree as one line, depth first: a node's text, then its children in parentheses with
// spaces between. A node without children gets no parentheses, so an empty heading looks like a
// leaf, as User does in "All(User)". A test can thus compare both nesting and order with one
// string.
std::string Describe(const GroupTreeNode& node)
{
    std::string text = node.text;
    if (!node.children.empty())
    {
        text += "(";
        for (std::size_t i = 0; i < node.children.size(); ++i)
            text += (i ? " " : "") + Describe(node.children[i]);
        text += ")";
    }
    return text;
}

// Joins the members' names in group order without a separator, so comparisons check order as well
// as membership. That is clear only with one-character names: "124" means performers 1, 2 and 4.
std::string Members(const Group& group)
{
    std::string names;
    for (int i = 0; i < group.GetCount(); ++i)
        names += group.GetObjectAt(i)->GetName();
    return names;
}

// Opens the groups tool and gives the tests short access to the performer selection and the
// permanent groups. A typical test selects performers, creates a group from them, and then
// compares the tool's current group with the stored groups before and after undo. Stored groups
// are looked up by name each time, since deleting and undoing can remove or replace them.
class ToolGroupsTest : public FormToolFixture
{
protected:
    ToolGroups* tool = nullptr;

    void SetUp() override
    {
        FormToolFixture::SetUp();
        tool = Open<ToolGroups>(ToolGroups::kId);
        ASSERT_NE(tool, nullptr);
    }
    static void Select(std::initializer_list<int> numbers)
    {
        PerformerListSingleton::GetInstance()->SelectGroup(undotest::GroupOf(numbers), true);
    }
    // There may be no selection group; that reads as an empty string.
    static std::string Selected()
    {
        const PerformerGroup* selection = PerformerListSingleton::GetInstance()->GetSelectionGroup(false);
        return selection ? Members(*selection) : std::string();
    }
    static Groups& UserGroups() { return PerformerListSingleton::GetInstance()->GetPerformerGroups(); }
};
} // namespace

TEST(GroupTreeTest, InstrumentsGoUnderTheirOwnHeadingsAndInternalGroupsAreHidden)
{
    Groups instruments;
    for (const char* name : {"Trumpet", "Snare", "Mellophone"})
        instruments.AddGroup(new PerformerGroup(name));
    Groups user;
    for (const char* name : {"Front", "SELECTION2", "Back", "COPY"})
        user.AddGroup(new PerformerGroup(name));
    // Each row gives an instrument, then its family, then its section, which become the headings.
    // Tuba has a row but no group, so no Low heading should appear.
    const std::vector<GroupTree::Equipment> equipment = {
        {"Trumpet", "Brass", "High"}, {"Tuba", "Brass", "Low"},
        {"Snare", "Percussion", "Battery"}, {"Mellophone", "Brass", "High"}};

    const GroupTreeNode tree = GroupTree::Build(equipment, &instruments, &user);
    // User groups come out sorted, Back before Front although Front was added first. SELECTION2
    // and COPY are internal names and are left out.
    EXPECT_EQ(Describe(tree), "All(Brass(High(Trumpet Mellophone)) Percussion(Battery(Snare)) User(Back Front))");
    EXPECT_EQ(tree.children.back().children.front().type, GroupTreeNode::kUserGroup);
    // Leaves passes over the High heading and returns the groups beneath it.
    EXPECT_EQ(tree.children.front().Leaves(), (std::vector<std::string>{"Trumpet", "Mellophone"}));

    EXPECT_EQ(Describe(GroupTree::Build(equipment, nullptr, nullptr)), "All");
    // An empty collection still gets its User heading, while a null one, as in the check above,
    // gets none.
    const Groups none;
    EXPECT_EQ(Describe(GroupTree::Build(equipment, nullptr, &none)), "All(User)");
}

TEST_F(ToolGroupsTest, ABranchSelectsTheUnionOfItsGroupsNamedTemp)
{
    // Performers 1 and 2 play Trumpet, 4 plays Mellophone, and 3 and 5 play Snare.
    const char* instruments[] = {"Trumpet", "Trumpet", "Snare", "Mellophone", "Snare"};
    for (int i = 0; i < 5; ++i)
        undotest::Find(i + 1)->SetInstrument(instruments[i]);
    // Trumpet is named twice, yet its performers must join the union once: the result is 124, not
    // 12412.
    ASSERT_TRUE(tool->SelectPermanent("Brass", {"Trumpet", "Mellophone", "Trumpet"}));
    EXPECT_TRUE(tool->IsCurrentGroupOwned());
    EXPECT_EQ(tool->GetCurrentGroup()->GetName(), "TEMP");
    EXPECT_EQ(Members(*tool->GetCurrentGroup()), "124");
    EXPECT_EQ(Selected(), "124");

    // A heading without groups leaves none current and selects nothing new.
    EXPECT_FALSE(tool->SelectPermanent("User", {}));
    EXPECT_FALSE(tool->HasCurrentGroup());
    EXPECT_EQ(Selected(), "124");
}

TEST_F(ToolGroupsTest, CreatingRefusesATakenNameAndDeletingIsUndoneUnderTheName)
{
    // The name is free, as its success below shows, so this refusal comes from the missing
    // selection alone.
    EXPECT_EQ(tool->CreateGroup("Front", true), Outcome::kNoSelection);
    Select({1, 2, 3});
    EXPECT_EQ(tool->CreateGroup("", true), Outcome::kNoName);
    ASSERT_EQ(tool->CreateGroup("Front", true), Outcome::kDone);
    // With true the group goes among the permanent groups; with false, as in the subset test, it
    // is listed by SetGroupNames.
    ASSERT_NE(UserGroups().GetGroup("Front"), nullptr);
    EXPECT_EQ(Members(*tool->GetCurrentGroup()), "123");
    // The colour given to a new group must stay below 1 in red, green and blue alike.
    const VECTOR4 colour = tool->GetCurrentGroup()->GetColour();
    EXPECT_LT(colour.r, 1.0f);
    EXPECT_LT(colour.g, 1.0f);
    EXPECT_LT(colour.b, 1.0f);
    EXPECT_EQ(UndoCount(), 1);
    // The name is taken by a permanent group, and asking for a subset group does not get round
    // that.
    EXPECT_EQ(tool->CreateGroup("Front", false), Outcome::kNameInUse);

    ASSERT_EQ(tool->DeleteGroup("Front", true), Outcome::kDone);
    EXPECT_FALSE(tool->HasCurrentGroup());
    EXPECT_EQ(UserGroups().GetGroup("Front"), nullptr);
    GetUndoSingleton()->Undo();
    ASSERT_NE(UserGroups().GetGroup("Front"), nullptr);
    // Undoing the deletion brings back the members along with the name.
    EXPECT_EQ(Members(*UserGroups().GetGroup("Front")), "123");
}

TEST_F(ToolGroupsTest, DeletingASubsetGroupRecordsTheSubsetAndTheGroup)
{
    Select({4, 5});
    ASSERT_EQ(tool->CreateGroup("Left", false), Outcome::kDone);
    EXPECT_EQ(tool->SetGroupNames(), (std::vector<std::string>{"Left"}));
    const int before = UndoCount();
    ASSERT_EQ(tool->DeleteGroup("Left", false), Outcome::kDone);
    // One entry for the subset and one for the group. A single undo is enough to put the name back
    // in the subset's list.
    EXPECT_EQ(UndoCount(), before + 2);
    EXPECT_TRUE(tool->SetGroupNames().empty());
    GetUndoSingleton()->Undo();
    EXPECT_EQ(tool->SetGroupNames(), (std::vector<std::string>{"Left"}));
}

TEST_F(ToolGroupsTest, TheCurrentGroupIsFollowedThroughUndoOfARenameAndAColour)
{
    Select({1, 2});
    ASSERT_EQ(tool->CreateGroup("Front", true), Outcome::kDone);
    Select({3});
    ASSERT_EQ(tool->CreateGroup("Back", true), Outcome::kDone);
    // Creating a group makes it current, so Front has to be chosen again before it can be renamed.
    tool->SetCurrentGroup("Front", true);

    // Both refusals must leave the name and the undo stack alone, or the undo steps below would no
    // longer line up.
    EXPECT_EQ(tool->RenameCurrentGroup("Back"), Outcome::kNameInUse);
    EXPECT_EQ(tool->RenameCurrentGroup(""), Outcome::kNoName);
    ASSERT_EQ(tool->RenameCurrentGroup("Middle"), Outcome::kDone);
    ASSERT_EQ(tool->SetCurrentGroupColour(VECTOR4(1, 0, 0, 1)), Outcome::kDone);

    GetUndoSingleton()->Undo();
    ASSERT_TRUE(tool->HasCurrentGroup());
    EXPECT_EQ(tool->GetCurrentGroup()->GetName(), "Middle");
    // The colour set above has green 0, so any other green shows the recolour was undone, while
    // the name is still Middle.
    EXPECT_NE(tool->GetCurrentGroup()->GetColour().g, 0.0f);
    GetUndoSingleton()->Undo();
    ASSERT_TRUE(tool->HasCurrentGroup());
    EXPECT_EQ(tool->GetCurrentGroup()->GetName(), "Front");
    GetUndoSingleton()->Redo();
    EXPECT_EQ(tool->GetCurrentGroup()->GetName(), "Middle");

    // Gone with the undo of its creation: no current group, no dangling one.
    tool->SetCurrentGroup("Back", true);
    // After the redo the stack holds the creation of Front, the creation of Back and the rename.
    // The three undos take them from the top, so Back goes with the second and Front with the
    // third.
    GetUndoSingleton()->Undo();
    GetUndoSingleton()->Undo();
    GetUndoSingleton()->Undo();
    EXPECT_EQ(UserGroups().GetGroup("Back"), nullptr);
    EXPECT_FALSE(tool->HasCurrentGroup());
}

TEST_F(ToolGroupsTest, ThePanelShowsTheGroupsAndAllowsOnlyAFreeName)
{
    Select({1, 2});
    ASSERT_EQ(tool->CreateGroup("Front", true), Outcome::kDone);
    auto* panel = PanelOf<ToolGRPanel>(tool);
    ASSERT_NE(panel, nullptr);
    wxTreeCtrl* tree = panel->GetTree();
    // The count is recursive and leaves out the root: the User heading and Front beneath it make
    // 2.
    EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem(), true), 2u);
    EXPECT_EQ(panel->GetGroupNameText()->GetValue(), "Front");
    EXPECT_EQ(panel->GetMemberList()->GetCount(), 2u);
    EXPECT_EQ(panel->GetSelectionList()->GetCount(), 2u);

    // No refresh is called between these edits, so the text change by itself has to switch the
    // button.
    panel->GetNewNameText()->SetValue("Front");
    EXPECT_FALSE(panel->GetCreateButton()->IsEnabled());
    panel->GetNewNameText()->SetValue("Back");
    EXPECT_TRUE(panel->GetCreateButton()->IsEnabled());
    panel->GetNewNameText()->SetValue("");
    EXPECT_FALSE(panel->GetCreateButton()->IsEnabled());
}

TEST_F(ToolGroupsTest, ARecolourIsOneStepAndRedrawsTheViewsAsItsUndoAndRedoDo)
{
    Select({1, 2});
    ASSERT_EQ(tool->CreateGroup("Front", true), Outcome::kDone);
    // Installed after the group is created, so the redraws of the creation are not counted.
    testsupport::ScopedSeam<ViewRefresh, testsupport::RecordingRefresh> refresh;
    // Both redraw the page and the field view; the Undo and Redo commands
    // also refresh the tool and the timeline.
    const auto redraws = [&] { return refresh->Count("DrawingChanged") + refresh->Count("StructureChanged"); };
    const int before = UndoCount();

    ASSERT_EQ(tool->SetCurrentGroupColour(VECTOR4(1, 0, 0, 1)), Outcome::kDone);
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(redraws(), 1);
    // Goes through the Undo command and not straight to the undo stack, because the command is
    // what refreshes the views. The recorder is not reset, so the total climbs 1, 2, 3, one redraw
    // per step.
    DrillUndo::Undo();
    EXPECT_EQ(redraws(), 2);
    DrillUndo::Redo();
    EXPECT_EQ(redraws(), 3);
    EXPECT_EQ(tool->GetCurrentGroup()->GetColour().r, 1.0f);
}
