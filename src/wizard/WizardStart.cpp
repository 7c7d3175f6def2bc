/*
 * Shows the wizard's opening page, from which the user starts a new show, opens a drill file from
 * disk or from the recent list, or goes to a web page. Starting a show and both ways of opening
 * first ask NewDrillHost about unsaved changes and stop if it returns false. A new show then gets
 * its selections through OnPageChanging and moves to the next page, whereas opening a file ends
 * the wizard with a simulated Cancel. A repeating timer, focus and activation repaint the page
 * through prv_Refresh.
 */
#include "wizard/WizardStart.h"

#include "app/AdministrationSettings.h"
#include "app/BrowserLauncher.h"
#include "app/GlobalSettings.h"
#include "frame/Stridera.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "frame/commands/FileCommands.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/myStaticText.h"
#include "tools/framework/myStrideraButton.h"
#include "wizard/NewDrillHost.h"
#include "wizard/Wizard.h"

#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/timer.h>
#include <wx/translation.h>

namespace
{
constexpr int kMaxWidth = 613;
constexpr int kMaxHeight = 500;

// The path is relative, so images are looked up from the working directory. A missing or
// undecodable file gives an empty bitmap, and wxLogNull keeps a failed load from raising a
// message.
wxBitmap WizardImage(const wxString& file)
{
    wxImage image;
    const wxString path = "bitmaps/Wizard/" + file;
    if (wxFileExists(path))
    {
        wxLogNull quiet;
        image.LoadFile(path, wxBITMAP_TYPE_ANY);
    }
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

// An action row's left cell: a spacer (stretching, or 110 wide) and the button.
wxSizer* ActionCell(myStrideraButton* button, bool stretch, int buttonBorder)
{
    auto* cell = new wxBoxSizer(wxHORIZONTAL);
    // Both kinds of spacer have proportion 1 and push the button to the right; 110 is only a least
    // width, which keeps the left column from getting too narrow.
    if (stretch)
        cell->AddStretchSpacer();
    else
        cell->Add(110, 0, 1);
    cell->Add(button, 0, buttonBorder, 6);
    return cell;
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(WizardStart, myWizardPageSimple)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, WizardStart::prv_Ignore)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, WizardStart::OnPageChanging)
    EVT_WIZARD_CANCEL(wxID_ANY, WizardStart::prv_Ignore)
    EVT_BUTTON(WizardStart::kStartButton, WizardStart::OnButtonStartNewShow)
    EVT_BUTTON(WizardStart::kLoadButton, WizardStart::OnButtonLoadProduction)
    EVT_BUTTON(WizardStart::kRecentButton, WizardStart::OnButtonLoadRecent)
    EVT_BUTTON(WizardStart::kOnlineButton, WizardStart::OnButtonVisitOnline)
    EVT_BUTTON(WizardStart::kAutoOpenCheck, WizardStart::OnAutoOpen)
    EVT_SET_FOCUS(WizardStart::OnSetFocus)
    EVT_ACTIVATE(WizardStart::OnActivate)
    EVT_TIMER(wxID_ANY, WizardStart::OnTimer)
wxEND_EVENT_TABLE()
// clang-format on

WizardStart::WizardStart(wxWizard* parent) : myWizardPageSimple(parent, nullptr, nullptr, wxNullBitmap, false)
{
    // Naming the page as the timer's owner brings the ticks to OnTimer through the event table.
    _refreshTimer = std::make_unique<wxTimer>(this, wxID_ANY);
    auto* main = new wxBoxSizer(wxVERTICAL);
    _welcomeBitmap = new wxStaticBitmap(this, wxID_ANY, WizardImage("wizWelcome.gif"));
    main->Add(_welcomeBitmap, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 20);

    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    const auto makeButton = [this](int id) {
        return new myStrideraButton(this, id, wxString(), wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                    "wxSkinButton");
    };
    _startButton = makeButton(kStartButton);
    _loadButton = makeButton(kLoadButton);
    _recentButton = makeButton(kRecentButton);
    _recentButton->SetToolTip(_("Load the selected Production"));
    _onlineButton = makeButton(kOnlineButton);
    _startLabel = prv_Caption(_("Start a New Show"), 363);
    _loadLabel = prv_Caption(_("Load a Production"), 363);
    _onlineLabel = prv_Caption(_("Visit us Online"), 363);

    const int right = wxALIGN_CENTER_VERTICAL | wxALL;
    // The grid has two columns and fills from left to right, so each action cell must be followed
    // directly by the cell that describes it.
    grid->Add(ActionCell(_startButton, true, wxALL), 0, wxEXPAND | wxALL, 6);
    grid->Add(_startLabel, 0, right, 6);
    grid->Add(ActionCell(_loadButton, false, wxALL), 1, wxEXPAND | wxALL, 6);
    grid->Add(_loadLabel, 0, right, 6);

    auto* recent = new wxBoxSizer(wxVERTICAL);
    _recentLabel = prv_Caption(_("Load a recent Production:"), 438);
    recent->Add(_recentLabel, 0, wxTOP | wxBOTTOM, 5);
    _recentChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(344, -1), wxArrayString(), 0,
                                 wxDefaultValidator, "choice");
    recent->Add(_recentChoice, 0, wxTOP | wxBOTTOM, 5);
    auto* autoOpen = new wxBoxSizer(wxHORIZONTAL);
    _autoOpenCheck = new mySkinCheckBox(this, kAutoOpenCheck, wxString());
    _autoOpenCheck->SetValue(GlobalSettings::GetInstance()->GetAutoOpenLatest());
    _autoOpenLabel = prv_Caption(_("Auto-open latest production"), 435);
    _autoOpenLabel->Wrap(200);
    autoOpen->Add(_autoOpenCheck, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);
    autoOpen->Add(_autoOpenLabel, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);
    recent->Add(autoOpen, 0, wxTOP | wxBOTTOM, 5);
    // Must come after _recentChoice and _recentButton are made, since an empty list disables both.
    prv_FillRecentList();
    grid->Add(ActionCell(_recentButton, false, wxALL), 1, wxEXPAND | wxALL, 6);
    grid->Add(recent, 0, right, 6);

