// The set properties tool: which controls may act where, the tempo's
// bounds, rehearsal labels, the focus choices, and the edits of counts and
// of set or subset with their undo.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include <wx/choice.h>
#include <wx/frame.h>

#include "PathToolsDrill.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "app/SrdTextCtrl.h"
#include "support/VectorExpect.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/paths/ToolSPPanel.h"
#include "tools/paths/ToolSetProperties.h"
#include "undo/UndoSingleton.h"

using namespace pathtest;

namespace
{
// Sets 1 to 5 of 8 counts, set 6 last; set 1 and set 5 split at counts 4
// and 6. Performer 1 walks eight units across each set.
class SetPropertiesTest : public ::testing::Test
{
protected:
    // The dot of set n lies at x = 8(n - 1), so set 2 starts at 8 and set 3 at 16, and one count
    // of an unchanged set is one unit of walking. The position checks below rest on this.
    SetPropertiesTest()
        : _drill({8, 8, 8, 8, 8}, 1, [](int, int set) { return VECTOR3(8.0f * static_cast<float>(set - 1), 0.0f, 0.0f); })
    {
        // Set 5 ends up with three subsets, numbered 0 to 2, and set 1 with two.
        for (int count : {4, 6})
            Sets().InsertSubsetAtCount(5, count);
        Sets().InsertSubsetAtCount(1, 4);
    }

    static DrillSetListSingleton& Sets() { return GetDrillSetList(); }
    // The tool acts on the drill's current position, so a test goes there before it refreshes or
    // edits.
    static void GoTo(int set, int subset) { Sets().SetCurrentSetSubsetAndCount(set, subset, 0); }

    // Members are built in this order and destroyed in reverse, so the tool is made before the
    // drill and outlives it.
    ToolSetProperties _tool;
    Drill _drill;
};
} // namespace

TEST_F(SetPropertiesTest, WhatMayBeEditedWhere)
{
    const struct
    {
        // One row per kind of place: the drill's start, a later subset of set 1, a plain set, the
        // last subset of a split set, and the last set. Tempo is open at the start of a set but
        // not on a later subset, halt the other way round. The last set has no counts to edit and
        // nothing after it.
        int set, subset;
        bool previous, next, counts, tempo, halt, setType;
    } places[] = {
        {1, 0, false, true, true, true, false, false}, {1, 1, true, true, true, false, true, true},
        {3, 0, true, true, true, true, false, true},   {5, 2, true, true, true, false, true, true},
        {6, 0, true, false, false, false, false, false},
    };
    for (const auto& p : places)
    {
        GoTo(p.set, p.subset);
        const SetPropertiesDisplay d = _tool.Refresh();
        // The label goes into the message of a failed check, which would otherwise not tell which
        // row it came from.
        SCOPED_TRACE(d.setLabel);
        EXPECT_EQ(d.previous, p.previous);
        EXPECT_EQ(d.next, p.next);
        EXPECT_EQ(d.countsEnabled, p.counts);
        EXPECT_EQ(d.tempoEnabled, p.tempo);
        EXPECT_EQ(d.haltEnabled, p.halt);
        EXPECT_EQ(d.setTypeEnabled, p.setType);
    }
    // Under the music's tempo no set's tempo is typed.
    _drill.Timeline().SetSetTimes({0, 4000, 8000, 12000, 16000, 20000});
    // Set 3 had its tempo enabled in the table above, so a disabled field here comes from this
    // switch and not from the place.
    _drill.Timeline().SetUseMusicTempo(true);
    GoTo(3, 0);
    EXPECT_FALSE(_tool.Refresh().tempoEnabled);
}

