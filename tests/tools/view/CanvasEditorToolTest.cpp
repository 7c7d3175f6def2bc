// The canvas editor on a live GL scene: presets, custom sizes, lengths in
// feet and inches, grid divisions, its own undo history, the save question
// and the numbering section.
#include "app/UserPrompts.h"
#include "core/SingletonRegistry.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/view/CanvasEditor.h"
#include "tools/view/FeetInches.h"
#include "tools/view/ToolCEPanel.h"
#include "tools/view/ToolCanvasEditor.h"
#include "undo/UndoSingleton.h"
#include "view/CanvasGridNumberingSide.h"
#include "view/Gui.h"

#include "support/GlCanvas.h"
#include "support/ScopedSeam.h"
#include "support/TestFiles.h"
#include "ViewHostDouble.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/filename.h>

#include <deque>
#include <functional>
#include <vector>

namespace
{
using viewtest::ViewHostDouble;

// Answers the save question from a queue and the save dialog with a path.
class SavePrompts : public UserPrompts
{
public:
    int Ask(const wxString& message, const wxString&, long) override
    {
        // The question is recorded before the queue is looked at, so one without a scripted answer
        // still counts in the tests. It is then answered with cancel, the answer that leaves the
        // canvas alone.
        asked.push_back(message);
        if (answers.empty())
            return wxCANCEL;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Tell(const wxString&, const wxString&) override {}
    wxString ChooseFileToOpen(const wxString&, const wxString&, const wxString&) override { return wxString(); }
    // An empty path is how a cancelled save dialog looks to the caller, so a test clears savePath
    // to cancel.
    wxString ChooseFileToSave(const wxString&, const wxString&, const wxString&) override { return savePath; }
    int ChooseOne(const wxString&, const wxString&, const wxArrayString&) override { return -1; }

    std::deque<int> answers;
    std::vector<wxString> asked;
    wxString savePath;
};

// The GL canvas is declared first because the scene is initialized on its context, and the editor
// last because it holds references to the scene, the history and the host. The undo member is the
// editor's own history. The drill's history is the one from GetUndoSingleton(), and the tests
// check the saved state of each separately.
class CanvasEditorToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test goes on to use the
        // scene without a current context.
        ASSERT_TRUE(gl.IsCurrent());
        gui.Initialize();
    }

    // A custom canvas saved to a file, the stack at its saved state.
    wxString SavedCustomCanvas()
    {
        // The width edit turns the preset into a custom canvas, and it comes before the save so
        // that the history ends at its saved point.
        editor.SetCanvasSize(CanvasEditor::kWidth, 200.0f);
        const wxString path = wxFileName(testsupport::TempFolder("canvas-editor"), "editor-test.cnv").GetFullPath();
        prompts->savePath = path;
        EXPECT_TRUE(editor.SaveCanvas());
        EXPECT_TRUE(undo.IsSaved());
        return path;
    }

    testsupport::GlCanvas gl;
    Gui& gui = *GetGui();
    testsupport::ScopedSeam<ViewToolHost, ViewHostDouble> host;
    testsupport::ScopedSeam<UserPrompts, SavePrompts> prompts;
    UndoSingleton undo;
    CanvasEditor editor{gui, undo, *host};
};

