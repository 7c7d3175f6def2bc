/*
 * Connects the dot sheet options, the printout and the printed-page view. A handler typically
 * writes its control's value to the global settings, saves them, has the page limits read again
 * from the printout and asks the PrintToolHost for a redraw. In the other direction,
 * UpdateToolDisplay fills the controls from the settings and the timeline's range. The current
 * page is held in the panel, the spin control, the slider and the pushed event handler, so a
 * change of page has to reach all four. The handler draws from the panel's printout and must be
 * off the view before either is deleted.
 */
#include "tools/print/ToolPDSPanel.h"

#include "app/GlobalSettings.h"
#include "app/SrdTextCtrl.h"
#include "core/DrillTimeRange.h"
#include "core/SeamSlot.h"
#include "print/DotSheetPages.h"
#include "print/DrillPanel.h"
#include "print/PageSetupSource.h"
#include "print/PrintoutDotSheet.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinSliderHorz.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/myStaticText.h"
#include "tools/print/PrintRangeHint.h"
#include "tools/print/PrintToolHost.h"
#include "tools/print/ToolPrintDotSheet.h"

#include <wx/choice.h>
#include <wx/dcbuffer.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/wupdlock.h>

namespace
{
constexpr int kDotSheetBorder = 5;

GlobalSettings& Settings()
{
    return *GlobalSettings::GetInstance();
}

// The captions of the long forms of the direction labels, in index order.
wxString GridNameCaption(int index)
{
    // The table holds untranslated text and is looked up at each call, so the static array isn't
    // tied to the language in use when it was first reached.
    static const char* const captions[] = {"Front Sideline", "Back Sideline", "Stage Right", "Stage Left",
                                           "Stage Front",    "Stage Back",    "Inside",      "Outside",
                                           "In Front",       "Behind",        "Back Hash",   "Front Hash"};
    // Indices 0 to 11 are the long forms and 12 to 23 the short forms of the same directions: 14 %
    // 12 = 2 gives "Stage Right", with "Abbr." added because 14 is not below 12.
    const wxString caption = wxGetTranslation(captions[index % 12]);
    return index < 12 ? caption : caption + " " + _("Abbr.");
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ToolPDSPanel::DotSheetEventHandler, wxEvtHandler)
    EVT_LEFT_DOWN(ToolPDSPanel::DotSheetEventHandler::OnIgnoreMouse)
    EVT_LEFT_UP(ToolPDSPanel::DotSheetEventHandler::OnIgnoreMouse)
    EVT_MIDDLE_DOWN(ToolPDSPanel::DotSheetEventHandler::OnIgnoreMouse)
    EVT_RIGHT_DOWN(ToolPDSPanel::DotSheetEventHandler::OnRightDown)
    EVT_RIGHT_UP(ToolPDSPanel::DotSheetEventHandler::OnIgnoreMouse)
    EVT_MOTION(ToolPDSPanel::DotSheetEventHandler::OnIgnoreMouse)
    EVT_MOUSEWHEEL(ToolPDSPanel::DotSheetEventHandler::OnIgnoreMouse)
    EVT_PAINT(ToolPDSPanel::DotSheetEventHandler::OnPaint)
    EVT_KEY_DOWN(ToolPDSPanel::DotSheetEventHandler::OnIgnoreKey)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(ToolPDSPanel, ToolPanel)
    EVT_SPINCTRL(ToolPDSPanel::kPageSpin, ToolPDSPanel::OnSpinPage)
    EVT_SPINCTRL(ToolPDSPanel::kFontSizeSpin, ToolPDSPanel::OnSpinFontSize)
    EVT_TEXT(10003, ToolPDSPanel::OnGridNameText) EVT_TEXT(10004, ToolPDSPanel::OnGridNameText)
    EVT_TEXT(10005, ToolPDSPanel::OnGridNameText) EVT_TEXT(10006, ToolPDSPanel::OnGridNameText)
    EVT_TEXT(10007, ToolPDSPanel::OnGridNameText) EVT_TEXT(10008, ToolPDSPanel::OnGridNameText)
    EVT_TEXT(10009, ToolPDSPanel::OnGridNameText) EVT_TEXT(10010, ToolPDSPanel::OnGridNameText)
    EVT_TEXT(10011, ToolPDSPanel::OnGridNameText) EVT_TEXT(10012, ToolPDSPanel::OnGridNameText)
    EVT_TEXT(10013, ToolPDSPanel::OnGridNameText) EVT_TEXT(10014, ToolPDSPanel::OnGridNameText)
    EVT_TEXT(10015, ToolPDSPanel::OnGridNameText) EVT_TEXT(10016, ToolPDSPanel::OnGridNameText)
    EVT_TEXT(10017, ToolPDSPanel::OnGridNameText) EVT_TEXT(10018, ToolPDSPanel::OnGridNameText)
    EVT_TEXT(10019, ToolPDSPanel::OnGridNameText) EVT_TEXT(10020, ToolPDSPanel::OnGridNameText)
    EVT_TEXT(10021, ToolPDSPanel::OnGridNameText) EVT_TEXT(10022, ToolPDSPanel::OnGridNameText)
    EVT_TEXT(10023, ToolPDSPanel::OnGridNameText) EVT_TEXT(10024, ToolPDSPanel::OnGridNameText)
    EVT_TEXT(10025, ToolPDSPanel::OnGridNameText) EVT_TEXT(10026, ToolPDSPanel::OnGridNameText)
wxEND_EVENT_TABLE()
// clang-format on

// ---- the page view's painting while the panel lives

void ToolPDSPanel::DotSheetEventHandler::OnIgnoreMouse(wxMouseEvent&)
{
}

// Returning without Skip ends the event's processing, so it does not go on to the view's own
// handlers. The empty mouse handler works the same way.
void ToolPDSPanel::DotSheetEventHandler::OnIgnoreKey(wxKeyEvent&)
{
}

// A right click repaints the sheet at once: Refresh marks the view as dirty and Update runs
// OnPaint without waiting for the event loop. The click itself is not skipped, so it stops here.
void ToolPDSPanel::DotSheetEventHandler::OnRightDown(wxMouseEvent&)
{
    _window->Refresh();
    _window->Update();
}

void ToolPDSPanel::DotSheetEventHandler::OnPaint(wxPaintEvent&)
{
    // Drawing goes through a buffer where the platform doesn't buffer by itself, which keeps the
    // clear and redraw below from flickering.
    wxAutoBufferedPaintDC dc(_window);
    const wxSize size = dc.GetSize();
    const PaperSetup paper = CurrentPortraitPaper();
    // The sheet fills the view's height and its width follows from the paper's proportions. With
    // paper 8.5 wide and 11 high in a view 1100 pixels high, the scale is 100 and the width 850. A
    // height of zero is replaced by 1 to avoid dividing by it.
    const double scale = size.y / (paper.height == 0.0 ? 1.0 : paper.height);
    const int width = static_cast<int>(paper.width * scale);
    // Without the clip region the clear covers the whole view, not just the part that needed
    // repainting.
    dc.DestroyClippingRegion();
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    _printout->DrawDotSheet(dc, _page, width);
    // Any origin or scale left by the sheet's drawing is undone, so the desk is drawn in plain
    // window pixels, the unit of width.
    dc.SetDeviceOrigin(0, 0);
    dc.SetUserScale(1.0, 1.0);
    _window->DrawDesk(dc, width);
}

// ---- building

ToolPDSPanel::ToolPDSPanel(wxWindow* parent, DrillPanel* page) : ToolPanel(parent, true, true), _page(page)
{
    SetName("ToolPDSPanel");
    // The stored size is clamped first, since it goes to the printout and becomes the start value
    // of the font controls.
    _fontSize = DotSheetRequest::ClampFontSize(Settings().GetDotSheetFontSize());
    _printout = new PrintoutDotSheet(nullptr, _fontSize, _("Dot Sheet"));
    DrillSetListSingleton& sets = GetDrillSetList();
    // A starting range from set 1 to the last set, kept if there is no timeline to supply one.
    // With no sets the end is still set 1, so it does not come before the beginning.
    // UpdateToolDisplay hands the range to the printout.
    _begin = DrillTime(1, 0, 0);
    _end = DrillTime(std::max(sets.GetNumberOfSets(), 1), 0, 0);
    // The page limits are needed before prv_BuildView, which takes the ranges of the page controls
    // from them.
    _printout->GetPageInfo(&_firstPage, &_lastPage, &_firstPageToPrint, &_lastPageToPrint);
    _currentPage = _firstPage;
    // These are pointers to the settings' own strings, not copies: typing a name writes straight
    // through them, so the slots must stay in place while the panel lives.
    for (int i = 0; i < kGridNames; ++i)
        _gridNameValues[static_cast<std::size_t>(i)] = Settings().GetDirectionLabelSlot(i);

    CreateSection0(_("View"));
    CreateSection1(_("Print"));
    CreateSection2(_("Grid Names"));
    prv_BuildView();
    prv_BuildPrint();
    prv_BuildGridNames();
    LayoutSections();

    // These controls have no fixed ids and are bound here, once the build methods have created
    // them. The spin controls and name fields have fixed ids and are served by the event table.
    _pageSlider->Bind(wxEVT_SLIDER, &ToolPDSPanel::OnSliderPage, this);
    _fontSlider->Bind(wxEVT_SLIDER, &ToolPDSPanel::OnSliderFontSize, this);
    _format->Bind(wxEVT_CHOICE, &ToolPDSPanel::OnChoiceFormat, this);
    _performers->Bind(wxEVT_CHOICE, &ToolPDSPanel::OnChoicePerformers, this);
    _merge->Bind(wxEVT_CHECKBOX, &ToolPDSPanel::OnCheckMergeSubsetHalts, this);
    _allBlack->Bind(wxEVT_CHECKBOX, &ToolPDSPanel::OnCheckAllBlack, this);
    _realNames->Bind(wxEVT_CHECKBOX, &ToolPDSPanel::OnCheckRealNames, this);
    _stepSize->Bind(wxEVT_CHECKBOX, &ToolPDSPanel::OnCheckStepSize, this);
    _colloquial->Bind(wxEVT_CHECKBOX, &ToolPDSPanel::OnCheckColloquialStepSize, this);
    _expressive->Bind(wxEVT_CHECKBOX, &ToolPDSPanel::OnCheckExpressiveStepSize, this);
    _rehearsalMark->Bind(wxEVT_CHECKBOX, &ToolPDSPanel::OnCheckRehearsalMark, this);
    _measures->Bind(wxEVT_CHECKBOX, &ToolPDSPanel::OnCheckMeasures, this);
    _countsOut->Bind(wxEVT_CHECKBOX, &ToolPDSPanel::OnCheckCountsOut, this);
    _print->Bind(wxEVT_BUTTON, &ToolPDSPanel::OnButtonPrint, this);
    _savePdf->Bind(wxEVT_BUTTON, &ToolPDSPanel::OnButtonSavePdf, this);
    _preview->Bind(wxEVT_BUTTON, &ToolPDSPanel::OnButtonPreview, this);
    _resetGridNames->Bind(wxEVT_BUTTON, &ToolPDSPanel::OnButtonResetGridNames, this);
    _shortForms->Bind(wxEVT_CHECKBOX, &ToolPDSPanel::OnCheckShortGridNames, this);
    _dotfolio->Bind(wxEVT_CHECKBOX, &ToolPDSPanel::OnCheckDotfolioFormat, this);

    if (_page)
    {
        // The handler gets its page before it is pushed, so its first paint shows the right one.
        // Once pushed, it sees the view's events ahead of the view itself. Without a page view it
        // stays null, which is why later uses test it.
        _eventHandler = new DotSheetEventHandler(_page, _printout);
        _eventHandler->SetPage(_currentPage);
        _page->PushEventHandler(_eventHandler);
        // When the main window closes, its page view may go before this
        // panel: the handler is taken off it while it can still be.
        _page->Bind(wxEVT_DESTROY, &ToolPDSPanel::prv_OnPageDestroyed, this);
        _page->ShowNotesCtrl(false);
        _page->Refresh();
        _page->Update();
    }
}

void ToolPDSPanel::prv_BuildView()
{
    wxBoxSizer* view = GetSectionSizer(0);
    const auto label = [&](const wxString& text) {
        view->Add(new myStaticText(this, wxID_ANY, text), 0, wxLEFT | wxRIGHT | wxTOP, kDotSheetBorder);
    };
    // Adds a caption with a check box below it and returns the box, so the caller can keep it in
    // its member.
    const auto check = [&](const wxString& caption, const wxString& text) {
        label(caption);
        auto* box = new mySkinCheckBox(this, wxID_ANY, text);
        view->Add(box, 0, wxALL, kDotSheetBorder);
        return box;
    };
    label(_("Page:"));
    auto* pageRow = new wxBoxSizer(wxHORIZONTAL);
    // The spin control holds the page number itself.
    _pageSpin = new mySpinCtrl(this, kPageSpin, wxEmptyString, wxDefaultPosition, wxSize(66, 20), wxSP_ARROW_KEYS,
                               _firstPage, _lastPage, _currentPage);
    _pageCount = new myStaticText(this, wxID_ANY, wxString::Format("/ %d", _lastPage));
    pageRow->Add(_pageSpin, 0, wxRIGHT, kDotSheetBorder);
    pageRow->Add(_pageCount, 0, wxALIGN_CENTER_VERTICAL);
    view->Add(pageRow, 0, wxALL, kDotSheetBorder);
    // The slider counts from zero: with pages 1 to 5 and page 3 current, it stands at 2 of 4. Code
    // moving between the two adds or subtracts _firstPage.
    _pageSlider = new mySkinSliderHorz(this, wxID_ANY, _currentPage - _firstPage, _lastPage - _firstPage,
                                       wxDefaultPosition, wxSize(132, -1));
    view->Add(_pageSlider, 0, wxALL, kDotSheetBorder);
    label(_("Font Size:"));
    _fontSpin = new mySpinCtrl(this, kFontSizeSpin, wxEmptyString, wxDefaultPosition, wxSize(66, 20), wxSP_ARROW_KEYS,
                               DotSheetRequest::kMinFontSize, DotSheetRequest::kMaxFontSize, _fontSize);
    view->Add(_fontSpin, 0, wxALL, kDotSheetBorder);
    // The font slider is offset in the same way, zero standing for kMinFontSize.
    _fontSlider = new mySkinSliderHorz(this, wxID_ANY, _fontSize - DotSheetRequest::kMinFontSize,
                                       DotSheetRequest::kMaxFontSize - DotSheetRequest::kMinFontSize, wxDefaultPosition,
                                       wxSize(132, -1));
    view->Add(_fontSlider, 0, wxALL, kDotSheetBorder);
    label(_("Dot Sheet Format:"));
    // The position in this list is what gets stored as the format and compared with the
    // DotSheetRequest constants, so the order must not change on its own.
    const wxString formats[] = {_("Single Performer"), _("Multiple Performers"), _("Multiple - Halves"),
                                _("Multiple - Quarters")};
    _format = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1), 4, formats);
    view->Add(_format, 0, wxALL, kDotSheetBorder);
    _allBlack = check(_("Make all text black:"), _("All Black"));
    _realNames = check(_("Show Real Names:"), _("Real Names"));
    _merge = check(_("Merge subset halts:"), _("Merge"));
    _stepSize = check(_("Show Step Size:"), _("Step Size"));
    _colloquial = check(_("Use Colloquial Step Size:"), _("Colloquial Step Size"));
    _expressive = check(_("Use Expressive Step Size:"), _("Expressive"));
    _rehearsalMark = check(_("Show Rehearsal Mark (RM):"), _("Rehearsal Mark"));
    _measures = check(_("Show Measures:"), _("Measures"));
    _countsOut = check(_("Show Counts Out:"), _("Cts Out"));
}

