/*
 * Lays out the wizard's field page and turns what the user enters there into one FieldEntry for
 * the wizard's selections. Presets write their six numbers through SetSizeValues into the same
 * text fields the user types in, so both take one path: a text change restarts a timer, the timer
 * replaces unreadable numbers, and OnPageChanging reads the fields when the page is left. The
 * field type is not shown in a control, so it is kept in _presetFieldType from the last preset
 * chosen. The order of GetNumberField is shared by the methods that fill, watch and correct the
 * fields.
 */
#include "wizard/WizardCanvasSize.h"

#include "app/ContentFolders.h"
#include "app/SrdTextCtrl.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/myStaticText.h"
#include "wizard/FieldNumberValidator.h"
#include "wizard/NewDrillWizardSelections.h"
#include "wizard/Wizard.h"

#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/timer.h>
#include <wx/translation.h>

namespace
{
// The width of the preset block and of the divider block.
constexpr int kBlockWidth = 735;
} // namespace

// clang-format off
const WizardCanvasSize::Preset WizardCanvasSize::kPresets[8] = {
    {wxTRANSLATE("Marching Band - College"), 417, {"360", "160", "7.5", "7.5", "4", "4"}},
    {wxTRANSLATE("MB - Perfect College"), 420, {"360", "157.5", "7.5", "7.5", "4", "4"}},
    {wxTRANSLATE("MB - High School"), 418, {"360", "160", "7.5", "7.5", "4", "4"}},
    {wxTRANSLATE("MB - Perfect High School"), 421, {"360", "157.5", "7.5", "7.5", "4", "4"}},
    {wxTRANSLATE("Drumcorps"), 417, {"360", "160", "7.5", "7.5", "4", "4"}},
    {wxTRANSLATE("Pro Football"), 423, {"360", "160", "7.5", "7.5", "4", "4"}},
    {wxTRANSLATE("Winterguard"), 419, {"90", "60", "7.5", "7.5", "4", "4"}},
    {wxTRANSLATE("Custom"), 419, {"90", "60", "7.5", "7.5", "4", "4"}},
};

// The tables catch the choice by wxID_ANY because the page has one choice, and the two buttons by
// their own ids. Text changes are not caught here: the file name fields send them too, and they
// must not start the number check.
wxBEGIN_EVENT_TABLE(WizardCanvasSize, myWizardPageSimple)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, WizardCanvasSize::OnPageChanging)
    EVT_CHOICE(wxID_ANY, WizardCanvasSize::OnPresetChoice)
    EVT_BUTTON(WizardCanvasSize::kLoadButton, WizardCanvasSize::OnButtonLoad)
    EVT_BUTTON(WizardCanvasSize::kBrowseButton, WizardCanvasSize::OnButtonBrowse)
wxEND_EVENT_TABLE()
// clang-format on

