#pragma once
// The main view panel of the centre pane, in its least form: it holds the
// printed-page view and the display mode the frame shows (702 top view until
// the field view is built into it).

#include <wx/panel.h>

class DrillPanel;

class PanelMain : public wxPanel
{
public:
    explicit PanelMain(wxWindow* parent);

    int GetDisplayMode() const { return _displayMode; }
    // Reports the mode to the tool registry, as every applied mode is.
    void SetDisplayMode(int mode);
    DrillPanel* GetDrillPanel() const { return _drillPanel; }
    // Redraws the view the panel shows.
    void UpdateDisplay();

private:
    DrillPanel* _drillPanel = nullptr;
    int _displayMode = 702;
};