void ToolPDSPanel::prv_BuildPrint()
{
    wxBoxSizer* print = GetSectionSizer(1);
    const auto add = [&](wxWindow* window, int flags = wxALL) { print->Add(window, 0, flags, kDotSheetBorder); };
    add(new myStaticText(this, wxID_ANY, _("Print Pages:")));
    auto* hint = new myStaticText(this, wxID_ANY, PrintRangeHint(), wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE);
    hint->SetFont(hint->GetFont().Bold());
    // Wrapping comes after the bold font is set, because the line breaks depend on the measured
    // width of the text.
    hint->Wrap(125);
    add(hint, wxALL | wxALIGN_CENTER_HORIZONTAL);
    add(new myStaticText(this, wxID_ANY, _("Begin Set:")));
    // Placeholder text until UpdateToolDisplay writes the label of the actual set; the end set
    // below is handled alike.
    _beginText = new myStaticText(this, wxID_ANY, _("Set - Subset"));
    add(_beginText);
    add(new myStaticText(this, wxID_ANY, _("End Set:")));
    _endText = new myStaticText(this, wxID_ANY, _("Set - Subset"));
    add(_endText);
    add(new myStaticText(this, wxID_ANY, _("Performers to Print:")));
    // The chosen position is stored as the setting, so the order of these entries matters.
    const wxString performers[] = {_("All Performers"), _("Selected Performers")};
    _performers = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1), 2, performers);
    add(_performers);
    _print = new myPropertiesButtonHalf(this, wxID_ANY, _("Print"));
    _savePdf = new myPropertiesButtonHalf(this, wxID_ANY, _("Save PDF"));
    _preview = new myPropertiesButtonHalf(this, wxID_ANY, _("Preview"));
    for (wxWindow* button : {_print, _savePdf, _preview})
        add(button, wxALL | wxALIGN_CENTER_HORIZONTAL);
}

