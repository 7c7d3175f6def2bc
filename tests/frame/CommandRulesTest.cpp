// Which commands are enabled and checked, over pictures of the document.
#include "frame/commands/CommandRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using commands::CommandUiRule;
using commands::DocumentState;

namespace
{
// The commands whose enabled state the rules decide, in the order of the
// expected strings below: E enabled, D disabled, - left as it is.
const int kEnableIds[] = {100, 1026, 101, 1027, 302, 303, 315, 316, 340, 341, 5007,
                          5008, 5032, 5033, 312, 1009, 824, 830, 831, 832, 104, 105};

// Builds one letter per entry of kEnableIds, so the position of a letter identifies its command:
// counted from 0, position 10 is 5007. Adding or moving an id there means changing each expected
// string in step.
std::string EnabledStates(const DocumentState& state)
{
    std::string result;
    for (int id : kEnableIds)
    {
        const auto ui = CommandUiRule(id, state);
        // An empty value means that the rule takes no decision, which differs from disabling; it
        // has to be tested before the value is read.
        result += ui.enabled ? (*ui.enabled ? 'E' : 'D') : '-';
    }
    return result;
}

// Starts from a default DocumentState, so a case names only the fields that matter to it and
// relies on the defaults for the rest.
DocumentState With(const std::function<void(DocumentState&)>& change)
{
    DocumentState state;
    change(state);
    return state;
}

// Set 2 of 3, at the start of its second subset, two performers selected.
void MidDrillSelection(DocumentState& s)
{
    s.numberOfSets = 3;
    s.set = 2;
    // Subsets count from 0 while sets count from 1, so 1 is the second subset. The count within it
    // stays at its default.
    s.subset = 1;
    s.selectionCount = 2;
}
} // namespace

