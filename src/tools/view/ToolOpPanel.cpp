/*
 * Shows general options as check boxes and writes each change through an OptionsControl built on
 * the global settings. _boxes maps an option to its box, and the box's id carries the option, so
 * one handler serves them all and UpdateToolDisplay can walk the map to show the stored values.
 */
#include "tools/view/ToolOpPanel.h"

#include "app/GlobalSettings.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/myStaticText.h"

#include <wx/sizer.h>
#include <wx/translation.h>

namespace
{
// The boxes' ids say which option they show.
constexpr int kFirstOptionBoxId = 3000;
} // namespace

ToolOpPanel::ToolOpPanel(wxWindow* parent) : ToolPanel(parent, true, true), _control(*GlobalSettings::GetInstance())
{
    SetName("ToolOpPanel");
    CreateSection0(_("General"));
    wxBoxSizer* section = GetSectionSizer(0);
    // Makes a box and records it in _boxes; a box made without this helper would be neither
    // refreshed nor bound to OnCheck.
    auto box = [this](OptionsControl::Option option, const wxString& label) {
        _boxes[option] = new mySkinCheckBox(this, kFirstOptionBoxId + option, label);
        return _boxes[option];
    };
    section->Add(new myStaticText(this, wxID_ANY, _("Preferences:")), 0, wxRIGHT | wxTOP | wxBOTTOM, 5);
    auto* preferences = new wxBoxSizer(wxVERTICAL);
    preferences->Add(box(OptionsControl::kAutoScroll, _("Auto Scroll")), 0, wxLEFT, 10);
    section->Add(preferences, 0, wxTOP | wxBOTTOM, 5);
    section->Add(new myStaticText(this, wxID_ANY, _("Logging:")), 0, wxRIGHT | wxTOP | wxBOTTOM, 5);
    auto* logging = new wxBoxSizer(wxVERTICAL);
    logging->Add(box(OptionsControl::kSendLogs, _("Send Logs")), 0, wxLEFT, 10);
    logging->Add(box(OptionsControl::kAskToSendLogs, _("Ask To Send Logs")), 0, wxLEFT | wxTOP, 10);
    section->Add(logging, 0, wxTOP | wxBOTTOM, 5);
    section->Add(new myStaticText(this, wxID_ANY, _("Stridera Operatives:")), 0, wxRIGHT | wxTOP, 5);
    section->Add(box(OptionsControl::kOperate, _("Operate")), 0, wxLEFT | wxTOP, 10);
    LayoutSections();
    Layout();
    UpdateToolDisplay();
    for (const auto& [option, checkBox] : _boxes)
        checkBox->Bind(wxEVT_CHECKBOX, &ToolOpPanel::OnCheck, this);
}

ToolOpPanel::~ToolOpPanel()
{
    for (const auto& [option, checkBox] : _boxes)
        checkBox->Unbind(wxEVT_CHECKBOX, &ToolOpPanel::OnCheck, this);
}

void ToolOpPanel::UpdateToolDisplay()
{
    for (const auto& [option, checkBox] : _boxes)
        checkBox->SetValue(_control.Get(option));
    Refresh(false);
    Update();
}

void ToolOpPanel::OnCheck(wxCommandEvent& event)
{
    // Subtracting the base gives the option back: kFirstOptionBoxId + kSendLogs yields kSendLogs.
    // The range check relies on kAutoScroll being the lowest option and kOperate the highest.
    const int option = event.GetId() - kFirstOptionBoxId;
    if (option < OptionsControl::kAutoScroll || option > OptionsControl::kOperate)
        return;
    _control.Set(static_cast<OptionsControl::Option>(option), event.IsChecked());
    // Reads all the boxes back, so they show what the control holds after Set and not merely the
    // click.
    UpdateToolDisplay();
}
