#pragma once
// What building a new drill needs of the main window: the production's
// files (to empty the drill and to hold the show information), a parent for
// the canvas loader's dialog, and the redraws afterwards. The main window
// answers through ForFrame; tests give their own, so the new drill is built
// without a window.

#include <memory>

class DrillFrame;
class ProductionFiles;
class wxWindow;

class NewDrillHost
{
public:
    virtual ~NewDrillHost() = default;

    virtual ProductionFiles& GetFiles() = 0;
    // The parent of the dialogs the field scene may show; null for none.
    virtual wxWindow* GetWindow() = 0;
    // The common redraw after the production changed.
    virtual void UpdateDisplay() = 0;
    // Redraws until the camera has come to rest on the new drill.
    virtual void WaitForCameraToSettle() = 0;

    static std::unique_ptr<NewDrillHost> ForFrame(DrillFrame& frame);
};
