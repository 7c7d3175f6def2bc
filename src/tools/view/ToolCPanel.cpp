/*
 * Builds the camera panel's two sections and turns its buttons, check boxes and performer choice
 * into calls on a CameraControl, which does the camera work. The constructor creates the controls,
 * fills them from the current state and only then binds the handlers; the destructor undoes those
 * bindings. Button ids carry the argument: one handler serves the view buttons and another the
 * store buttons, each passing the event's id on. UpdateToolDisplay reads the shown state again
 * from the performer list, the display settings and CameraControl.
 */
#include "tools/view/ToolCPanel.h"

#include "app/GlobalSettings.h"
#include "core/SeamSlot.h"
#include "performers/PerformerList.h"
#include "tools/framework/myButtonArrow.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/myStaticText.h"
#include "tools/view/ViewToolHost.h"
#include "view/Gui.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/translation.h>
#include <wx/wupdlock.h>

namespace
{
// Each choice item stands for the performer of its name.
class PerformerNameData : public wxClientData
{
public:
    explicit PerformerNameData(const wxString& name) : name(name) {}
    wxString name;
};
} // namespace

// The camera is dereferenced in the initializer, so GetGui() and its camera must exist before a
// panel is made.
ToolCPanel::ToolCPanel(wxWindow* parent)
    : ToolPanel(parent, true, true), _control(*GetGui()->GetCamera(), SeamSlot<ViewToolHost>::Get())
{
    SetName("ToolCPanel");
    prv_BuildPresets();
    prv_BuildFollow();
    LayoutSections();
    Layout();
    // Must follow both prv_Build calls, because it dereferences _follow, _autoFit and _choice.
    UpdateToolDisplay();

    _center->Bind(wxEVT_BUTTON, &ToolCPanel::OnButtonCenterView, this);
    _home->Bind(wxEVT_BUTTON, &ToolCPanel::OnButtonHome, this);
    for (wxSkinButton* button : _viewButtons)
        button->Bind(wxEVT_BUTTON, &ToolCPanel::OnButtonView, this);
    for (wxSkinButton* button : _storeButtons)
        button->Bind(wxEVT_BUTTON, &ToolCPanel::OnButtonUpdateView, this);
    _follow->Bind(wxEVT_CHECKBOX, &ToolCPanel::OnCheckFollowPerformer, this);
    _autoFit->Bind(wxEVT_CHECKBOX, &ToolCPanel::OnCheckAutoFit, this);
    _choice->Bind(wxEVT_CHOICE, &ToolCPanel::OnChoicePerformer, this);
}

// Each Unbind mirrors a Bind of the constructor. wxWidgets matches on event, method and object, so
// a change on one side needs the same change on the other.
ToolCPanel::~ToolCPanel()
{
    _center->Unbind(wxEVT_BUTTON, &ToolCPanel::OnButtonCenterView, this);
    _home->Unbind(wxEVT_BUTTON, &ToolCPanel::OnButtonHome, this);
    for (wxSkinButton* button : _viewButtons)
        button->Unbind(wxEVT_BUTTON, &ToolCPanel::OnButtonView, this);
    for (wxSkinButton* button : _storeButtons)
        button->Unbind(wxEVT_BUTTON, &ToolCPanel::OnButtonUpdateView, this);
    _follow->Unbind(wxEVT_CHECKBOX, &ToolCPanel::OnCheckFollowPerformer, this);
    _autoFit->Unbind(wxEVT_CHECKBOX, &ToolCPanel::OnCheckAutoFit, this);
    _choice->Unbind(wxEVT_CHOICE, &ToolCPanel::OnChoicePerformer, this);
}

