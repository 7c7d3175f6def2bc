/*
 * Builds three sections of controls once, in the constructor, then moves values two ways between
 * them and the tool. UpdateToolDisplay pulls: it lets the tool refresh its selection, refills the
 * prop list and shows either the empty state or the values of the selected props. The event
 * handlers push: they read a control, check that a tool is set and call one of its commands. Two
 * handlers go past the tool, since a click in the list changes the global performer selection and
 * typing a label writes the carrier's tag. SetTool has to come before the display shows anything.
 */
#include "tools/equipment/ToolPrPanel.h"

#include "app/ContentFolders.h"
#include "app/SrdTextCtrl.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "tools/equipment/ModelName3D.h"
#include "tools/equipment/PerformerProp.h"
#include "tools/equipment/ToolProps.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySpinCtrlFloat.h"
#include "tools/framework/myStaticText.h"

#include <wx/busyinfo.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <memory>

namespace
{
// The index is the view number used throughout: it is added to kLoadTexture and kCheckTexture for
// the control ids and passed to GetFace. Bottom has to stay last, because EnableViewRows treats
// row kViews - 1 apart. The texts are only marked here and are translated when BuildViewRow runs,
// once a language is set.
const char* const kViewNames[ToolPrPanel::kViews] = {wxTRANSLATE("Front"), wxTRANSLATE("Back"),
                                                     wxTRANSLATE("Top"),   wxTRANSLATE("Left"),
                                                     wxTRANSLATE("Right"), wxTRANSLATE("Bottom")};
// Shown in the picker while no prop is selected; it is never written to a prop by the display
// code.
const wxColour kNoPropColour(145, 127, 127);

// Expects channels from 0 to 1, the range OnColourChanged produces when it divides by 255. The
// fraction is cut off, not rounded: 0.5 becomes 127.5 and then 127. The picker always gets an
// opaque colour.
wxColour PickerColour(const VECTOR3& colour)
{
    auto channel = [](float value) { return static_cast<unsigned char>(static_cast<int>(value * 255.0f)); };
    return wxColour(channel(colour.x), channel(colour.y), channel(colour.z), 255);
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ToolPrPanel, ToolPanel)
    EVT_SPINCTRL(ToolPrPanel::kWidth, ToolPrPanel::OnSpinWidth)
    EVT_SPINCTRL(ToolPrPanel::kDepth, ToolPrPanel::OnSpinDepth)
    EVT_SPINCTRL(ToolPrPanel::kHeight, ToolPrPanel::OnSpinHeight)
    EVT_TEXT(ToolPrPanel::kLabel, ToolPrPanel::OnTextLabel)
    EVT_COLOURPICKER_CHANGED(wxID_ANY, ToolPrPanel::OnColourChanged)
    EVT_BUTTON(ToolPrPanel::kLoadTexture + 0, ToolPrPanel::OnButtonLoadtexture)
    EVT_BUTTON(ToolPrPanel::kLoadTexture + 1, ToolPrPanel::OnButtonLoadtexture)
    EVT_BUTTON(ToolPrPanel::kLoadTexture + 2, ToolPrPanel::OnButtonLoadtexture)
    EVT_BUTTON(ToolPrPanel::kLoadTexture + 3, ToolPrPanel::OnButtonLoadtexture)
    EVT_BUTTON(ToolPrPanel::kLoadTexture + 4, ToolPrPanel::OnButtonLoadtexture)
    EVT_BUTTON(ToolPrPanel::kLoadTexture + 5, ToolPrPanel::OnButtonLoadtexture)
    EVT_CHECKBOX(ToolPrPanel::kCheckTexture + 0, ToolPrPanel::OnCheckTexture)
    EVT_CHECKBOX(ToolPrPanel::kCheckTexture + 1, ToolPrPanel::OnCheckTexture)
    EVT_CHECKBOX(ToolPrPanel::kCheckTexture + 2, ToolPrPanel::OnCheckTexture)
    EVT_CHECKBOX(ToolPrPanel::kCheckTexture + 3, ToolPrPanel::OnCheckTexture)
    EVT_CHECKBOX(ToolPrPanel::kCheckTexture + 4, ToolPrPanel::OnCheckTexture)
    EVT_CHECKBOX(ToolPrPanel::kCheckTexture + 5, ToolPrPanel::OnCheckTexture)
    EVT_BUTTON(ToolPrPanel::kDuplicate, ToolPrPanel::OnButtonDuplicate)
    EVT_BUTTON(ToolPrPanel::kNew, ToolPrPanel::OnButtonNew)
    EVT_BUTTON(ToolPrPanel::kCombine, ToolPrPanel::OnButtonCombine)
    EVT_BUTTON(ToolPrPanel::kEditCombined, ToolPrPanel::OnButtonMultiMode)
    EVT_BUTTON(ToolPrPanel::kDelete, ToolPrPanel::OnButtonDelete)
    EVT_BUTTON(ToolPrPanel::kLoad, ToolPrPanel::OnButtonLoadProp)
    EVT_BUTTON(ToolPrPanel::kSave, ToolPrPanel::OnButtonSaveProp)
    EVT_BUTTON(ToolPrPanel::kReplace, ToolPrPanel::OnButtonReplace)
    EVT_LISTBOX(ToolPrPanel::kPropList, ToolPrPanel::OnListProps)
wxEND_EVENT_TABLE()
// clang-format on

ToolPrPanel::ToolPrPanel(wxWindow* parent) : ToolPanel(parent, true, true)
{
    SetName("ToolPrPanel");
    // The sections must exist before the prv_Build methods, which add to their sizers, and the
    // model choice must exist before PopulateModelChoice fills it. Layout comes last, when every
    // control is in place.
    CreateSection0(_("Create"));
    CreateSection1(_("Edit All Selected"));
    CreateSection2(_("Manage"));
    prv_BuildCreate();
    prv_BuildEdit();
    prv_BuildManage();
    PopulateModelChoice();
    LayoutSections();
    Layout();
    // These five controls were made with wxID_ANY, so the event table has no fixed id to match
    // them by and they are bound one by one.
    _previous->Bind(wxEVT_BUTTON, &ToolPrPanel::OnButtonPrevious, this);
    _next->Bind(wxEVT_BUTTON, &ToolPrPanel::OnButtonNext, this);
    _standing->Bind(wxEVT_CHECKBOX, &ToolPrPanel::OnCheckStanding, this);
    _typeChoice->Bind(wxEVT_CHOICE, &ToolPrPanel::OnChoicePropType, this);
    _modelChoice->Bind(wxEVT_CHOICE, &ToolPrPanel::OnChoiceModel, this);
}

ToolPrPanel::~ToolPrPanel()
{
    // The tool gives the ensemble and the camera back: it goes before this
    // panel, whose deletion waits for the event loop.
    _previous->Unbind(wxEVT_BUTTON, &ToolPrPanel::OnButtonPrevious, this);
    // Each Unbind repeats the arguments of its Bind in the constructor, or it would not find the
    // handler. The controls still exist here, as the base window deletes its children only after
    // this body has run.
    _next->Unbind(wxEVT_BUTTON, &ToolPrPanel::OnButtonNext, this);
    _standing->Unbind(wxEVT_CHECKBOX, &ToolPrPanel::OnCheckStanding, this);
    _typeChoice->Unbind(wxEVT_CHOICE, &ToolPrPanel::OnChoicePropType, this);
    _modelChoice->Unbind(wxEVT_CHOICE, &ToolPrPanel::OnChoiceModel, this);
}

// Keeps the pointer with its full type beside the one given to the base, so the handlers can call
// ToolProps commands without a cast. They test it first, because it is null until this call.
void ToolPrPanel::SetTool(ToolProps* tool)
{
    _tool = tool;
    ToolPanel::SetTool(tool);
}

// The panel owns the label as its parent. The result matters only to a caller that must enable or
// disable the label later, as is done with _standingLabel.
myStaticText* ToolPrPanel::prv_Label(int section, const wxString& text)
{
    auto* label = new myStaticText(this, wxID_ANY, text);
    GetSectionSizer(section)->Add(label, 0, wxLEFT | wxTOP, 5);
    return label;
}

void ToolPrPanel::prv_BuildCreate()
{
    wxBoxSizer* sizer = GetSectionSizer(0);
    _new = new myPropertiesButtonHalf(this, kNew, _("New"));
    _new->SetHighlighted(true);
    sizer->Add(_new, 0, wxALL, 5);
    prv_Label(0, _("Combine Selected Props:"));
    _combine = new myPropertiesButton(this, kCombine, _("Combine"));
    sizer->Add(_combine, 0, wxALL, 5);
    prv_Label(0, _("Edit Combined Props:"));
    _editCombined = new myPropertiesButton(this, kEditCombined, _("Edit Combined"));
    sizer->Add(_editCombined, 0, wxALL, 5);
    prv_Label(0, _("Prop Label:"));
    _labelEntry = new SrdTextCtrl(this, kLabel, wxEmptyString, wxDefaultPosition, wxSize(112, 20));
    sizer->Add(_labelEntry, 0, wxALL, 5);
    auto* steps = new wxBoxSizer(wxHORIZONTAL);
    _previous = new myPropertiesButtonHalf(this, wxID_ANY, "<-");
    _next = new myPropertiesButtonHalf(this, wxID_ANY, "->");
    steps->Add(_previous, 0, wxRIGHT, 2);
    steps->Add(_next, 0);
    sizer->Add(steps, 0, wxALL, 5);
}

void ToolPrPanel::prv_BuildEdit()
{
    wxBoxSizer* sizer = GetSectionSizer(1);
    _standingLabel = prv_Label(1, _("Performers Stand on Props:"));
    _standing = new mySkinCheckBox(this, wxID_ANY, _("Enable Standing"));
    _standing->SetValue(false);
    sizer->Add(_standing, 0, wxALL, 5);
    prv_Label(1, _("Prop Type:"));
    // The row number is used directly as the prop type, both in SetSelection(GetType()) and in
    // SetPropType, so these entries must keep the order of the type values.
    wxArrayString types;
    types.Add(_("Rectangle"));
    types.Add(_("3D Model"));
    types.Add(_("Cutout"));
    _typeChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1), types);
    sizer->Add(_typeChoice, 0, wxALL, 5);
    prv_Label(1, _("Choose 3D Model:"));
    _modelChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1));
    sizer->Add(_modelChoice, 0, wxALL, 5);
    prv_Label(1, _("Dimensions:"));
    auto* grid = new wxFlexGridSizer(2);
    // Adds one label and one control, which fill a row of the two-column grid. The id has to be
    // one that the event table and GetSpin know; values are limited to 0 to 1000.
    const auto spin = [this, grid](int id, const wxString& label) {
        grid->Add(new myStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        auto* control = new mySpinCtrlFloat(this, id, wxEmptyString, wxDefaultPosition, wxSize(66, 20),
                                            wxSP_ARROW_KEYS, 0.0f, 1000.0f, 1.0f);
        grid->Add(control, 0, wxBOTTOM, 2);
        return control;
    };
    _width = spin(kWidth, _("Width:"));
    _height = spin(kHeight, _("Height:"));
    _depth = spin(kDepth, _("Depth:"));
    sizer->Add(grid, 0, wxALL, 5);
    prv_Label(1, _("Color:"));
    _colour = new wxColourPickerCtrl(this, wxID_ANY, wxColour(255, 255, 0));
    sizer->Add(_colour, 0, wxALL, 5);
    for (int view = 0; view < kViews; ++view)
        BuildViewRow(view);
}

