#pragma once
// The text box tool: creates, selects, types, restyles, moves, resizes,
// deletes, copies and pastes the text boxes of the printed pages. The page
// view owns their drawing and hit tests and calls the tool at press, drag
// and release; the tool keeps the selection (by the box's id, since boxes
// are kept by value and move in memory), places new boxes and records every
// change for undo.

#include "core/DrillTime.h"
#include "core/Vector.h"
#include "print/PageTools.h"
#include "tools/framework/Tool.h"

#include <wx/gdicmn.h>

#include <optional>

class DrillPanel;
class DrillSetListSingleton;
class DrillTextCtrlObj;

class ToolPrintTxtCtrl : public Tool, public PageTextBoxTool
{
public:
    static constexpr int kToolId = PageTextBoxTool::kToolId;

    explicit ToolPrintTxtCtrl(DrillPanel* page);
    ~ToolPrintTxtCtrl() override;

    ToolPanel* CreateToolPanel(wxWindow* parent) override;

    // PageTextBoxTool
    bool IsPlacing() const override { return _placing; }
    bool IsDragging() const override { return _dragging; }
    bool HasSelection() override;
    void SetCurrentSelection(DrillTextCtrlObj* box, int part) override;
    void BeginNewTextBox(const wxPoint& window, const VECTOR3& page) override;
    void OnMouseUp(const wxPoint& window, const VECTOR3& page) override;
    using Tool::OnMouseUp;

    // A drag of the grabbed handle: 903 moves the box, 905 to 908 size it.
    void OnMouseMotion(const VECTOR3& page) override;

    // Records the selected box for undo: a copy swapped back (false, false),
    // a box to add again (true, true) or to take away (true, false).
    void RecordUndo(bool addOrRemove, bool restoreOnUndo);
    // Stores the box on the page at `where` (the current page when empty)
    // with a hidden control of its own; with selectAndRecord it is selected
    // for typing and recorded for undo. The stored box.
    DrillTextCtrlObj* AddTextBox(const DrillTextCtrlObj& box, bool withText, std::optional<DrillTime> where,
                                 bool selectAndRecord);
    // The selected box; null without one.
    DrillTextCtrlObj* GetSelection();
    // A selection made on another page than the current one is dropped.
    void KeepSelectionOnCurrentPage();

    // The panel's commands.
    void NewTextBox();
    void ConfirmUserText();
    // A font chosen for the selected box; false when nothing changed.
    bool ChooseFont();
    bool DeleteSelection();
    void CopySelection();
    void PasteNew(bool withText);
    void PasteToAllPages(bool withText);

    DrillPanel* GetDrillPanel() const { return _drillPanel; }

private:
    DrillSetListSingleton* prv_Sets() const;
    void prv_FocusPage();

    DrillPanel* _drillPanel;
    wxPoint _pressPoint;
    VECTOR3 _pressPagePos;
    int _selectedId = 0;
    DrillTextCtrlObj* _selectedTextCtrl = nullptr;
    int _selectedSet = 1;
    int _selectedSubset = 0;
    bool _placing = true;
    bool _dragging = false;
};