void ToolPDSPanel::prv_BuildGridNames()
{
    wxBoxSizer* names = GetSectionSizer(2);
    names->Add(new myStaticText(this, wxID_ANY, _("Format for Dotfolio Next:")), 0, wxALL, kDotSheetBorder);
    _dotfolio = new mySkinCheckBox(this, wxID_ANY, _("Dotfolio Next"));
    names->Add(_dotfolio, 0, wxALL, kDotSheetBorder);
    names->Add(new myStaticText(this, wxID_ANY, _("Use Short Forms of\nGrid Names on\nDot Sheets:")), 0, wxALL,
               kDotSheetBorder);
    _shortForms = new mySkinCheckBox(this, wxID_ANY, _("Use Short Forms"));
    names->Add(_shortForms, 0, wxALL, kDotSheetBorder);
    _resetGridNames = new myPropertiesButton(this, wxID_ANY, _("Reset Grid Names"));
    names->Add(_resetGridNames, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kDotSheetBorder);
    // The long and short form of a direction are placed one after the other: indices 0 and 12,
    // then 1 and 13, up to 11 and 23.
    for (int i = 0; i < 12; ++i)
        for (int index : {i, i + 12})
        {
            const wxString caption = GridNameCaption(index);
            auto* label = new myStaticText(this, wxID_ANY, caption + ":");
            // The larger gap above a long form sets the pairs apart.
            names->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, index < 12 ? 20 : 5);
            // The id carries the index: field 12 gets 10003 + 12 = 10015. The event table lists
            // 10003 to 10026, so a change in kFirstGridName or kGridNames must be matched there.
            // The field starts empty and is filled by UpdateToolDisplay.
            auto* text = new SrdTextCtrl(this, kFirstGridName + index, wxEmptyString, wxDefaultPosition,
                                         wxSize(112, -1));
            text->SetToolTip(wxString(_("Enter the name to use for the ")) + caption);
            names->Add(text, 0, wxLEFT | wxRIGHT, kDotSheetBorder);
            _gridNameLabels[static_cast<std::size_t>(index)] = label;
            _gridNameTexts[static_cast<std::size_t>(index)] = text;
        }
}