// Makes the controls of one view with ids offset by its number: for view 3, Left, the button gets
// 1285 and the check box 1295. The handlers subtract the base again to find the view. A further
// view would also need a name in kViewNames and its own two lines in the event table.
void ToolPrPanel::BuildViewRow(int view)
{
    PropViewRow& row = _viewRows[view];
    auto* column = new wxBoxSizer(wxVERTICAL);
    row.title = new myStaticText(this, wxID_ANY, wxGetTranslation(kViewNames[view]) + _(" Image:"));
    column->Add(row.title, 0);
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    row.check = new mySkinCheckBox(this, kCheckTexture + view, wxEmptyString);
    line->Add(row.check, 0, wxALIGN_CENTER_VERTICAL);
    row.load = new myPropertiesButtonHalf(this, kLoadTexture + view, _("Load"));
    line->Add(row.load, 0, wxLEFT, 4);
    column->Add(line, 0);
    row.fileName = new myStaticText(this, wxID_ANY, _("No Image"));
    column->Add(row.fileName, 0);
    GetSectionSizer(1)->Add(column, 0, wxALL, 10);
}

void ToolPrPanel::prv_BuildManage()
{
    wxBoxSizer* sizer = GetSectionSizer(2);
    prv_Label(2, _("Current Props:"));
    _propList = new wxListBox(this, kPropList, wxDefaultPosition, wxSize(112, 120));
    sizer->Add(_propList, 0, wxALL, 5);
    // Only Replace is kept in a member, because the display switches it on and off; the other
    // buttons are reached through their ids in the event table.
    const auto button = [this, sizer](int id, const wxString& label) {
        auto* made = new myPropertiesButtonHalf(this, id, label);
        sizer->Add(made, 0, wxALL, 5);
        return made;
    };
    button(kLoad, _("Load"));
    button(kSave, _("Save"));
    _replace = button(kReplace, _("Replace"));
    button(kDuplicate, _("Duplicate"));
    button(kDelete, _("Delete"));
}

