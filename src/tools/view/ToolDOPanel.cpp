/*
 * Builds the display options panel and keeps it in step with a DisplayOptionsControl, through
 * which its controls read and write. Each check box is recorded with its option and view, and each
 * radio with its code. Handlers work out what changed from the control's id, and UpdateToolDisplay
 * walks the same records to show the stored values. The control can also ask for that refresh
 * itself, through a hook set in the constructor and cleared in the destructor.
 */
#include "tools/view/ToolDOPanel.h"

#include "app/GlobalSettings.h"
#include "core/SeamSlot.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/framework/myStaticText.h"
#include "tools/view/ViewToolHost.h"

#include <wx/sizer.h>
#include <wx/translation.h>
#include <wx/wupdlock.h>

ToolDOPanel::ToolDOPanel(wxWindow* parent)
    : ToolPanel(parent, true, true), _control(*GlobalSettings::GetInstance(), SeamSlot<ViewToolHost>::Get())
{
    SetName("ToolDOPanel");
    prv_BuildPerformance();
    prv_BuildView(DisplayOptionsControl::k2DView, _("2D View Config"));
    prv_BuildView(DisplayOptionsControl::k3DView, _("3D View Config"));
    LayoutSections();
    Layout();
    UpdateToolDisplay();
    // The hook captures this, so the destructor clears it first. It is set only once the controls
    // exist, since UpdateToolDisplay touches all of them.
    _control.SetPanelRefresh([this] { UpdateToolDisplay(); });
    // Only the check boxes are bound here; prv_AddRadios binds each radio as it makes it.
    for (const CheckEntry& entry : _checks)
        entry.box->Bind(wxEVT_CHECKBOX, &ToolDOPanel::OnCheck, this);
}

ToolDOPanel::~ToolDOPanel()
{
    _control.SetPanelRefresh(nullptr);
    for (const CheckEntry& entry : _checks)
        entry.box->Unbind(wxEVT_CHECKBOX, &ToolDOPanel::OnCheck, this);
    for (const RadioEntry& entry : _scenery)
        entry.button->Unbind(wxEVT_RADIOBUTTON, &ToolDOPanel::OnRadioScenery, this);
    // The radio handlers differ by view, so the test on view must pick the same ones as
    // prv_BuildView did, or Unbind finds no match.
    for (int view = 0; view < 2; ++view)
    {
        for (const RadioEntry& entry : _styles[view])
            entry.button->Unbind(wxEVT_RADIOBUTTON,
                                 view == 0 ? &ToolDOPanel::OnRadioStyle2D : &ToolDOPanel::OnRadioStyle3D, this);
        for (const RadioEntry& entry : _textures[view])
            entry.button->Unbind(wxEVT_RADIOBUTTON,
                                 view == 0 ? &ToolDOPanel::OnRadioTexture2D : &ToolDOPanel::OnRadioTexture3D, this);
    }
}

void ToolDOPanel::prv_BuildPerformance()
{
    CreateSection0(_("Performance"));
    wxBoxSizer* section = GetSectionSizer(0);
    section->Add(new myStaticText(this, wxID_ANY, _("Enable:")), 0, wxTOP | wxBOTTOM | wxRIGHT, 5);
    auto* boxes = new wxBoxSizer(wxVERTICAL);
    prv_AddCheck(boxes, _("Animation"), DisplayOptionsControl::kAnimation, 0);
    prv_AddCheck(boxes, _("Canvas Textures"), DisplayOptionsControl::kCanvasTextures, 0);
    prv_AddCheck(boxes, _("Performer Textures"), DisplayOptionsControl::kPerformerTextures, 0);
    prv_AddCheck(boxes, _("Flag Textures"), DisplayOptionsControl::kFlagTextures, 0);
    prv_AddCheck(boxes, _("Prop Textures"), DisplayOptionsControl::kPropTextures, 0);
    section->Add(boxes, 0, wxLEFT, 10);
    section->Add(new myStaticText(this, wxID_ANY, _("Display Stands or Stadium:")), 0, wxTOP | wxBOTTOM | wxRIGHT, 5);
    auto* radios = new wxBoxSizer(wxVERTICAL);
    _scenery = prv_AddRadios(radios, {{DisplayOptionsControl::kStands, _("Stands")},
                                      {DisplayOptionsControl::kStadium, _("Stadium")}},
                             &ToolDOPanel::OnRadioScenery);
    section->Add(radios, 0, wxLEFT, 10);
}

