/*
 * Builds the print mode controls in three sections and passes what the user does with them to the
 * ToolPrintMode given to SetTool. State flows back through UpdateToolDisplay, which rereads page
 * range, lock, colours and outline from the tool and the colour-all flag from GlobalSettings.
 * Controls with fixed ids reach their handlers through the event table; those made with wxID_ANY
 * are bound one by one in the constructor and unbound in the destructor. Handlers that need the
 * tool do nothing while it is null, whereas the three that switch to another tool go to
 * ToolSingleton instead.
 */
#include "tools/print/ToolPMPanel.h"

#include "app/GlobalSettings.h"
#include "app/SrdTextCtrl.h"
#include "core/SeamSlot.h"
#include "print/DrillPanel.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinSliderHorz.h"
#include "tools/framework/myStaticText.h"
#include "tools/print/PrintRangeHint.h"
#include "tools/print/PrintToolHost.h"
#include "tools/print/ToolPrintMode.h"

#include <wx/clrpicker.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/wupdlock.h>

namespace
{
constexpr int kPrintModeBorder = 5;
// Index i here, in the constructor's colourLabels and in _pickers means the same colour, so the
// three must keep one order. Index 1, for instance, is the major grid: its label, its picker and
// the id whose colour UpdateToolDisplay loads into it.
const int kColourIds[4] = {ToolPrintMode::kYardlineColour, ToolPrintMode::kMajorGridColour,
                           ToolPrintMode::kMinorGridColour, ToolPrintMode::kFieldNumbersColour};

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ToolPMPanel, ToolPanel)
    EVT_BUTTON(ToolPMPanel::kSetAllPageViews, ToolPMPanel::OnButtonSetAllPageViews)
    EVT_BUTTON(ToolPMPanel::kFitToPage, ToolPMPanel::OnButtonFitToPage)
    EVT_BUTTON(ToolPMPanel::kTextBoxTool, ToolPMPanel::OnButtonTextBoxTool)
    EVT_BUTTON(ToolPMPanel::kArrowTool, ToolPMPanel::OnButtonArrowTool)
    EVT_BUTTON(ToolPMPanel::kDotSheetTool, ToolPMPanel::OnButtonDotSheetTool)
    EVT_BUTTON(ToolPMPanel::kUpdateHalts, ToolPMPanel::OnButtonUpdateHalts)
wxEND_EVENT_TABLE()
// clang-format on

