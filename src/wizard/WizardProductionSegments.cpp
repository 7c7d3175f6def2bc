/*
 * Lets the user set the number of productions and edit a title and a music path for each. The spin
 * control drives OnSpinCount, which resizes the show and then adds or destroys grid rows to match;
 * Browse fills one row's music field. Titles and paths stay in the text fields until
 * OnPageChanging gathers them for StoreProductions and vetoes the move if they are refused. Row
 * access rests on a fixed layout of three grid items per row after the header, so code that adds
 * or removes items must keep it.
 */
#include "wizard/WizardProductionSegments.h"

#include "app/ContentFolders.h"
#include "app/SrdTextCtrl.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinScrolledWindow.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/myStaticText.h"
#include "wizard/NewDrillWizardSelections.h"
#include "wizard/Wizard.h"

#include <wx/clntdata.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/translation.h>

#include <vector>

namespace
{
// Two header labels and an empty text above the Browse column. Row lookups skip these items, so
// the number must match what the constructor adds before the first AddSegmentRow.
constexpr int kHeaderItems = 3;

// The row a Browse button belongs to: kFirstRowId plus its index.
class BrowseMusicData : public wxClientData
{
public:
    explicit BrowseMusicData(int rowId) : _rowId(rowId) {}
    // The Browse buttons share the id kBrowseButton, so this value, not the event id, tells
    // OnButtonBrowse which row was pressed.
    int _rowId;
};

// Gives null for a null sizer, an index past the end, or an item that holds a sizer or spacer
// instead of a window.
wxWindow* ItemWindow(wxSizer* sizer, size_t index)
{
    wxSizerItem* item = sizer && index < sizer->GetItemCount() ? sizer->GetItem(index) : nullptr;
    return item ? item->GetWindow() : nullptr;
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(WizardProductionSegments, myWizardPageSimple)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, WizardProductionSegments::OnPageChanged)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, WizardProductionSegments::OnPageChanging)
    EVT_SPINCTRL(wxID_ANY, WizardProductionSegments::OnSpinCount)
    EVT_BUTTON(WizardProductionSegments::kBrowseButton, WizardProductionSegments::OnButtonBrowse)
wxEND_EVENT_TABLE()
// clang-format on

WizardProductionSegments::WizardProductionSegments(wxWizard* parent) : myWizardPageSimple(parent)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    _titleText = CreateTitle(_("Productions"));
    column->Add(_titleText, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 25);

    auto* countRow = new wxBoxSizer(wxHORIZONTAL);
    countRow->SetMinSize(kPageWidth, 28);
    _countLabel = new myStaticText(this, wxID_ANY, _("Number of Productions in Show"), wxDefaultPosition,
                                   wxSize(388, 26), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    _countLabel->SetFont(LabelFont());
    countRow->Add(_countLabel, 0, wxALL, 5);
    _countSpin = new mySpinCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(75, 20), wxSP_ARROW_KEYS, 1,
                                kMaxProductions, 1);
    countRow->Add(_countSpin, 0, wxALL, 5);
    column->Add(countRow, 0);

    _rowsWindow = new mySkinScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                           wxVSCROLL | wxSUNKEN_BORDER);
    _rowsWindow->SetMinSize(wxSize(kPageWidth, 275));
    _rowsWindow->SetScrollRate(5, 5);
    auto* grid = new wxFlexGridSizer(3, 0, 0);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    // The grid must be set before AddSegmentRow is called, because prv_Grid finds it through the
    // window's sizer.
    _rowsWindow->SetSizer(grid);
    const auto header = [this, grid](const wxString& text, int width) {
        auto* label = new myStaticText(_rowsWindow, wxID_ANY, text, wxDefaultPosition, wxSize(width, -1),
                                       wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
        label->SetFont(LabelFont(true));
        grid->Add(label, 0, wxALL, 5);
        return label;
    };
    _titleHeader = header(_("Title of Production"), 238);
    _musicHeader = header(_("Choose Audio File"), 225);
    grid->Add(new myStaticText(_rowsWindow, wxID_ANY, wxString()), 1, wxEXPAND);
    AddSegmentRow(kFirstRowId);
    column->Add(_rowsWindow, 1, wxEXPAND | wxALL, 15);
    // Sets the scrollable area from the grid's size, so rows below the visible part can be
    // reached.
    grid->FitInside(_rowsWindow);
    _rowsWindow->Layout();

    SetInstructions(_("Step 2:") + "\n" + _("Choose the number of Segments in your Show ") + "\n" +
                    _("Generally 1 song per Production ") + "\n" +
                    _("Then give the Production a Name and an Audio file."));
    CreateButtons(column);
    SetSizer(column);
    Layout();
}

wxFlexGridSizer* WizardProductionSegments::prv_Grid() const
{
    return static_cast<wxFlexGridSizer*>(_rowsWindow->GetSizer());
}

int WizardProductionSegments::GetRowCount() const
{
    // With 12 items in the grid, 12 less 3 header items leaves 9, hence 3 rows.
    return static_cast<int>(prv_Grid()->GetItemCount() - kHeaderItems) / 3;
}

// The title lies one level deeper than the music field and the button: the row's first grid item
// is a sizer with the number at index 0 and the title at index 1. Row 2, for example, starts at
// item 9. A row out of range gives null.
SrdTextCtrl* WizardProductionSegments::GetTitleField(int row) const
{
    wxSizerItem* block = row >= 0 && row < GetRowCount() ? prv_Grid()->GetItem(size_t(3 * row + kHeaderItems)) : nullptr;
    return block ? dynamic_cast<SrdTextCtrl*>(ItemWindow(block->GetSizer(), 1)) : nullptr;
}

