// The canvas editor's actions: each is recorded before its change on a
// private stack, and undo and redo alternate between the two states of the
// field scene, twice.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "tools/view/UAChangeColour.h"
#include "tools/view/UAChangeFieldType.h"
#include "tools/view/UAChangeGridDistance.h"
#include "tools/view/UAChangeMinorGrid.h"
#include "tools/view/UAResetColour.h"
#include "undo/UAMultipleUndos.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

namespace
{
// Only these ids enter the comparison; a colour changed under an id missing here would go
// unnoticed.
constexpr int kColourIds[] = {401, 402, 403, 404, 405, 409, 411, 412, 413, 425};

// Flattens the field type, sizes, grid and listed colours into one string, so a single comparison
// covers them and a failure prints both scenes. Numbers go through the stream's default six
// significant digits, so smaller differences do not show.
std::string Scene()
{
    Gui& gui = *GetGui();
    std::ostringstream out;
    out << gui.GetFieldType() << ' ' << gui.GetHashDistance() << ' ' << gui.GetCanvasWidth() << 'x'
        << gui.GetCanvasDepth() << " grid " << gui.GetMajorDistances().first << '/'
        << gui.GetMinorDivisionsWidth() << ' ' << gui.GetMajorDistances().second << '/'
        << gui.GetMinorDivisionsDepth();
    for (int id : kColourIds)
        out << ' ' << gui.GetColour(id).GetAsString(wxC2S_HTML_SYNTAX);
    return out.str();
}

struct CanvasRow
{
    const char* name;
    // Must leave the whole change undoable in one step, as the test calls Undo once and expects
    // the earlier scene.
    std::function<void(UndoSingleton&, Gui&)> recordAndChange;
    // The scene before the change, made before the snapshot.
    std::function<void(Gui&)> prepare = [](Gui&) {};
};

void PickColour(UndoSingleton& stack, Gui& gui)
{
    stack.AddUndo(std::make_unique<UAChangeColour>(Gui::kColourCanvas, &gui));
    gui.SetColour(Gui::kColourCanvas, *wxRED);
}

// Two changes of one colour become a single undo step. The second action is built after the first
// change, so it remembers blue. Undo has to run the second action before the first: in recorded
// order the colour would end blue instead of at its starting value.
void PickColourTwice(UndoSingleton& stack, Gui& gui)
{
    auto* first = new UAChangeColour(Gui::kColourHash, &gui);
    gui.SetColour(Gui::kColourHash, *wxBLUE);
    auto* second = new UAChangeColour(Gui::kColourHash, &gui);
    gui.SetColour(Gui::kColourHash, *wxGREEN);
    stack.AddUndo(std::make_unique<UAMultipleUndos>(std::unique_ptr<UndoAction>(first)));
    // The stack hands back the base type, so the group just pushed is cast before the second
    // action joins it.
    static_cast<UAMultipleUndos*>(stack.GetUndo(0))->AddUndo(std::unique_ptr<UndoAction>(second));
}

// Moves two colours off the values ResetColours writes, so the reset has something to change.
void ColoursChanged(Gui& gui)
{
    gui.SetColour(Gui::kColourCanvas, *wxBLACK);
    gui.SetColour(Gui::kColourPrint2, *wxCYAN);
}

// Colours the reset leaves alone are written back unchanged.
void ResetColours(UndoSingleton& stack, Gui& gui)
{
    stack.AddUndo(std::make_unique<UAResetColour>(&gui));
    gui.SetColour(Gui::kColourCanvas, wxColour(115, 128, 31));
    gui.SetColour(Gui::kColourPrint2, wxColour(140, 140, 140));
}

// A custom field on the presets' grid.
void CustomField(Gui& gui)
{
    // The preset goes first because it lays down the grid; the hash distance and size follow by
    // hand, so undo cannot rebuild them from the field type alone.
    gui.SetFieldType(Gui::kFieldCollege, true);
    gui.SetFieldType(Gui::kFieldCustom, true);
    gui.SetHashDistance(1.25f);
    gui.SetCanvasSize(50.0f, 30.0f);
}

void CustomToPreset(UndoSingleton& stack, Gui& gui)
{
    stack.AddUndo(std::make_unique<UAChangeFieldType>(&gui));
    gui.SetFieldType(418, true);
}

void CanvasSize(UndoSingleton& stack, Gui& gui)
{
    // A resize is recorded with the field type action too, although the type stays custom.
    stack.AddUndo(std::make_unique<UAChangeFieldType>(&gui));
    gui.SetCanvasSize(80.0f, -1.0f);
}

void MajorDistance(UndoSingleton& stack, Gui& gui)
{
    // The action and the setter must name the same axis, or undo would restore the axis that did
    // not change.
    stack.AddUndo(std::make_unique<UAChangeGridDistance>(&gui, Gui::kAxisDepth));
    gui.SetGridDistanceBetweenMajorLines(5.0f, Gui::kAxisDepth);
}

void MinorDivisions(UndoSingleton& stack, Gui& gui)
{
    stack.AddUndo(std::make_unique<UAChangeMinorGrid>(&gui, Gui::kAxisDepth));
    gui.SerGridDivisionsBetweenMajorLines(2, Gui::kAxisDepth);
}

// Rows without a third entry keep the empty prepare. The names become test name suffixes, so they
// must be unique and free of spaces and punctuation.
const CanvasRow kCanvasRows[] = {
    {"PickColour", PickColour},
    {"PickColourTwice", PickColourTwice},
    {"ResetColours", ResetColours, ColoursChanged},
    {"CustomToPreset", CustomToPreset, CustomField},
    {"CanvasSize", CanvasSize, CustomField},
    {"MajorDistance", MajorDistance},
    {"MinorDivisions", MinorDivisions},
};

class CanvasUndoTest : public ::testing::TestWithParam<CanvasRow>
{
};

TEST_P(CanvasUndoTest, UndoAndRedoAlternate)
{
    // A fresh stack for each row, so Undo can reach only this row's action.
    UndoSingleton editorStack;
    Gui& gui = *GetGui();
    GetParam().prepare(gui);
    const std::string before = Scene();
    GetParam().recordAndChange(editorStack, gui);
    const std::string after = Scene();
    // Without a visible change the checks below would pass even if undo did nothing.
    ASSERT_NE(before, after);
    // The second round shows that redo leaves the action ready to undo again, so it must exchange
    // the two states and not use up its snapshot.
    for (int round = 0; round < 2; ++round)
    {
        editorStack.Undo();
        EXPECT_EQ(Scene(), before) << "undo, round " << round;
        editorStack.Redo();
        EXPECT_EQ(Scene(), after) << "redo, round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCanvasAction, CanvasUndoTest, ::testing::ValuesIn(kCanvasRows),
                         [](const ::testing::TestParamInfo<CanvasRow>& info) { return std::string(info.param.name); });

// Undoing a change from one preset to another brings the first preset back
// with the grid spacing it had, not the preset's default one.
TEST(CanvasUndoPresetTest, PresetComesBackWithItsOwnGrid)
{
    Gui& gui = *GetGui();
    gui.SetFieldType(420, true);
    // Set after the type, since choosing a preset brings its own spacing and would overwrite the
    // 12.
    gui.SetGridDistanceBetweenMajorLines(12.0f, Gui::kAxisWidth);
    UAChangeFieldType action(&gui);
    gui.SetFieldType(422, true);
    action.HandleUndo();
    EXPECT_EQ(gui.GetFieldType(), 420);
    EXPECT_FLOAT_EQ(gui.GetHashDistance(), 1.875f);
    EXPECT_FLOAT_EQ(gui.GetCanvasDepth(), 157.5f);
    EXPECT_FLOAT_EQ(gui.GetMajorDistances().first, 12.0f);
}

TEST(CanvasUndoPresetTest, ColourWithoutSceneDoesNothing)
{
    // Neither building the action nor undoing it may touch the missing scene; the real one is read
    // only to show that it kept its colour.
    UAChangeColour action(Gui::kColourCanvas, nullptr);
    const wxColour before = GetGui()->GetColour(Gui::kColourCanvas);
    action.HandleUndo();
    EXPECT_EQ(GetGui()->GetColour(Gui::kColourCanvas), before);
}
} // namespace
