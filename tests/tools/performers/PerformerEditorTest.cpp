// The performer editor driven through its panel's controls: the arrows wrap
// through the selection; the name and label change on every keystroke, a
// burst of typing being one undo step, and a non-ASCII name survives showing
// its performer; the chair is stored as the choice shows it; the equipment
// and base uniform go to the current performer's model type only, and a
// uniform that cannot be loaded changes nothing; a colour is one undo step
// for the whole selection.
#include "PerformerToolsDrill.h"

#include "app/SrdTextCtrl.h"
#include "equipment/UniformProfiles.h"
#include "models/ModelGroup.h"
#include "motion/EventTestSupport.h"
#include "support/PromptsDouble.h"
#include "support/RecordingRefresh.h"
#include "support/ScopedSeam.h"
#include "undo/DrillUndo.h"
#include "support/TestFiles.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/performers/ToolPEPanel.h"
#include "tools/performers/ToolPerformerEditor.h"
#include "view/Gui.h"

#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/treectrl.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace
{
class PerformerEditorTest : public PerformerToolsDrill
{
protected:
    // The prompts double is installed before the tool opens, so any box shown from then on is
    // recorded and answered with OK.
    void SetUp() override
    {
        PerformerToolsDrill::SetUp();
        prompts = PromptsDouble::Install(wxOK);
        tool = Open<ToolPerformerEditor>(ToolPerformerEditor::kToolId);
        ASSERT_NE(tool, nullptr);
    }
    // Looks the panel up on first use and keeps it, which holds as long as a test stays with the
    // tool opened in SetUp.
    ToolPEPanel* Panel()
    {
        if (!panel)
            panel = PanelOf<ToolPEPanel>(tool);
        return panel;
    }

    static void Press(wxWindow* control)
    {
        wxCommandEvent event(wxEVT_BUTTON, control->GetId());
        event.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(event);
    }
    // SetSelection raises no event, so one is sent by hand. It carries the index too, so a handler
    // may read it from the event or from the control.
    static void Choose(wxChoice* choice, int index)
    {
        choice->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(index);
        choice->GetEventHandler()->ProcessEvent(event);
    }
    // Only the event is sent and the real focus does not move. Tests use it to end a burst of
    // typing.
    static void LoseFocus(wxWindow* field)
    {
        wxFocusEvent event(wxEVT_KILL_FOCUS, field->GetId());
        event.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(event);
    }
    // The tree as "category/sub-category/leaf" lines.
    static std::vector<std::string> Leaves(const wxTreeCtrl& tree)
    {
        std::vector<std::string> leaves;
        // Each level of the walk needs its own cookie; sharing one would lose the outer position
        // as soon as an inner loop started.
        wxTreeItemIdValue a, b, c;
        const wxTreeItemId root = tree.GetRootItem();
        // An empty tree has no root and gives an empty list.
        if (!root.IsOk())
            return leaves;
        // Only items on the third level are reported, so a category without leaves does not show
        // up in the result.
        for (auto one = tree.GetFirstChild(root, a); one.IsOk(); one = tree.GetNextChild(root, a))
            for (auto two = tree.GetFirstChild(one, b); two.IsOk(); two = tree.GetNextChild(one, b))
                for (auto three = tree.GetFirstChild(two, c); three.IsOk(); three = tree.GetNextChild(two, c))
                    leaves.push_back((tree.GetItemText(one) + "/" + tree.GetItemText(two) + "/" +
                                      tree.GetItemText(three)).utf8_string());
        return leaves;
    }
    // Items with children are skipped, so a branch with the same text is never returned. The
    // result is an invalid item when nothing matches. The tree must have a root, as the walk
    // starts from it.
    static wxTreeItemId FindLeaf(const wxTreeCtrl& tree, const wxString& text)
    {
        wxTreeItemId item = tree.GetRootItem();
        while ((item = tree.GetNext(item)).IsOk())
            if (tree.GetItemText(item) == text && !tree.ItemHasChildren(item))
                return item;
        return wxTreeItemId();
    }

    // The kind's user uniforms: the program's default one copied, and its
    // list read again.
    static std::filesystem::path InstallUniforms()
    {
        namespace fs = std::filesystem;
        // Files left by an earlier run are removed first. Only the parent folder is then created,
        // since the recursive copy makes the folder itself. The source path is relative to the
        // working directory.
        const fs::path kind(GetUniformFolderPath("James", false).utf8_string());
        fs::remove_all(kind);
        fs::create_directories(kind.parent_path());
        fs::copy("Uniforms/James", kind, fs::copy_options::recursive);
        // Spare is the default profile with just its name replaced, so it loads like the original
        // but can be told apart from it. It has to be written before the list is read again below.
        testsupport::WriteBytes(kind / "Spare.uni",
                                std::regex_replace(testsupport::ReadBytes(kind / "Stridera.uni"),
                                                   std::regex("Name = Stridera"), "Name = Spare"));
        GetGui()->GetModelGroup("James")->LoadUniformProfiles();
        return kind;
    }

    std::shared_ptr<PromptsDouble::Record> prompts;
    ToolPerformerEditor* tool = nullptr;
    // Filled by Panel(); tests should call that and not use this pointer directly.
    ToolPEPanel* panel = nullptr;
};
} // namespace

