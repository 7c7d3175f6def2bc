#pragma once
// A toggle with one image set per state (normal, hover, pressed), such as
// the timeline's play button: true shows the first set, false the second.
// A toggle by the user switches the set and goes on to the parent.

#include <wx/tglbtn.h>

#include <array>

class myToggleButton2State : public wxBitmapToggleButton
{
public:
    myToggleButton2State(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                         const wxValidator& validator = wxDefaultValidator,
                         const wxString& name = "toggleButton2State");

    // Loads base + "_off", "_over" and "_click" + ".gif" of both bases and
    // shows the second set.
    void SetImages(const wxString& first, const wxString& second);
    void SetValue(bool state) override;
    bool GetValue() const override { return _state; }

    // The normal image of the set shown.
    const wxImage& GetShownNormalImage() const { return _images[_state ? 0 : 3]; }

private:
    void OnToggle(wxCommandEvent& event);
    void prv_Show(int first);

    // off, over, click of the first base, then of the second.
    std::array<wxImage, 6> _images;
    bool _state = false;

    wxDECLARE_EVENT_TABLE();
};