TEST_F(SetPropertiesTest, ATempoTypedAboveWhatTheSetListStoresIsShownAsStored)
{
    GoTo(2, 0);
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "set properties");
    auto* panel = static_cast<ToolSPPanel*>(_tool.CreateToolPanel(frame));
    mySpinCtrl& tempo = *panel->GetTempo();
    // The spin's range is wider than what the set list keeps: 450 passes the spin's limit of 500
    // and is cut to 300 only when it is stored. That gap is what the test needs.
    EXPECT_EQ(tempo.GetMin(), 40);
    EXPECT_EQ(tempo.GetMax(), 500);
    // 450 typed and entered: the set keeps 300, and the spin shows it.
    tempo.GetTextCtrl()->ChangeValue("450");
    // ChangeValue sends no text event, so nothing has reacted to the 450 until this Enter is
    // delivered. The event is handled before ProcessWindowEvent returns, and the results can be
    // read straight after.
    wxCommandEvent enter(wxEVT_TEXT_ENTER, tempo.GetTextCtrl()->GetId());
    enter.SetEventObject(tempo.GetTextCtrl());
    tempo.GetTextCtrl()->ProcessWindowEvent(enter);
    EXPECT_FLOAT_EQ(Sets().GetTempo(2), 300.0f);
    EXPECT_EQ(tempo.GetValue(), 300);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 1);
    // A child window is deleted at once, while a frame's Destroy only queues it for later.
    // Destroying the panel first makes sure it is gone while the tool and the drill still exist.
    panel->Destroy();
    frame->Destroy();
}

TEST_F(SetPropertiesTest, RehearsalMarksReadTheirLetterOrTheirOverride)
{
    GoTo(2, 0);
    SetPropertiesDisplay d = _tool.Refresh();
    EXPECT_EQ(d.rehearsalCaption, "Rehearsal Mark: None");
    EXPECT_FALSE(d.overrideEnabled);
    _tool.SetRehearsalMark(true);
    EXPECT_EQ(_tool.Refresh().rehearsalCaption, "Rehearsal Mark: [A]");
    GoTo(3, 0);
    _tool.SetRehearsalMark(true);
    // Letters follow the marks and not the set numbers: set 2 already holds A, so the mark on set
    // 3 reads B.
    EXPECT_EQ(_tool.Refresh().rehearsalCaption, "Rehearsal Mark: [B]");
    // A single blank counts as an override and takes the letter's place between the brackets.
    _tool.SetOverride(" ");
    EXPECT_EQ(_tool.Refresh().rehearsalCaption, "Rehearsal Mark: [ ]");
    _tool.SetOverride("");
    d = _tool.Refresh();
    EXPECT_EQ(d.rehearsalCaption, "Rehearsal Mark: [B]");
    // The override field depends on the mark being set, not on an override being present; on set 2
    // it was disabled before the mark was made.
    EXPECT_TRUE(d.overrideEnabled);
    EXPECT_EQ(d.overrideText, "");
}

TEST_F(SetPropertiesTest, FocusChoicesEndWithNoneAndAnUnknownNameSelectsNothing)
{
    GoTo(2, 0);
    // A group's name is offered as written, whatever the process locale.
    PerformerListSingleton::GetInstance()->GetPerformerGroups().AddGroup(new PerformerGroup("Fl\xC3\xBBtes"));
    // The string returned by setlocale may be overwritten by the next call, so it is copied before
    // the locale changes.
    const std::string locale = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    const wxArrayString choices = ToolSetProperties::FocusChoices();
    // The locale is put back before the first ASSERT, which could leave the test early and pass
    // the "C" locale on to later tests.
    std::setlocale(LC_CTYPE, locale.c_str());
    ASSERT_FALSE(choices.empty());
    EXPECT_NE(choices.Index(wxString::FromUTF8("Fl\xC3\xBBtes")), wxNOT_FOUND);
    EXPECT_EQ(choices.Last(), "None");
    Sets().GetSubset(2, 0)->GetPerformerFocus().SetFocusPerformer(1208, "Nobody");
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "set properties");
    auto* panel = static_cast<ToolSPPanel*>(_tool.CreateToolPanel(frame));
    // A name that is not among the choices leaves the list without a selection instead of falling
    // back to None. The secondary focus, which was not set, does show None.
    EXPECT_EQ(panel->GetPrimaryFocus()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(panel->GetSecondaryFocus()->GetStringSelection(), "None");
    panel->Destroy();
    frame->Destroy();
}

