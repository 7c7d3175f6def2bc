#pragma once
// The display options tool without its panel: reads and writes the global
// performance switches and, per view (0 the 2D views, 1 the 3D view), the
// display settings, then has the views redrawn and the view toolbar follow.
// "Canvas Textures" alone addresses the settings of the view shown now.

#include <functional>

class GlobalSettings;
class ViewToolHost;

class DisplayOptionsControl
{
public:
    enum Option
    {
        // Global switches (the view index is ignored).
        kAnimation,
        kCanvasTextures, // the current view's settings
        kPerformerTextures,
        kFlagTextures,
        kPropTextures,
        // Per view.
        kGrid,
        kGroups,
        kLabels,
        kForms,
        kPathsFrom,
        kPathsTo,
        kAllPaths,
        kScenery,
        kOptionCount
    };
    static constexpr int k2DView = 0;
    static constexpr int k3DView = 1;
    static bool IsPerView(Option option) { return option >= kGrid; }

    // Radio codes.
    static constexpr int kStands = 1, kStadium = 2;
    static constexpr int kFullPerformer = 40, kSimple3D = 41, k2DMarquee = 42;
    static constexpr int kFieldFloor = 40, kPaper = 41;

    DisplayOptionsControl(GlobalSettings& settings, ViewToolHost& host) : _settings(settings), _host(host) {}
    // Runs after every change, before the views are redrawn (the panel
    // shows the new values first).
    void SetPanelRefresh(std::function<void()> refresh) { _panelRefresh = std::move(refresh); }

    bool Get(Option option, int view) const;
    void Set(Option option, int view, bool value);
    int GetPerformerStyle(int view) const;
    void SetPerformerStyle(int view, int code);
    int GetCanvasTexture(int view) const;
    void SetCanvasTexture(int view, int code);
    int GetSceneryType() const;
    // Codes other than 1 and 2 are refused by the settings.
    void SetSceneryType(int code);

private:
    void prv_AfterChange();

    GlobalSettings& _settings;
    ViewToolHost& _host;
    std::function<void()> _panelRefresh;
};
