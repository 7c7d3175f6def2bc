/*
 * Pairs each section of a new show with a uniform and writes the choice straight into the wizard's
 * shared selections. Showing the page fills the section list first and the uniform list second,
 * since the uniforms offered depend on the selected section. Selecting a section refills the
 * uniforms from its model group, while selecting a uniform changes only the preview. The Apply
 * handlers copy the uniform's identifying values into one or more sections and rewrite their rows.
 * A row of the section list is also the section's index in the selections, so both must keep the
 * same order.
 */
#include "wizard/WizardWardrobe.h"

#include "app/ContentFolders.h"
#include "core/PictureDecoder.h"
#include "equipment/EquipmentTexture.h"
#include "equipment/Uniform.h"
#include "models/ModelGroup.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myStaticText.h"
#include "view/Gui.h"
#include "wizard/NewDrillWizardSelections.h"
#include "wizard/Wizard.h"

#include <wx/clntdata.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/translation.h>

namespace
{
constexpr int kListWidth = 210;

// A uniform row's profile values.
class UniformInfo : public wxClientData
{
public:
    // Copies the profile values, so a row does not point into the model group's own list. The list
    // box owns this object and deletes it when the row is cleared.
    explicit UniformInfo(const Uniform& source) { uniform.CopyProfile(source); }
    Uniform uniform;
};

// The preview image's file: in the uniform's material folder, named by its
// "Preview" value.
wxString PreviewFile(const Uniform& uniform)
{
    // No separator is added between the directory and the preview name, so any that is needed
    // there has to come from those values.
    return uniform.GetFolder() + "/" + uniform.GetDirectory() + uniform.GetPreview();
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(WizardWardrobe, myWizardPageSimple)
    EVT_LISTBOX(WizardWardrobe::kSectionList, WizardWardrobe::OnListBoxSection)
    EVT_LISTBOX(WizardWardrobe::kUniformList, WizardWardrobe::OnListBoxUniform)
    EVT_BUTTON(WizardWardrobe::kApplyButton, WizardWardrobe::OnButtonApply)
    EVT_BUTTON(WizardWardrobe::kApplyToAllButton, WizardWardrobe::OnButtonApplyToAll)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, WizardWardrobe::OnPageChanged)
wxEND_EVENT_TABLE()
// clang-format on

WizardWardrobe::WizardWardrobe(wxWizard* parent) : myWizardPageSimple(parent)
{
    auto* box = new wxBoxSizer(wxVERTICAL);
    _titleText = CreateTitle(_("Wardrobe"));
    box->Add(_titleText, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 25);

    auto* grid = new wxFlexGridSizer(3, 0, 0);
    grid->SetFlexibleDirection(wxBOTH);
    const auto heading = [this](const wxString& text) {
        auto* label = new myStaticText(this, wxID_ANY, text, wxDefaultPosition, wxSize(kListWidth, -1),
                                       wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
        label->SetFont(LabelFont(true));
        return label;
    };
    _performersLabel = heading(_("Select Performers"));
    _attireLabel = heading(_("Select Attire"));
    grid->Add(_performersLabel, 0, wxALL, 5);
    // An empty cell as wide as the preview fills the middle column, so the attire heading lands in
    // the third one, above the uniform list.
    grid->Add(kPreviewWidth, 0, 1, wxEXPAND);
    grid->Add(_attireLabel, 0, wxALL, 5);
    const wxSize listSize(kListWidth, kPreviewHeight);
    _sectionList = new wxListBox(this, kSectionList, wxDefaultPosition, listSize, wxArrayString(),
                                 wxLB_SINGLE | wxBORDER_STATIC);
    grid->Add(_sectionList, 0, wxALIGN_CENTER | wxALL, 5);
    _preview = new wxStaticBitmap(this, wxID_ANY, wxBitmap(), wxDefaultPosition,
                                  wxSize(kPreviewWidth, kPreviewHeight), wxBORDER_STATIC);
    grid->Add(_preview, 0, wxALIGN_CENTER | wxALL, 5);
    _uniformList = new wxListBox(this, kUniformList, wxDefaultPosition, listSize, wxArrayString(),
                                 wxLB_SINGLE | wxBORDER_STATIC);
    grid->Add(_uniformList, 0, wxALIGN_CENTER | wxALL, 5);
    grid->AddStretchSpacer();
    box->Add(grid, 1, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 10);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    _applyButton = new myPropertiesButton(this, kApplyButton, _("Apply"));
    _applyToAllButton = new myPropertiesButton(this, kApplyToAllButton, _("Apply To All"));
    buttons->Add(_applyButton, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    buttons->Add(_applyToAllButton, 0, wxALL, 5);
    box->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);

    // A fixed picture stands in until a uniform is selected. The preview control must exist by
    // now, because the call sets its bitmap.
    prv_ShowPreview(srd::misc::GetSrdUniformsDir(true) + "James/Stridera/Preview.jpg");

    SetInstructions(_("Step 4:") + "\n" + _("What should your performers be wearing?") + "\n" +
                    _("Select one or more Groups from the Left,") + "\n" +
                    _("and match it with an outfit from the Right. Apply!"));
    // The button row goes to the end of the sizer, so this has to follow the page's other content.
    CreateButtons(box);
    SetSizer(box);
    Layout();
}

void WizardWardrobe::prv_ShowPreview(const wxString& file)
{
    // A uniform's preview comes with uniform packages from other people.
    wxImage image;
    // A missing file leaves the image empty and so ends in the same test below as one that could
    // not be decoded.
    if (wxFileExists(file))
        PictureDecoder::DecodeFile(file, image);
    if (!image.IsOk())
    {
        _previewFile.clear();
        _preview->SetBitmap(wxBitmap());
        return;
    }
    _previewFile = file;
    // The proportions are not kept: a 250 by 250 image becomes 125 by 225, half as wide but nine
    // tenths as high.
    _preview->SetBitmap(wxBitmap(image.Scale(kPreviewWidth, kPreviewHeight, wxIMAGE_QUALITY_HIGH)));
}

// Leaves the list empty when the page has no selections. Selecting the first row from code sends
// no list box event, so the caller has to fill the uniform list itself.
void WizardWardrobe::FillSectionList()
{
    _sectionList->Clear();
    const NewDrillWizardSelections* selections = Wizard::SelectionsOf(this);
    const int count = selections ? selections->GetSectionCount() : 0;
    for (int row = 0; row < count; ++row)
    {
        // The empty row has to be there first, because UpdateSectionRow only rewrites rows the
        // list already has.
        _sectionList->Append(wxString());
        UpdateSectionRow(row);
    }
    if (count > 0)
        _sectionList->SetSelection(0);
}

// Builds the row's text from the section's current values: a count of 8, equipment named Trumpet
// and uniform Red give "8 Trumpet:  Red". A section without equipment keeps its row, with an empty
// name.
void WizardWardrobe::UpdateSectionRow(int row)
{
    const NewDrillWizardSelections* selections = Wizard::SelectionsOf(this);
    const SectionSelection* section = selections ? selections->GetSection(row) : nullptr;
    if (!section || row >= static_cast<int>(_sectionList->GetCount()))
        return;
    const wxString name = section->equipment ? section->equipment->name : wxString();
    _sectionList->SetString(static_cast<unsigned>(row),
                            wxString::Format("%d ", section->count) + name + ":  " + section->uniformName);
}

// A list box without a selection reports -1, so callers can pass GetSelection() directly and test
// for null. The result points into the row's own copy and is no longer valid once the uniform list
// is refilled.
const Uniform* WizardWardrobe::GetListedUniform(int row) const
{
    if (row < 0 || row >= static_cast<int>(_uniformList->GetCount()))
        return nullptr;
    const auto* info = dynamic_cast<const UniformInfo*>(_uniformList->GetClientObject(static_cast<unsigned>(row)));
    return info ? &info->uniform : nullptr;
}

// Offers the uniforms of the selected section's model group and selects the one the section
// already wears, found by name. If no name matches, row 0 is selected; if several match, the last
// one is.
void WizardWardrobe::FillUniformList()
{
    _uniformList->Clear();
    const NewDrillWizardSelections* selections = Wizard::SelectionsOf(this);
    const SectionSelection* section = selections ? selections->GetSection(_sectionList->GetSelection()) : nullptr;
    if (!section)
        return;
    const ModelGroup* group = GetGui()->GetModelGroup(section->modelName);
    if (!group)
        return;
    // The kind's own list: a profile put in its folder behind the program's
    // back is not one its figures can wear until the list is read again.
    int remembered = 0;
    for (const auto& uniform : group->GetUniformList())
    {
        const int row = _uniformList->Append(uniform->GetName(), new UniformInfo(*uniform));
        if (uniform->GetName() == section->uniformName)
            remembered = row;
    }
    // True only for a group without uniforms, where 0 >= 0 and there is no row to select.
    if (remembered >= static_cast<int>(_uniformList->GetCount()))
        return;
    _uniformList->SetSelection(remembered);
    // Setting the selection from code raises no event, so one is made here to bring the preview up
    // to date. It is queued, and OnListBoxUniform then reads the selection the list has at that
    // moment, not the row stored in the event.
    wxCommandEvent selected(wxEVT_LISTBOX, kUniformList);
    selected.SetInt(remembered);
    selected.SetEventObject(_uniformList);
    wxPostEvent(this, selected);
}

void WizardWardrobe::OnListBoxUniform(wxCommandEvent&)
{
    if (const Uniform* uniform = GetListedUniform(_uniformList->GetSelection()))
        prv_ShowPreview(PreviewFile(*uniform));
}

// These three values are the link between a section and its uniform. FillUniformList finds the
// uniform again by the name alone.
void WizardWardrobe::prv_Dress(SectionSelection& section, const Uniform& uniform)
{
    section.uniformName = uniform.GetName();
    section.uniformFolder = uniform.GetFolder();
    section.uniformFile = uniform.GetProfileFileName();
}

void WizardWardrobe::OnButtonApply(wxCommandEvent&)
{
    const Uniform* uniform = GetListedUniform(_uniformList->GetSelection());
    const NewDrillWizardSelections* selections = Wizard::SelectionsOf(this);
    const int row = _sectionList->GetSelection();
    // The selections are held through a const pointer, yet the section it returns can be changed,
    // and the edit below goes directly into the shared data.
    SectionSelection* section = selections ? selections->GetSection(row) : nullptr;
    if (!uniform || !section)
        return;
    prv_Dress(*section, *uniform);
    UpdateSectionRow(row);
}

// Matches sections by model name, since the listed uniforms belong to that model's group. With
// models A, B, A and the third section selected, rows 0 and 2 are dressed and row 1 is left alone.
void WizardWardrobe::OnButtonApplyToAll(wxCommandEvent&)
{
    const Uniform* uniform = GetListedUniform(_uniformList->GetSelection());
    const NewDrillWizardSelections* selections = Wizard::SelectionsOf(this);
    const SectionSelection* chosen = selections ? selections->GetSection(_sectionList->GetSelection()) : nullptr;
    if (!uniform || !chosen)
        return;
    const wxString model = chosen->modelName;
    for (int row = 0; row < selections->GetSectionCount(); ++row)
    {
        SectionSelection& section = *selections->GetSection(row);
        if (section.modelName != model)
            continue;
        prv_Dress(section, *uniform);
        UpdateSectionRow(row);
    }
}

void WizardWardrobe::OnListBoxSection(wxCommandEvent&)
{
    FillUniformList();
}

// Both lists are rebuilt whenever the page is shown, which picks up sections changed on other
// steps but also moves the selection back to the first section.
void WizardWardrobe::OnPageChanged(wxWizardEvent&)
{
    FillSectionList();
    FillUniformList();
}
