/*
 * Builds a fixed-size message panel, places it in the parent's corner and lets a repeating timer
 * end it. OnTimer counts the steady ticks, then lowers the fade level; its end and a click on the
 * "X" both lead to prv_Close.
 */
#include "app/Toast.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
// The notice stays unchanged for this many ticks, then fades out (the fade
// level is kept but not drawn).
const int kSteadyTicks = 166;
// From 230, 19 steps leave 2 and the 20th goes below zero, so the notice closes at tick 166 + 20 =
// 186.
const int kFadeStep = 12;
} // namespace

Toast::Toast(wxWindow* parent, const wxString& message)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(kWidth, kHeight), wxBORDER_NONE, "panel")
    , _timer(this)
{
    SetBackgroundColour(wxColour(40, 40, 40, 255));

    auto* text = new wxStaticText(this, wxID_ANY, message, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    text->SetForegroundColour(*wxWHITE);
    auto* close = new wxStaticText(this, wxID_ANY, "X", wxDefaultPosition, wxDefaultSize, 0, "staticText");
    close->SetForegroundColour(*wxWHITE);
    close->SetCursor(wxCursor(wxCURSOR_HAND));
    // Bound on the label itself, since mouse events do not travel up to the panel.
    close->Bind(wxEVT_LEFT_DOWN, &Toast::OnCloseClicked, this);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    row->Add(close, 0, wxRIGHT | wxTOP, 8);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 0, wxEXPAND, 0);
    column->Add(text, 1, wxALL, 15);
    SetSizer(column);
    Layout();
    Fit();
    // Fit has sized the panel to its text; this restores the fixed size that the placement below
    // counts on.
    SetMinSize(wxSize(kWidth, kHeight));
    SetSize(wxSize(kWidth, kHeight));

    // Nothing keeps the notice inside a narrow parent.
    const wxSize client = parent->GetClientSize();
    // In a client area of 1000 x 700 the corner is at 676, 596. It is computed once and does not
    // follow a later resize.
    Move(client.GetWidth() - kWidth - kMargin, client.GetHeight() - kHeight - kMargin);
    Show();
    Raise();

    Bind(wxEVT_TIMER, &Toast::OnTimer, this, _timer.GetId());
    _timer.Start(kTickMs);
}

void Toast::OnTimer(wxTimerEvent&)
{
    ++_ticks;
    if (_ticks <= kSteadyTicks)
        return;
    _fade -= kFadeStep;
    if (_fade <= 0)
        prv_Close();
}

void Toast::OnCloseClicked(wxMouseEvent&)
{
    prv_Close();
}

void Toast::prv_Close()
{
    // Stopped first, so that no further tick calls prv_Close again before the deferred Destroy.
    _timer.Stop();
    Hide();
    CallAfter([this] { Destroy(); });
}
