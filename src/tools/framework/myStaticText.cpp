/*
 * Draws a label that looks transparent: OnPaint fills it with the parent's colour, lets a
 * SkinBackdrop parent paint its picture, then draws the text lines on top. The erase handler is
 * empty because OnPaint covers the whole client area from a buffer. Mouse events are copied to the
 * parent's queue while the original goes on through normal handling.
 */
#include "tools/framework/myStaticText.h"

#include "platform/SkinBackdrop.h"

#include <wx/dcbuffer.h>
#include <wx/tokenzr.h>

// clang-format off
wxBEGIN_EVENT_TABLE(myStaticText, wxGenericStaticText)
    EVT_ERASE_BACKGROUND(myStaticText::OnEraseBackground)
    EVT_MOUSE_EVENTS(myStaticText::OnMouseEvent)
    EVT_MAGNIFY(myStaticText::OnMouseEvent)
    EVT_MOUSE_AUX1_DOWN(myStaticText::OnMouseEvent)
    EVT_MOUSE_AUX1_UP(myStaticText::OnMouseEvent)
    EVT_MOUSE_AUX1_DCLICK(myStaticText::OnMouseEvent)
    EVT_MOUSE_AUX2_DOWN(myStaticText::OnMouseEvent)
    EVT_MOUSE_AUX2_UP(myStaticText::OnMouseEvent)
    EVT_MOUSE_AUX2_DCLICK(myStaticText::OnMouseEvent)
wxEND_EVENT_TABLE()
// clang-format on

myStaticText::myStaticText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                           const wxSize& size, long style, const wxString& name)
{
    // Set before the window is created, which is why the base is default-constructed and Create is
    // called separately.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, label, pos, size, style, name);
    // The generic label binds its own painting at run time, which would run
    // before any table entry; the handler bound last runs first.
    Bind(wxEVT_PAINT, &myStaticText::OnPaint, this);
    InheritAttributes();
    wxFont font = GetFont();
    font.SetPixelSize(wxSize(0, 10));
    SetFont(font);
    // The font has changed since Create, so the cached best size is dropped before the initial
    // size is worked out from it.
    InvalidateBestSize();
    SetInitialSize(size);
}

wxArrayString myStaticText::LinesOf(const wxString& label)
{
    // The '\0' escape character keeps backslashes in a label as they are; wxSplit's default would
    // treat them as escapes.
    wxArrayString lines = wxSplit(label, '\n', '\0');
    if (lines.empty())
        lines.push_back(wxString());
    // A space has a measurable height, so a blank line still pushes the next one down: "A\n\nB" is
    // drawn as "A", " ", "B".
    for (wxString& line : lines)
        if (line.empty())
            line = " ";
    return lines;
}

void myStaticText::SetLabel(const wxString& label)
{
    Freeze();
    wxGenericStaticText::SetLabel(label);
    Thaw();
    if (GetParent())
    {
        // GetRect is in the parent's coordinates, as the parent's Refresh expects.
        const wxRect behind = GetRect();
        GetParent()->Refresh(false, &behind);
    }
}

void myStaticText::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    wxWindow* parent = GetParent();
    dc.SetBackground(wxBrush(parent ? parent->GetBackgroundColour() : GetBackgroundColour()));
    dc.Clear();
    // The rectangle tells the parent which part of its picture lies here. In a
    // mySkinScrolledWindow at x = 10, a label at x = 30 gets the bitmap drawn at x = -40.
    if (auto* backdrop = dynamic_cast<SkinBackdrop*>(parent))
        backdrop->PaintBackdrop(dc, GetRect());
    dc.SetFont(GetFont());
    dc.SetTextForeground(IsEnabled() ? GetForegroundColour() : wxColour(192, 192, 192));
    dc.SetClippingRegion(0, 0, size.x, size.y);
    int y = 0;
    for (const wxString& line : LinesOf(GetLabel()))
    {
        const wxSize extent = dc.GetTextExtent(line);
        int x = 0;
        // Either centre flag centres the line horizontally and wins over right alignment. An
        // 80-pixel line in a 100-pixel label starts at x = 10.
        if (HasFlag(wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL))
            x = (size.x - extent.x) / 2;
        else if (HasFlag(wxALIGN_RIGHT))
            x = size.x - extent.x;
        dc.DrawText(line, x, y);
        y += extent.y;
    }
}

void myStaticText::OnEraseBackground(wxEraseEvent&) {}

void myStaticText::OnMouseEvent(wxMouseEvent& event)
{
    if (wxWindow* parent = GetParent())
    {
        // QueueEvent takes ownership of the heap copy and delivers it later. Only y is shifted: 4
        // in a label at y = 50 becomes 54, while x stays relative to the label.
        auto* copy = static_cast<wxMouseEvent*>(event.Clone());
        copy->m_y += GetPosition().y;
        parent->GetEventHandler()->QueueEvent(copy);
    }
    event.Skip();
}
