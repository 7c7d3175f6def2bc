#pragma once
// The base of every tool: while it is current it owns the panel in the left
// pane, may draw on the field view, receives the field view's presses, drags
// and picks, and may keep undo and redo of its own in its panel. The tool
// registry creates it, asks it for its panel once, and deletes it after its
// panel closed.

#include <vector>

class ToolPanel;
class ToolPanelEditor;
class VECTOR3;
class wxWindow;

class Tool
{
public:
    explicit Tool(bool takesMouse = false);
    // Frees the hits only: the panel is a window and closes through
    // ClosePanel.
    virtual ~Tool();
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    // The panel's undo and redo; false without a panel.
    virtual bool CanRedo() const;
    virtual bool CanUndo() const;
    // Makes the tool's panel as a child of the frame, keeps it and returns
    // it. A tool without a panel returns null.
    virtual ToolPanel* CreateToolPanel(wxWindow* frame);
    // Called before every new pick is handed over.
    virtual void ClearHits() {}
    // Draws the tool's own objects (GL_RENDER or GL_SELECT).
    virtual void Draw(unsigned int renderMode) {}
    // A left press on the field while the tool takes the mouse, snapped to
    // the grid; true when the tool consumed it.
    virtual bool OnMouseDown(const VECTOR3& fieldPosition) { return false; }
    virtual void OnMouseMotion(const VECTOR3& fieldPosition) {}
    virtual void OnMouseUp(const VECTOR3& fieldPosition) {}
    // The names of a pick on the tool's objects after its own id; replaces
    // the previous names.
    virtual void SetHits(int count, const int* names);
    // While true, positions do not change and other field hits are ignored.
    virtual bool IsMouseExclusive() const { return false; }
    // True when Undo and Redo belong to the tool's panel, not to the drill.
    virtual bool HasLocalUndo() const;
    // True when the tool's panel took the command; the global stack is then
    // left alone.
    virtual bool Undo();
    virtual bool Redo();
    // Rebuilds the tool's panel from the document.
    virtual void UpdateToolDisplay();
    // True while the tool opens a production of the open show (the show
    // manager switching productions): the open keeps the tool and the show.
    virtual bool KeepsShowOnLoad() const { return false; }

    // The tool's panel when it is an editor with its own undo stack.
    virtual ToolPanelEditor* GetEditorPanel() const;

    // Asks the panel to close (it may refuse); true and no panel afterwards
    // when it closed or there was none.
    bool ClosePanel();
    ToolPanel* GetPanel() const { return _panel; }
    bool TakesMouse() const { return _takesMouse; }
    void SetTakesMouse(bool takesMouse) { _takesMouse = takesMouse; }
    const std::vector<int>& GetHits() const { return _hits; }

protected:
    ToolPanel* _panel = nullptr;
    std::vector<int> _hits;
    bool _takesMouse;

private:
    // The panel the undo forwarding reaches.
    ToolPanel* prv_UndoPanel() const;
};