TEST(CommandRulesTest, EnabledStatesOverDocuments)
{
    const struct
    {
        const char* name;
        DocumentState state;
        const char* expected;
    } cases[] = {
        {"a new drill", DocumentState{}, "DDDDDDDDDDDDDDDDDDDDDD"},
        {"a selection mid-drill", With(MidDrillSelection), "EEEEDEEEEDDDEDEEEEEEEE"},
        {"a selection inside a subset", With([](DocumentState& s) {
             MidDrillSelection(s);
             // Compared with the case above, only 303, 315 and 316 turn from E to D; 340 still
             // follows the selection.
             s.countInSubset = 3;
         }),
         "EEEEDDDDEDDDEDEEEEEEEE"},
        {"playing", With([](DocumentState& s) {
             MidDrillSelection(s);
             // The expected string equals that of the same selection when stopped: playing alone
             // changes none of these commands.
             s.playing = true;
         }),
         "EEEEDEEEEDDDEDEEEEEEEE"},
        {"one performer selected in the first set", With([](DocumentState& s) {
             s.numberOfSets = 2;
             // With one performer 824, 830 and 831 are D, while the two performers of the
             // mid-drill case make them E.
             s.selectionCount = 1;
             s.countInSubset = 2;
         }),
         "EEDEDDDDEDDDEDEEDDDEEE"},
        {"the first set's second subset", With([](DocumentState& s) {
             s.numberOfSets = 2;
             s.subset = 1;
             s.selectionCount = 1;
         }),
         "EEEEDEEEEDDDEDEEDEEEEE"},
        {"the last set", With([](DocumentState& s) {
             s.numberOfSets = 3;
             s.set = 3;
             // Makes 341 E, which is D in the middle set case below, where this flag isn't set.
             s.hiddenPerformers = true;
         }),
         "DDEEDDDDDEDDDDDDDDDDEE"},
        {"a middle set at its start", With([](DocumentState& s) {
             s.numberOfSets = 3;
             s.set = 2;
         }),
         "EEEEEDDDDDDDDDDDDDDEEE"},
        {"the drill's stacks hold steps", With([](DocumentState& s) {
             s.globalUndo = true;
             s.globalRedo = true;
         }),
         "DDDDDDDDDDEEDDDDDDDDDD"},
        {"a tool holding the mouse with its own stacks", With([](DocumentState& s) {
             // The drill's flags are set against the tool's: 5007 is E although globalUndo is
             // false, and 5008 is D although globalRedo is true. The tool's own stacks therefore
             // decide.
             s.toolHoldsMouse = true;
             s.toolHasLocalUndo = true;
             s.toolCanUndo = true;
             s.globalUndo = false;
             s.globalRedo = true;
         }),
         "DDDDDDDDDDEDDDDDDDDDDD"},
        {"form mode, a form selected", With([](DocumentState& s) {
             s.toolMode = 1102;
             s.formSelected = true;
             // Copied positions don't count in form mode: 5033 stays D here and turns E in the
             // next case, where forms were copied.
             s.copiedPositions = true;
         }),
         "DDDDDDDDDDDDEDDDDDDDDD"},
        {"form mode, forms copied", With([](DocumentState& s) {
             s.toolMode = 1102;
             s.copiedForms = true;
         }),
         "DDDDDDDDDDDDDEDDDDDDDD"},
        {"path mode keeps Paste as it is", With([](DocumentState& s) {
             // The only case that expects a dash: 5033 is left undecided even though positions
             // were copied. 5032 is D despite the selected performer.
             s.toolMode = 1103;
             s.selectionCount = 1;
             s.copiedPositions = true;
         }),
         "DDDDDDDDEDDDD-EEDDDDDD"},
        {"performer mode, positions copied", With([](DocumentState& s) { s.copiedPositions = true; }),
         "DDDDDDDDDDDDDEDDDDDDDD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnabledStates(c.state), c.expected) << c.name;
}

// Rows that share a name look at different ids in the same state, showing that one choice is
// checked and another explicitly unchecked, not merely left alone.
TEST(CommandRulesTest, CheckMarks)
{
    const struct
    {
        const char* name;
        DocumentState state;
        int id;
        int checked; // 1 checked, 0 not, -1 left as it is
    } cases[] = {
        {"slow speed", With([](DocumentState& s) { s.playbackSpeed = 1; }), 1219, 1},
        {"slow speed", With([](DocumentState& s) { s.playbackSpeed = 1; }), 1220, 0},
        {"fast speed", With([](DocumentState& s) { s.playbackSpeed = 2; }), 1220, 1},
        {"looping", With([](DocumentState& s) { s.looping = true; }), 1221, 1},
        {"not looping", DocumentState{}, 1221, 0},
        {"form mode", With([](DocumentState& s) { s.toolMode = 1102; }), 1102, 1},
        {"form mode", With([](DocumentState& s) { s.toolMode = 1102; }), 1101, 0},
        {"the 3D view", With([](DocumentState& s) { s.displayMode = 701; }), 701, 1},
        {"the 3D view", With([](DocumentState& s) { s.displayMode = 701; }), 702, 0},
        {"half-pace snapping", With([](DocumentState& s) { s.snapType = 414; }), 414, 1},
        {"snapping off", With([](DocumentState& s) { s.snapType = 416; }), 413, 0},
        {"lasso", With([](DocumentState& s) { s.selectionType = 1151; }), 1151, 1},
        {"no selection shape known", DocumentState{}, 1150, -1},
        {"always enabled", DocumentState{}, 300, -1},
    };
    for (const auto& c : cases)
    {
        const auto ui = CommandUiRule(c.id, c.state);
        // Folds the three outcomes into one number: a decided value becomes 1 or 0, and no
        // decision becomes -1. The id is printed because the name alone may fit two rows.
        EXPECT_EQ(ui.checked ? static_cast<int>(*ui.checked) : -1, c.checked) << c.name << " " << c.id;
    }
    // 1202 isn't in kEnableIds, so it is checked here. An undecided state would equal neither true
    // nor false, so both lines also require that the rule decides.
    EXPECT_EQ(CommandUiRule(1202, With([](DocumentState& s) { s.musicLoaded = true; })).enabled, true);
    EXPECT_EQ(CommandUiRule(1202, DocumentState{}).enabled, false);
}
