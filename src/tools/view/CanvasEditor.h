#pragma once
// The canvas editor without its panel: every edit of the field scene's
// canvas the editor offers (preset, size, alignment, grid spacing, colours,
// floor image, numbering), the undoable ones recorded on the editor's own
// stack, and the canvas file questions. The drill keeps the field scene (or
// the canvas file's path), so every edit also marks the drill changed. After each edit the panel is
// refreshed (through the refresh given) and the views redrawn.

#include <wx/colour.h>
#include <wx/string.h>

#include <functional>
#include <utility>
#include <vector>

class CanvasGridNumberingSide;
class Gui;
class UndoSingleton;
class ViewToolHost;
class wxWindow;

class CanvasEditor
{
public:
    // The editor's axis codes.
    static constexpr int kWidth = 10;
    static constexpr int kDepth = 11;
    // Which numbering record the editor edits.
    static constexpr int kSideRecord = 0;
    static constexpr int kFrontRecord = 1;

    struct Preset
    {
        const char* label;
        int fieldType;
    };
    // The entries of the preset choice, in order; no entry gives type 422.
    static const std::vector<Preset>& Presets();
    // The entry of a field type; the "Custom" entry for types no entry has.
    static int PresetIndex(int fieldType);
    // Labels and alignment types of the two alignment choices.
    static std::vector<std::pair<wxString, int>> WidthAlignChoices();
    // A custom canvas has no hashes to align to.
    static std::vector<std::pair<wxString, int>> DepthAlignChoices(bool custom);
    // The major division count an axis shows: at least 1.
    static int DivisionCount(float size, float distance);

    CanvasEditor(Gui& gui, UndoSingleton& undo, ViewToolHost& host);
    void SetPanelRefresh(std::function<void()> refresh) { _panelRefresh = std::move(refresh); }
    void SetDialogParent(wxWindow* parent) { _dialogParent = parent; }

    // False, with nothing changed, when the save question was cancelled.
    bool ChoosePreset(int fieldType);
    void SetCanvasSize(int axis, float feet);
    void SetAlignType(int axis, int type);
    // The grid origin's distance from the left or front edge.
    void SetAlignOrigin(int axis, float feetFromEdge);
    void SetMajorDistance(int axis, float feet);
    void SetMajorDivisions(int axis, int count);
    void SetMinorDivisions(int axis, int count);
    void SetColour(int colourId, const wxColour& colour);
    void ResetColours();
    void SetUsingImage(bool use);
    void ClearImage();
    // Asks for an image in the Canvases folder; false when none was loaded.
    bool LoadImage();

    int GetNumberingSide() const { return _numberingSide; }
    void SetNumberingSide(int side);
    CanvasGridNumberingSide& GetNumbering();
    void SetNumberingType(int type);
    void SetNumberingCentered(bool center);
    void SetNumberingStart(int value);
    void SetNumberingIncrement(int value);
    void SetNumberingAscending(bool ascending);

    // The canvas came from a file and was changed since, or the file is gone.
    bool HasUnsavedChanges() const;
    // Asks whether to save unsaved changes; true when the caller may go on:
    // nothing to save, No, or Yes with the canvas saved. The answer is
    // stored when asked for (wxYES, wxNO, wxCANCEL; 0 when not asked).
    bool AskToSaveChanges(int* answer = nullptr);
    // Loads a canvas file chosen by the user; the editor's history goes only
    // when one was loaded.
    bool LoadCanvas();
    bool SaveCanvas();
    // The editor's panel is closing; false when it must stay (the question
    // was cancelled and the close may be refused).
    bool Close(bool canRefuse);

private:
    // Marks the drill changed, then refreshes.
    // Marks the drill changed only when the edit changed something.
    void prv_AfterEdit(bool changed = true);
    void prv_Refresh();
    static void prv_DrillChanged();
    void prv_RebuildNumbering(bool changed);
    // The grid's alignment type and offset along the axis.
    std::pair<int, float> prv_Alignment(int axis) const;
    float prv_Size(int axis) const;
    static int prv_GuiAxis(int axis);

    Gui& _gui;
    UndoSingleton& _undo;
    ViewToolHost& _host;
    std::function<void()> _panelRefresh;
    wxWindow* _dialogParent = nullptr;
    int _numberingSide = kFrontRecord;
};