ToolPDSPanel::~ToolPDSPanel()
{
    // The child controls are destroyed later, by the window base class, so these handlers come off
    // while the panel's members still exist.
    _pageSlider->Unbind(wxEVT_SLIDER, &ToolPDSPanel::OnSliderPage, this);
    _fontSlider->Unbind(wxEVT_SLIDER, &ToolPDSPanel::OnSliderFontSize, this);
    _print->Unbind(wxEVT_BUTTON, &ToolPDSPanel::OnButtonPrint, this);
    _savePdf->Unbind(wxEVT_BUTTON, &ToolPDSPanel::OnButtonSavePdf, this);
    _preview->Unbind(wxEVT_BUTTON, &ToolPDSPanel::OnButtonPreview, this);
    _resetGridNames->Unbind(wxEVT_BUTTON, &ToolPDSPanel::OnButtonResetGridNames, this);
    _shortForms->Unbind(wxEVT_CHECKBOX, &ToolPDSPanel::OnCheckShortGridNames, this);
    _dotfolio->Unbind(wxEVT_CHECKBOX, &ToolPDSPanel::OnCheckDotfolioFormat, this);
    // _page is null here if none was given or if the view was destroyed first; then there is
    // nothing to detach.
    if (_page && _eventHandler)
    {
        // The view outlives the panel in this branch, so its destroy event must no longer lead to
        // a deleted object.
        _page->Unbind(wxEVT_DESTROY, &ToolPDSPanel::prv_OnPageDestroyed, this);
        // RemoveEventHandler unlinks the handler without deleting it. The repaint that follows is
        // then done by the view's own painting.
        _page->RemoveEventHandler(_eventHandler);
        _page->Refresh();
        _page->Update();
    }
    // Deleted only after it is off the view. Without a page view the pointer is null and the
    // delete does nothing.
    delete _eventHandler;
    _eventHandler = nullptr;
    // The printout goes after the handler, which holds a plain pointer to it.
    delete _printout;
}

