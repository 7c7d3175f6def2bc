/*
 * Applies the editor's changes to the field scene and keeps the undo stack, the drill's changed
 * mark, the panel and the views in step with them. An undoable edit builds its action while the
 * scene still holds the old values, then changes the scene, then hands the action to the stack.
 * Alignment and numbering edits compare old and new values instead, so a repeated value leaves the
 * drill unmarked. The stack's saved flag, together with the canvas path, decides whether loading,
 * closing or replacing a custom field first asks to save.
 */
#include "tools/view/CanvasEditor.h"

#include "app/ContentFolders.h"
#include "app/UserPrompts.h"
#include "core/PictureDecoder.h"
#include "core/SeamSlot.h"
#include "tools/view/UAChangeColour.h"
#include "tools/view/UAChangeFieldType.h"
#include "tools/view/UAChangeGridDistance.h"
#include "tools/view/UAChangeMinorGrid.h"
#include "tools/view/UAResetColour.h"
#include "tools/view/ViewToolHost.h"
#include "undo/UndoSingleton.h"
#include "view/CanvasGridNumberingSide.h"
#include "view/Gui.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/math.h>
#include <wx/translation.h>

#include <algorithm>

namespace
{
constexpr const char* kNoCanvasFile = "NONE";
} // namespace

const std::vector<CanvasEditor::Preset>& CanvasEditor::Presets()
{
    // wxTRANSLATE only marks the labels for the catalogue. The list is built once, so translating
    // here would fix the language of the first call; whoever shows a label translates it.
    static const std::vector<Preset> presets = {
        {wxTRANSLATE("College Football"), CanvasModel::kFieldCollege},
        {wxTRANSLATE("High School Football"), CanvasModel::kFieldHighSchool},
        {wxTRANSLATE("Perfect College"), CanvasModel::kFieldPerfectCollege},
        {wxTRANSLATE("Perfect HS"), CanvasModel::kFieldPerfectHighSchool},
        {wxTRANSLATE("Pro Football"), CanvasModel::kFieldNfl},
        {wxTRANSLATE("Custom"), CanvasModel::kFieldCustom},
    };
    return presets;
}

int CanvasEditor::PresetIndex(int fieldType)
{
    const auto& presets = Presets();
    const auto found = std::find_if(presets.begin(), presets.end(),
                                    [fieldType](const Preset& preset) { return preset.fieldType == fieldType; });
    // Relies on "Custom" staying the last entry: with six presets, a type such as 422 that none of
    // them has gives index 5.
    return found == presets.end() ? static_cast<int>(presets.size()) - 1 : static_cast<int>(found - presets.begin());
}

std::vector<std::pair<wxString, int>> CanvasEditor::WidthAlignChoices()
{
    return {{_("Left"), CanvasModel::kAlignLeft},
            {_("Center"), CanvasModel::kAlignWidthCenter},
            {_("Right"), CanvasModel::kAlignRight},
            {_("Custom"), CanvasModel::kAlignWidthCustom}};
}

std::vector<std::pair<wxString, int>> CanvasEditor::DepthAlignChoices(bool custom)
{
    if (custom)
        return {{_("Front"), CanvasModel::kAlignFront},
                {_("Center"), CanvasModel::kAlignDepthCenter},
                {_("Back"), CanvasModel::kAlignBack},
                {_("Custom"), CanvasModel::kAlignDepthCustom}};
    return {{_("Front"), CanvasModel::kAlignFront},         {_("Front Hash"), CanvasModel::kAlignFrontHash},
            {_("Center"), CanvasModel::kAlignDepthCenter},  {_("Back Hash"), CanvasModel::kAlignBackHash},
            {_("Back"), CanvasModel::kAlignBack},           {_("Custom"), CanvasModel::kAlignDepthCustom}};
}

int CanvasEditor::DivisionCount(float size, float distance)
{
    // A zero distance would divide by zero. Otherwise the quotient is rounded: 160 ft at 22.5 ft
    // is 7.11, so 7 divisions, while 4 ft at 10 ft rounds to 0 and is raised to 1.
    if (distance == 0.0f)
        return 1;
    return std::max(1, wxRound(static_cast<double>(size) / static_cast<double>(distance)));
}

