#pragma once
// The tool panels' text buttons: a full-width one of 132 x 18 and a half one
// of 66 x 18, shaped by their normal image. Highlighted, they take the
// golden images for normal, pressed and hover; the disabled image stays.

#include "platform/wxSkinButton.h"

#include <array>

class myPropertiesButton : public wxSkinButton
{
public:
    myPropertiesButton(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
                       const wxPoint& pos = wxDefaultPosition, long style = 0,
                       const wxString& name = "myPropertiesButton");

    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return _highlighted; }

protected:
    // For the half button: its size and images (plain off, pressed, over,
    // disabled; highlighted off, pressed, over).
    myPropertiesButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, long style,
                       const wxString& name, const wxSize& size, const std::array<wxImage, 4>& plain,
                       const std::array<wxImage, 3>& highlighted);

private:
    std::array<wxImage, 4> _plain;
    std::array<wxImage, 3> _highlightedImages;
    bool _highlighted = false;
};