void ToolPDSPanel::prv_OnPageDestroyed(wxWindowDestroyEvent& event)
{
    // Skipped first, so that the view's other handlers also get the event, whichever way this one
    // returns.
    event.Skip();
    // Destroy events travel up from child windows, so the end of a child of the view arrives here
    // too and must not detach the handler.
    if (event.GetEventObject() != _page)
        return;
    // The handler is deleted with this panel, not while it passes the event on.
    _page->RemoveEventHandler(_eventHandler);
    // With _page null the destructor leaves the dead view alone, while _eventHandler stays set and
    // is still deleted there.
    _page = nullptr;
}

void ToolPDSPanel::SetTool(ToolPrintDotSheet* tool)
{
    _tool = tool;
    ToolPanel::SetTool(tool);
}

// ---- display

void ToolPDSPanel::UpdateToolDisplay()
{
    // Holds back repainting until the method returns, so the many control changes appear together.
    wxWindowUpdateLocker freeze(this);
    GlobalSettings& settings = Settings();
    _merge->SetValue(settings.GetMergeSubsetHalts());
    // A stored value outside the list is brought to the nearest entry, as a selection must be 0 to
    // 3.
    _format->SetSelection(std::clamp(settings.GetDotSheetFormat(), 0, 3));
    _allBlack->SetValue(settings.GetAllTextBlack());
    _realNames->SetValue(settings.GetShowRealNames());
    _stepSize->SetValue(settings.GetShowStepSize());
    _colloquial->SetValue(settings.GetColloquialStepSize());
    _expressive->SetValue(settings.GetExpressiveStepSize());
    // The colloquial and expressive options only apply while step sizes are shown, so they are
    // greyed out otherwise but keep their values.
    _colloquial->Enable(settings.GetShowStepSize());
    _expressive->Enable(settings.GetShowStepSize());
    _rehearsalMark->SetValue(settings.GetShowRehearsalMark());
    _measures->SetValue(settings.GetShowMeasures());
    _countsOut->SetValue(settings.GetShowCountsOut());

    // Without a timeline the range held so far stays in force.
    if (const DrillTimeRange* range = SeamSlot<PrintToolHost>::Get().GetMultiRange())
    {
        _begin = range->GetStart();
        _end = range->GetEnd();
    }
    // The printout gets the range before it is asked for its page limits, so that the limits
    // belong to the new range. The page controls are then fitted to them.
    _printout->SetRange(_begin, _end);
    _printout->GetPageInfo(&_firstPage, &_lastPage, &_firstPageToPrint, &_lastPageToPrint);
    prv_FitPageControls();

    DrillSetListSingleton& sets = GetDrillSetList();
    _beginText->SetLabel(wxString(_("Set ")) + sets.GetSetLabel(_begin.set, _begin.subset));
    _endText->SetLabel(wxString(_("Set ")) + sets.GetSetLabel(_end.set, _end.subset));
    _performers->SetSelection(std::clamp(settings.GetDotSheetPerformers(), 0, 1));
    _dotfolio->SetValue(settings.GetDotfolioFormat());
    _shortForms->SetValue(settings.GetShortGridNames());
    // ChangeValue, unlike SetValue, sends no text event. Otherwise filling the fields would run
    // OnGridNameText and save the settings for each one.
    for (int i = 0; i < kGridNames; ++i)
        _gridNameTexts[static_cast<std::size_t>(i)]->ChangeValue(*_gridNameValues[static_cast<std::size_t>(i)]);
    Refresh(false);
}

