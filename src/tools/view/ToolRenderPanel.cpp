/*
 * Builds one section of labels, radio groups and buttons, and passes the choices made there to a
 * RenderCapture working over the current ViewToolHost. The constructor fills two maps keyed by
 * radio id, one of buttons and one of handlers, which the binding and unbinding code reads. A
 * radio event first sets the buttons of its group through prv_Select and then changes the capture.
 * A new folder takes the other direction: the capture stores it first and the label is filled from
 * there.
 */
#include "tools/view/ToolRenderPanel.h"

#include "app/SrdTextCtrl.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/framework/myStaticText.h"
#include "tools/view/ViewToolHost.h"

#include <wx/sizer.h>
#include <wx/translation.h>

#include <algorithm>

namespace
{
// The groups of radio ids, each group's buttons in order.
const int kRenderRadioGroups[][4] = {
    {RenderCapture::kWholeProduction, RenderCapture::kPlaybackRange, 0, 0},
    {RenderCapture::kCurrentFrame, RenderCapture::k800x600, RenderCapture::k1280x720, RenderCapture::k1920x1080},
    {RenderCapture::kCurrentView, RenderCapture::k2DWholeCanvas, RenderCapture::k3DLowBox, RenderCapture::k3DHighBox},
};
} // namespace

// The controls must exist before UpdateToolDisplay runs, since it writes to _locationLabel, and
// the events are bound last, so nothing done while building reaches a handler. The preselected
// radios are only shown: no setter of the capture is called for them here, so they have to agree
// with the choices RenderCapture starts with.
ToolRenderPanel::ToolRenderPanel(wxWindow* parent)
    : ToolPanel(parent, true, true), _capture(SeamSlot<ViewToolHost>::Get())
{
    SetName("ToolRenderPanel");
    CreateSection0(_("Render"));
    wxBoxSizer* section = GetSectionSizer(0);
    prv_AddLabel(section, _("Capture Range:"));
    prv_AddRadios(section,
                  {{RenderCapture::kWholeProduction, _("Whole Production")},
                   {RenderCapture::kPlaybackRange, _("Playback Range")}},
                  RenderCapture::kPlaybackRange, &ToolRenderPanel::OnCaptureRange);
    prv_AddLabel(section, _("Capture Size:"));
    prv_AddRadios(section,
                  {{RenderCapture::kCurrentFrame, _("Current Frame")},
                   {RenderCapture::k800x600, _("800x600 (4:3)")},
                   {RenderCapture::k1280x720, _("1280x720 (16:9)")},
                   {RenderCapture::k1920x1080, _("1920x1080 (16:9)")}},
                  RenderCapture::kCurrentFrame, &ToolRenderPanel::OnCaptureSize);
    prv_AddLabel(section, _("View Point:"));
    prv_AddRadios(section,
                  {{RenderCapture::kCurrentView, _("Current")},
                   {RenderCapture::k2DWholeCanvas, _("2D Whole Canvas")},
                   {RenderCapture::k3DLowBox, _("3D Low Box")},
                   {RenderCapture::k3DHighBox, _("3D High Box")}},
                  RenderCapture::kCurrentView, &ToolRenderPanel::OnViewPoint);
    prv_AddLabel(section, _("Filename:"));
    _fileName = new SrdTextCtrl(this, wxID_ANY, _("Best_Drill_Ever"), wxDefaultPosition, wxSize(112, 20), 0,
                                wxDefaultValidator, "text");
    section->Add(_fileName, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    prv_AddLabel(section, _("Location:"));
    _locationLabel = new myStaticText(this, wxID_ANY, wxEmptyString);
    section->Add(_locationLabel, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    _change = new myPropertiesButtonHalf(this, wxID_ANY, _("Change"), wxDefaultPosition, 0, "wxSkinButton");
    section->Add(_change, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    _render = new myPropertiesButton(this, wxID_ANY, _("Render"), wxDefaultPosition, 0, "wxSkinButton");
    section->Add(_render, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    LayoutSections();
    Layout();
    UpdateToolDisplay();
    for (const auto& [id, radio] : _radios)
        radio->Bind(wxEVT_RADIOBUTTON, _radioHandlers.at(id), this);
    _change->Bind(wxEVT_BUTTON, &ToolRenderPanel::OnChangeLocation, this);
    _render->Bind(wxEVT_BUTTON, &ToolRenderPanel::OnRender, this);
}

// Unbind finds a binding only when given the same event, method and object as Bind, so the
// handlers come from the same map. The controls can still be used here because wxWidgets destroys
// a window's children in the base class destructor, after this body.
ToolRenderPanel::~ToolRenderPanel()
{
    for (const auto& [id, radio] : _radios)
        radio->Unbind(wxEVT_RADIOBUTTON, _radioHandlers.at(id), this);
    _change->Unbind(wxEVT_BUTTON, &ToolRenderPanel::OnChangeLocation, this);
    _render->Unbind(wxEVT_BUTTON, &ToolRenderPanel::OnRender, this);
    _capture.RestoreCanvasSize();
}

void ToolRenderPanel::prv_AddLabel(wxBoxSizer* section, const wxString& text)
{
    section->Add(new myStaticText(this, wxID_ANY, text), 0, wxTOP | wxBOTTOM | wxRIGHT, 5);
}

// The ids must differ across the whole panel, not just within a group: both maps are keyed by id,
// so a repeated one would replace the earlier button, which would then never be bound.
void ToolRenderPanel::prv_AddRadios(wxBoxSizer* section, const std::vector<std::pair<int, wxString>>& radios,
                                    int selected, void (ToolRenderPanel::*handler)(wxCommandEvent&))
{
    auto* group = new wxBoxSizer(wxVERTICAL);
    for (const auto& [id, label] : radios)
    {
        // The sizer is empty only for the first button, which gets wxRB_GROUP to start a new
        // exclusive set. It also has a margin on all sides, while later buttons leave out the top
        // one, so neighbours are 5 pixels apart rather than 10.
        const bool first = group->GetItemCount() == 0;
        auto* radio = new mySkinRadioButton(this, id, label, wxDefaultPosition, wxDefaultSize,
                                            first ? wxRB_GROUP | wxTAB_TRAVERSAL : 0, "wxSkinRadioButton");
        group->Add(radio, 0, first ? wxALL : wxLEFT | wxRIGHT | wxBOTTOM, 5);
        radio->SetValue(id == selected);
        _radios[id] = radio;
        _radioHandlers[id] = handler;
    }
    section->Add(group, 0, wxALIGN_CENTER_HORIZONTAL);
}

// Searches the table for the row holding the id and sets each button of that row. For
// RenderCapture::k1280x720 the second row matches, so that button goes on and the other three go
// off, while the other rows stay as they are. A radio added to the panel needs a place in the
// table too, or choosing it leaves its neighbours untouched here.
void ToolRenderPanel::prv_Select(int id)
{
    for (const auto& group : kRenderRadioGroups)
    {
        if (std::find(std::begin(group), std::end(group), id) == std::end(group))
            continue;
        // Zero pads the shorter first row and is skipped, because at() throws for an id that has
        // no button.
        for (int member : group)
            if (member != 0)
                _radios.at(member)->SetValue(member == id);
    }
    Update();
}

// While the playback range is chosen it is copied afresh on each call, so the capture can follow a
// range that changed since the last one. With the whole production chosen only the label is
// refreshed.
void ToolRenderPanel::UpdateToolDisplay()
{
    UpdateLocationLabel();
    if (_capture.GetCaptureRange() == RenderCapture::kPlaybackRange)
        _capture.CopyPlaybackRange();
}

// The label gets the shortened folder and the tooltip the full path. The section is laid out again
// after the text changes, because the label is centred and its width depends on the text.
void ToolRenderPanel::UpdateLocationLabel()
{
    _locationLabel->SetLabel(RenderCapture::ShortenFolder(_capture.GetLocation()));
    GetSectionSizer(0)->Layout();
    _locationLabel->SetToolTip(_capture.GetLocation());
    Refresh();
    Update();
}

// The event carries the radio's id, which is also the value the capture takes, so nothing is
// translated in between. The other two radio handlers rely on the same rule.
void ToolRenderPanel::OnCaptureRange(wxCommandEvent& event)
{
    prv_Select(event.GetId());
    _capture.SetCaptureRange(event.GetId());
}

void ToolRenderPanel::OnCaptureSize(wxCommandEvent& event)
{
    prv_Select(event.GetId());
    _capture.SetCaptureSize(event.GetId());
}

void ToolRenderPanel::OnViewPoint(wxCommandEvent& event)
{
    prv_Select(event.GetId());
    _capture.SetViewPoint(event.GetId());
}

void ToolRenderPanel::OnChangeLocation(wxCommandEvent&)
{
    const wxString chosen = SeamSlot<UserPrompts>::Get().ChooseFolder(_("Choose input directory"), _capture.GetLocation());
    if (!chosen.empty())
    {
        // Stored before the update, which reads the folder back from the capture. An empty answer
        // skips both and keeps the old folder.
        _capture.SetLocation(chosen);
        UpdateToolDisplay();
    }
    LayoutKeepingScroll();
    Refresh();
    Update();
}
