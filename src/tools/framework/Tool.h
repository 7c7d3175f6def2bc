#pragma once
// The base of every tool: a mode of editing with a panel in the left pane.
// The registry asks the tool for its panel when it becomes current and asks
// the panel to close before the tool goes; the field view hands the tool its
// clicks and picks while it takes the mouse. An editor's tool answers the
// Undo and Redo commands from its panel's private stack.

#include "core/Vector.h"

#include <vector>

class ToolPanelEditor;
class wxWindow;

class Tool
{
public:
    Tool() = default;
    virtual ~Tool() = default;
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    // Makes the tool's panel as a child of the parent and keeps it; a tool
    // without a panel of its own returns null.
    virtual wxWindow* CreateToolPanel(wxWindow* parent) { return nullptr; }
    wxWindow* GetPanel() const { return _panel; }
    // Asks the panel to close; false, with the panel kept, when it refuses.
    // The panel destroys itself when it closes.
    bool ClosePanel();

    // While true the field view offers left clicks to the tool first.
    bool TakesMouse() const { return _takesMouse; }
    void SetTakesMouse(bool takes) { _takesMouse = takes; }
    virtual bool OnMouseDown(const VECTOR3& fieldPosition) { return false; }
    virtual void OnMouseMotion(const VECTOR3& fieldPosition) {}
    virtual void OnMouseUp(const VECTOR3& fieldPosition) {}
    // The names of a pick on the tool's own objects, after the tool's id.
    virtual void SetHits(int count, const int* names);
    virtual void ClearHits() {}
    const std::vector<int>& GetHits() const { return _hits; }
    // Draws the tool's objects on the field (render or selection pass).
    virtual void Draw(unsigned int renderMode) {}

    // While true, positions do not change and other field hits are ignored.
    virtual bool IsMouseExclusive() const { return false; }
    // Rebuilds the tool's panel from the document.
    virtual void UpdateToolDisplay() {}

    // The tool's panel when it is an editor with its own undo stack.
    virtual ToolPanelEditor* GetEditorPanel() const { return nullptr; }

    // True when Undo and Redo belong to the tool's panel, not to the drill.
    bool HasLocalUndo() const { return GetEditorPanel() != nullptr; }
    bool CanUndo() const;
    bool CanRedo() const;
    // True when the tool's panel took the command; the global stack is then
    // left alone.
    bool Undo();
    bool Redo();

protected:
    wxWindow* _panel = nullptr;

private:
    std::vector<int> _hits;
    bool _takesMouse = false;
};
