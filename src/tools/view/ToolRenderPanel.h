#pragma once
// The render-to-video panel: capture range, capture size, view point, file
// name and folder. Its Render button does nothing.

#include "tools/framework/ToolPanel.h"
#include "tools/view/RenderCapture.h"

#include <map>

class mySkinRadioButton;
class myStaticText;
class SrdTextCtrl;
class wxBoxSizer;
class wxSkinButton;

class ToolRenderPanel : public ToolPanel
{
public:
    explicit ToolRenderPanel(wxWindow* parent);
    // Gives the field view back the size it had when the panel was made.
    ~ToolRenderPanel() override;

    void UpdateToolDisplay() override;
    void UpdateLocationLabel();

    RenderCapture& GetCapture() { return _capture; }
    mySkinRadioButton* GetRadio(int id) const { return _radios.at(id); }
    wxSkinButton* GetRenderButton() const { return _render; }
    myStaticText* GetLocationLabel() const { return _locationLabel; }

private:
    void prv_AddLabel(wxBoxSizer* section, const wxString& text);
    void prv_AddRadios(wxBoxSizer* section, const std::vector<std::pair<int, wxString>>& radios, int selected,
                       void (ToolRenderPanel::*handler)(wxCommandEvent&));
    // Turns the sender on and the rest of its group off.
    void prv_Select(int id);

    void OnCaptureRange(wxCommandEvent& event);
    void OnCaptureSize(wxCommandEvent& event);
    void OnViewPoint(wxCommandEvent& event);
    void OnChangeLocation(wxCommandEvent& event);
    void OnRender(wxCommandEvent& event) {}

    RenderCapture _capture;
    std::map<int, mySkinRadioButton*> _radios;
    std::map<int, void (ToolRenderPanel::*)(wxCommandEvent&)> _radioHandlers;
    SrdTextCtrl* _fileName = nullptr;
    myStaticText* _locationLabel = nullptr;
    wxSkinButton* _change = nullptr;
    wxSkinButton* _render = nullptr;
};
