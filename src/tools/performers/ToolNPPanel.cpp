/*
 * Builds the controls of the new performers panel and turns its two buttons into added performers.
 * Selecting a leaf in the tree enables Add, which takes the equipment entry stored with that leaf
 * and the amount; Load takes an ensemble file picked by the user instead. When performers were
 * added, both paths end in prv_AfterAdding, which moves the drill to set 1, count 0 and finishes
 * the edit.
 */
#include "tools/performers/ToolNPPanel.h"

#include "files/ProductionFiles.h"
#include "frame/DrillFrame.h"
#include "performers/PerformerMetadataList.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/myStaticText.h"
#include "tools/performers/EquipmentTextureData.h"
#include "tools/performers/EquipmentTree.h"
#include "tools/performers/NewPerformers.h"
#include "undo/EditStep.h"
#include "view/Gui.h"

#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/translation.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include <memory>

namespace
{
const char* const kEnsembleLog = "ToolNPPanel::OnButtonEnsembleLoad: ";
} // namespace

ToolNPPanel::ToolNPPanel(wxWindow* parent) : ToolPanel(parent, true, true)
{
    SetName("ToolNPPanel");
    CreateSection0(_("Add Performers"));
    wxBoxSizer* sizer = GetSectionSizer(0);
    const int labelFlags = wxRIGHT | wxTOP | wxBOTTOM;
    sizer->Add(new myStaticText(this, wxID_ANY, _("Performer Type:")), 0, labelFlags, 5);
    _tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(132, 170),
                           wxTR_SINGLE | wxTR_HAS_BUTTONS | wxTR_TWIST_BUTTONS | wxTR_NO_LINES | wxTR_LINES_AT_ROOT |
                               wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT);
    sizer->Add(_tree, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Amount:")), 0, labelFlags, 5);
    _amount = new mySpinCtrl(this, kAmount, wxEmptyString, wxDefaultPosition, wxSize(66, 20), wxSP_ARROW_KEYS, 1, 100, 1);
    sizer->Add(_amount, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    _add = new myPropertiesButtonHalf(this, kAdd, _("Add"));
    // Nothing is selected yet; OnTreeSelectionChanged enables the button later.
    _add->Disable();
    sizer->Add(_add, 0, wxTOP | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, 5);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Ensemble:") + "\n" + _("(Performer Metadata)")), 0, labelFlags, 5);
    _load = new myPropertiesButtonHalf(this, kLoad, _("Load"));
    _load->SetToolTip(_("Load existing ensemble data to add to current production."));
    sizer->Add(_load, 0, wxTOP | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, 5);

    PopulatePerformerTypeTree();
    LayoutSections();
    UpdateToolDisplay();
    _tree->ExpandAll();
    // Bound after the tree is filled and expanded, so selection events sent while it is being
    // built do not reach the panel.
    _tree->Bind(wxEVT_TREE_SEL_CHANGED, &ToolNPPanel::OnTreeSelectionChanged, this);
    _add->Bind(wxEVT_BUTTON, &ToolNPPanel::OnButtonAdd, this);
    _load->Bind(wxEVT_BUTTON, &ToolNPPanel::OnButtonEnsembleLoad, this);
}

// Takes back what the constructor bound while the child controls still exist: wxWidgets destroys
// them later, in the base class, when the panel's own part is already gone.
ToolNPPanel::~ToolNPPanel()
{
    _tree->Unbind(wxEVT_TREE_SEL_CHANGED, &ToolNPPanel::OnTreeSelectionChanged, this);
    _add->Unbind(wxEVT_BUTTON, &ToolNPPanel::OnButtonAdd, this);
    _load->Unbind(wxEVT_BUTTON, &ToolNPPanel::OnButtonEnsembleLoad, this);
}

void ToolNPPanel::PopulatePerformerTypeTree()
{
    FillEquipmentTree(*_tree, GetGui()->GetEquipmentTextureList());
}

void ToolNPPanel::UpdateToolDisplay()
{
    Freeze();
    Thaw();
}

void ToolNPPanel::OnTreeSelectionChanged(wxTreeEvent&)
{
    const wxTreeItemId item = _tree->GetSelection();
    // A node with children is a category, so it leaves Add disabled. A childless node without an
    // equipment entry would enable it, which is why OnButtonAdd checks the entry again.
    _add->Enable(item.IsOk() && !_tree->ItemHasChildren(item));
    _add->Refresh();
}

void ToolNPPanel::OnButtonAdd(wxCommandEvent&)
{
    wxBusyCursor busy;
    // Comes before the checks below, so the drill moves to its first set even when the click adds
    // nothing.
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    const wxTreeItemId item = _tree->GetSelection();
    if (!item.IsOk())
    {
        wxLogWarning("ToolNPPanel::OnButtonAdd tree selection is not Ok.");
        return;
    }
    // The cast gives null for a node without data as well as for data of another type, and both
    // end the click without an edit.
    const auto* data = dynamic_cast<const EquipmentTextureData*>(_tree->GetItemData(item));
    if (!data || !data->entry)
        return;
    newperformers::AddPerformersOfType(*data->entry, _amount->GetValue());
    prv_AfterAdding(true);
    wxLogStatus("ToolNPPanel::OnButtonAdd - Successfully Created Performers");
}

void ToolNPPanel::OnButtonEnsembleLoad(wxCommandEvent&)
{
    wxLogDebug("%s", kEnsembleLog);
    DrillFrame* frame = GetDrillFrame();
    if (!frame)
        return;
    ProductionFiles& files = frame->GetFiles();
    // A closed file dialog loads no ensemble, as a file that does not read;
    // only the reader tells the user why a file does not read.
    const wxString path = files.ChooseEnsembleFile();
    const std::unique_ptr<PerformerMetadataList> ensemble =
        path.empty() ? nullptr : files.LoadEnsembleFrom(path);
    if (!ensemble)
    {
        wxLogError("%sUnable to load ensemble file.", kEnsembleLog);
        return;
    }
    // Created after the file dialog has closed, so the busy cursor covers the adding and not the
    // user's choice of a file.
    wxBusyCursor busy;
    // The camera settles after each form the ensemble adds.
    if (newperformers::AddEnsemble(*ensemble, [frame] { frame->WaitForCameraToSettle(); }) == 0)
        return;
    // No further wait is needed here, as the callback above has already waited for the camera;
    // OnButtonAdd has no such callback and passes true.
    prv_AfterAdding(false);
    wxLogStatus("%sSuccessfully Created Performers", kEnsembleLog);
}

void ToolNPPanel::prv_AfterAdding(bool waitForCamera)
{
    // Without a frame neither the time is moved nor the edit finished. Finishing comes last, after
    // the move to the first set.
    if (DrillFrame* frame = GetDrillFrame())
    {
        if (waitForCamera)
            frame->WaitForCameraToSettle();
        GetDrillSetList().SetCurrentSetAndCount(1, 0);
        FinishEdit(Shown::Drawing);
    }
}