WizardCanvasSize::WizardCanvasSize(wxWizard* parent) : myWizardPageSimple(parent, nullptr, nullptr, wxNullBitmap, true)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    _titleText = CreateTitle(_("Canvas"));
    column->Add(_titleText, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 25);

    // The preset and the canvas file, right-aligned in a block as wide as
    // the customizing rows below.
    auto* top = new wxFlexGridSizer(2, 0, 0);
    top->SetMinSize(kBlockWidth, 50);
    // The first column takes the spare width, which pushes the right-aligned label and Load button
    // against the inputs. At 735 wide, inputs of 225 with a border of 5 on both sides leave 500
    // for it.
    top->AddGrowableCol(0);
    top->Add(prv_Label(_("Preset"), wxSize(-1, 19)), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The choice shows translated names, and OnPresetChoice finds the preset again by comparing
    // with the same translation.
    wxArrayString names;
    for (const Preset& preset : kPresets)
        names.Add(wxGetTranslation(preset.name));
    // GTK draws a choice taller than 25 pixels; it keeps its own height.
    _presetChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(225, -1), names);
    // SetSelection sends no choice event, so OnPresetChoice does not run for this first preset.
    // The constructor sets the matching field type, numbers and disabled fields itself further
    // down.
    _presetChoice->SetSelection(0);
    top->Add(_presetChoice, 0, wxALL, 5);
    auto* orLoad = new wxBoxSizer(wxHORIZONTAL);
    orLoad->AddStretchSpacer();
    auto* orWord = new myStaticText(this, wxID_ANY, _("or"));
    orWord->SetFont(LabelFont());
    orLoad->Add(orWord, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    _loadButton = new myPropertiesButtonHalf(this, kLoadButton, _("Load"));
    orLoad->Add(_loadButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    top->Add(orLoad, 1, wxEXPAND);
    _canvasFileText = new SrdTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(225, 25));
    top->Add(_canvasFileText, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    column->Add(top, 0, wxALIGN_CENTER_HORIZONTAL);

    auto* divider = new wxBoxSizer(wxVERTICAL);
    divider->SetMinSize(kBlockWidth, 25);
    wxImage dividerImage;
    if (wxFileExists("bitmaps/Wizard/wizDivider.gif"))
    {
        // Silences wxWidgets' messages until the end of this block, so a picture that cannot be
        // decoded does not bring up an error box. The path is relative and so depends on the
        // working directory.
        wxLogNull quiet;
        dividerImage.LoadFile("bitmaps/Wizard/wizDivider.gif", wxBITMAP_TYPE_GIF);
    }
    // A missing or unreadable picture leaves an empty bitmap. The IsOk test is needed because a
    // wxBitmap must not be made from an invalid image.
    _divider = new wxStaticBitmap(this, wxID_ANY, dividerImage.IsOk() ? wxBitmap(dividerImage) : wxBitmap());
    divider->Add(_divider, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* customize = new myStaticText(this, wxID_ANY, _("Customize"), wxDefaultPosition, wxSize(-1, 30),
                                       wxALIGN_CENTRE_HORIZONTAL);
    customize->SetFont(LabelFont(true));
    divider->Add(customize, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    column->Add(divider, 0, wxALIGN_CENTER_HORIZONTAL);

    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->SetFlexibleDirection(wxBOTH);
    // Adds one label and its line of controls as the two cells of a grid row. The items are passed
    // as wxObject pointers so that controls of different classes fit one list; the cast back to
    // wxWindow skips a null item.
    const auto row = [this, grid](const wxString& label, const wxSize& size, std::initializer_list<wxObject*> items) {
        grid->Add(prv_Label(label, size), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        for (wxObject* item : items)
            if (auto* window = dynamic_cast<wxWindow*>(item))
                line->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        grid->Add(line, 0, wxALIGN_CENTER_VERTICAL);
    };
    // Tab follows the order in which controls are created, so the fields are made left to right
    // and row by row. Creating them in another order would change the keyboard path even with the
    // same layout.
    _widthText = prv_NumberField(true, wxString());
    _depthText = prv_NumberField(true, wxString());
    row(_("Size of Area in feet:"), wxSize(250, 25),
        {_widthText, prv_JoiningWord(_("Wide, by")), _depthText, prv_JoiningWord(_("Deep"))});
    _floorImageText = new SrdTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(150, 25));
    _browseButton = new myPropertiesButtonHalf(this, kBrowseButton, _("Browse"));
    _colourPicker = new wxColourPickerCtrl(this, wxID_ANY, wxColour(115, 120, 31), wxDefaultPosition, wxSize(-1, 25),
                                           wxBORDER_NONE);
    row(_("Flooring Image or Color:"), wxSize(250, 25),
        {_floorImageText, _browseButton, prv_JoiningWord("/"), _colourPicker});
    _majorWidthText = prv_NumberField(true, wxString());
    _majorDepthText = prv_NumberField(true, wxString());
    row(_("Major Grid Divisions:"), wxSize(-1, 25),
        {_majorWidthText, prv_JoiningWord(_("Wide, by")), _majorDepthText, prv_JoiningWord(_("Deep"))});
    // False asks for the divisions validator: these two are read as whole numbers, such as 4,
    // while the four fields above take distances such as 7.5.
    _minorWidthText = prv_NumberField(false, wxString());
    _minorDepthText = prv_NumberField(false, wxString());
    row(_("Minor Grid Divisions:"), wxSize(250, -1),
        {_minorWidthText, prv_JoiningWord(_("Wide, by")), _minorDepthText, prv_JoiningWord(_("Deep"))});
    // The rows take the page's height, so the buttons sit at its foot.
    column->Add(grid, 1, wxALIGN_CENTER_HORIZONTAL);

    // Repeats by hand what OnPresetChoice does for the first preset: type 417, its six numbers,
    // and no editing of width and depth because 417 is not kCustomField. If the first row of
    // kPresets changes, the literals in the next call must change with it.
    _presetFieldType = kPresets[0].fieldType;
    SetSizeValues("360", "160", "7.5", "7.5", "4", "4");
    _widthText->Disable();
    _depthText->Disable();

    SetInstructions(_("Step 5:") + "\n" + _("Choose the Canvas where your Performance will take place. ") +
                    _("Use a preset designed by us, or Load one from a file. ") +
                    _("Customize Size and Colour, even Load an Image!"));
    CreateButtons(column);
    SetSizer(column);
    Layout();
    _buttonNext->SetLabel(_("Finish"));

    // The timer must be in place before the text handlers are bound, since OnNumberText uses it
    // without a null test. Binding after SetSizeValues also keeps the starting numbers from
    // setting off a check.
    SetCheckTimer(std::make_unique<wxTimer>());
    Bind(wxEVT_TIMER, &WizardCanvasSize::OnCheckTimer, this, kCheckTimer);
    for (int i = 0; i < 6; ++i)
        GetNumberField(i)->Bind(wxEVT_TEXT, &WizardCanvasSize::OnNumberText, this);
}

// Defined here, where wx/timer.h is included: the header only forward-declares wxTimer, and the
// unique_ptr needs the complete type to delete it.
WizardCanvasSize::~WizardCanvasSize() = default;

// Replacing the timer destroys the former one, which also stops it, so a pending check is dropped.
// The new one must not be null. Its owner and id are what bring its events to OnCheckTimer.
void WizardCanvasSize::SetCheckTimer(std::unique_ptr<wxTimer> timer)
{
    _checkTimer = std::move(timer);
    _checkTimer->SetOwner(this, kCheckTimer);
}

// Indices 0 to 3 are distances and 4 to 5 are divisions, a split OnCheckTimer relies on. Any other
// index gives null, which the loops over 0 to 5 never meet.
SrdTextCtrl* WizardCanvasSize::GetNumberField(int index) const
{
    SrdTextCtrl* const fields[6] = {_widthText,      _depthText,      _majorWidthText,
                                    _majorDepthText, _minorWidthText, _minorDepthText};
    return index >= 0 && index < 6 ? fields[index] : nullptr;
}

SrdTextCtrl* WizardCanvasSize::prv_NumberField(bool distance, const wxString& value)
{
    // A local validator is enough, because a wxWidgets control keeps its own clone of the
    // validator it is given.
    const FieldNumberValidator validator(distance ? FieldNumberValidator::Kind::Distance
                                                  : FieldNumberValidator::Kind::Divisions);
    return new SrdTextCtrl(this, wxID_ANY, value, wxDefaultPosition, wxSize(75, 25), 0, validator);
}

myStaticText* WizardCanvasSize::prv_Label(const wxString& text, const wxSize& size)
{
    auto* label = new myStaticText(this, wxID_ANY, text, wxDefaultPosition, size, wxALIGN_RIGHT);
    label->SetFont(LabelFont());
    return label;
}

myStaticText* WizardCanvasSize::prv_JoiningWord(const wxString& text)
{
    auto* word = new myStaticText(this, wxID_ANY, text);
    word->SetFont(wxFont(wxSize(0, 11), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                         _("Tahoma")));
    return word;
}

void WizardCanvasSize::SetSizeValues(const wxString& width, const wxString& depth, const wxString& majorWidth,
                                     const wxString& majorDepth, const wxString& minorWidth,
                                     const wxString& minorDepth)
{
    // Must stay in the order of GetNumberField. Once the page is built, the six writes each
    // restart the timer, so they end in a single check.
    const wxString values[6] = {width, depth, majorWidth, majorDepth, minorWidth, minorDepth};
    for (int i = 0; i < 6; ++i)
        GetNumberField(i)->SetValue(values[i]);
}

// Overwrites whatever sizes were typed, but leaves the canvas file, flooring image and colour
// alone. A name that matches no preset keeps the former field type.
void WizardCanvasSize::OnPresetChoice(wxCommandEvent&)
{
    const wxString chosen = _presetChoice->GetStringSelection();
    for (const Preset& preset : kPresets)
    {
        if (chosen != wxGetTranslation(preset.name))
            continue;
        _presetFieldType = preset.fieldType;
        SetSizeValues(preset.values[0], preset.values[1], preset.values[2], preset.values[3], preset.values[4],
                      preset.values[5]);
        break;
    }
    // Decided by field type, not by name: Winterguard and Custom both carry 419, so both open
    // width and depth for editing. The grid fields stay editable for all presets.
    const bool custom = _presetFieldType == kCustomField;
    _widthText->Enable(custom);
    _depthText->Enable(custom);
}

// Restarting on each change makes the check wait for a pause in typing: with keys at 0 and 500 ms
// it runs at 1250 ms, not at 750. Correcting at once would fight the user halfway through a
// number.
void WizardCanvasSize::OnNumberText(wxCommandEvent& event)
{
    _checkTimer->Stop();
    _checkTimer->StartOnce(kCheckMilliseconds);
    // Lets the event go on to other handlers of the text change.
    event.Skip();
}

void WizardCanvasSize::OnCheckTimer(wxTimerEvent&)
{
    for (int i = 0; i < 6; ++i)
    {
        SrdTextCtrl* field = GetNumberField(i);
        const bool distance = i < 4;
        double asDistance = 0;
        long asDivisions = 0;
        const bool readable = distance ? NewDrillWizardSelections::ReadDistance(field->GetValue(), asDistance)
                                       : NewDrillWizardSelections::ReadDivisions(field->GetValue(), asDivisions);
        // Writing the replacement is itself a text change and starts the timer once more. The next
        // check then finds the field readable and writes nothing, so both replacements must be
        // values the readers accept, or the check would repeat endlessly.
        if (!readable)
            field->SetValue(distance ? "0.1" : "1");
    }
}

// Puts just the path into the field; the file is not opened here. An empty answer keeps the path
// that was there.
void WizardCanvasSize::OnButtonLoad(wxCommandEvent&)
{
    const wxString path =
        SeamSlot<UserPrompts>::Get().ChooseFileToOpen(_("Choose a Canvas to open"), srd::misc::GetSrdCanvasesDir(true),
                                                      _("Stridera Field (*.cnv)|*.cnv|All Files (*.*)|*.*"));
    if (!path.empty())
        _canvasFileText->SetValue(path);
}

void WizardCanvasSize::OnButtonBrowse(wxCommandEvent&)
{
    // GetImageExtWildcard returns the bracketed extensions, a bar and the pattern, so the words
    // put before it complete the filter. It covers the image formats whose handlers are
    // registered.
    const wxString path = SeamSlot<UserPrompts>::Get().ChooseFileToOpen(
        _("Choose an Image to open"), srd::misc::GetSrdCanvasesDir(true),
        _("Image Files") + wxImage::GetImageExtWildcard());
    if (!path.empty())
        _floorImageText->SetValue(path);
}

// Outside a wizard there is nothing to store into, and the page change goes ahead.
void WizardCanvasSize::OnPageChanging(wxWizardEvent& event)
{
    NewDrillWizardSelections* selections = Wizard::SelectionsOf(this);
    if (!selections)
        return;
    // The numbers go over as typed text and StoreField decides whether they are valid. Width and
    // depth are read even while disabled, so a preset's 360 by 160 is stored as well.
    FieldEntry entry;
    entry.canvasFile = _canvasFileText->GetValue();
    entry.width = _widthText->GetValue();
    entry.depth = _depthText->GetValue();
    entry.majorWidth = _majorWidthText->GetValue();
    entry.majorDepth = _majorDepthText->GetValue();
    entry.minorWidth = _minorWidthText->GetValue();
    entry.minorDepth = _minorDepthText->GetValue();
    entry.floorImage = _floorImageText->GetValue();
    entry.fieldType = _presetFieldType;
    entry.colour = _colourPicker->GetColour();
    // The page can be left before the 750 ms check has run, so a bad number can still arrive here.
    // The veto keeps the user on the page.
    if (!selections->StoreField(entry))
        event.Veto();
}
