#pragma once
// What the view tools need of the main window: the view mode of the main
// panel, the redraw after a change, the view toolbar's toggles, the field
// view's drawing window and the printed page's selection square. The main
// frame answers by default; tests install their own (SeamSlot<ViewToolHost>),
// so a tool's logic runs without a frame.

#include <memory>

class wxWindow;

class ViewToolHost
{
public:
    virtual ~ViewToolHost() = default;

    // The main panel's display mode (702 without a main window).
    virtual int GetViewMode() const;
    // Switches the main view; false when an editor refused to close.
    virtual bool SetViewMode(int mode, bool closeEditors);
    // The view toolbar and the main panel back to the top view, without
    // closing any tool (the canvas editor's way out).
    virtual void RestoreTopView();
    // Redraws the field view and the printed page.
    virtual void UpdateDisplay();
    // The view toolbar's toggles follow the settings.
    virtual void UpdateToggleToolbar();
    // The field view's drawing window; null while there is none.
    virtual wxWindow* GetFieldCanvas() const;
    // Makes the field view's GL context current (textures are made in it).
    virtual void MakeFieldContextCurrent();
    // Takes the selection square off the printed page (a press on the page
    // left it there when the canvas editor took over the view).
    virtual void ClearPageSelectionSquare();

    static std::unique_ptr<ViewToolHost> MakeDefault() { return std::make_unique<ViewToolHost>(); }
};