// Offers one entry for each .cfg file directly in the folder, without its path and extension:
// data/Pit/Marimba.cfg is listed as Marimba. The path is relative, so it depends on the working
// directory. If the folder is absent, the choice stays empty.
void ToolPrPanel::PopulateModelChoice()
{
    _modelChoice->Clear();
    wxArrayString files;
    if (wxDir::Exists("data/Pit"))
        wxDir::GetAllFiles("data/Pit", &files, "*.cfg", wxDIR_FILES);
    files.Sort();
    for (const wxString& file : files)
    {
        // The choice takes ownership of the ModelName3D and deletes it on Clear or with the
        // control. OnChoiceModel reads the name back from it.
        const wxString name = wxFileName(file).GetName();
        _modelChoice->Append(name, new ModelName3D(name));
    }
    // SetSelection sends no event, so this preselection does not change any prop.
    const int marimba = _modelChoice->FindString(_("Marimba"), true);
    if (marimba != wxNOT_FOUND)
        _modelChoice->SetSelection(marimba);
}

// When includeBottom is false the Bottom row is left in its present state, not disabled.
void ToolPrPanel::EnableViewRows(bool enable, bool includeBottom)
{
    for (int view = 0; view < kViews - 1; ++view)
        _viewRows[view].Enable(enable);
    if (includeBottom)
        _viewRows[kViews - 1].Enable(enable);
}