ToolPMPanel::ToolPMPanel(wxWindow* parent) : ToolPanel(parent, true, true)
{
    SetName("ToolPMPanel");
    // Adds the window with proportion 0, so it does not stretch along the sizer's main direction,
    // and returns it as a plain wxWindow. That is why controls kept in members are assigned first
    // and added afterwards.
    const auto add = [this](int section, wxWindow* window, int flags = wxALL) {
        GetSectionSizer(section)->Add(window, 0, flags, kPrintModeBorder);
        return window;
    };
    const auto centred = [&](int section, wxWindow* window) { return add(section, window, wxALL | wxALIGN_CENTER_HORIZONTAL); };
    const auto label = [this](const wxString& text) { return new myStaticText(this, wxID_ANY, text); };

    // The sections come before any control because add looks up a section's sizer by its number.
    CreateSection0(_("Tools"));
    CreateSection1(_("Print"));
    CreateSection2(_("Modify"));

    _fitToPage = new myPropertiesButton(this, kFitToPage, _("Fit to Page"));
    add(0, _fitToPage);
    _setAll = new myPropertiesButton(this, kSetAllPageViews, _("Set All Page Views"));
    add(0, _setAll);
    _lock = new mySkinCheckBox(this, wxID_ANY, _("Lock Page View"));
    GetSectionSizer(0)->Add(_lock, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kPrintModeBorder);
    _copyView = new myPropertiesButton(this, wxID_ANY, _("Copy View"));
    centred(0, _copyView);
    _pasteView = new myPropertiesButton(this, wxID_ANY, _("Paste View"));
    centred(0, _pasteView);
    // Nothing has been copied yet, so _copiedView still holds its default value. OnButtonCopyView
    // enables the button.
    _pasteView->Disable();
    _textBoxTool = new myPropertiesButton(this, kTextBoxTool, _("Text Box Tool"));
    add(0, _textBoxTool);
    _arrowTool = new myPropertiesButton(this, kArrowTool, _("Arrow Tool"));
    add(0, _arrowTool);
    _dotSheetTool = new myPropertiesButton(this, kDotSheetTool, _("Dot Sheet Tool"));
    add(0, _dotSheetTool);

    add(1, label(_("Print Pages:")));
    myStaticText* hint = new myStaticText(this, wxID_ANY, PrintRangeHint(), wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE);
    hint->SetFont(hint->GetFont().Bold());
    hint->Wrap(125);
    centred(1, hint);
    add(1, label(_("Begin Set:")));
    // Placeholder text; UpdateToolDisplay replaces it with the range's own begin and end texts
    // once a tool is set.
    _beginText = label(_("Set - Subset"));
    centred(1, _beginText);
    add(1, label(_("End Set:")));
    _endText = label(_("Set - Subset"));
    centred(1, _endText);
    add(1, label(_("Page Range:")));
    _pageRange = new SrdTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    centred(1, _pageRange);
    _print = new myPropertiesButtonHalf(this, wxID_ANY, _("Print"));
    centred(1, _print);
    _savePdf = new myPropertiesButtonHalf(this, wxID_ANY, _("Save PDF"));
    centred(1, _savePdf);
    _preview = new myPropertiesButtonHalf(this, wxID_ANY, _("Preview"));
    centred(1, _preview);

    // These labels follow the order of kColourIds, since the loop pairs them with the pickers by
    // index.
    const wxString colourLabels[4] = {_("Yardline Color:"), _("Major Grid Color:"), _("Minor Grid Color:"),
                                      _("Field Numbers Color:")};
    for (int i = 0; i < 4; ++i)
    {
        add(2, label(colourLabels[i]), wxTOP | wxRIGHT | wxBOTTOM);
        // Black is just the starting colour. The tool's colours arrive with the first
        // UpdateToolDisplay that finds a tool.
        _pickers[i] = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
        centred(2, _pickers[i]);
    }
    _resetColors = new myPropertiesButton(this, wxID_ANY, _("Reset Colors"));
    centred(2, _resetColors);
    add(2, label(_("Make Performers Black:")), wxTOP | wxRIGHT | wxBOTTOM);
    _colorAll = new mySkinCheckBox(this, wxID_ANY, _("Color All"));
    GetSectionSizer(2)->Add(_colorAll, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kPrintModeBorder);
    add(2, label(_("Outline Thickness:")), wxTOP | wxRIGHT | wxBOTTOM);
    _outline = new mySkinSliderHorz(this, wxID_ANY, 11, 15, wxDefaultPosition, wxSize(132, -1), wxBORDER_NONE);
    GetSectionSizer(2)->Add(_outline, 0, wxTOP | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, kPrintModeBorder);

    LayoutSections();
    UpdateToolDisplay();

    // These controls have no fixed id that an event table entry could name, so each is bound
    // directly. A control added here needs its matching Unbind in the destructor.
    _copyView->Bind(wxEVT_BUTTON, &ToolPMPanel::OnButtonCopyView, this);
    _pasteView->Bind(wxEVT_BUTTON, &ToolPMPanel::OnButtonPasteView, this);
    _lock->Bind(wxEVT_CHECKBOX, &ToolPMPanel::OnCheckLockPageView, this);
    _print->Bind(wxEVT_BUTTON, &ToolPMPanel::OnButtonPrint, this);
    _savePdf->Bind(wxEVT_BUTTON, &ToolPMPanel::OnButtonPrintPdf, this);
    _preview->Bind(wxEVT_BUTTON, &ToolPMPanel::OnButtonPreview, this);
    _pickers[0]->Bind(wxEVT_COLOURPICKER_CHANGED, &ToolPMPanel::OnColourYardline, this);
    _pickers[1]->Bind(wxEVT_COLOURPICKER_CHANGED, &ToolPMPanel::OnColourMajorGrid, this);
    _pickers[2]->Bind(wxEVT_COLOURPICKER_CHANGED, &ToolPMPanel::OnColourMinorGrid, this);
    _pickers[3]->Bind(wxEVT_COLOURPICKER_CHANGED, &ToolPMPanel::OnColourFieldNumbers, this);
    _resetColors->Bind(wxEVT_BUTTON, &ToolPMPanel::OnButtonResetColors, this);
    _outline->Bind(wxEVT_SLIDER, &ToolPMPanel::OnSliderOutlineThickness, this);
    _colorAll->Bind(wxEVT_CHECKBOX, &ToolPMPanel::OnCheckColorAll, this);

    // Opening this panel shows the notes control on the drill panel, if there is one;
    // OnButtonDotSheetTool hides it again before leaving for the dot sheets.
    if (DrillPanel* page = SeamSlot<PrintToolHost>::Get().GetDrillPanel())
        page->ShowNotesCtrl(true);
}