TEST_F(PerformerEditorTest, TheArrowsWrapThroughTheSelection)
{
    // With one performer both arrows wrap onto the same index, 0.
    Select({4});
    Press(Panel()->GetNextButton());
    EXPECT_EQ(tool->GetCurrent(), 0);
    Press(Panel()->GetPreviousButton());
    EXPECT_EQ(tool->GetCurrent(), 0);

    Select({1, 2, 3});
    Press(Panel()->GetNextButton());
    Press(Panel()->GetNextButton());
    EXPECT_EQ(tool->GetCurrent(), 2);
    EXPECT_EQ(Panel()->GetNameText()->GetValue(), Find(3)->GetDisplayName());
    // The current index is 2, the last of three, so next goes to 0, and previous from there goes
    // back to 2.
    Press(Panel()->GetNextButton());
    EXPECT_EQ(tool->GetCurrent(), 0);
    Press(Panel()->GetPreviousButton());
    EXPECT_EQ(tool->GetCurrent(), 2);

    // A smaller selection puts the current back on its first.
    Select({5});
    // The index was 2 and the selection now holds one performer, so keeping it would point past
    // the end.
    Panel()->UpdateToolDisplay();
    EXPECT_EQ(tool->GetCurrent(), 0);
    Select({});
    Press(Panel()->GetNextButton());
    // With an empty selection the index is -1, which callers must not use to look up a performer.
    EXPECT_EQ(tool->GetCurrent(), -1);
    // Moving through the selection is no edit, so nothing may be recorded.
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(PerformerEditorTest, TypingChangesEveryKeystrokeAndABurstIsOneUndoStep)
{
    Find(2)->SetDisplayName("Anna");
    Select({2, 3});
    SrdTextCtrl* name = Panel()->GetNameText();
    ASSERT_EQ(name->GetValue(), "Anna");
    // Each entry is the whole text after a keystroke. The last one ends in a non-ASCII letter,
    // written as UTF-8 bytes.
    const std::vector<wxString> keystrokes = {"Z", "Zo", wxString::FromUTF8("Zo\xc3\xab")};
    for (const wxString& text : keystrokes)
    {
        // SetValue raises the text event, as typing does, so the handler runs once for each entry.
        name->SetValue(text);
        EXPECT_EQ(Find(2)->GetDisplayName(), text);
    }
    EXPECT_EQ(UndoCount(), 1);
    // Leaving the field closes the burst, so the next change of the same field is a second step.
    LoseFocus(name);
    name->SetValue(wxString::FromUTF8("Zo\xc3\xab!"));
    EXPECT_EQ(UndoCount(), 2);

    SrdTextCtrl* label = Panel()->GetLabelText();
    label->SetValue(wxString::FromUTF8("\xc3\xa9t\xc3\xa9"));
    // The tag is held as UTF-8 bytes, whereas the display name is compared as a wxString.
    // Performer 3 is selected too but keeps an empty tag: the text fields edit only the current
    // performer.
    EXPECT_EQ(Find(2)->GetTag(), "\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(Find(3)->GetTag(), "");
    EXPECT_EQ(UndoCount(), 3);

    // The first Undo takes back the label and the second the exclamation mark. The third then
    // removes the whole burst at once, from the last keystroke back to "Anna".
    GetUndoSingleton()->Undo();
    GetUndoSingleton()->Undo();
    EXPECT_EQ(Find(2)->GetDisplayName(), wxString::FromUTF8("Zo\xc3\xab"));
    GetUndoSingleton()->Undo();
    EXPECT_EQ(Find(2)->GetDisplayName(), "Anna");
    // After an undo the next keystroke begins a step of its own.
    name->SetValue("B");
    // All three steps were undone, so a count of 1 means that the keystroke was recorded anew and
    // not joined to the undone burst.
    EXPECT_EQ(UndoCount(), 1);
}

TEST_F(PerformerEditorTest, ANonAsciiNameSurvivesSelectingAndRefreshing)
{
    const wxString zoe = wxString::FromUTF8("Zo\xc3\xab");
    Find(1)->SetDisplayName(zoe);
    Find(1)->SetTag("Zo\xc3\xab");
    Select({1, 2});
    // Each refresh and each arrow fills the text fields again. If that were taken for typing, the
    // name could be written back damaged or a step recorded, which the checks below would show.
    Panel()->UpdateToolDisplay();
    Press(Panel()->GetNextButton());
    Press(Panel()->GetPreviousButton());
    Panel()->UpdateToolDisplay();
    EXPECT_EQ(Find(1)->GetDisplayName(), zoe);
    EXPECT_EQ(Find(1)->GetTag(), "Zo\xc3\xab");
    EXPECT_EQ(Panel()->GetNameText()->GetValue(), zoe);
    EXPECT_EQ(Panel()->GetLabelText()->GetValue(), zoe);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(PerformerEditorTest, ChairAndAbilityGoToTheWholeSelectionAsOneStepEach)
{
    Select({1, 2, 3});
    // Index 2 is the entry "2nd". Performer 4 is not selected and keeps the chair it started with.
    Choose(Panel()->GetChairChoice(), 2);
    for (int number : {1, 2, 3})
        EXPECT_EQ(Find(number)->GetChair(), "2nd");
    EXPECT_EQ(Find(4)->GetChair(), "1st");
    Choose(Panel()->GetAbilityChoice(), 3);
    for (int number : {1, 2, 3})
        EXPECT_EQ(Find(number)->GetRelativeAbility(), 3);
    EXPECT_EQ(UndoCount(), 2);
    // One Undo for the ability and one for the chair, which brings back the starting values of 5
    // and "1st".
    GetUndoSingleton()->Undo();
    GetUndoSingleton()->Undo();
    EXPECT_EQ(Find(2)->GetChair(), "1st");
    EXPECT_EQ(Find(2)->GetRelativeAbility(), 5);

    // A chair stored in other letters is shown all the same.
    Find(1)->SetChair("3RD");
    // The comparison ignores case: "3RD" still selects entry 3.
    Panel()->UpdateToolDisplay();
    EXPECT_EQ(Panel()->GetChairChoice()->GetSelection(), 3);
}

TEST_F(PerformerEditorTest, AColourChangeOfFivePerformersIsOneUndoStep)
{
    // Five different colours, so that Undo has to give each performer its own colour back; one
    // remembered colour for the whole group would fail.
    const wxColour colours[] = {*wxRED, *wxGREEN, *wxBLUE, *wxCYAN, *wxLIGHT_GREY};
    for (int number = 1; number <= 5; ++number)
        Find(number)->SetColour(colours[number - 1]);
    Select({1, 2, 3, 4, 5});
    wxColourPickerCtrl* picker = Panel()->GetMarkerColourPicker();
    const wxColour orange(255, 128, 0);
    // Setting the colour in code sends no event, so the picker event is built by hand with the
    // same colour.
    picker->SetColour(orange);
    wxColourPickerEvent event(picker, picker->GetId(), orange);
    picker->GetEventHandler()->ProcessEvent(event);
    for (int number = 1; number <= 5; ++number)
        EXPECT_EQ(Find(number)->GetColour(), orange);
    EXPECT_EQ(UndoCount(), 1);
    GetUndoSingleton()->Undo();
    for (int number = 1; number <= 5; ++number)
        EXPECT_EQ(Find(number)->GetColour(), colours[number - 1]);
}

TEST_F(PerformerEditorTest, EquipmentAndUniformGoToTheCurrentModelTypeOnly)
{
    // One entry from each code group: Tuba (1001) is offered to the James performers and Flag
    // (2001) is not.
    eventtest::LoadEquipmentList("DrillEnum = 1001\nname = Tuba\nroot1 = Brass\nroot2 = Low\nheight = 1\n"
                                 "DrillEnum = 2001\nname = Flag\nroot1 = Guard\nroot2 = Poles\nheight = 1\n");
    InstallUniforms();
    // Loaded before the selection is made, so that the marker choice has styles to offer further
    // down.
    GetGui()->LoadPerformerMarkers();
    Find(3)->SetModel("Sally");
    const wxString sallyUniform = Find(3)->GetBaseUniform();
    // Performer 1 is current and sets the model type. Sally stands between the two others, so the
    // edit has to skip her and still reach performer 2.
    Select({1, 3, 2});
    // The tree of the current performer's model type.
    EXPECT_EQ(Leaves(*Panel()->GetEquipmentTree()), std::vector<std::string>{"Brass/Low/Tuba"});
    // The button stays disabled until an equipment leaf is selected in the tree.
    EXPECT_FALSE(Panel()->GetChangeButton()->IsEnabled());
    Panel()->GetEquipmentTree()->SelectItem(FindLeaf(*Panel()->GetEquipmentTree(), "Tuba"));
    EXPECT_TRUE(Panel()->GetChangeButton()->IsEnabled());
    Press(Panel()->GetChangeButton());
    EXPECT_EQ(Find(1)->GetInstrument(), "Tuba");
    EXPECT_EQ(Find(2)->GetInstrument(), "Tuba");
    EXPECT_NE(Find(3)->GetInstrument(), "Tuba");
    EXPECT_EQ(Panel()->GetEquipmentText()->GetValue(), "Tuba");

    wxChoice* uniforms = Panel()->GetBaseUniformChoice();
    // Looked up by name, because its place in the list depends on the profiles installed.
    const int spare = uniforms->FindString("Spare");
    ASSERT_NE(spare, wxNOT_FOUND);
    Choose(uniforms, spare);
    EXPECT_EQ(Find(1)->GetBaseUniform(), "Spare");
    EXPECT_EQ(Find(2)->GetBaseUniform(), "Spare");
    EXPECT_EQ(Find(3)->GetBaseUniform(), sallyUniform);

    // The marker style goes to all three.
    wxChoice* markers = Panel()->GetMarkerStyleChoice();
    ASSERT_GT(markers->GetCount(), 1u);
    // Picks an entry that differs from the present marker, ignoring case, so the choice is a real
    // change and has a step to record.
    const int other = markers->GetString(0).IsSameAs(Find(1)->GetMarker(), false) ? 1 : 0;
    Choose(markers, other);
    for (int number : {1, 2, 3})
        EXPECT_EQ(Find(number)->GetMarker(), markers->GetString(other));
    // Equipment, uniform and marker style make one step each, regardless of how many performers
    // they reached.
    EXPECT_EQ(UndoCount(), 3);
    EXPECT_TRUE(prompts->asked.empty());
}

TEST_F(PerformerEditorTest, AUniformThatCannotBeLoadedShowsTheBoxAndChangesNothing)
{
    const std::filesystem::path kind = InstallUniforms();
    Select({1, 2});
    const wxString before = Find(1)->GetBaseUniform();
    // The uniform is already in the list here, since the profiles were read while the file was
    // still complete.
    wxChoice* uniforms = Panel()->GetBaseUniformChoice();
    const int spare = uniforms->FindString("Spare");
    ASSERT_NE(spare, wxNOT_FOUND);
    // Listed, then broken before it is chosen.
    testsupport::WriteBytes(kind / "Spare.uni", "Name = Spare\n");
    Choose(uniforms, spare);
    // Exactly one box for two performers: the failure is reported once for the edit and not for
    // each performer.
    ASSERT_EQ(prompts->asked.size(), 1u);
    EXPECT_EQ(prompts->asked[0], "The Uniform you have selected could not be found");
    EXPECT_EQ(Find(1)->GetBaseUniform(), before);
    EXPECT_EQ(Find(2)->GetBaseUniform(), before);
    EXPECT_EQ(UndoCount(), 0);
    // The choice shows the performer's uniform again.
    EXPECT_TRUE(uniforms->GetStringSelection().IsSameAs(before, false));
}

TEST_F(PerformerEditorTest, TheTreeHoldsEachEntryOnceAndCode2000InNeither)
{
    // Codes 1001 and 1003 have the same name and the same branches, so they must give a single
    // leaf. Code 2000 is the limit between the two groups and may appear in neither tree.
    eventtest::LoadEquipmentList("DrillEnum = 1001\nname = Tuba\nroot1 = Brass\nroot2 = Low\nheight = 1\n"
                                 "DrillEnum = 1002\nname = Horn\nroot1 = Brass\nroot2 = Middle\nheight = 1\n"
                                 "DrillEnum = 1003\nname = Tuba\nroot1 = Brass\nroot2 = Low\nheight = 1\n"
                                 "DrillEnum = 1004\nname = Sax\nroot1 = Winds\nroot2 = Low\nheight = 1\n"
                                 "DrillEnum = 2000\nname = Nobody\nroot1 = Brass\nroot2 = Low\nheight = 1\n"
                                 "DrillEnum = 2001\nname = Flag\nroot1 = Guard\nroot2 = Poles\nheight = 1\n");
    Find(1)->SetInstrument("Tuba");
    Select({1});
    EXPECT_EQ(Leaves(*Panel()->GetEquipmentTree()),
              (std::vector<std::string>{"Brass/Low/Tuba", "Brass/Low/Sax", "Brass/Middle/Horn"}));
    // The refresh also selects the leaf that matches the performer's stored instrument.
    EXPECT_EQ(Panel()->GetEquipmentTree()->GetItemText(Panel()->GetEquipmentTree()->GetSelection()), "Tuba");
    // Changing the model switches the tree to the other code group, where only Flag is left.
    Find(2)->SetModel("Sally");
    Select({2});
    Panel()->UpdateToolDisplay();
    EXPECT_EQ(Leaves(*Panel()->GetEquipmentTree()), std::vector<std::string>{"Guard/Poles/Flag"});

    // Nothing selected: empty tree and uniforms, both sections disabled.
    Select({});
    Panel()->UpdateToolDisplay();
    // A count of 0 means that not even a root item remains.
    EXPECT_EQ(Panel()->GetEquipmentTree()->GetCount(), 0u);
    EXPECT_EQ(Panel()->GetBaseUniformChoice()->GetCount(), 0u);
    EXPECT_FALSE(Panel()->GetNameText()->IsEnabled());
    EXPECT_FALSE(Panel()->GetChairChoice()->IsEnabled());
}

TEST_F(PerformerEditorTest, AColourIsOneStepAndRedrawsTheViewsAsItsUndoAndRedoDo)
{
    Select({1, 2});
    // Records the refresh calls in place of the real views while it lives. It is installed after
    // the selection, so redraws caused by selecting are not counted.
    testsupport::ScopedSeam<ViewRefresh, testsupport::RecordingRefresh> refresh;
    // Both redraw the page and the field view; the Undo and Redo commands
    // also refresh the tool and the timeline.
    const auto redraws = [&] { return refresh->Count("DrawingChanged") + refresh->Count("StructureChanged"); };
    wxColourPickerCtrl* picker = Panel()->GetMarkerColourPicker();
    const wxColour orange(255, 128, 0);
    picker->SetColour(orange);
    wxColourPickerEvent event(picker, picker->GetId(), orange);
    picker->GetEventHandler()->ProcessEvent(event);

    EXPECT_EQ(UndoCount(), 1);
    // One redraw for the whole edit, although two performers changed.
    EXPECT_EQ(redraws(), 1);
    // Goes through the Undo command and not the undo singleton, because the redraw after it is
    // part of what is tested. The total rises by one each time: 1, 2, 3.
    DrillUndo::Undo();
    EXPECT_EQ(redraws(), 2);
    DrillUndo::Redo();
    EXPECT_EQ(redraws(), 3);
    EXPECT_EQ(Find(2)->GetColour(), orange);
}
