/*
 * Gives wizard pages a common backdrop, instruction text and navigation buttons. The constructor
 * makes the instruction text, but it gets its place in the layout only when a derived page calls
 * CreateButtons with its main sizer. Painting runs from the paint event through OnPaint and
 * DrawBackground to PaintBackdrop, and a page can override each of these three.
 */
#include "wizard/myWizardPageSimple.h"

#include "platform/InterfaceBitmaps.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/myStaticText.h"
#include "wizard/Wizard.h"

#include <wx/dcbuffer.h>
#include <wx/sizer.h>
#include <wx/translation.h>

namespace
{
constexpr int kInstructionWidth = 310;
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(myWizardPageSimple, wxWizardPageSimple)
    EVT_PAINT(myWizardPageSimple::OnPaintEvent)
wxEND_EVENT_TABLE()
// clang-format on

myWizardPageSimple::myWizardPageSimple(wxWizard* parent, wxWizardPage* prev, wxWizardPage* next,
                                       const wxBitmap& bitmap, bool instructions)
    : wxWizardPageSimple(parent, prev, next, bitmap)
{
    if (instructions)
        _instructions = new myStaticText(this, wxID_ANY, "Put \nMultiLine \nInstructions \nHere", wxDefaultPosition,
                                         wxSize(kInstructionWidth, 60), 0, "staticText");
    // wxAutoBufferedPaintDC in OnPaint requires this style. It also stops the toolkit from erasing
    // the background first, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (_instructions)
    {
        wxFont font = GetFont();
        font.SetPointSize(8);
        _instructions->SetFont(font);
    }
}

// A page already linked as next wins; otherwise the wizard is asked to build one, so merely asking
// for the next page can create it. Null marks the last page, and is also the answer under a parent
// that is not a Wizard.
wxWizardPage* myWizardPageSimple::GetNext() const
{
    if (wxWizardPage* next = wxWizardPageSimple::GetNext())
        return next;
    auto* wizard = dynamic_cast<Wizard*>(GetParent());
    return wizard ? wizard->BuildPageAfter(this) : nullptr;
}

void myWizardPageSimple::SetInstructions(const wxString& text)
{
    if (!_instructions)
        return;
    // Wrapping works on the current label, so the text has to be set first.
    _instructions->SetLabel(text);
    _instructions->Wrap(kInstructionWidth);
}

myStaticText* myWizardPageSimple::CreateTitle(const wxString& text)
{
    auto* title = new myStaticText(this, wxID_ANY, text, wxDefaultPosition, wxSize(kPageWidth, -1),
                                   wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    title->SetFont(wxFont(wxSize(0, 24), wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD));
    return title;
}

wxFont myWizardPageSimple::LabelFont(bool underlined)
{
    return wxFont(wxSize(0, 11), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, underlined);
}

void myWizardPageSimple::CreateButtons(wxSizer* mainSizer)
{
    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (_instructions)
        outer->Add(_instructions, 0, wxALL, 5);
    _buttonBack = new myPropertiesButtonHalf(this, kButtonBack, _("< Back"), wxDefaultPosition, 0, "wxSkinButton");
    _buttonNext = new myPropertiesButtonHalf(this, kButtonNext, _("Next >"), wxDefaultPosition, 0, "wxSkinButton");
    _buttonCancel =
        new myPropertiesButtonHalf(this, kButtonCancel, _("Cancel"), wxDefaultPosition, 0, "wxSkinButton");
    row->Add(_buttonBack, 0, wxRIGHT | wxTOP | wxBOTTOM, 6);
    row->Add(_buttonNext, 0, wxRIGHT | wxTOP | wxBOTTOM, 6);
    row->Add(_buttonCancel, 0, wxTOP | wxBOTTOM, 6);
    // This stretching spacer takes the spare height and pushes the button row to the bottom.
    column->Add(0, 0, 1, wxEXPAND);
    column->Add(row, 0, wxALIGN_RIGHT | wxALL, 5);
    outer->Add(column, 1, wxEXPAND | wxALL, 5);
    mainSizer->Add(outer, 0, wxEXPAND | wxALL, 10);
}

void myWizardPageSimple::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    DrawBackground(dc);
}

void myWizardPageSimple::DrawBackground(wxDC& dc)
{
    PaintBackdrop(dc, wxRect(wxPoint(0, 0), GetClientSize()));
}

void myWizardPageSimple::PaintBackdrop(wxDC& dc, const wxRect& area)
{
    // The background is sized to the whole page, even when only a part of it is wanted.
    const wxSize size = GetClientSize();
    InterfaceBitmaps* images = InterfaceBitmaps::GetInstance();
    images->UpdateWizardBackground(size.x, size.y);
    // The offset lines the picture up with the page: for an area at (20, 300) it is drawn at (-20,
    // -300), so the area's corner shows the page's pixel (20, 300).
    if (images->_wizardBackground.IsOk())
        dc.DrawBitmap(images->_wizardBackground, -area.x, -area.y, false);
}