TEST_F(CanvasEditorToolTest, PresetsSetTheirFieldAndResetImageAndGrid)
{
    struct Row
    {
        int type;
        float width, depth, hash;
    };
    const Row rows[] = {
        {417, 360.0f, 160.0f, 2.0f},    {418, 360.0f, 160.0f, 2.666f}, {420, 360.0f, 157.5f, 1.875f},
        {421, 360.0f, 157.5f, 2.625f},  {423, 360.0f, 160.0f, 0.925f},
    };
    for (const Row& row : rows)
    {
        // Each round first spoils what the preset must reset: the grid spacing and divisions, the
        // image and the canvas path. Without this, the values left by the round before would
        // satisfy the checks.
        gui.SetGridDistanceBetweenMajorLines(12.0f, Gui::kAxisWidth);
        gui.SerGridDivisionsBetweenMajorLines(2, Gui::kAxisDepth);
        gui.SetTexturePath("/images/floor.png");
        gui.SetUsingTexture(true);
        gui.SetCanvasPath("/canvases/gone.cnv");
        ASSERT_TRUE(editor.ChoosePreset(row.type));
        EXPECT_EQ(gui.GetFieldType(), row.type);
        EXPECT_FLOAT_EQ(gui.GetCanvasWidth(), row.width) << row.type;
        EXPECT_FLOAT_EQ(gui.GetCanvasDepth(), row.depth) << row.type;
        EXPECT_FLOAT_EQ(gui.GetHashDistance(), row.hash) << row.type;
        EXPECT_FALSE(gui.IsUsingTexture());
        EXPECT_TRUE(gui.GetTexturePath().empty());
        EXPECT_EQ(gui.GetCanvasPath(), "NONE");
        EXPECT_EQ(gui.GetMajorDistances(), std::make_pair(7.5f, 7.5f));
        EXPECT_EQ(gui.GetMinorDivisionsDepth(), 4);
    }
    for (const CanvasEditor::Preset& preset : CanvasEditor::Presets())
        EXPECT_NE(preset.fieldType, 422);
    // 422 is missing from the list of presets, yet it still has an index of its own for the
    // choice.
    EXPECT_EQ(CanvasEditor::PresetIndex(422), 5);
    // Each round gave the canvas a file path before choosing its preset, and the save question
    // still did not come up.
    EXPECT_TRUE(prompts->asked.empty());
}

TEST_F(CanvasEditorToolTest, AWidthEditMakesTheCanvasCustomAndOneUndoBringsThePresetBack)
{
    ToolCEPanel panel(host->frame);
    // The panel has an editor of its own, so this test edits and undoes through the panel and
    // leaves the fixture's editor alone.
    CanvasEditor& panelEditor = panel.GetEditor();
    // The hash alignments exist only on fields with hashes. The preset offers six depth alignments
    // and a custom canvas four, so the width edit below must also move the alignment from the
    // front hash to the front.
    panelEditor.SetAlignType(CanvasEditor::kDepth, CanvasModel::kAlignFrontHash);
    EXPECT_EQ(panel.GetAlignDepthChoice()->GetCount(), 6u);
    EXPECT_FALSE(panel.GetNumberingTypeChoice()->IsEnabled());

    panelEditor.SetCanvasSize(CanvasEditor::kWidth, 300.5f);
    EXPECT_EQ(gui.GetFieldType(), Gui::kFieldCustom);
    EXPECT_FLOAT_EQ(gui.GetCanvasWidth(), 300.5f);
    EXPECT_FLOAT_EQ(gui.GetCanvasDepth(), 160.0f);
    EXPECT_EQ(gui.GetGridAlignDepthType(), CanvasModel::kAlignFront);
    EXPECT_EQ(panel.GetPresetChoice()->GetStringSelection(), "Custom");
    EXPECT_EQ(panel.GetAlignDepthChoice()->GetCount(), 4u);
    // 300.5 feet show as 300 feet and 0.5 * 12 = 6 inches.
    EXPECT_EQ(panel.GetSpin(ToolCEPanel::kWidthFeet)->GetValue(), 300);
    EXPECT_EQ(panel.GetSpin(ToolCEPanel::kWidthInches)->GetValue(), 6);
    EXPECT_TRUE(panel.GetNumberingTypeChoice()->IsEnabled());

    // The type, width, hash distance and alignment all changed with the one edit, so a single undo
    // has to bring them all back and refill the alignment choice too.
    ASSERT_TRUE(panel.Undo());
    EXPECT_EQ(gui.GetFieldType(), Gui::kFieldCollege);
    EXPECT_FLOAT_EQ(gui.GetCanvasWidth(), 360.0f);
    EXPECT_FLOAT_EQ(gui.GetHashDistance(), 2.0f);
    EXPECT_EQ(gui.GetGridAlignDepthType(), CanvasModel::kAlignFrontHash);
    EXPECT_EQ(panel.GetAlignDepthChoice()->GetCount(), 6u);
    EXPECT_EQ(panel.GetAlignDepthChoice()->GetStringSelection(), "Front Hash");
}