CanvasEditor::CanvasEditor(Gui& gui, UndoSingleton& undo, ViewToolHost& host) : _gui(gui), _undo(undo), _host(host)
{
}

int CanvasEditor::prv_GuiAxis(int axis)
{
    // Every code other than kWidth counts as depth, here and in the other methods that take an
    // axis.
    return axis == kWidth ? Gui::kAxisWidth : Gui::kAxisDepth;
}

float CanvasEditor::prv_Size(int axis) const
{
    return axis == kWidth ? _gui.GetCanvasWidth() : _gui.GetCanvasDepth();
}

void CanvasEditor::prv_DrillChanged()
{
    // This is the drill's history, not _undo, which holds the canvas edits alone.
    GetUndoSingleton()->MarkChanged();
}

void CanvasEditor::prv_AfterEdit(bool changed)
{
    if (changed)
        prv_DrillChanged();
    prv_Refresh();
}

void CanvasEditor::prv_Refresh()
{
    _host.UpdateDisplay();
    if (_panelRefresh)
        _panelRefresh();
}

bool CanvasEditor::ChoosePreset(int fieldType)
{
    // Only a custom field can lose work to a preset, so the question is left out when the present
    // type is a built-in one.
    if (_gui.GetFieldType() == CanvasModel::kFieldCustom && !AskToSaveChanges())
        return false;
    // Recorded before the image goes, so undoing brings the image back.
    auto action = std::make_unique<UAChangeFieldType>(&_gui);
    _gui.ClearFloorTexture();
    _gui.SetUsingTexture(false);
    _gui.SetFieldType(fieldType, true);
    prv_AfterEdit();
    _undo.AddUndo(std::move(action));
    return true;
}

void CanvasEditor::SetCanvasSize(int axis, float feet)
{
    // One action, built before both the type and the size change, makes the two a single undo
    // step.
    auto action = std::make_unique<UAChangeFieldType>(&_gui);
    _gui.SetFieldType(CanvasModel::kFieldCustom, true);
    if (axis == kWidth)
        _gui.SetCanvasSize(feet, -1.0f);
    else
        _gui.SetCanvasSize(-1.0f, feet);
    prv_AfterEdit();
    _undo.AddUndo(std::move(action));
}

std::pair<int, float> CanvasEditor::prv_Alignment(int axis) const
{
    // Type and offset travel as a pair, so that comparing two results notices a change in either.
    if (axis == kWidth)
        return {_gui.GetGridAlignWidthType(), _gui.GetGridAlignWidthOffset()};
    return {_gui.GetGridAlignDepthType(), _gui.GetGridAlignDepthOffset()};
}

// The scene refuses the type already set: nothing is changed then.
void CanvasEditor::SetAlignType(int axis, int type)
{
    const std::pair<int, float> before = prv_Alignment(axis);
    if (axis == kWidth)
        _gui.SetGridAlignWidthType(type, true);
    else
        _gui.SetGridAlignDepthType(type, true);
    prv_AfterEdit(prv_Alignment(axis) != before);
}

void CanvasEditor::SetAlignOrigin(int axis, float feetFromEdge)
{
    const std::pair<int, float> before = prv_Alignment(axis);
    // The scene takes the offset from the canvas centre, the panel from the edge. On a 160 ft wide
    // canvas, 40 ft from the left edge becomes 40 - 80 = -40, and 80 ft becomes 0.
    const float offset = feetFromEdge - prv_Size(axis) / 2.0f;
    if (axis == kWidth)
        _gui.SetGridAlignWidthOffset(offset, true);
    else
        _gui.SetGridAlignDepthOffset(offset, true);
    prv_AfterEdit(prv_Alignment(axis) != before);
}

