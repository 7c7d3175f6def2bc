#pragma once
// What the production's files ask of the window that shows the production:
// its title, a repaint and a parent for progress dialogs. The defaults do
// nothing, so the files work without a window.

#include "core/Vector.h"

#include <wx/string.h>

class wxWindow;

class ProductionFilesHost
{
public:
    virtual ~ProductionFilesHost() = default;

    virtual void SetTitle(const wxString&) {}
    // The drill was saved whole to its file (or package): the work is on
    // disk.
    virtual void DrillSaved() {}
    // Paints at once what a dialog that closed over the window uncovered.
    virtual void RepaintNow() {}
    // The common redraw after the production changed.
    virtual void UpdateDisplay() {}
    // A new drill's first page is shown and fitted to its sheet at the
    // scale the drill gave it.
    virtual void FitFirstPage() {}
    // The print origin that centres the whole field on the sheet at that
    // page scale; the sheet's corner without a window.
    virtual VECTOR2 CentredPageOrigin(double /*scaleX*/, double /*scaleY*/) { return VECTOR2(); }
    // The parent of progress and export dialogs; null for none.
    virtual wxWindow* GetWindow() { return nullptr; }
    // A drill file is about to be opened. True when the open is one
    // production of the open show being opened in its place (the show
    // manager switches productions): the show information and the window's
    // tool then stay. Otherwise the drill's own show file is read.
    virtual bool PrepareForLoad() { return false; }
    // The unsaved-changes question before a production is replaced; false
    // when the caller must stop.
    virtual bool CheckForUnsavedChanges() { return true; }
    // A production is about to take the open one's place: the window goes
    // back to selecting performers in the top view and lets its current
    // tool go, unless keepTool. False when the tool will not close (an
    // editor whose changes the user keeps): nothing is opened then.
    virtual bool ResetForProduction(bool /*keepTool*/) { return true; }
    // A production took the open one's place: the window shows it from the
    // field's centre, with the display options in force and no selection
    // square left over, and is drawn anew: whoever opened it need not
    // redraw.
    virtual void ShowOpenedProduction() {}
};