// Takes the panel's control ids, not the dimension constants of ToolProps; another id gives null.
mySpinCtrlFloat* ToolPrPanel::GetSpin(int id) const
{
    return id == kWidth ? _width : id == kHeight ? _height : id == kDepth ? _depth : nullptr;
}

// ---------------------------------------------------------------- display

void ToolPrPanel::UpdateToolDisplay()
{
    if (!_tool)
        return;
    // Holds back painting until the method returns, so clearing and refilling the list does not
    // flicker.
    wxWindowUpdateLocker frozen(this);
    // The tool must bring its selection and current carrier up to date before anything below reads
    // them.
    _tool->RefreshSelection();
    _tool->FollowCurrentCarrier();

    // Clear also deletes the PerformerProp objects of the old rows, since the list box owns them.
    _propList->Clear();
    // Asked for with true, this is the prop a carrier itself holds, which is what the loop
    // compares. The calls with false get the prop whose values are shown.
    const PropBase* whole = _tool->GetCurrentPropBase(true);
    // The group returned belongs to the caller, so the unique_ptr deletes it; each new row keeps
    // its own carrier through its PerformerProp.
    std::unique_ptr<PerformerGroup> carriers(PerformerListSingleton::GetInstance()->GetPropPerformers());
    for (int i = 0; i < carriers->GetCount(); ++i)
    {
        const boost::shared_ptr<Performer> carrier = carriers->GetPerformerAt(i);
        const int row = _propList->Append(wxString(carrier->GetTag().c_str(), wxConvUTF8), new PerformerProp(carrier));
        if (whole && carrier->GetProp() == whole)
            _propList->SetSelection(row);
    }
    if (!_tool->GetCurrentPropBase(false))
        prv_ShowNoProp();
    else
        prv_ShowProps();
}