// Each Unbind repeats the event, method and handler of its Bind, because wxWidgets finds the
// binding by comparing them. The controls still exist here, as child windows are destroyed later,
// in the base window's destructor.
ToolPMPanel::~ToolPMPanel()
{
    _copyView->Unbind(wxEVT_BUTTON, &ToolPMPanel::OnButtonCopyView, this);
    _pasteView->Unbind(wxEVT_BUTTON, &ToolPMPanel::OnButtonPasteView, this);
    _lock->Unbind(wxEVT_CHECKBOX, &ToolPMPanel::OnCheckLockPageView, this);
    _print->Unbind(wxEVT_BUTTON, &ToolPMPanel::OnButtonPrint, this);
    _savePdf->Unbind(wxEVT_BUTTON, &ToolPMPanel::OnButtonPrintPdf, this);
    _preview->Unbind(wxEVT_BUTTON, &ToolPMPanel::OnButtonPreview, this);
    _pickers[0]->Unbind(wxEVT_COLOURPICKER_CHANGED, &ToolPMPanel::OnColourYardline, this);
    _pickers[1]->Unbind(wxEVT_COLOURPICKER_CHANGED, &ToolPMPanel::OnColourMajorGrid, this);
    _pickers[2]->Unbind(wxEVT_COLOURPICKER_CHANGED, &ToolPMPanel::OnColourMinorGrid, this);
    _pickers[3]->Unbind(wxEVT_COLOURPICKER_CHANGED, &ToolPMPanel::OnColourFieldNumbers, this);
    _resetColors->Unbind(wxEVT_BUTTON, &ToolPMPanel::OnButtonResetColors, this);
    _outline->Unbind(wxEVT_SLIDER, &ToolPMPanel::OnSliderOutlineThickness, this);
    _colorAll->Unbind(wxEVT_CHECKBOX, &ToolPMPanel::OnCheckColorAll, this);
}

// Keeps the tool under its own type for the handlers and hands it to the base class too. The
// display is not refreshed here, so the controls show the new tool's state only after
// UpdateToolDisplay.
void ToolPMPanel::SetTool(ToolPrintMode* tool)
{
    _tool = tool;
    ToolPanel::SetTool(tool);
}

void ToolPMPanel::UpdateToolDisplay()
{
    // The constructor calls this before a tool can be set, and then the placeholders and the page
    // numbers 1 and 1 stay.
    if (!_tool)
        return;
    // Holds back repainting until the function returns, so the many changes below appear together.
    wxWindowUpdateLocker freeze(this);
    const ToolPrintMode::PageRange range = _tool->GetPageRange();
    _firstPage = range.first;
    _lastPage = range.last;
    _beginText->SetLabel(range.beginText);
    _endText->SetLabel(range.endText);
    // ChangeValue sets the text without sending a text event, as SetValue would. A range with
    // first 3 and last 7 reads "3 - 7".
    _pageRange->ChangeValue(wxString::Format("%d - %d", _firstPage, _lastPage));
    _lock->SetValue(_tool->IsPageViewLocked());
    for (int i = 0; i < 4; ++i)
        _pickers[i]->SetColour(_tool->GetPrintColour(kColourIds[i]));
    // Colour all is read from the global settings, although OnCheckColorAll changes it through the
    // tool.
    _colorAll->SetValue(GlobalSettings::GetInstance()->GetColorAllPerformers());
    _outline->SetValue(_tool->GetOutlineSliderValue());
    Refresh(false);
}

void ToolPMPanel::OnButtonSetAllPageViews(wxCommandEvent&)
{
    if (_tool)
        _tool->SetAllPageViews();
}

void ToolPMPanel::OnButtonFitToPage(wxCommandEvent&)
{
    if (_tool)
        _tool->FitToPage();
}