void ToolPDSPanel::RefreshPages()
{
    // The font size goes in before the page limits are read, so they reflect it. The set range is
    // not read again here; that is left to UpdateToolDisplay.
    _printout->SetFontSize(_fontSize);
    _printout->GetPageInfo(&_firstPage, &_lastPage, &_firstPageToPrint, &_lastPageToPrint);
    prv_FitPageControls();
    Refresh();
    Update();
    SeamSlot<PrintToolHost>::Get().UpdateDisplay();
}

void ToolPDSPanel::prv_FitPageControls()
{
    // Both limits are included, so pages 1 to 5 make 5 pages and the slider runs from 0 to 4.
    const int pages = _lastPage - _firstPage + 1;
    _pageCount->SetLabel(wxString::Format("/ %d", _lastPage));
    _pageSlider->SetMax(pages - 1);
    // The page shown no longer exists: the last one is shown.
    if (_currentPage > _lastPage)
    {
        // If page 5 was shown and the last page is now 3, the slider goes to 2 and page 3 is
        // shown.
        _pageSlider->SetValue(pages - 1);
        prv_ShowPage(_lastPage);
    }
    // The range is narrowed last, when the spin control already holds a page inside it.
    _pageSpin->SetRange(_firstPage, _lastPage);
}

// Leaves the slider and the redraw to the caller: prv_FitPageControls sets the slider beforehand,
// and in OnSliderPage the slider is the source of the page.
void ToolPDSPanel::prv_ShowPage(int page)
{
    _currentPage = page;
    if (_eventHandler)
        _eventHandler->SetPage(page);
    _pageSpin->SetValue(page);
}

