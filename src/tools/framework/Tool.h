#pragma once
// The base of every tool, in the least form the document classes need: the
// tool may hold the mouse exclusively, it refreshes its panel from the
// document when asked, and an editor's tool answers the Undo and Redo
// commands from its panel's private stack.

class ToolPanelEditor;

class Tool
{
public:
    virtual ~Tool() = default;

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
};