SrdTextCtrl* WizardProductionSegments::GetMusicField(int row) const
{
    return row >= 0 && row < GetRowCount()
               ? dynamic_cast<SrdTextCtrl*>(ItemWindow(prv_Grid(), size_t(3 * row + kHeaderItems + 1)))
               : nullptr;
}

wxWindow* WizardProductionSegments::GetBrowseButton(int row) const
{
    return row >= 0 && row < GetRowCount() ? ItemWindow(prv_Grid(), size_t(3 * row + kHeaderItems + 2)) : nullptr;
}

void WizardProductionSegments::AddSegmentRow(int rowId)
{
    // Ids start at 100 but shown numbers at 1: id 102 gives 102 - 99 = 3, which also ends the
    // default title.
    const int number = rowId - (kFirstRowId - 1);
    wxFlexGridSizer* grid = prv_Grid();
    auto* block = new wxBoxSizer(wxHORIZONTAL);
    _latestNumber = new myStaticText(_rowsWindow, wxID_ANY, wxString::Format("%d", number));
    _latestNumber->SetFont(LabelFont());
    block->Add(_latestNumber, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    _latestTitle = new SrdTextCtrl(_rowsWindow, rowId, _("Song") + wxString::Format("%d", number), wxDefaultPosition,
                                   wxSize(225, -1));
    block->Add(_latestTitle, 0, wxALL, 5);
    grid->Add(block, 0, wxEXPAND | wxLEFT, 10);
    _latestMusic = new SrdTextCtrl(_rowsWindow, wxID_ANY, wxString(), wxDefaultPosition, wxSize(190, -1));
    grid->Add(_latestMusic, 0, wxALIGN_CENTER | wxALL, 5);
    _latestBrowse = new myPropertiesButtonHalf(_rowsWindow, kBrowseButton, _("Browse"));
    // The button owns its client object and deletes it when destroyed, so removing a row needs no
    // extra cleanup.
    _latestBrowse->SetClientObject(new BrowseMusicData(rowId));
    grid->Add(_latestBrowse, 0, wxALL, 5);
    _rowsWindow->Layout();
}

// Works only at the end of the grid, so the rows that stay keep whatever was typed in them. The
// old count comes from the show, not the grid, so the two must agree when the event arrives.
void WizardProductionSegments::OnSpinCount(wxSpinEvent&)
{
    NewDrillWizardSelections* selections = Wizard::SelectionsOf(this);
    if (!selections)
        return;
    ProductionInfo& show = selections->GetProductionInfo();
    const int old = show.GetNumSegments();
    const int count = _countSpin->GetValue();
    show.SetNumSegments(count);
    wxFlexGridSizer* grid = prv_Grid();
    // Going from the last row back keeps the indexes of earlier rows valid. From 3 rows to 1,
    // items are removed at index 9, then at index 6.
    for (int i = old - 1; i >= count; --i)
    {
        // The row's three items move up into the first one's place in turn.
        const int first = 3 * i + kHeaderItems;
        for (int k = 0; k < 3; ++k)
        {
            wxSizerItem* item = grid->GetItem(size_t(first));
            if (wxWindow* window = item->GetWindow())
            {
                // Detach takes the window out of the sizer without destroying it, so Destroy must
                // follow.
                grid->Detach(first);
                window->Destroy();
                continue;
            }
            // This is the number-and-title sizer: Clear(true) destroys its two windows, then
            // Remove deletes the sizer itself.
            if (wxSizer* block = item->GetSizer())
                block->Clear(true);
            grid->Remove(first);
        }
    }
    for (int i = old; i < count; ++i)
        AddSegmentRow(kFirstRowId + i);
    _rowsWindow->Layout();
    grid->FitInside(_rowsWindow);
}

void WizardProductionSegments::OnButtonBrowse(wxCommandEvent& event)
{
    auto* button = dynamic_cast<wxWindow*>(event.GetEventObject());
    auto* data = button ? dynamic_cast<BrowseMusicData*>(button->GetClientObject()) : nullptr;
    SrdTextCtrl* field = data ? GetMusicField(data->_rowId - kFirstRowId) : nullptr;
    if (!field)
        return;
    const wxString path = SeamSlot<UserPrompts>::Get().ChooseFileToOpen(
        _("Choose a music file to open"), srd::misc::GetSrdMusicDir(true),
        _("MP3 (*.mp3)|*.mp3|WAV (*.wav)|*.wav|All Files (*.*)|*.*"));
    // A cancelled dialog gives an empty path, and the field keeps its text.
    if (!path.empty())
        field->SetValue(path);
}

void WizardProductionSegments::OnPageChanging(wxWizardEvent& event)
{
    NewDrillWizardSelections* selections = Wizard::SelectionsOf(this);
    if (!selections)
        return;
    std::vector<ProductionEntry> rows;
    for (int i = 0; i < GetRowCount(); ++i)
        rows.push_back({GetTitleField(i)->GetValue(), GetMusicField(i)->GetValue()});
    wxString message;
    switch (selections->StoreProductions(rows))
    {
    case NewDrillWizardSelections::ProductionsCheck::Stored:
        return;
    case NewDrillWizardSelections::ProductionsCheck::BlankTitle:
        message = _("One or more Production Titles are blank.") + "\n" + _("They must all have a Name.");
        break;
    case NewDrillWizardSelections::ProductionsCheck::RepeatedTitle:
        message = _("One or more Production Titles are the same.") + "\n" + _("They must all be unique.");
        break;
    }
    // Only refusals get here, as Stored has already returned. The veto keeps the page open with
    // the texts as typed.
    SeamSlot<UserPrompts>::Get().Ask(message, "Message", wxOK | wxCENTRE);
    event.Veto();
}
