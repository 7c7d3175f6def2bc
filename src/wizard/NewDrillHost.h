#pragma once
// What the New Drill Wizard needs of the main window: the production's files
// (to empty the drill, to hold the show information, to read an ensemble),
// a parent for the field scene's dialogs, the unsaved-changes question,
// opening a production, and the redraws. The default answers through the
// main window (nothing, or "go on", without one); tests install their own
// (SeamSlot<NewDrillHost>), so the new drill is built without a window.

#include <wx/string.h>

#include <memory>

class ProductionFiles;
class wxWindow;

class NewDrillHost
{
public:
    virtual ~NewDrillHost() = default;

    // The open production's files; null without a main window.
    virtual ProductionFiles* GetFiles();
    // The parent of the dialogs the field scene may show; null for none.
    virtual wxWindow* GetWindow();
    // Offers to save unsaved changes; false when the caller must stop.
    virtual bool CheckForUnsavedChanges();
    // Before the new drill takes the open production's place: the main
    // window goes back to performer selection in the top view and lets its
    // tool go (the show manager stays). False when the tool will not close.
    virtual bool ResetForNewDrill();
    // Once the new drill is in place: the toggle bar and the page show it
    // afresh.
    virtual void ShowNewDrill();
    // Opens a production file of any kind, as the main window does.
    virtual void OpenFile(const wxString& path);
    // The common redraw after the production changed.
    virtual void UpdateDisplay();
    // Fits the field view to the new drill's performers, drawing each step,
    // until the camera comes to rest.
    virtual void WaitForCameraToSettle();
    // Repaints the whole main window, background included, once the wizard
    // has gone from over it.
    virtual void RepaintWindow();

    static std::unique_ptr<NewDrillHost> MakeDefault() { return std::make_unique<NewDrillHost>(); }
};