void CanvasEditor::SetMajorDistance(int axis, float feet)
{
    // The action gets the same scene axis as the edit below; with different axes, undo would
    // restore the spacing of the wrong one.
    auto action = std::make_unique<UAChangeGridDistance>(&_gui, prv_GuiAxis(axis));
    _gui.SetGridDistanceBetweenMajorLines(feet, prv_GuiAxis(axis));
    prv_AfterEdit();
    _undo.AddUndo(std::move(action));
}

void CanvasEditor::SetMajorDivisions(int axis, int count)
{
    auto action = std::make_unique<UAChangeGridDistance>(&_gui, prv_GuiAxis(axis));
    _gui.SetGridDistanceBetweenMajorLinesByDivisions(count, prv_GuiAxis(axis));
    prv_AfterEdit();
    _undo.AddUndo(std::move(action));
}

void CanvasEditor::SetMinorDivisions(int axis, int count)
{
    auto action = std::make_unique<UAChangeMinorGrid>(&_gui, prv_GuiAxis(axis));
    _gui.SerGridDivisionsBetweenMajorLines(count, prv_GuiAxis(axis));
    prv_AfterEdit();
    _undo.AddUndo(std::move(action));
}

void CanvasEditor::SetColour(int colourId, const wxColour& colour)
{
    auto action = std::make_unique<UAChangeColour>(colourId, &_gui);
    _gui.SetColour(colourId, colour);
    _undo.AddUndo(std::move(action));
    prv_DrillChanged();
    // The picker already shows the colour: the panel is not refreshed.
    _host.UpdateDisplay();
}

void CanvasEditor::ResetColours()
{
    auto action = std::make_unique<UAResetColour>(&_gui);
    _gui.ResetColours();
    prv_AfterEdit();
    _undo.AddUndo(std::move(action));
}

void CanvasEditor::SetUsingImage(bool use)
{
    // Switching the image is not put on the undo stack; only the drill is marked. The panel is not
    // refreshed either.
    prv_DrillChanged();
    _gui.SetUsingTexture(use);
    _host.UpdateDisplay();
}

void CanvasEditor::ClearImage()
{
    _gui.ClearFloorTexture();
    _gui.SetUsingTexture(false);
    // The field is built again after the texture is gone and switched off, so that it is made
    // without the image. No undo action is recorded, unlike in ChoosePreset, which also drops the
    // image.
    _gui.CreateField();
    prv_AfterEdit();
}

bool CanvasEditor::LoadImage()
{
    const wxString path = SeamSlot<UserPrompts>::Get().ChooseFileToOpen(
        _("Choose an Image to Open"), srd::misc::GetSrdCanvasesDir(true),
        _("Image Files") + " " + PictureDecoder::Wildcard());
    bool loaded = false;
    // An empty path means the user cancelled. The field's context must be current before the
    // texture is loaded, because OpenGL objects are created in the current context.
    if (!path.empty())
        _host.MakeFieldContextCurrent();
    if (!path.empty() && _gui.LoadFloorTexture(path))
    {
        _gui.CreateField();
        _gui.SetUsingTexture(true);
        loaded = true;
        prv_DrillChanged();
    }
    // Refreshed after a cancel or a failed load too, so the panel goes back to showing the scene's
    // real state.
    prv_Refresh();
    return loaded;
}

CanvasGridNumberingSide& CanvasEditor::GetNumbering()
{
    // The reference points to the record of the side chosen now. After SetNumberingSide it still
    // means the old side, so fetch it again rather than keep it.
    return _gui.GetCanvas().GetGridNumbering().GetSide(_numberingSide);
}

void CanvasEditor::SetNumberingSide(int side)
{
    // Any value but kSideRecord selects the front record. Choosing a side alters no canvas data,
    // so the drill is not marked and the views are not redrawn.
    _numberingSide = side == kSideRecord ? kSideRecord : kFrontRecord;
    if (_panelRefresh)
        _panelRefresh();
}

void CanvasEditor::prv_RebuildNumbering(bool changed)
{
    // The iterators are recalculated first, since the grid and field built below draw from the
    // canvas. Before the scene is initialized there is nothing to rebuild, but the new value is
    // kept in the record.
    _gui.GetCanvas().RecalculateIterators();
    if (_gui.IsInitialized())
    {
        _gui.CreateGrid();
        _gui.CreateField();
    }
    prv_AfterEdit(changed);
}

