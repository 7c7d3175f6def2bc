/*
 * Builds the page of show details and moves its four texts between the fields and the
 * ProductionInfo held by the wizard's selections. The constructor only lays out controls; the
 * fields stay empty until OnPageChanged fills them on arrival. OnPageChanging copies them back on
 * departure without checking or vetoing, so edits made in between live in the fields alone. Both
 * handlers reach the data through Wizard::SelectionsOf and copy nothing when it yields null.
 */
#include "wizard/WizardProductionInfo.h"

#include "app/SrdTextCtrl.h"
#include "sets/ProductionSegment.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/myStaticText.h"
#include "wizard/NewDrillWizardSelections.h"
#include "wizard/Wizard.h"

#include <wx/sizer.h>
#include <wx/translation.h>

// clang-format off
wxBEGIN_EVENT_TABLE(WizardProductionInfo, myWizardPageSimple)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, WizardProductionInfo::OnPageChanged)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, WizardProductionInfo::OnPageChanging)
wxEND_EVENT_TABLE()
// clang-format on

WizardProductionInfo::WizardProductionInfo(wxWizard* parent) : myWizardPageSimple(parent)
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    _titleText = CreateTitle(_("Show Info"));
    main->Add(_titleText, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 25);

    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    auto* labels = new wxBoxSizer(wxVERTICAL);
    // Labels and fields form two independent vertical columns, so a label is matched to its field
    // only by creation order and similar heights. A new entry needs a makeLabel and a makeField
    // call at the same position in each column.
    const auto makeLabel = [this, labels](const wxString& text, int height) {
        auto* label = new myStaticText(this, wxID_ANY, text, wxDefaultPosition, wxSize(200, height),
                                       wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
        label->SetFont(LabelFont());
        labels->Add(label, 0, wxALL, 5);
        return label;
    };
    _showTitleLabel = makeLabel(_("Show Title"), 28);
    _ensembleLabel = makeLabel(_("Performing Ensemble"), 28);
    _writerLabel = makeLabel(_("Drill Writer"), 28);
    _notesLabel = makeLabel(_("Notes"), 225);
    grid->Add(labels, 1, wxEXPAND | wxALL, 5);

    auto* fields = new wxBoxSizer(wxVERTICAL);
    const auto makeField = [this, fields](int height, long style) {
        auto* field = new SrdTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(313, height), style,
                                      wxDefaultValidator, "text");
        fields->Add(field, 0, wxALL, 5);
        return field;
    };
    _showTitleText = makeField(25, 0);
    _ensembleText = makeField(25, 0);
    _writerText = makeField(25, 0);
    _notesText = makeField(225, wxTE_MULTILINE);
    grid->Add(fields, 2, wxEXPAND | wxALL, 5);
    main->Add(grid, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 15);

    SetInstructions(_("Step 1:") + "\n" + _("Show Info helps organize your work flow.") + "\n" +
                    _("This information can be edited later") + "\n" + _("using the Show Manager tool."));
    CreateButtons(main);
    SetSizer(main);
    Layout();
}

void WizardProductionInfo::OnPageChanged(wxWizardEvent&)
{
    if (NewDrillWizardSelections* selections = Wizard::SelectionsOf(this))
    {
        const ProductionInfo& show = selections->GetProductionInfo();
        // ChangeValue sets the text without sending a text event, so filling the page does not
        // look like typing.
        _showTitleText->ChangeValue(show.GetName());
        _ensembleText->ChangeValue(show.GetEnsemble());
        const ProductionSegment* first = show.GetSegmentAt(0);
        // The single writer field is filled from segment 0 alone; a null segment leaves it blank.
        _writerText->ChangeValue(first ? first->GetWriter() : wxString());
        _notesText->ChangeValue(show.GetNotes());
    }
    // Runs even without selections, as it depends only on whether a page precedes this one.
    _buttonBack->Enable(GetPrev() != nullptr);
}

void WizardProductionInfo::OnPageChanging(wxWizardEvent&)
{
    NewDrillWizardSelections* selections = Wizard::SelectionsOf(this);
    if (!selections)
        return;
    ProductionInfo& show = selections->GetProductionInfo();
    show.SetName(_showTitleText->GetValue());
    show.SetEnsemble(_ensembleText->GetValue());
    show.SetWriterForAll(_writerText->GetValue());
    show.SetNotes(_notesText->GetValue());
}
