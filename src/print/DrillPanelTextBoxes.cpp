// The text boxes of a printed page: drawn as framed, word-wrapped text in the
// page's canvas-image pixels, and their edit controls put over them.
#include "print/DrillPanel.h"

#include "platform/FontPixelSize.h"
#include "sets/DrillTextCtrlObj.h"
#include "print/TextBoxWrap.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "view/Gui.h"

#include <wx/dc.h>
#include <wx/log.h>

#include <cmath>

// Sizes the font from the height the box stores in field units, so the text scales with the field.
// A Chinese interface uses one fixed face in place of the box's own font.
wxFont DrillPanel::TextBoxFont(const DrillTextCtrlObj& box, bool pdf) const
{
    wxFont font = IsChineseInterface() ? wxFont(wxFontInfo(20).FaceName(Gui::kChineseFace)) : box.GetFont();
    if (!font.IsOk())
        font = wxFont(wxFontInfo().Family(wxFONTFAMILY_ROMAN));
    // A zero-width rectangle turns a field length into canvas-image pixels; a result of zero or
    // less falls back to 50.
    const int h = FieldRectToCanvasImage(0.0f, 0.0f, 0.0f, box.GetFontFieldSize()).height;
    wxSize pixels(0, h > 0 ? h : 50);
    if (pdf)
        pixels = wxSize(static_cast<int>(std::lround(pixels.x * kPdfTextBoxScale)),
                        static_cast<int>(std::lround(pixels.y * kPdfTextBoxScale)));
    FontPixelSize::Set(font, pixels);
    return font;
}

// Measures with the font now selected on the DC, so the font has to be set before the call. The
// line count is stored only when a pointer is given.
wxString DrillPanel::prv_FormatTextBoxString(wxDC& dc, const wxString& text, int width, int* lines) const
{
    wxLogStatus("DrillPanel::prv_FormatTextBoxString");
    const WrappedText wrapped =
        FormatTextBoxString(text, width, [&dc](const wxString& part) { return dc.GetTextExtent(part).x; });
    if (lines)
        *lines = wrapped.lines;
    return wrapped.text;
}

// Draws in canvas-image pixels and so needs the origin and scale DrawGrid puts on the DC.
void DrillPanel::DrawTextBoxes(wxDC& dc, bool pdf)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    if (sets.GetNumberOfSets() == 0)
        return;
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.SetTextForeground(*wxBLACK);
    for (const DrillTextCtrlObj& box : sets.GetDrillSetAt(-1)->GetTextCtrlList(-1))
    {
        dc.SetBrush(*wxWHITE_BRUSH);
        const VECTOR3 max = box.GetExpandWidget().GetMax();
        const VECTOR3 min = box.GetExpandWidget().GetMin();
        // Field y grows upward, so max.y is the rectangle's top edge.
        wxRect r = FieldRectToCanvasImage(min.x, max.y, max.x, min.y);
        // Leaves the 5 pixels on either side that Deflate takes off below: a box 200 wide wraps at
        // 190.
        const int wrapWidth = static_cast<int>(static_cast<float>(r.width) - 10.0f);
        dc.SetFont(TextBoxFont(box, pdf));
        // The frame comes before the text because its white fill would cover it, and it is drawn
        // for an empty box too.
        dc.DrawRectangle(r);
        const wxString text = box.GetText();
        if (!text.empty())
        {
            const wxString wrapped = prv_FormatTextBoxString(dc, text, wrapWidth, nullptr);
            if (wrapped.empty())
                wxLogWarning("DrillPanel::DrawTextBoxes: text box is too small to fit any letters");
            else
            {
                if (pdf)
                {
                    // PDF text stands on its baseline: the label moves
                    // down by the text's ascent.
                    wxCoord width = 0, height = 0, descent = 0;
                    dc.GetTextExtent(wrapped, &width, &height, &descent);
                    r.y += height - descent;
                }
                dc.DrawLabel(wrapped, r.Deflate(5), wxALIGN_LEFT | wxALIGN_TOP);
            }
        }
        if (box.GetShowHandles())
        {
            box.GetExpandWidget().DrawOnPage(dc, this);
            box.GetRotateWidget().DrawOnPage(dc, this, false);
        }
    }
}

// Lays the boxes' controls over their places on the page, repaints, then hides them again. It
// works on references, so the new rectangle and font size stay in the subset's boxes.
void DrillPanel::PlaceTextBoxControls()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    if (sets.GetNumberOfSets() == 0)
        return;
    // The boxes are the current subset's: its page view converts them.
    SetDrillSet(-1);
    std::vector<DrillTextCtrlObj>& boxes = sets.GetDrillSetAt(-1)->GetTextCtrlList(-1);
    for (DrillTextCtrlObj& box : boxes)
    {
        const VECTOR3 max = box.GetExpandWidget().GetMax();
        const VECTOR3 min = box.GetExpandWidget().GetMin();
        const wxRect r = FieldRectToPage(min.x, max.y, max.x, min.y);
        // TextBoxFont reads this size when the page is next drawn, so it is set before the repaint
        // below.
        box.SetFontFieldSize(PageDistanceToField(static_cast<float>(box.GetFont().GetPixelSize().y)));
        box.SetRect(r);
        if (wxTextCtrl* control = box.GetTextControl())
        {
            control->SetSize(r, wxSIZE_AUTO);
            control->Show();
        }
    }
    Refresh(false);
    // Refresh only queues the painting; Update carries it out at once, while the controls are
    // still shown.
    Update();
    for (DrillTextCtrlObj& box : boxes)
        if (wxTextCtrl* control = box.GetTextControl())
            control->Hide();
}
