#pragma once
// What the display settings ask of the views: the view mode of the main
// panel, the camera's mode during playback, and the rebuilding of the field
// scene's parts when a display option changes. The main frame installs its
// own once it exists; until then the 2D view is current.

#include <memory>

class SettingsViews
{
public:
    virtual ~SettingsViews() = default;

    // The main panel's view mode: 700 printed page, 701 perspective, 702 top
    // view, 703 and 704 reduced views, 99 playback view.
    virtual int GetViewMode() const { return 702; }
    // The field camera's mode (consulted in the playback view).
    virtual int GetCameraMode() const { return 702; }

    // The page view folds each halt subset into the page before it (on
    // unless the page view says otherwise).
    virtual bool IsPageFoldingHaltSubsets() const { return true; }

    // Rebuild the field scene's sky box textures, field list or grid list
    // once its GL side is set up; nothing before. Defined with the scene
    // (view/GuiSettingsViews.cpp), which this floor cannot include.
    virtual void CreateSkyboxTextures();
    virtual void CreateField();
    virtual void CreateGrid();

    // The views above are the default until the frame installs its own
    // (SeamSlot<SettingsViews>).
    static std::unique_ptr<SettingsViews> MakeDefault() { return std::make_unique<SettingsViews>(); }
};