void ToolPDSPanel::prv_SaveSettings()
{
    Settings().Save();
}

// ---- handlers

void ToolPDSPanel::OnSpinPage(wxSpinEvent&)
{
    // The spin control already has the new value, so just the slider and the event handler need to
    // follow.
    _currentPage = _pageSpin->GetValue();
    _pageSlider->SetValue(_currentPage - _firstPage);
    if (_eventHandler)
        _eventHandler->SetPage(_currentPage);
    SeamSlot<PrintToolHost>::Get().UpdateDisplay();
}

void ToolPDSPanel::OnSliderPage(wxCommandEvent&)
{
    // Slider position 2 means page 3 when the first page is 1.
    prv_ShowPage(_pageSlider->GetValue() + _firstPage);
    SeamSlot<PrintToolHost>::Get().UpdateDisplay();
}

void ToolPDSPanel::prv_SetFontSize(int size)
{
    // Both font controls end up here after moving each other. The clamped size is stored and saved
    // before RefreshPages passes it to the printout.
    _fontSize = DotSheetRequest::ClampFontSize(size);
    Settings().SetDotSheetFontSize(_fontSize);
    prv_SaveSettings();
    RefreshPages();
}

void ToolPDSPanel::OnSpinFontSize(wxSpinEvent&)
{
    // The sibling control is set directly, with the kMinFontSize offset between slider position
    // and size.
    _fontSlider->SetValue(_fontSpin->GetValue() - DotSheetRequest::kMinFontSize);
    prv_SetFontSize(_fontSpin->GetValue());
}

void ToolPDSPanel::OnSliderFontSize(wxCommandEvent&)
{
    _fontSpin->SetValue(_fontSlider->GetValue() + DotSheetRequest::kMinFontSize);
    prv_SetFontSize(_fontSlider->GetValue() + DotSheetRequest::kMinFontSize);
}

void ToolPDSPanel::OnChoiceFormat(wxCommandEvent&)
{
    const int format = _format->GetSelection();
    Settings().SetDotSheetFormat(format);
    // Choosing a format also replaces the font size, whatever was set before: 9 for halves and
    // quarters, 12 for the two other formats.
    const int size = format == DotSheetRequest::kHalves || format == DotSheetRequest::kQuarters ? 9 : 12;
    _fontSize = size;
    Settings().SetDotSheetFontSize(size);
    prv_SaveSettings();
    _fontSpin->SetValue(size);
    _fontSlider->SetValue(size - DotSheetRequest::kMinFontSize);
    // The short forms can be chosen just for the single and multiple formats; for halves and
    // quarters the box is disabled but keeps its value.
    _shortForms->Enable(format == DotSheetRequest::kSingle || format == DotSheetRequest::kMultiple);
    // RefreshPages must come first, as it gives the new font size to the printout;
    // UpdateToolDisplay does not.
    RefreshPages();
    UpdateToolDisplay();
    SeamSlot<PrintToolHost>::Get().UpdateDisplay();
}

void ToolPDSPanel::OnChoicePerformers(wxCommandEvent&)
{
    Settings().SetDotSheetPerformers(_performers->GetSelection());
    prv_SaveSettings();
    // No RefreshPages is needed here, since UpdateToolDisplay reads the page limits again and the
    // font size is unchanged.
    UpdateToolDisplay();
    SeamSlot<PrintToolHost>::Get().UpdateDisplay();
}