// The constant is both the button's id and the id of the tool to switch to, so it is passed on as
// it is. No tool needs to be set for this.
void ToolPMPanel::OnButtonTextBoxTool(wxCommandEvent&)
{
    ToolSingleton::GetInstance()->QueueSetTool(kTextBoxTool);
}

void ToolPMPanel::OnButtonArrowTool(wxCommandEvent&)
{
    ToolSingleton::GetInstance()->QueueSetTool(kArrowTool);
}

void ToolPMPanel::OnButtonDotSheetTool(wxCommandEvent&)
{
    // The notes control is hidden before the switch is queued; without a drill panel the switch
    // still goes ahead.
    if (DrillPanel* page = SeamSlot<PrintToolHost>::Get().GetDrillPanel())
        page->ShowNotesCtrl(false);
    ToolSingleton::GetInstance()->QueueSetTool(kDotSheetTool);
}

void ToolPMPanel::OnButtonUpdateHalts(wxCommandEvent&)
{
    if (_tool)
        _tool->UpdateHalts();
}

// The copy is kept in the panel, not in the tool, and a later copy replaces it. The refresh leaves
// the paste button alone, so it stays enabled once something has been copied.
void ToolPMPanel::OnButtonCopyView(wxCommandEvent&)
{
    if (!_tool)
        return;
    _copiedView = _tool->CopyView();
    _pasteView->Enable();
    UpdateToolDisplay();
}

// The copied view is kept after pasting, so it can be pasted repeatedly. Called directly before
// any copy, this would pass a default PageView.
void ToolPMPanel::OnButtonPasteView(wxCommandEvent&)
{
    if (_tool)
        _tool->PasteView(_copiedView);
}

void ToolPMPanel::OnCheckLockPageView(wxCommandEvent&)
{
    // The tool holds the lock state. The check box is set to what the toggle returns rather than
    // its own value being passed on, so the two agree after the click.
    if (_tool)
        _lock->SetValue(_tool->ToggleLockPageView());
}

void ToolPMPanel::OnButtonPrint(wxCommandEvent&)
{
    // Asks the tool for the range at the moment of the click instead of using _firstPage and
    // _lastPage, which date from the last refresh. Save PDF and Preview do the same.
    if (_tool)
        _tool->Print(_tool->GetPageRange());
}

void ToolPMPanel::OnButtonPrintPdf(wxCommandEvent&)
{
    if (_tool)
        _tool->SavePdf(_tool->GetPageRange());
}

void ToolPMPanel::OnButtonPreview(wxCommandEvent&)
{
    if (_tool)
        _tool->Preview(_tool->GetPageRange());
}

// Shared end of the four colour handlers, which differ just in the id they pass. A change in
// picker 2 arrives through OnColourMinorGrid with kMinorGridColour and is stored under that id.
void ToolPMPanel::prv_OnColour(int id, wxColourPickerEvent& event)
{
    if (_tool)
        _tool->SetPrintColour(id, event.GetColour());
}

void ToolPMPanel::OnColourYardline(wxColourPickerEvent& event)
{
    prv_OnColour(ToolPrintMode::kYardlineColour, event);
}

void ToolPMPanel::OnColourMajorGrid(wxColourPickerEvent& event)
{
    prv_OnColour(ToolPrintMode::kMajorGridColour, event);
}

void ToolPMPanel::OnColourMinorGrid(wxColourPickerEvent& event)
{
    prv_OnColour(ToolPrintMode::kMinorGridColour, event);
}

void ToolPMPanel::OnColourFieldNumbers(wxColourPickerEvent& event)
{
    prv_OnColour(ToolPrintMode::kFieldNumbersColour, event);
}

void ToolPMPanel::OnButtonResetColors(wxCommandEvent&)
{
    if (_tool)
        _tool->ResetColours();
}

void ToolPMPanel::OnSliderOutlineThickness(wxCommandEvent&)
{
    // Passes the raw slider position; the way back is GetOutlineSliderValue, which
    // UpdateToolDisplay feeds to the slider.
    if (_tool)
        _tool->SetOutlineThickness(_outline->GetValue());
}

void ToolPMPanel::OnCheckColorAll(wxCommandEvent&)
{
    if (_tool)
        _tool->SetColorAll(_colorAll->GetValue());
}
