#include "frame/InfoPanel.h"

#include "sets/DrillSetListSingleton.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/translation.h>

namespace
{
wxStaticText* MakeLabel(wxWindow* parent, const wxString& text, const wxPoint& position = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "staticText")
{
    return new wxStaticText(parent, wxID_ANY, text, position, size, style, name);
}

wxStaticText* MakeTimeLabel(wxWindow* parent, const wxString& text, const wxPoint& position, const wxSize& size,
                            const wxString& name)
{
    wxStaticText* label = MakeLabel(parent, text, position, size, wxALIGN_CENTRE_HORIZONTAL, name);
    label->SetForegroundColour(*wxWHITE);
    label->SetFont(label->GetFont().Bold());
    return label;
}
} // namespace

InfoPanel::InfoPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(kWidth, kHeight), wxTAB_TRAVERSAL, "InfoPanel")
{
    SetBackgroundColour(wxColour(40, 40, 40));
    SetForegroundColour(*wxWHITE);
    const wxString blanks(' ', 10);
    wxStaticText* horizontal = MakeLabel(this, _("Horz Position") + blanks, wxDefaultPosition, wxDefaultSize,
                                         wxST_NO_AUTORESIZE);
    wxStaticText* vertical = MakeLabel(this, _("Vert Position") + blanks, wxDefaultPosition, wxDefaultSize,
                                       wxST_NO_AUTORESIZE);
    wxStaticText* selected = MakeLabel(this, _("# Selected: "));
    wxStaticText* largestPace = MakeLabel(this, _("Largest Pace: "));
    wxStaticText* angle = MakeLabel(this, _("Angle: 0"), wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT,
                                    _("rotateAndExpandTxt"));
    wxStaticText* tempo = MakeTimeLabel(this, "00:00:00     " + _("Tempo:") + "0", wxPoint(9, 77), wxDefaultSize,
                                        _("tempoTxt"));
    wxStaticText* set = MakeTimeLabel(this, _("Set:") + " 1           " + _("Count:") + " 0", wxPoint(9, 92),
                                      wxSize(100, 32), _("setTxt"));
    for (wxStaticText* label : {horizontal, vertical, selected, largestPace, angle})
        label->SetForegroundColour(*wxWHITE);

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
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(selected, 0, wxALL, 1);
    sizer->Add(largestPace, 0, wxBOTTOM, 1);
    sizer->Add(positions, 0, wxALIGN_LEFT);
    sizer->Add(angle, 0, wxALL, 1);
    SetSizer(sizer);
    const wxSize size(kWidth, kHeight);
    SetMinSize(size);
    SetMaxSize(size);
    SetSize(size);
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