TEST(FeetInchesTest, LengthsSplitAndJoin)
{
    EXPECT_FLOAT_EQ(FeetInches::Join(10, 6), 10.5f);
    // Inches count upwards even from negative feet: -3 + 6 / 12 = -2.5.
    EXPECT_FLOAT_EQ(FeetInches::Join(-3, 6), -2.5f);
    struct Row
    {
        float length;
        FeetInches split;
    };
    // The feet round down and the inches are the rest, so -2.5 splits into -3 and 6. Inches that
    // round to 12 carry into the feet: 9.99 leaves 0.99 * 12 = 11.88, which gives 10 and 0, and
    // -0.01 goes from -1 and 11.88 to 0 and 0.
    const Row rows[] = {
        {7.5f, {7, 6}}, {-2.5f, {-3, 6}}, {0.0f, {0, 0}}, {9.99f, {10, 0}}, {-0.01f, {0, 0}}, {15.0f, {15, 0}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FeetInches::Split(row.length), row.split) << row.length;
}

TEST_F(CanvasEditorToolTest, DivisionsAndDistancesFollowEachOther)
{
    EXPECT_EQ(CanvasEditor::DivisionCount(360.0f, 7.5f), 48);
    // 10 / 25 is less than one division, and a spacing of zero cannot divide at all. Both give 1,
    // so a caller can divide by the count.
    EXPECT_EQ(CanvasEditor::DivisionCount(10.0f, 25.0f), 1);
    EXPECT_EQ(CanvasEditor::DivisionCount(10.0f, 0.0f), 1);
    // Each count divides the canvas, however fine the spacing it gives, in
    // one step that one undo takes back.
    const struct
    {
        int axis;
        float size;
        int count;
        float distance;
    } rows[] = {
        {CanvasEditor::kWidth, 360.0f, 10, 36.0f},
        {CanvasEditor::kWidth, 60.0f, 100, 0.6f},
        {CanvasEditor::kDepth, 45.0f, 90, 0.5f},
    };
    for (const auto& row : rows)
    {
        // The resize is an undo step as well. The spacing and the step count are read after it, so
        // that they measure the division edit alone.
        editor.SetCanvasSize(row.axis, row.size);
        // Reads the scene anew at each call, because the spacing is compared before the edit,
        // after it and after the undo. The pair holds the width first and the depth second.
        const auto distance = [&] {
            const std::pair<float, float> both = gui.GetMajorDistances();
            return row.axis == CanvasEditor::kWidth ? both.first : both.second;
        };
        const float before = distance();
        const int steps = undo.GetUndoCount();
        // This is the drill's history, not the editor's. Marking it saved first lets the check
        // below show that the division edit reached the drill.
        GetUndoSingleton()->SetSaved(true);
        editor.SetMajorDivisions(row.axis, row.count);
        EXPECT_FLOAT_EQ(distance(), row.distance) << row.size << " / " << row.count;
        EXPECT_EQ(CanvasEditor::DivisionCount(row.size, distance()), row.count);
        EXPECT_EQ(undo.GetUndoCount(), steps + 1);
        EXPECT_FALSE(GetUndoSingleton()->IsSaved()) << "the drill holds the canvas";
        undo.Undo();
        EXPECT_FLOAT_EQ(distance(), before) << row.size << " / " << row.count;
    }
    editor.SetCanvasSize(CanvasEditor::kWidth, 360.0f);
    editor.SetMajorDivisions(CanvasEditor::kWidth, 10);
    editor.SetAlignOrigin(CanvasEditor::kWidth, 0.0f);
    EXPECT_EQ(gui.GetGridAlignWidthType(), CanvasModel::kAlignWidthCustom);
    // The origin is given from the edge of the canvas and the offset is kept from its centre: 0 -
    // 360 / 2 = -180.
    EXPECT_FLOAT_EQ(gui.GetGridAlignWidthOffset(), -180.0f);
}

TEST_F(CanvasEditorToolTest, UndoAndRedoRestoreEveryEditInTurn)
{
    // A custom canvas with an image and a custom grid, which a preset resets.
    gui.SetFieldType(Gui::kFieldCustom, true);
    // These calls go straight to the scene and past the editor, so they leave no undo steps and
    // the history starts with the first edit below.
    gui.SetCanvasSize(240.0f, 120.0f);
    gui.SetGridDistanceBetweenMajorLines(10.0f, Gui::kAxisWidth);
    gui.SetGridAlignWidthType(CanvasModel::kAlignLeft, true);
    gui.SetTexturePath("/images/floor.png");
    gui.SetUsingTexture(true);

    using Edit = std::function<void()>;
    // Each edit must really change the canvas at its place in the list, which the loop asserts.
    // ResetColours, for instance, has something to reset only because the hash colour was changed
    // just before it.
    const std::vector<Edit> edits = {
        [&] { editor.SetColour(Gui::kColourHash, *wxRED); },
        [&] { editor.ResetColours(); },
        [&] { editor.SetCanvasSize(CanvasEditor::kDepth, 100.0f); },
        [&] { editor.ChoosePreset(418); },
        [&] { editor.SetMajorDistance(CanvasEditor::kDepth, 12.5f); },
        [&] { editor.SetMajorDivisions(CanvasEditor::kWidth, 24); },
        [&] { editor.SetMinorDivisions(CanvasEditor::kWidth, 3); },
        [&] { editor.ChoosePreset(Gui::kFieldCustom); },
        [&] { editor.SetCanvasSize(CanvasEditor::kWidth, 99.0f); },
    };
    // states[0] is the canvas before any edit and states[i] the canvas after i edits, so the nine
    // edits leave ten states.
    std::vector<CanvasModel> states{gui.GetCanvas()};
    for (const Edit& edit : edits)
    {
        edit();
        states.push_back(gui.GetCanvas());
        ASSERT_FALSE(states.back().SameCanvas(states[states.size() - 2])) << states.size() - 1;
    }
    // The second round shows that redoing everything leaves a history that can be undone again in
    // full.
    for (int round = 0; round < 2; ++round)
    {
        // The test lowers i before the body runs, so the body sees 8 down to 0 and the unsigned
        // index never wraps inside it. Undoing edit i + 1 leads back to states[i].
        for (size_t i = edits.size(); i-- > 0;)
        {
            undo.Undo();
            EXPECT_TRUE(gui.GetCanvas().SameCanvas(states[i])) << "undo to state " << i << ", round " << round;
        }
        for (size_t i = 1; i <= edits.size(); ++i)
        {
            undo.Redo();
            EXPECT_TRUE(gui.GetCanvas().SameCanvas(states[i])) << "redo to state " << i << ", round " << round;
        }
    }
    // Alignment, numbering and the image map are not undone.
    const int depth = undo.GetUndoCount();
    editor.SetAlignType(CanvasEditor::kWidth, CanvasModel::kAlignRight);
    editor.SetNumberingType(CanvasGridNumberingSide::kLetters);
    editor.SetUsingImage(false);
    EXPECT_EQ(undo.GetUndoCount(), depth);
}

TEST_F(CanvasEditorToolTest, ACanvasWithoutAFileIsNeverAskedAbout)
{
    gui.SetFieldType(Gui::kFieldCustom, true);
    editor.SetCanvasSize(CanvasEditor::kWidth, 100.0f);
    EXPECT_TRUE(editor.ChoosePreset(417));
    editor.SetCanvasSize(CanvasEditor::kWidth, 100.0f);
    EXPECT_TRUE(editor.Close(true));
    // The scripted open dialog returns an empty path, so nothing is loaded. The changed canvas
    // still brings up no question before it.
    EXPECT_FALSE(editor.LoadCanvas());
    EXPECT_TRUE(prompts->asked.empty());
}

TEST_F(CanvasEditorToolTest, TheSaveQuestionGoesOnOnlyWhenTheChangesAreSafe)
{
    const wxString path = SavedCustomCanvas();
    EXPECT_FALSE(editor.HasUnsavedChanges());
    EXPECT_TRUE(editor.Close(true));
    EXPECT_TRUE(prompts->asked.empty());

    editor.SetMinorDivisions(CanvasEditor::kWidth, 2);
    ASSERT_TRUE(editor.HasUnsavedChanges());
    // Cancel: the preset is not applied.
    const CanvasModel before = gui.GetCanvas();
    // The queue is set anew before each attempt, so every step gets exactly the answer named here.
    // The comparison with the copy taken above proves that the refused preset left no trace.
    prompts->answers = {wxCANCEL};
    EXPECT_FALSE(editor.ChoosePreset(417));
    EXPECT_TRUE(gui.GetCanvas().SameCanvas(before));
    // Yes, but the save dialog was cancelled: the tool stays.
    prompts->answers = {wxYES};
    prompts->savePath.clear();
    // The save did not happen, so the changes are still pending and the canvas keeps its path. The
    // next two closes rely on that to be asked again.
    EXPECT_FALSE(editor.Close(true));
    EXPECT_EQ(gui.GetCanvasPath(), path);
    // A close that may not be refused goes all the same.
    prompts->answers = {wxCANCEL};
    EXPECT_TRUE(editor.Close(false));
    // No: the canvas no longer claims to be the file.
    prompts->answers = {wxNO};
    EXPECT_TRUE(editor.Close(true));
    // With the path gone there is no file the canvas could differ from, so the history counts as
    // saved although the edit is still in the scene.
    EXPECT_EQ(gui.GetCanvasPath(), "NONE");
    EXPECT_TRUE(undo.IsSaved());
    // One question each for the refused preset, the cancelled save, the forced close and the
    // discarded changes. The two closes that may not be refused by the user and by the tool differ
    // only in the result, not in the asking.
    EXPECT_EQ(prompts->asked.size(), 4u);
    wxRemoveFile(path);
}

TEST_F(CanvasEditorToolTest, TheToolStaysCurrentWhenItsCloseIsCancelled)
{
    {
        // The tool lives in a block of its own so that the count of restored top views is read
        // after its destruction. Closing the panel and destroying the tool together restore the
        // view once.
        ToolCanvasEditor tool;
        auto* panel = dynamic_cast<ToolCEPanel*>(tool.CreateToolPanel(host->frame));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(host->modes, std::vector<int>{703});
        CanvasEditor& panelEditor = panel->GetEditor();
        panelEditor.SetCanvasSize(CanvasEditor::kWidth, 200.0f);
        prompts->savePath = wxFileName(testsupport::TempFolder("canvas-editor"), "editor-tool-test.cnv").GetFullPath();
        ASSERT_TRUE(panelEditor.SaveCanvas());
        // The save above gave the canvas a file. Only this further edit makes it differ from that
        // file, so that closing has something to ask about.
        panelEditor.SetCanvasSize(CanvasEditor::kWidth, 220.0f);

        prompts->answers = {wxCANCEL};
        EXPECT_FALSE(tool.ClosePanel());
        // A refused close must leave the very same panel in place, as the steps after it go on
        // closing that one.
        EXPECT_EQ(tool.GetPanel(), panel);
        prompts->answers = {wxYES};
        prompts->savePath.clear();
        EXPECT_FALSE(tool.ClosePanel());
        EXPECT_EQ(tool.GetPanel(), panel);
        prompts->answers = {wxYES};
        prompts->savePath = wxFileName(testsupport::TempFolder("canvas-editor"), "editor-tool-test.cnv").GetFullPath();
        EXPECT_TRUE(tool.ClosePanel());
        EXPECT_EQ(tool.GetPanel(), nullptr);
        EXPECT_TRUE(wxFileName::FileExists(prompts->savePath));
        wxRemoveFile(prompts->savePath);
    }
    EXPECT_EQ(host->topViewRestores, 1);
}

TEST_F(CanvasEditorToolTest, NumberingIsForCustomCanvasesAndEachRecordApart)
{
    ToolCEPanel panel(host->frame);
    CanvasEditor& panelEditor = panel.GetEditor();
    EXPECT_FALSE(panel.GetNumberingTypeChoice()->IsEnabled());
    panelEditor.ChoosePreset(Gui::kFieldCustom);
    EXPECT_TRUE(panel.GetNumberingTypeChoice()->IsEnabled());

    // Letters have no numeric values to set, so the panel hides that section and shows it again
    // for numbers.
    panelEditor.SetNumberingType(CanvasGridNumberingSide::kLetters);
    EXPECT_FALSE(panel.IsNumberingValuesShown());
    panelEditor.SetNumberingType(CanvasGridNumberingSide::kNumbers);
    panelEditor.SetNumberingStart(5);
    EXPECT_TRUE(panel.IsNumberingValuesShown());
    EXPECT_EQ(panel.GetSpin(ToolCEPanel::kStartingValue)->GetValue(), 5);

    // Numbering edits go to the record chosen here. The 5 set before went to the front record and
    // must survive the 9 now given to the side record, while the spin control follows the chosen
    // one.
    panelEditor.SetNumberingSide(CanvasEditor::kSideRecord);
    panelEditor.SetNumberingStart(9);
    const CanvasGridNumbering& numbering = gui.GetCanvas().GetGridNumbering();
    EXPECT_EQ(numbering.GetSide(CanvasEditor::kSideRecord).startingValue, 9);
    EXPECT_EQ(numbering.GetSide(CanvasEditor::kFrontRecord).startingValue, 5);
    EXPECT_EQ(panel.GetSpin(ToolCEPanel::kStartingValue)->GetValue(), 9);
}

// An edit the scene refuses, or one that sets a value already in force,
// leaves the drill as it was saved: closing it asks nothing.
TEST_F(CanvasEditorToolTest, AnEditThatChangesNothingLeavesTheDrillSaved)
{
    // A custom canvas is needed because numbering is open only there. The values in force are read
    // after this switch, since it may change them.
    editor.ChoosePreset(Gui::kFieldCustom);
    const int widthType = gui.GetGridAlignWidthType();
    const int depthType = gui.GetGridAlignDepthType();
    const CanvasGridNumberingSide numbering = editor.GetNumbering();
    const std::vector<std::pair<const char*, std::function<void()>>> unchanged = {
        {"width alignment", [&] { editor.SetAlignType(CanvasEditor::kWidth, widthType); }},
        {"depth alignment", [&] { editor.SetAlignType(CanvasEditor::kDepth, depthType); }},
        {"numbering type", [&] { editor.SetNumberingType(numbering.type); }},
        {"centring", [&] { editor.SetNumberingCentered(numbering.center); }},
        {"starting value", [&] { editor.SetNumberingStart(numbering.startingValue); }},
        {"increment", [&] { editor.SetNumberingIncrement(numbering.increment); }},
        {"order", [&] { editor.SetNumberingAscending(numbering.ascending); }},
    };
    for (const auto& [name, edit] : unchanged)
    {
        // The flag is set again before each edit, so a failure names the one edit that cleared it.
        GetUndoSingleton()->SetSaved(true);
        edit();
        EXPECT_TRUE(GetUndoSingleton()->IsSaved()) << name;
    }
    // The same edits with another value change the drill.
    const std::vector<std::pair<const char*, std::function<void()>>> changed = {
        {"width alignment", [&] { editor.SetAlignType(CanvasEditor::kWidth, widthType == 0 ? 1 : 0); }},
        {"starting value", [&] { editor.SetNumberingStart(numbering.startingValue + 1); }},
        {"order", [&] { editor.SetNumberingAscending(!numbering.ascending); }},
    };
    for (const auto& [name, edit] : changed)
    {
        // Without marking the drill saved again, the flag cleared by the edit before would let
        // this one pass unnoticed.
        GetUndoSingleton()->SetSaved(true);
        edit();
        EXPECT_FALSE(GetUndoSingleton()->IsSaved()) << name;
    }
}
} // namespace