void ToolDOPanel::prv_BuildView(int view, const wxString& title)
{
    CreateSection(1 + view, title);
    wxBoxSizer* section = GetSectionSizer(1 + view);
    section->Add(new myStaticText(this, wxID_ANY, _("Performer Style:")), 0, wxTOP | wxBOTTOM | wxRIGHT, 5);
    auto* styles = new wxBoxSizer(wxVERTICAL);
    // Each view needs its own handler, because a radio's id holds only the style code and both
    // views use the same codes. The handler supplies the view number.
    _styles[view] = prv_AddRadios(styles,
                                  {{DisplayOptionsControl::kFullPerformer, _("Full Performer")},
                                   {DisplayOptionsControl::kSimple3D, _("Simple 3D")},
                                   {DisplayOptionsControl::k2DMarquee, _("2D Marquee")}},
                                  view == 0 ? &ToolDOPanel::OnRadioStyle2D : &ToolDOPanel::OnRadioStyle3D);
    section->Add(styles, 0, wxLEFT, 10);
    section->Add(new myStaticText(this, wxID_ANY, _("Canvas Texture:")), 0, wxTOP | wxBOTTOM | wxRIGHT, 5);
    auto* textures = new wxBoxSizer(wxVERTICAL);
    _textures[view] = prv_AddRadios(textures,
                                    {{DisplayOptionsControl::kFieldFloor, _("Field / Floor")},
                                     {DisplayOptionsControl::kPaper, _("Paper")}},
                                    view == 0 ? &ToolDOPanel::OnRadioTexture2D : &ToolDOPanel::OnRadioTexture3D);
    section->Add(textures, 0, wxLEFT, 10);
    section->Add(new myStaticText(this, wxID_ANY, _("Display:")), 0, wxTOP | wxBOTTOM | wxRIGHT, 5);
    auto* boxes = new wxBoxSizer(wxVERTICAL);
    // This list is added once for each view; the view stored with each box is what keeps, say, the
    // two Grid boxes apart.
    const std::pair<DisplayOptionsControl::Option, const char*> switches[] = {
        {DisplayOptionsControl::kGrid, wxTRANSLATE("Grid")},
        {DisplayOptionsControl::kGroups, wxTRANSLATE("Groups")},
        {DisplayOptionsControl::kLabels, wxTRANSLATE("Labels")},
        {DisplayOptionsControl::kForms, wxTRANSLATE("Forms")},
        {DisplayOptionsControl::kPathsFrom, wxTRANSLATE("Paths From")},
        {DisplayOptionsControl::kPathsTo, wxTRANSLATE("Paths To")},
        {DisplayOptionsControl::kAllPaths, wxTRANSLATE("All Paths")},
        {DisplayOptionsControl::kScenery, wxTRANSLATE("Scenery (Stands)")},
    };
    for (const auto& [option, label] : switches)
        prv_AddCheck(boxes, wxGetTranslation(label), option, view);
    section->Add(boxes, 0, wxLEFT, 10);
}

void ToolDOPanel::prv_AddCheck(wxBoxSizer* sizer, const wxString& label, DisplayOptionsControl::Option option,
                               int view)
{
    // The id is the first id plus the index this entry is about to get in _checks, so entries must
    // not be removed or reordered later. The five performance boxes get 2000 to 2004, and the Grid
    // box of the first view built gets 2005.
    auto* box = new mySkinCheckBox(this, kFirstCheckId + static_cast<int>(_checks.size()), label);
    sizer->Add(box, 0, wxBOTTOM, 2);
    _checks.push_back({box, option, view});
}

std::vector<ToolDOPanel::RadioEntry> ToolDOPanel::prv_AddRadios(
    wxBoxSizer* sizer, const std::vector<std::pair<int, wxString>>& radios, void (ToolDOPanel::*handler)(wxCommandEvent&))
{
    std::vector<RadioEntry> group;
    for (const auto& [code, label] : radios)
    {
        // wxRB_GROUP on the first radio starts a new group, which the following ones join. Without
        // it these radios would run on from the group before, and picking a texture could clear
        // the chosen style.
        auto* button = new mySkinRadioButton(this, code, label, wxDefaultPosition, wxDefaultSize,
                                             group.empty() ? wxRB_GROUP : 0);
        button->Bind(wxEVT_RADIOBUTTON, handler, this);
        sizer->Add(button, 0, wxBOTTOM, 2);
        group.push_back({button, code});
    }
    return group;
}

mySkinCheckBox* ToolDOPanel::GetCheckBox(DisplayOptionsControl::Option option, int view) const
{
    // For a per-view option both fields must match: kGrid with view 1 passes over the Grid box
    // recorded with view 0 and returns the other. An option that has no box gives null.
    for (const CheckEntry& entry : _checks)
        if (entry.option == option && (!DisplayOptionsControl::IsPerView(option) || entry.view == view))
            return entry.box;
    return nullptr;
}

void ToolDOPanel::prv_ShowCode(const std::vector<RadioEntry>& group, int code)
{
    // Everything is cleared first, so a code that matches no radio leaves the whole group off
    // instead of showing the old choice.
    for (const RadioEntry& entry : group)
        entry.button->SetValue(false);
    for (const RadioEntry& entry : group)
        if (entry.code == code)
            entry.button->SetValue(true);
}

void ToolDOPanel::UpdateSceneryRadios()
{
    // A type other than kStands is shown as Stadium, so an unexpected value still lights one of
    // the two radios.
    prv_ShowCode(_scenery, _control.GetSceneryType() == DisplayOptionsControl::kStands
                               ? DisplayOptionsControl::kStands
                               : DisplayOptionsControl::kStadium);
}

void ToolDOPanel::UpdateToolDisplay()
{
    wxWindowUpdateLocker freeze(this);
    for (const CheckEntry& entry : _checks)
        entry.box->SetValue(_control.Get(entry.option, entry.view));
    UpdateSceneryRadios();
    for (int view = 0; view < 2; ++view)
    {
        prv_ShowCode(_styles[view], _control.GetPerformerStyle(view));
        prv_ShowCode(_textures[view], _control.GetCanvasTexture(view));
    }
    Refresh();
    Update();
}

void ToolDOPanel::OnCheck(wxCommandEvent& event)
{
    // Reverses the numbering of prv_AddCheck: id 2006 gives index 6, which is the Groups box of
    // the first view built. Ids outside the list are ignored.
    const int index = event.GetId() - kFirstCheckId;
    if (index < 0 || index >= static_cast<int>(_checks.size()))
        return;
    const CheckEntry entry = _checks[static_cast<size_t>(index)];
    _control.Set(entry.option, entry.view, event.IsChecked());
}

void ToolDOPanel::OnRadioScenery(wxCommandEvent& event)
{
    _control.SetSceneryType(event.GetId());
}