// Shared path of the option boxes: store writes the new state to its setting, and only then are
// the settings saved and the pages worked out again, so both see the new value.
void ToolPDSPanel::prv_OnCheck(mySkinCheckBox* box, const std::function<void(bool)>& store)
{
    store(box->GetValue());
    prv_SaveSettings();
    RefreshPages();
}

void ToolPDSPanel::OnCheckAllBlack(wxCommandEvent&)
{
    prv_OnCheck(_allBlack, [](bool on) { Settings().SetAllTextBlack(on); });
}

void ToolPDSPanel::OnCheckRealNames(wxCommandEvent&)
{
    prv_OnCheck(_realNames, [](bool on) { Settings().SetShowRealNames(on); });
}

void ToolPDSPanel::OnCheckMergeSubsetHalts(wxCommandEvent&)
{
    prv_OnCheck(_merge, [](bool on) { Settings().SetMergeSubsetHalts(on); });
}

void ToolPDSPanel::OnCheckStepSize(wxCommandEvent&)
{
    prv_OnCheck(_stepSize, [](bool on) { Settings().SetShowStepSize(on); });
    // Needed on top of the shared path to enable or disable the two boxes that depend on this one.
    UpdateToolDisplay();
}

void ToolPDSPanel::OnCheckColloquialStepSize(wxCommandEvent&)
{
    prv_OnCheck(_colloquial, [](bool on) { Settings().SetColloquialStepSize(on); });
}

void ToolPDSPanel::OnCheckExpressiveStepSize(wxCommandEvent&)
{
    prv_OnCheck(_expressive, [](bool on) { Settings().SetExpressiveStepSize(on); });
}

void ToolPDSPanel::OnCheckRehearsalMark(wxCommandEvent&)
{
    prv_OnCheck(_rehearsalMark, [](bool on) { Settings().SetShowRehearsalMark(on); });
}

void ToolPDSPanel::OnCheckMeasures(wxCommandEvent&)
{
    prv_OnCheck(_measures, [](bool on) { Settings().SetShowMeasures(on); });
}

void ToolPDSPanel::OnCheckCountsOut(wxCommandEvent&)
{
    prv_OnCheck(_countsOut, [](bool on) { Settings().SetShowCountsOut(on); });
}

void ToolPDSPanel::OnCheckDotfolioFormat(wxCommandEvent&)
{
    prv_OnCheck(_dotfolio, [](bool on) { Settings().SetDotfolioFormat(on); });
    UpdateToolDisplay();
    SeamSlot<PrintToolHost>::Get().UpdateDisplay();
}

void ToolPDSPanel::OnCheckShortGridNames(wxCommandEvent&)
{
    Settings().SetShortGridNames(_shortForms->GetValue());
    prv_SaveSettings();
    // Reads the page limits again and refits the page controls, which prv_OnCheck would otherwise
    // have done through RefreshPages.
    UpdateToolDisplay();
    SeamSlot<PrintToolHost>::Get().UpdateDisplay();
}

void ToolPDSPanel::OnButtonResetGridNames(wxCommandEvent&)
{
    // The reset acts on the settings. As _gridNameValues points to the strings there,
    // UpdateToolDisplay can show the resulting names without fetching the pointers again.
    Settings().SetDirectionLabels();
    UpdateToolDisplay();
    SeamSlot<PrintToolHost>::Get().UpdateDisplay();
    prv_SaveSettings();
}

void ToolPDSPanel::OnGridNameText(wxCommandEvent& event)
{
    // Reverses the numbering from prv_BuildGridNames: id 10015 gives index 12. An id outside the
    // 24 fields is ignored, which keeps the array accesses in bounds.
    const int index = event.GetId() - kFirstGridName;
    if (index < 0 || index >= kGridNames)
        return;
    *_gridNameValues[static_cast<std::size_t>(index)] = _gridNameTexts[static_cast<std::size_t>(index)]->GetValue();
    // Every keystroke reaches the settings file, as every option does.
    prv_SaveSettings();
    // Just the view is redrawn. UpdateToolDisplay would write the text back into the field while
    // the user is typing in it.
    SeamSlot<PrintToolHost>::Get().UpdateDisplay();
}
