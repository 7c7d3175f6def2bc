#pragma once
// The second strip of the main window: two-state image buttons that show and
// switch the view mode, the tool mode, the selection shape and the display
// options of the field view. A click sends a toggle event up to the main
// frame; the bar never reads a toggle back: the settings are the truth and
// the toggles show them, set through the Set... calls.

#include "platform/TiledStrip.h"

#include <wx/panel.h>

#include <vector>

class wxBoxSizer;
class wxEraseEvent;

class ToggleToolbar : public wxPanel
{
public:
    explicit ToggleToolbar(wxWindow* parent);

    // Style -1 is the borderless style.
    void AddToggle(int id, const wxString& tooltip, const wxString& baseName, const wxSize& size, long style);

    // Turns the group's toggles off and the one of the id on: view modes
    // 700-702, tool modes 1101-1103, selection shapes 1150-1152.
    void SetViewMode(int id);
    void SetToolMode(int id);
    void SetSelectionType(int id);
    // Shows one toggle on or off; an id not on the bar is ignored.
    void SetToggle(int id, bool on);
    // Sets every display toggle from the settings and the document.
    void UpdateToggles();

    // Whether the toggle of the id shows on; false for an id not on the bar.
    bool IsToggleOn(int id) const;

private:
    void prv_SetGroup(const std::vector<int>& group, int id);
    void prv_GiveBackFocus(wxWindow* toggle);
    void OnEraseBackground(wxEraseEvent& event);

    wxBoxSizer* _sizer = nullptr;
    TiledStrip _background;
};