void CanvasEditor::SetNumberingType(int type)
{
    // Compared before the write, as the old value is lost afterwards. The numbering setters all
    // work this way: they rebuild in any case, mark the drill only on a real change and record no
    // undo action.
    const bool changed = GetNumbering().type != type;
    GetNumbering().type = type;
    prv_RebuildNumbering(changed);
}

void CanvasEditor::SetNumberingCentered(bool center)
{
    const bool changed = GetNumbering().center != center;
    GetNumbering().center = center;
    prv_RebuildNumbering(changed);
}

void CanvasEditor::SetNumberingStart(int value)
{
    const bool changed = GetNumbering().startingValue != value;
    GetNumbering().startingValue = value;
    prv_RebuildNumbering(changed);
}

void CanvasEditor::SetNumberingIncrement(int value)
{
    const bool changed = GetNumbering().increment != value;
    GetNumbering().increment = value;
    prv_RebuildNumbering(changed);
}

void CanvasEditor::SetNumberingAscending(bool ascending)
{
    const bool changed = GetNumbering().ascending != ascending;
    GetNumbering().ascending = ascending;
    prv_RebuildNumbering(changed);
}

bool CanvasEditor::HasUnsavedChanges() const
{
    const wxString& path = _gui.GetCanvasPath();
    // A canvas without a file never raises the question, however many edits are on the stack.
    if (path == kNoCanvasFile)
        return false;
    // A clean stack is not enough: if the file has been deleted or moved, the canvas in memory may
    // be the last copy.
    return !(_undo.IsSaved() && wxFileName::FileExists(path));
}

bool CanvasEditor::AskToSaveChanges(int* answer)
{
    // Cleared first, so a caller can tell "not asked" (0) from a reply even when the method
    // returns early.
    if (answer)
        *answer = 0;
    if (!HasUnsavedChanges())
        return true;
    const wxString caption = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Stridera");
    const int reply = SeamSlot<UserPrompts>::Get().Ask(
        _("Warning: Some changes have not been saved,") + "\n" + _("would you like to save them now?"), caption,
        wxYES_NO | wxCANCEL | wxICON_WARNING | wxCENTRE | wxSTAY_ON_TOP);
    if (answer)
        *answer = reply;
    if (reply == wxYES)
        return SaveCanvas(); // a cancelled or failed save keeps the caller from going on
    if (reply == wxNO)
    {
        // Declining counts as settled: while the file exists, the same edits are not asked about
        // again until the stack changes.
        _undo.SetSaved(true);
        return true;
    }
    return false;
}

bool CanvasEditor::LoadCanvas()
{
    if (!AskToSaveChanges())
        return false;
    const bool loaded = _gui.LoadFieldFromDialog(_dialogParent);
    if (loaded)
    {
        // The recorded actions belong to the canvas just replaced; undoing one would put old
        // values into the new canvas. A cancelled load keeps them.
        _undo.ClearAll();
        prv_DrillChanged();
    }
    prv_Refresh();
    return loaded;
}

bool CanvasEditor::SaveCanvas()
{
    const bool saved = _gui.SaveFieldAs(_dialogParent);
    if (saved)
    {
        _undo.SetSaved(true);
        // The drill now names the canvas file.
        prv_DrillChanged();
    }
    // Runs after a failed save as well. The views are left alone, since saving changes nothing
    // they draw.
    if (_panelRefresh)
        _panelRefresh();
    return saved;
}

bool CanvasEditor::Close(bool canRefuse)
{
    int answer = 0;
    // The question is asked even when the close cannot be refused. A cancel then lets the close go
    // on, but the answer is not wxNO, so the canvas path stays.
    if (!AskToSaveChanges(&answer) && canRefuse)
        return false;
    // Declined changes: the canvas no longer claims to be that file.
    if (answer == wxNO)
    {
        _gui.ClearCanvasPath();
        prv_DrillChanged();
    }
    return true;
}