void ToolPrPanel::prv_ShowNoProp()
{
    // Switches the whole section off first and then New back on, as creating a prop needs no
    // selection.
    EnableSection(0, false);
    _new->Enable(true);
    EnableSection(1, false);
    // ChangeValue sends no text event. SetValue would run OnTextLabel, which would write the empty
    // text to a carrier's tag.
    _labelEntry->ChangeValue(wxEmptyString);
    for (mySpinCtrlFloat* spin : {_width, _height, _depth})
        spin->SetValue(0.0f);
    _colour->SetColour(kNoPropColour);
    for (PropViewRow& row : _viewRows)
    {
        row.check->SetValue(false);
        row.fileName->SetLabel(_("No Image"));
    }
    _propList->SetSelection(wxNOT_FOUND);
    _replace->Enable(false);
}

// Call only while the tool has a current prop, as UpdateToolDisplay checks; p is used without a
// null test. Each section is enabled as a whole before single controls in it are set, so the finer
// choices are the ones that last.
void ToolPrPanel::prv_ShowProps()
{
    const PropBase* p = _tool->GetCurrentPropBase(false);
    EnableSection(0, true);
    const boost::shared_ptr<Performer> carrier = _tool->GetCurrentPerformer();
    if (carrier)
        _labelEntry->ChangeValue(wxString(carrier->GetTag().c_str(), wxConvUTF8));
    _standing->SetValue(p->IsStandable());
    const bool several = _tool->GetSelectedGroup().GetCount() >= 2;
    // In multi mode Combine is off, and the other button stays on because it is the way out.
    // Otherwise two plain props allow Combine but not Edit Combined, while one combined prop
    // allows the reverse.
    if (_tool->multiMode)
    {
        _combine->Enable(false);
        _editCombined->Enable(true);
    }
    else
    {
        _combine->Enable(several);
        _editCombined->Enable(p->IsMulti());
    }
    _replace->Enable(true);
    // With only combined props selected there is no single type, size or image to show, so the
    // section is off except for standing, which still applies. The other controls keep their
    // earlier values.
    if (_tool->AllSelectedAreCombined())
    {
        EnableSection(1, false);
        _standingLabel->Enable(true);
        _standing->Enable(true);
        return;
    }
    // With several props selected, this first single one stands for all: the controls below show
    // its values, even where the others differ.
    const Prop* s = _tool->FindFirstSingleProp();
    if (!s)
        return;
    EnableSection(1, true);
    // For models the image rows are off and the model can be chosen. For other types it is the
    // reverse, and the Bottom row is enabled only when the shown prop is a cutout.
    if (_tool->AllSelectedAreModels())
    {
        EnableViewRows(false, true);
        _modelChoice->Enable(true);
    }
    else
    {
        EnableViewRows(true, s->GetType() == kPropCutout);
        _modelChoice->Enable(false);
    }
    _typeChoice->SetSelection(s->GetType());
    // A name that is not in the list gives wxNOT_FOUND, which clears the choice instead of leaving
    // an earlier model showing.
    const int model = _modelChoice->FindString(s->GetModelName(), true);
    _modelChoice->SetSelection(model);
    // Stored sizes are multiplied by 20 for display, so 0.5 shows as 10. Height is the z component
    // and depth is y. The spin handlers pass the displayed number on without converting it back.
    _width->SetValue(s->GetSize().x * 20.0f);
    _height->SetValue(s->GetSize().z * 20.0f);
    _depth->SetValue(s->GetSize().y * 20.0f);
    _colour->SetColour(PickerColour(s->GetColour()));
    for (int k = 0; k < kViews; ++k)
    {
        // The face keeps the full path, but only the file name is shown: props/wood.png appears as
        // wood.png.
        const PropTexture& face = s->GetFace(k);
        _viewRows[k].check->SetValue(face.IsEnabled());
        _viewRows[k].fileName->SetLabel(face.GetPath().empty() ? _("No Image")
                                                               : wxFileName(face.GetPath()).GetFullName());
    }
}

