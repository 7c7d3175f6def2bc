#pragma once
// The main view panel of the centre pane: the field view (GL_Window) and the
// printed-page view side by side in one sizer, exactly one of them shown. It
// owns the display mode, switches the views, advances the playback clock
// and redraws the active view on request, and forwards zoom.

#include <wx/panel.h>

class DrillPanel;
class GL_Window;
class wxBoxSizer;

class PanelMain : public wxPanel
{
public:
    // Display modes.
    static constexpr int kPlaybackView = 99;
    static constexpr int kPrintedPage = 700;
    static constexpr int kPerspective = 701;
    static constexpr int kTopView = 702;
    // The canvas editor's top view: the field without the drill over it.
    static constexpr int kTopViewPlain = 703;
    // The equipment editors' perspective, without sky box and field.
    static constexpr int kPerspectivePlain = 704;
    // Milliseconds a playback-view update advances the clock.
    static constexpr long long kPlaybackViewStep = 33;

    explicit PanelMain(wxWindow* parent);

    // The first set-up once the frame is shown: the field view's GL side,
    // then the scene's, and the stored display mode applied.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    int GetDisplayMode() const { return _displayMode; }
    // When a switch of the display mode draws the view.
    enum class Redraw
    {
        // Before the switch returns.
        kNow,
        // At the next paint, and only when the switch changed what the view
        // shows; a frame drawn before then (of the production an open puts
        // in place, say) shows it instead.
        kWithNextFrame
    };
    // Shows the view of the mode, applies it, and redraws.
    void SetDisplayMode(int mode, Redraw redraw = Redraw::kNow);
    // Applies the mode without touching which view shows: 701 and 704 are
    // stored as 701 and set their own camera mode; 99 and 700 are only
    // stored; every other mode is stored and sets the top view's camera.
    void ApplyDisplayMode(int mode);
    // Advances playback when it runs, then redraws the active view.
    void UpdateDisplay();
    // Zoom of the active view; positive amounts zoom in.
    void Zoom(int amount);
    void ResetDragTarget();
    void ClearFieldHover();
    long long GetPlaybackTime() const { return _playbackTime; }

    DrillPanel* GetDrillPanel() const { return _drillPanel; }
    GL_Window* GetGLWindow() const { return _glWindow; }

private:
    // The field view, or the printed page in its mode.
    wxWindow* prv_ShownView() const;

    int _displayMode = kTopView;
    DrillPanel* _drillPanel = nullptr;
    GL_Window* _glWindow = nullptr;
    long long _playbackTime = 0;
    wxBoxSizer* _sizer = nullptr;
    bool _initialized = false;
};
