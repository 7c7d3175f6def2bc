#pragma once
// The tool panels' transparent label: it draws its own lines over whatever
// lies behind it (centred or right-aligned by its style, grey when
// disabled) and passes every mouse event on to its parent in the parent's
// vertical coordinates, so that dragging and the wheel over a label scroll
// the panel and a click on a check box's label does not toggle the box.

#include <wx/generic/stattextg.h>

class myStaticText : public wxGenericStaticText
{
public:
    myStaticText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "staticText");

    // Sets the text and has the parent repaint behind the label.
    void SetLabel(const wxString& label) override;

    // The lines drawn for a label: an empty line counts as a space.
    static wxArrayString LinesOf(const wxString& label);

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

    wxDECLARE_EVENT_TABLE();
};