    grid->Add(ActionCell(_onlineButton, false, wxLEFT | wxRIGHT), 1, wxEXPAND | wxALL, 6);
    grid->Add(_onlineLabel, 0, right, 6);
    main->Add(grid, 4, wxEXPAND | wxLEFT, 50);

    _dividerBitmap = new wxStaticBitmap(this, wxID_ANY, WizardImage("wizDivider.gif"));
    main->Add(_dividerBitmap, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 5);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    _logoBitmap = new wxStaticBitmap(this, wxID_ANY, WizardImage("logoSmall.gif"));
    bottom->Add(_logoBitmap, 0, wxALIGN_BOTTOM | wxALL, 5);
    bottom->AddStretchSpacer();
    auto* closeColumn = new wxBoxSizer(wxVERTICAL);
    closeColumn->AddStretchSpacer();
    _buttonCancel = new myPropertiesButtonHalf(this, kButtonCancel, _("Close"), wxDefaultPosition, 0, "wxSkinButton");
    closeColumn->Add(_buttonCancel, 0, wxALIGN_RIGHT | wxALL, 5);
    _versionLabel = new myStaticText(this, wxID_ANY, _("Version ") + Stridera::GetRunningVersionString());
    _versionLabel->SetFont(wxFont(wxSize(0, 8), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    closeColumn->Add(_versionLabel, 0, wxALIGN_RIGHT | wxALL, 5);
    bottom->Add(closeColumn, 1, wxEXPAND);
    main->Add(bottom, 1, wxEXPAND);

    SetMaxSize(wxSize(kMaxWidth, kMaxHeight));
    SetSizer(main);
    Layout();

    _refreshTimer->Start(kRefreshMilliseconds);
    // The event table routes button events with this id; the binding adds checkbox events, so
    // either kind reaches OnAutoOpen.
    _autoOpenCheck->Bind(wxEVT_CHECKBOX, &WizardStart::OnAutoOpen, this);
}

// The child windows still exist here, since the wxWindow base destroys them later, so the check
// box can still be unbound. Stopping the timer first ends the ticks to a page that is being torn
// down.
WizardStart::~WizardStart()
{
    _refreshTimer->Stop();
    _autoOpenCheck->Unbind(wxEVT_CHECKBOX, &WizardStart::OnAutoOpen, this);
}

myStaticText* WizardStart::prv_Caption(const wxString& text, int width)
{
    auto* caption = new myStaticText(this, wxID_ANY, text, wxDefaultPosition, wxSize(width, -1), wxST_NO_AUTORESIZE);
    caption->SetFont(LabelFont());
    return caption;
}

// Keeps _recentFiles and the rows of the choice in the same order, so a selected row serves as an
// index into the paths. It appends without clearing, so a second call would repeat the rows.
void WizardStart::prv_FillRecentList()
{
    AdministrationSettings& administration = *GlobalSettings::GetInstance()->GetAdministrationSettings();
    _recentFiles = administration.GetRecentFiles(true);
    for (const wxString& path : _recentFiles)
        _recentChoice->Append(RecentFileEntry::Label(wxFileName(path).GetFullName(),
                                                     administration.GetRecentFileTime(path)));
    if (_recentFiles.empty())
    {
        _recentChoice->Disable();
        _recentButton->Disable();
        return;
    }
    // Preselecting the first entry lets the button open it without any further picking.
    _recentChoice->SetSelection(0);
}

// Refresh only marks areas for painting; the final Update paints the page at once. A hidden page
// is left alone, so timer ticks cost little while another step is shown.
void WizardStart::prv_Refresh()
{
    if (!IsShown())
        return;
    for (wxWindow* button : std::initializer_list<wxWindow*>{_startButton, _loadButton, _recentButton,
                                                             _onlineButton, _buttonCancel})
        if (button)
            button->Refresh(true);
    Refresh(true);
    Update();
}

void WizardStart::OnSetFocus(wxFocusEvent& event)
{
    prv_Refresh();
    // Skip lets the default focus handling go on after this handler.
    event.Skip();
}

void WizardStart::OnActivate(wxActivateEvent& event)
{
    // Only gaining activation repaints; losing it just passes on.
    if (event.GetActive())
        prv_Refresh();
    event.Skip();
}

void WizardStart::OnTimer(wxTimerEvent&)
{
    if (_refreshTimer)
        prv_Refresh();
}

void WizardStart::OnPageChanging(wxWizardEvent&)
{
    // The steps need the selections.
    if (auto* wizard = dynamic_cast<Wizard*>(GetParent()))
        wizard->CreateSelections();
}

// Sends a page-changing event to this page by hand, so that OnPageChanging has created the
// selections before the next step is shown. ShowPage is called only if nothing vetoed that event,
// a next page is linked and the parent is a wizard.
void WizardStart::OnButtonStartNewShow(wxCommandEvent&)
{
    if (!SeamSlot<NewDrillHost>::Get().CheckForUnsavedChanges())
        return;
    wxWizardEvent changing(wxEVT_WIZARD_PAGE_CHANGING, GetId(), true, this);
    GetEventHandler()->ProcessEvent(changing);
    auto* wizard = dynamic_cast<wxWizard*>(GetParent());
    if (changing.IsAllowed() && GetNext() && wizard)
        wizard->ShowPage(GetNext(), true);
    if (wizard)
        wizard->Refresh();
}

void WizardStart::OnButtonLoadProduction(wxCommandEvent&)
{
    NewDrillHost& host = SeamSlot<NewDrillHost>::Get();
    if (!host.CheckForUnsavedChanges())
        return;
    GlobalSettings* settings = GlobalSettings::GetInstance();
    const wxString path = SeamSlot<UserPrompts>::Get().ChooseFileToOpen(
        _("Choose a file to open"), settings->GetLastDirectory(), commands::DrillFileFilter(true));
    // An empty path means the dialog was cancelled: the last directory is not touched and the
    // wizard stays open.
    if (path.empty())
        return;
    settings->SetLastDirectory(path);
    // Paints the page now, where the dialog may have covered it, because OpenFile is called before
    // control returns to the event loop.
    Refresh();
    Update();
    host.OpenFile(path);
    prv_CloseWizard();
}

void WizardStart::OnButtonLoadRecent(wxCommandEvent&)
{
    NewDrillHost& host = SeamSlot<NewDrillHost>::Get();
    if (!host.CheckForUnsavedChanges())
        return;
    const int selected = _recentChoice->GetSelection();
    // With nothing selected the index is wxNOT_FOUND, which is negative, so it is tested before
    // the cast to an unsigned type.
    if (selected == wxNOT_FOUND || static_cast<size_t>(selected) >= _recentFiles.size())
        return;
    host.OpenFile(_recentFiles[static_cast<size_t>(selected)]);
    prv_CloseWizard();
}

// Ends the wizard as if its Cancel button had been pressed. The event starts at this page and,
// being a command event, travels up to the parent wizard if no handler here takes it. The wizard's
// Cancel button is named as the sender, or null if no window has that id.
void WizardStart::prv_CloseWizard()
{
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    if (wxWindow* wizard = GetParent())
        cancel.SetEventObject(wizard->FindWindow(wxID_CANCEL));
    GetEventHandler()->ProcessEvent(cancel);
}

void WizardStart::OnButtonVisitOnline(wxCommandEvent&)
{
    SeamSlot<BrowserLauncher>::Get().Open(kPublisherPage);
}

// Reads the state from the check box and not from the event, so it serves both event types routed
// to it, and a second call stores the same value. Save is called here, so the choice does not
// depend on how the wizard ends.
void WizardStart::OnAutoOpen(wxCommandEvent&)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    settings->SetAutoOpenLatest(_autoOpenCheck->GetValue());
    Refresh();
    Update();
    settings->Save();
}
