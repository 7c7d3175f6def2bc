#include "frame/InfoPanel.h"

#include "sets/DrillSetListSingleton.h"
#include "tools/framework/myStaticText.h"

#include <wx/dcbuffer.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/translation.h>

namespace
{
myStaticText* MakeTimeLabel(wxWindow* parent, const wxString& text, const wxPoint& position, const wxSize& size,
                            const wxString& name)
{
    auto* label = new myStaticText(parent, wxID_ANY, text, position, size, wxALIGN_CENTRE_HORIZONTAL, name);
    label->SetForegroundColour(*wxWHITE);
    label->SetFont(label->GetFont().Bold());
    return label;
}
} // namespace

InfoPanel::InfoPanel(wxWindow* parent) : ToolPanel(parent, false, false)
{
    {
        wxLogNull quiet;
        _timePanelBackground = wxBitmap("bitmaps/Interface/TimePanelBKG.bmp", wxBITMAP_TYPE_BMP);
    }
    const wxString blanks(' ', 10);
    auto* horizontal = new myStaticText(this, wxID_ANY, _("Horz Position") + blanks, wxDefaultPosition,
                                        wxDefaultSize, wxST_NO_AUTORESIZE);
    auto* vertical = new myStaticText(this, wxID_ANY, _("Vert Position") + blanks, wxDefaultPosition, wxDefaultSize,
                                      wxST_NO_AUTORESIZE);
    auto* selected = new myStaticText(this, wxID_ANY, _("# Selected: "));
    auto* largestPace = new myStaticText(this, wxID_ANY, _("Largest Pace: "));
    auto* angle = new myStaticText(this, wxID_ANY, DrillSetListSingleton::RestingRotateAndExpandText(),
                                   wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT, _("rotateAndExpandTxt"));
    myStaticText* tempo =
        MakeTimeLabel(this, "00:00:00     " + _("Tempo:") + "0", wxPoint(9, 77), wxDefaultSize, _("tempoTxt"));
    myStaticText* set = MakeTimeLabel(this, _("Set:") + " 1           " + _("Count:") + " 0", wxPoint(9, 92),
                                      wxSize(100, 32), _("setTxt"));

    DrillSetListSingleton& sets = GetDrillSetList();
    sets.SetPositionTextCtrls(horizontal, vertical);
    sets.SetSelectedTextCtrl(selected);
    sets.SetLargestStepTextCtrl(largestPace);
    sets.SetRotateAndExpandTextCtrl(angle);
    sets.SetTempoTextCtrl(tempo);
    sets.SetSetTextCtrl(set);

    auto* positions = new wxBoxSizer(wxVERTICAL);
    positions->Add(horizontal, 0, wxEXPAND);
    positions->Add(vertical, 0, wxEXPAND);
    wxBoxSizer* sizer = GetMainSizer();
    sizer->Add(selected, 0, wxALL, 1);
    sizer->Add(largestPace, 0, wxBOTTOM, 1);
    sizer->Add(positions, 0, wxALIGN_LEFT);
    sizer->Add(angle, 0, wxALL, 1);
    const wxSize size(kWidth, kHeight);
    SetMinSize(size);
    SetMaxSize(size);
    SetSize(size);
    LayoutSections();
    // Many ways of selecting tell no read-out (a group chosen in a tool, the
    // page view's square, an undo): the selection is read when the window
    // is idle.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        _selection.Update();
        event.Skip();
    });
}

InfoPanel::~InfoPanel()
{
    // The set list must not write into labels that are gone.
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.SetPositionTextCtrls(nullptr, nullptr);
    sets.SetSelectedTextCtrl(nullptr);
    sets.SetLargestStepTextCtrl(nullptr);
    sets.SetRotateAndExpandTextCtrl(nullptr);
    sets.SetTempoTextCtrl(nullptr);
    sets.SetSetTextCtrl(nullptr);
}

void InfoPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintBackground(dc);
    DrawBackground(dc);
    if (_timePanelBackground.IsOk())
        dc.DrawBitmap(_timePanelBackground, 5, 75, false);
}