void ToolCPanel::prv_BuildPresets()
{
    CreateSection0(_("Presets"));
    wxBoxSizer* sizer = GetSectionSizer(0);
    _center = new myPropertiesButton(this, wxID_ANY, _("Center View"));
    _center->SetToolTip(_("Center View (Ctrl-Shift-c)"));
    sizer->Add(_center, 0, wxALL, 2);
    _home = new myPropertiesButton(this, kHomeId, _("Home"));
    sizer->Add(_home, 0, wxALL, 2);
    // The array index becomes the button id and so the view number given to ShowView; the order
    // here must match CameraControl's fixed views. wxTRANSLATE only marks the text for extraction,
    // and wxGetTranslation looks it up when the button is made.
    const char* presets[CameraControl::kFixedViews] = {wxTRANSLATE("Overhead (F5)"),  wxTRANSLATE("High Press Box (F6)"),
                                                       wxTRANSLATE("Low Press Box (F7)"), wxTRANSLATE("Backfield"),
                                                       wxTRANSLATE("Medium Right"),     wxTRANSLATE("Medium Left")};
    for (int id = 0; id < CameraControl::kFixedViews; ++id)
    {
        auto* button = new myPropertiesButton(this, id, wxGetTranslation(presets[id]));
        _viewButtons.push_back(button);
        sizer->Add(button, 0, wxALL, 2);
    }
    sizer->Add(new myStaticText(this, wxID_ANY, _("User Defined:")), 0, wxTOP | wxBOTTOM | wxRIGHT, 5);
    auto* grid = new wxFlexGridSizer(2, 2, 2);
    // Row k pairs a store button with a view button for the same key: k = 0 gives F8 with the ids
    // kFirstStore and kFirstUserView, k = 4 gives F12. The view buttons join _viewButtons after
    // the fixed ones and so share OnButtonView.
    for (int k = 0; k < CameraControl::kUserViews; ++k)
    {
        const wxString key = wxString::Format("F%d", 8 + k);
        auto* store = new myPropertiesButtonHalf(this, CameraControl::kFirstStore + k, _("Update ") + key);
        store->SetToolTip(_("Assign this Function key to the current 3D view"));
        auto* view = new myButtonArrow(this, CameraControl::kFirstUserView + k, key, wxDefaultPosition,
                                       wxSize(50, 18), 0, 4);
        view->SetToolTip(_("View this camera angle"));
        _storeButtons.push_back(store);
        _viewButtons.push_back(view);
        grid->Add(store);
        grid->Add(view);
    }
    sizer->Add(grid, 0, wxALL, 2);
}

void ToolCPanel::prv_BuildFollow()
{
    CreateSection1(_("Follow Performer"));
    wxBoxSizer* sizer = GetSectionSizer(1);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Select Performer:")), 0, wxTOP | wxBOTTOM | wxRIGHT, 5);
    _choice = new wxChoice(this, kChoiceId, wxDefaultPosition, wxSize(112, -1), 0, nullptr, 0, wxDefaultValidator,
                           "choice");
    sizer->Add(_choice, 0, wxALL, 2);
    _follow = new mySkinCheckBox(this, kFollowId, _("Follow Performer"));
    sizer->Add(_follow, 0, wxALL, 2);
    _autoFit = new mySkinCheckBox(this, kAutoFitId, _("Auto Fit Performers"));
    sizer->Add(_autoFit, 0, wxALL, 2);
}

void ToolCPanel::UpdateToolDisplay()
{
    // Holds back repainting until the method returns, so emptying and refilling the choice does
    // not flicker.
    wxWindowUpdateLocker freeze(this);
    _follow->SetValue(PerformerListSingleton::GetInstance()->IsFollowingPerformer());
    _autoFit->SetValue(GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->GetAutoFitCamera());
    FillPerformerChoice();
}

void ToolCPanel::FillPerformerChoice()
{
    // Clear also deletes the items' client data, which the choice owns; that is why each item gets
    // a new PerformerNameData that is not deleted here.
    _choice->Clear();
    // Stays -1 when there is no performer to select. Otherwise it is an index into the returned
    // entries, which is also the item index because they are appended in order.
    int selected = -1;
    for (const CameraControl::PerformerEntry& entry : CameraControl::PerformerChoices(selected))
        _choice->Append(entry.tag, new PerformerNameData(entry.name));
    if (selected >= 0)
        _choice->SetSelection(selected);
}

void ToolCPanel::OnButtonCenterView(wxCommandEvent&)
{
    _control.CenterView();
    UpdateToolDisplay();
}

void ToolCPanel::OnButtonHome(wxCommandEvent&)
{
    _control.Home();
    UpdateToolDisplay();
}

void ToolCPanel::OnButtonView(wxCommandEvent& event)
{
    if (_control.ShowView(event.GetId()))
        UpdateToolDisplay();
}

void ToolCPanel::OnButtonUpdateView(wxCommandEvent& event)
{
    _control.StoreView(event.GetId());
}

void ToolCPanel::OnCheckFollowPerformer(wxCommandEvent& event)
{
    // The box has already changed when the event arrives, so a refused request has to be taken
    // back here. After unticking, clearing it again changes nothing.
    if (!_control.SetFollowing(event.IsChecked()))
        _follow->SetValue(false);
}

void ToolCPanel::OnCheckAutoFit(wxCommandEvent& event)
{
    _control.SetAutoFit(event.IsChecked());
}

void ToolCPanel::OnChoicePerformer(wxCommandEvent& event)
{
    const int index = _choice->GetSelection();
    // An empty label or no selection leaves the followed performer as it is. Otherwise the name
    // comes from the client data, since the label shows only the tag.
    if (event.GetString().empty() || index == wxNOT_FOUND)
        return;
    if (auto* data = dynamic_cast<PerformerNameData*>(_choice->GetClientObject(static_cast<unsigned>(index))))
        _control.ChoosePerformer(data->name);
}