// ---------------------------------------------------------------- handlers

void ToolPrPanel::OnButtonPrevious(wxCommandEvent&)
{
    if (_tool)
        _tool->OnButtonPrevious();
}

void ToolPrPanel::OnButtonNext(wxCommandEvent&)
{
    if (_tool)
        _tool->OnButtonNext();
}

// Makes the clicked carrier the selection. The row shows the carrier's tag, but the lookup goes by
// its name, kept in the row's client object.
void ToolPrPanel::OnListProps(wxCommandEvent& event)
{
    const int row = event.GetSelection();
    if (row == wxNOT_FOUND || row >= static_cast<int>(_propList->GetCount()))
        return;
    const auto* data = dynamic_cast<PerformerProp*>(_propList->GetClientObject(static_cast<unsigned int>(row)));
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    if (!data || !data->GetPerformer())
        return;
    const wxString name = wxString::FromUTF8(data->GetPerformer()->GetName().c_str());
    // Checked before the selection is cleared, so a row whose performer has left the list does not
    // cost the user the present selection.
    if (list->GetIndexByName(name) < 0)
        return;
    if (PerformerGroup* selection = list->GetSelectionGroup(true))
        selection->Clear();
    list->SelectPerformerByName(name, false);
    if (!_tool)
        return;
    _tool->RedrawViews();
    _tool->UpdateToolDisplay();
}

// Runs on each change of the text, not only at the end of typing. The tag is stored as UTF-8,
// which is how the display reads it back. This handler redraws the views but does not rebuild the
// prop list.
void ToolPrPanel::OnTextLabel(wxCommandEvent&)
{
    if (!_tool)
        return;
    const boost::shared_ptr<Performer> carrier = _tool->GetCurrentPerformer();
    if (!carrier)
        return;
    carrier->SetTag(std::string(_labelEntry->GetValue().utf8_str()));
    _tool->RedrawViews();
}

void ToolPrPanel::OnButtonNew(wxCommandEvent&)
{
    wxBusyCursor busy;
    if (_tool)
        _tool->CreateProp(false);
}

// Needs a current prop to copy, unlike New, which passes false to the same command.
void ToolPrPanel::OnButtonDuplicate(wxCommandEvent&)
{
    wxBusyCursor busy;
    if (_tool && _tool->GetCurrentPropBase(false))
        _tool->CreateProp(true);
}

void ToolPrPanel::OnButtonDelete(wxCommandEvent&)
{
    if (_tool)
        _tool->OnButtonDelete();
}

bool ToolPrPanel::ConfirmCombine() const
{
    // Combining is one undo step (it deletes carriers with their drill), so
    // the warning says that Undo brings them back rather than that it cannot.
    const wxString message = _("WARNING: Combining these props will") + "\n" +
                             _("DELETE the drill for all selected props") + "\n" +
                             _("EXCEPT for the currently highlighted prop.") + "\n\n" +
                             _("Edit > Undo brings them back with their drill.") + "\n\n" +
                             _("Do you wisth to continue?");
    // Cancel is the default button, so pressing Enter by habit deletes nothing. The answer is
    // compared with wxOK, the value wxMessageBox returns, not with the dialog id wxID_OK; any
    // other answer counts as no.
    return SeamSlot<UserPrompts>::Get().Ask(message, _("Stridera Combine Props"),
                                            wxOK | wxCANCEL | wxCANCEL_DEFAULT | wxICON_WARNING | wxCENTRE |
                                                wxSTAY_ON_TOP) == wxOK;
}

void ToolPrPanel::OnButtonCombine(wxCommandEvent&)
{
    if (_tool && ConfirmCombine())
        _tool->Combine();
}

