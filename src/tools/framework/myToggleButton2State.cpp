/*
 * Keeps two groups of three images and swaps the button's bitmaps when the state changes. The
 * group for true starts at index 0, the one for false at index 3. Calls from code and toggles by
 * the user both end in SetValue, which keeps _state, the base control and the bitmaps in step.
 */
#include "tools/framework/myToggleButton2State.h"

#include <wx/image.h>
#include <wx/log.h>

// clang-format off
wxBEGIN_EVENT_TABLE(myToggleButton2State, wxBitmapToggleButton)
    EVT_TOGGLEBUTTON(wxID_ANY, myToggleButton2State::OnToggle)
wxEND_EVENT_TABLE()
// clang-format on

myToggleButton2State::myToggleButton2State(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                                           const wxPoint& pos, const wxSize& size, long style,
                                           const wxValidator& validator, const wxString& name)
    : wxBitmapToggleButton(parent, id, bitmap, pos, size, style, validator, name)
{
}

void myToggleButton2State::SetImages(const wxString& first, const wxString& second)
{
    const wxString bases[] = {first, second};
    const char* suffixes[] = {"_off", "_over", "_click"};
    // Suppresses wxWidgets log messages until the function returns, so an unreadable image file is
    // passed over quietly.
    wxLogNull quiet;
    for (int b = 0; b < 2; ++b)
        for (int s = 0; s < 3; ++s)
        {
            // Emptied first, so a missing file does not leave the image of an earlier call. With b
            // = 1 and s = 2 this is slot 5, the second base's "_click".
            _images[b * 3 + s] = wxImage();
            const wxString path = bases[b] + suffixes[s] + ".gif";
            if (wxFileExists(path))
                _images[b * 3 + s].LoadFile(path, wxBITMAP_TYPE_ANY);
        }
    prv_Show(3);
}

void myToggleButton2State::prv_Show(int first)
{
    // An image that is not loaded leaves the button's present bitmap for that look in place.
    if (_images[first].IsOk())
        SetBitmapLabel(wxBitmap(_images[first]));
    if (_images[first + 1].IsOk())
        SetBitmapCurrent(wxBitmap(_images[first + 1]));
    if (_images[first + 2].IsOk())
        SetBitmapPressed(wxBitmap(_images[first + 2]));
}

void myToggleButton2State::SetValue(bool state)
{
    _state = state;
    wxBitmapToggleButton::SetValue(state);
    prv_Show(state ? 0 : 3);
}

void myToggleButton2State::OnToggle(wxCommandEvent& event)
{
    // The base SetValue sends no toggle event, so this call does not re-enter the handler.
    SetValue(!_state);
    event.Skip();
}