// The subset's own properties are recorded for undo, typing into one field
// being one step.
TEST_F(SetPropertiesTest, ThePagesPropertiesAreUndoneAndTypingIsOneStep)
{
    GoTo(3, 0);
    UndoSingleton& undo = *GetUndoSingleton();
    // The steps are counted from an empty history below.
    undo.ClearAll();
    for (const char* typed : {"1", "12", "12-16"})
        _tool.SetMeasures(typed);
    _tool.SetRehearsalMark(true);
    // The three calls of SetMeasures merge into one step; the rehearsal mark is another property
    // and gets its own.
    EXPECT_EQ(undo.GetUndoCount(), 2);
    undo.Undo();
    EXPECT_FALSE(Sets().GetSubset(3, 0)->HasRehearsalMark());
    EXPECT_EQ(Sets().GetSubset(3, 0)->GetMusicalMeasures(), "12-16");
    // The merged step goes back to the value before the first of the three calls, not to "12".
    undo.Undo();
    EXPECT_TRUE(Sets().GetSubset(3, 0)->GetMusicalMeasures().empty());
}

TEST_F(SetPropertiesTest, NewCountsRespreadTheMotionAndUndoDoesAgain)
{
    GoTo(2, 0);
    Sets().SetCurrentSetAndCount(2, 6);
    // Six of eight counts from x = 8 to x = 16 gives 8 + 6 = 14.
    testsupport::ExpectNear(VECTOR3(14, 0, 0), Find(1)->GetPositionAtCount(2, 6), 1e-3f);
    _tool.SetCounts(4);
    EXPECT_EQ(Sets().GetCountsForSet(2), 4);
    // Count 6 no longer exists in a set of 4, so the current position is pulled back to the set's
    // last count, 3.
    EXPECT_EQ(Sets().GetCurrentCount(), 3);
    // The same eight units are now walked in four counts: at count 2 half is done, 8 + 4 = 12.
    testsupport::ExpectNear(VECTOR3(12, 0, 0), Find(1)->GetPositionAtCount(2, 2), 1e-3f);
    GetUndoSingleton()->Undo();
    EXPECT_EQ(Sets().GetCountsForSet(2), 8);
    testsupport::ExpectNear(VECTOR3(14, 0, 0), Find(1)->GetPositionAtCount(2, 6), 1e-3f);
    GetUndoSingleton()->Redo();
    EXPECT_EQ(Sets().GetCountsForSet(2), 4);
}

TEST_F(SetPropertiesTest, ASubsetBecomesASetAndBackAndTheOtherWay)
{
    GoTo(5, 2);
    // The halt flag is set so that the undo below has to bring back the subset's own properties
    // and not just the number of subsets.
    Sets().GetSubset(5, 2)->SetIsHalt(true);
    _tool.MakeSet();
    // The last subset of set 5 becomes set 6, which pushes the old last set to 7, and the current
    // position goes along with it.
    EXPECT_EQ(Sets().GetNumberOfSets(), 7);
    EXPECT_EQ(Sets().GetDrillSetAt(5)->GetNumberOfSubsets(), 2);
    EXPECT_EQ(Sets().GetCurrentSet(), 6);
    GetUndoSingleton()->Undo();
    EXPECT_EQ(Sets().GetNumberOfSets(), 6);
    ASSERT_EQ(Sets().GetDrillSetAt(5)->GetNumberOfSubsets(), 3);
    EXPECT_TRUE(Sets().GetSubset(5, 2)->IsHalt());

    GoTo(3, 0);
    _tool.MakeSubset();
    // Set 3 is folded into set 2 as its second subset, so there is one set fewer.
    EXPECT_EQ(Sets().GetNumberOfSets(), 5);
    EXPECT_EQ(Sets().GetDrillSetAt(2)->GetNumberOfSubsets(), 2);
    GetUndoSingleton()->Undo();
    EXPECT_EQ(Sets().GetNumberOfSets(), 6);
    EXPECT_EQ(Sets().GetDrillSetAt(2)->GetNumberOfSubsets(), 1);
    // Not on set 1, nor the last set, nor a later subset.
    for (const auto& [set, subset] : {std::make_pair(1, 0), std::make_pair(6, 0), std::make_pair(5, 1)})
    {
        GoTo(set, subset);
        _tool.MakeSubset();
        // A refused call shows in the number of sets, which would fall to 5 if the set had been
        // folded in.
        EXPECT_EQ(Sets().GetNumberOfSets(), 6) << set << "," << subset;
    }
}