// Asks the tool for the opposite mode. If the tool refuses, by returning false, the button keeps
// its text.
void ToolPrPanel::OnButtonMultiMode(wxCommandEvent&)
{
    if (!_tool || !_tool->SetMultiMode(!_tool->multiMode))
        return;
    // Reads multiMode after the switch, so the text names what the next click will do.
    _editCombined->SetLabel(_tool->multiMode ? "Exit Combined Edit" : "Edit Combined");
}

void ToolPrPanel::OnCheckStanding(wxCommandEvent&)
{
    if (_tool)
        _tool->SetStanding(_standing->GetValue());
}

void ToolPrPanel::OnChoicePropType(wxCommandEvent&)
{
    if (_tool && _typeChoice->GetSelection() != wxNOT_FOUND)
        _tool->SetPropType(_typeChoice->GetSelection());
}

void ToolPrPanel::OnChoiceModel(wxCommandEvent&)
{
    const int entry = _modelChoice->GetSelection();
    if (!_tool || entry == wxNOT_FOUND)
        return;
    // The cast gives null for an entry without a ModelName3D, and the props are then left alone.
    if (const auto* model = dynamic_cast<ModelName3D*>(_modelChoice->GetClientObject(static_cast<unsigned int>(entry))))
        _tool->SetModel(model->GetName());
}

// The value comes from the control because a wxSpinEvent carries only an integer. The ToolProps::
// prefix is needed in all three spin handlers: plain kWidth would be this panel's control id, 10.
void ToolPrPanel::OnSpinWidth(wxSpinEvent&)
{
    if (_tool)
        _tool->SetDimension(ToolProps::kWidth, _width->GetValue());
}

void ToolPrPanel::OnSpinHeight(wxSpinEvent&)
{
    if (_tool)
        _tool->SetDimension(ToolProps::kHeight, _height->GetValue());
}

void ToolPrPanel::OnSpinDepth(wxSpinEvent&)
{
    if (_tool)
        _tool->SetDimension(ToolProps::kDepth, _depth->GetValue());
}

// Turns 0 to 255 into 0 to 1, so 255 gives 1.0 and 127 about 0.498. Alpha is dropped.
void ToolPrPanel::OnColourChanged(wxColourPickerEvent&)
{
    const wxColour colour = _colour->GetColour();
    if (_tool)
        _tool->SetColour(VECTOR3(colour.Red() / 255.0f, colour.Green() / 255.0f, colour.Blue() / 255.0f));
}

// One handler serves all six boxes: id 1295 less 1292 is view 3, Left. The range test protects the
// index into _viewRows.
void ToolPrPanel::OnCheckTexture(wxCommandEvent& event)
{
    const int view = event.GetId() - kCheckTexture;
    if (_tool && view >= 0 && view < kViews)
        _tool->SetTextureEnabled(view, _viewRows[view].check->GetValue());
}

void ToolPrPanel::OnButtonLoadtexture(wxCommandEvent& event)
{
    const int view = event.GetId() - kLoadTexture;
    if (!_tool || view < 0 || view >= kViews)
        return;
    // GetImageExtWildcard supplies both the bracketed patterns and the filter part after the bar,
    // so only the description is put in front. It lists the formats whose image handlers are
    // registered.
    const wxString path = SeamSlot<UserPrompts>::Get().ChooseFileToOpen(
        _("Choose an Image to Open"), srd::misc::GetSrdPropsDir(true),
        _("Image Files") + wxImage::GetImageExtWildcard());
    if (!path.empty())
    {
        // Created after the dialog has closed, so the busy cursor shows only while the image
        // loads.
        wxBusyCursor busy;
        _tool->LoadTexture(view, path);
        return;
    }
    // Reached when the user cancels: no image is loaded, and the views and controls are refreshed
    // from the tool.
    _tool->RedrawViews();
    UpdateToolDisplay();
}

void ToolPrPanel::OnButtonLoadProp(wxCommandEvent&)
{
    if (_tool)
        _tool->OnButtonLoadProp();
}

void ToolPrPanel::OnButtonReplace(wxCommandEvent&)
{
    if (_tool)
        _tool->OnButtonLoadProp();
}

void ToolPrPanel::OnButtonSaveProp(wxCommandEvent&)
{
    if (_tool)
        _tool->OnButtonSaveProp();
}
