#pragma once
// What the production's files ask of the window that shows the production:
// its title, a repaint and a parent for progress dialogs. The defaults do
// nothing, so the files work without a window.

#include <wx/string.h>

class wxWindow;

class ProductionFilesHost
{
public:
    virtual ~ProductionFilesHost() = default;

    virtual void SetTitle(const wxString&) {}
    // Paints at once, after a dialog closed over the window.
    virtual void RepaintNow() {}
    // The common redraw after the production changed.
    virtual void UpdateDisplay() {}
    // The parent of progress and export dialogs; null for none.
    virtual wxWindow* GetWindow() { return nullptr; }
};
