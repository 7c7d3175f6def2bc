#pragma once
// The wizard's round image button (32 x 32): it shows the hover image while
// the pointer is over it, else the normal image when enabled, else the
// disabled image, each only when loaded; it has no pressed look. A click
// sends wxEVT_BUTTON.

#include "platform/wxSkinButton.h"

class myStrideraButton : public wxSkinButton
{
public:
    myStrideraButton(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                     const wxString& name = "myStrideraButton");

    bool IsHoverFlagSet() const { return _hover; }
    // The image drawn now, or null when none of the candidates is loaded.
    const wxImage* GetDrawnImage() const;

protected:
    void DrawSkin(wxDC& dc) override;

private:
    void OnEnterWindow(wxMouseEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);

    bool _hover = false;

    wxDECLARE_EVENT_TABLE();
};
