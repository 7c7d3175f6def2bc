/*
 * Builds the flag panel and carries edits both ways: handlers hand the new shape, texture, scale,
 * colour or opacity to FlagEditor, and ShowItemValues copies the flag's values back into the
 * controls when the display is updated. Each texture scale has a slider and a spin box that are
 * kept at the same position. The shape list points into shapeFiles, so the folder is scanned
 * before the list is filled.
 */
#include "tools/equipment/ToolFEPanel.h"

#include "equipment/Flag.h"
#include "tools/equipment/ToolFlagEditor.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinSliderHorz.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/myStaticText.h"
#include "view/Gui.h"

#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/dir.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include <cstring>

ToolFEPanel::ToolFEPanel(wxWindow* parent, ToolFlagEditor* tool)
    : ToolPackageEditorPanel(parent), _editor(std::make_unique<FlagEditor>(*GetGui(), GetUndoStack()))
{
    SetName("ToolFEPanel");
    SetTool(tool);
    _editor->SetRedraw(&RedrawFrame);
    _editor->SetPanelRefresh([this] { UpdateToolDisplay(); });
    // Has to run before PopulateShapeChoice, which takes the addresses of the entries found here.
    ScanShapeFiles();

    CreateSection0(_("General"));
    CreateSection1(_("Edit Flag"));
    CreateSection2(_("Edit Pole"));
    Labels labels;
    labels.list = _("Flags:");
    labels.name = _("Flag Name:");
    labels.creator = _("Flag Creator:");
    labels.promptLines[0] = _("Please set the");
    labels.promptLines[1] = _("Name and Creator");
    labels.promptLines[2] = _("of the Flag");
    labels.warningLines[0] = _("Warning: That Flag");
    labels.warningLines[1] = _("Name already exists,");
    labels.warningLines[2] = _("please change");
    // From here on the base class can reach the editor; UpdateToolDisplay below would return
    // without doing anything if this had not been called.
    CreateGeneralSection(*_editor, labels);
    prv_BuildEditFlag();
    prv_BuildEditPole();

    PopulateShapeChoice();
    LayoutSections();
    UpdateToolDisplay();
    BindGeneral();
    // Comes last because it follows the control pointers, which the two build methods set.
    prv_Bind(true);
}

// Undoes the constructor's bindings while the child controls are still there, and only then frees
// the editor the handlers use.
ToolFEPanel::~ToolFEPanel()
{
    prv_Bind(false);
    UnbindGeneral();
    _editor.reset();
}

void ToolFEPanel::prv_BuildEditFlag()
{
    wxBoxSizer* sizer = GetSectionSizer(kEditFlag);
    auto label = [this, sizer](const wxString& text) {
        sizer->Add(new myStaticText(this, wxID_ANY, text), 0, wxTOP | wxRIGHT | wxBOTTOM | wxALIGN_LEFT, kBorder);
    };
    auto centred = [sizer](wxWindow* window) { sizer->Add(window, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kBorder); };
    // Makes the slider and spin box of one axis and stores them through the reference parameters.
    // Both get the start value 100 and the upper limit kMaxScale, so a position can be copied from
    // one to the other unchanged.
    auto scale = [this, &label, &centred](const wxString& text, mySkinSliderHorz*& slider, mySpinCtrl*& spin) {
        label(text);
        slider = new mySkinSliderHorz(this, wxID_ANY, 100, kMaxScale, wxDefaultPosition, wxSize(132, -1));
        centred(slider);
        spin = new mySpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(60, 20), wxSP_ARROW_KEYS, 0,
                              kMaxScale, 100);
        centred(spin);
    };
    label(_("Flag Shape:"));
    choiceShape = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1));
    centred(choiceShape);
    buttonLoadTexture = new myPropertiesButton(this, wxID_ANY, _("Load Texture"));
    centred(buttonLoadTexture);
    buttonRemoveTexture = new myPropertiesButton(this, wxID_ANY, _("Remove Texture"));
    centred(buttonRemoveTexture);
    scale(_("Texture Vertical Scale:"), sliderScaleVertical, spinScaleVertical);
    scale(_("Texture Horizontal Scale:"), sliderScaleHorizontal, spinScaleHorizontal);
    label(_("Change Color:"));
    checkColourOverlay = new mySkinCheckBox(this, wxID_ANY, _("Color Overlay"));
    sizer->Add(checkColourOverlay, 0, wxALL, kBorder);
    colourPickerFlag = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    centred(colourPickerFlag);
    label(_("Flag Opacity:"));
    sliderOpacity = new mySkinSliderHorz(this, wxID_ANY, kMaxOpacity, kMaxOpacity, wxDefaultPosition, wxSize(132, -1));
    centred(sliderOpacity);
}

void ToolFEPanel::prv_BuildEditPole()
{
    wxBoxSizer* sizer = GetSectionSizer(kEditPole);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Change Color:")), 0, wxTOP | wxRIGHT | wxBOTTOM | wxALIGN_LEFT,
               kBorder);
    colourPickerPole = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    sizer->Add(colourPickerPole, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kBorder);
}

// Called with true by the constructor and with false by the destructor. Unbind finds a handler
// only by the same event type, method and object it was bound with, so a new control needs just
// one line here.
void ToolFEPanel::prv_Bind(bool bind)
{
    // One list for both directions, so that every handler bound is unbound.
    auto both = [bind](auto* control, const auto& type, auto method, ToolFEPanel* panel) {
        if (bind)
            control->Bind(type, method, panel);
        else
            control->Unbind(type, method, panel);
    };
    both(choiceShape, wxEVT_CHOICE, &ToolFEPanel::OnChoiceShape, this);
    both(buttonLoadTexture, wxEVT_BUTTON, &ToolFEPanel::OnButtonLoadTexture, this);
    both(buttonRemoveTexture, wxEVT_BUTTON, &ToolFEPanel::OnButtonRemoveTexture, this);
    both(sliderScaleHorizontal, wxEVT_SLIDER, &ToolFEPanel::OnSliderScaleHorizontal, this);
    both(spinScaleHorizontal, wxEVT_SPINCTRL, &ToolFEPanel::OnSpinScaleHorizontal, this);
    both(sliderScaleVertical, wxEVT_SLIDER, &ToolFEPanel::OnSliderScaleVertical, this);
    both(spinScaleVertical, wxEVT_SPINCTRL, &ToolFEPanel::OnSpinScaleVertical, this);
    both(sliderOpacity, wxEVT_SLIDER, &ToolFEPanel::OnSliderOpacity, this);
    both(checkColourOverlay, wxEVT_CHECKBOX, &ToolFEPanel::OnCheckColourOverlay, this);
    both(colourPickerFlag, wxEVT_COLOURPICKER_CHANGED, &ToolFEPanel::OnFlagColourChanged, this);
    both(colourPickerPole, wxEVT_COLOURPICKER_CHANGED, &ToolFEPanel::OnPoleColourChanged, this);
}

void ToolFEPanel::SetUpPreviewCamera()
{
    EditorPreview::LockCamera(*GetGui()->GetCamera());
    RedrawFrame();
}

// Refilling the vector invalidates the pointers held by choiceShape, so PopulateShapeChoice must
// follow each scan. The folder is relative to the working directory; if it is missing or can't be
// opened, the list stays empty.
void ToolFEPanel::ScanShapeFiles()
{
    shapeFiles.clear();
    const wxString folder = "bitmaps/Equipment/FlagShapes";
    wxDir dir;
    if (!wxDir::Exists(folder) || !dir.Open(folder))
        return;
    wxString name;
    for (bool more = dir.GetFirst(&name, "*.*", wxDIR_FILES); more; more = dir.GetNext(&name))
        shapeFiles.emplace_back(folder, name);
}

void ToolFEPanel::PopulateShapeChoice()
{
    choiceShape->Clear();
    // Shows the name without folder or extension, so a file SlightCurve.png would be listed as
    // SlightCurve. The client data is the address of the vector's own element, which is why the
    // loop goes by reference.
    for (wxFileName& file : shapeFiles)
        choiceShape->Append(file.GetName(), &file);
    const wxString preferred = _("SlightCurve");
    // Preselects the first entry with the preferred name, letter case ignored. SetSelection sends
    // no choice event, so this alone does not change the flag's shape.
    for (unsigned int i = 0; i < choiceShape->GetCount(); ++i)
        if (choiceShape->GetString(i).IsSameAs(preferred, false))
        {
            choiceShape->SetSelection(static_cast<int>(i));
            break;
        }
}

bool ToolFEPanel::OpenRecoveryCopy(const wxString& folder)
{
    // The base call puts the recovered flag into the editor, so it has to come before the shape is
    // read. It also returns false when there is no editor, which keeps the dereference below from
    // being reached.
    if (!ToolPackageEditorPanel::OpenRecoveryCopy(folder))
        return false;
    // The list was filled before the flag came back: it names the shape
    // picked first, not the one the flag has.
    prv_SelectShapeOf(_editor->GetFlag().GetShape());
    return true;
}

// Finds the file by its pixels, since the image passed in brings no file name. It loads the listed
// files one after another until one matches, so the cost grows with the folder.
void ToolFEPanel::prv_SelectShapeOf(const wxImage& shape)
{
    const auto same = [&shape](const wxImage& image) {
        // The sizes must be equal before the bytes are compared, or memcmp could read past the
        // smaller image.
        if (!shape.IsOk() || !image.IsOk() || image.GetSize() != shape.GetSize())
            return false;
        // wxImage keeps three bytes of colour per pixel, so a 64 by 32 picture compares 64 * 32 *
        // 3 = 6144 bytes. The cast comes first so that the product is not formed in int. Alpha,
        // which wxImage stores apart, is not compared.
        const std::size_t bytes = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * 3;
        return std::memcmp(image.GetData(), shape.GetData(), bytes) == 0;
    };
    for (unsigned int i = 0; i < choiceShape->GetCount(); ++i)
    {
        wxImage image;
        {
            // Silences wxWidgets' messages for this one load. A file that can't be read leaves the
            // image not OK, and the comparison then passes over it.
            wxLogNull quiet;
            image.LoadFile(static_cast<wxFileName*>(choiceShape->GetClientData(i))->GetFullPath());
        }
        if (same(image))
        {
            choiceShape->SetSelection(static_cast<int>(i));
            return;
        }
    }
    // Clears the selection made when the list was filled, so that it does not name a shape the
    // flag doesn't have.
    choiceShape->SetSelection(wxNOT_FOUND);
}

void ToolFEPanel::EnableEditSections(bool enable)
{
    // The pole's colour stays usable while a name is entered.
    EnableSection(kEditFlag, enable);
    checkColourOverlay->Enable(enable);
}

// Runs from UpdateToolDisplay, and only while no name is being entered. Slider and spin box are
// set from the same scale, which brings a pair back into step after a change made elsewhere.
void ToolFEPanel::ShowItemValues()
{
    Flag& flag = _editor->GetFlag();
    sliderScaleHorizontal->SetValue(FlagEditor::ScalePosition(flag.GetScaleX()));
    spinScaleHorizontal->SetValue(FlagEditor::ScalePosition(flag.GetScaleX()));
    sliderScaleVertical->SetValue(FlagEditor::ScalePosition(flag.GetScaleY()));
    spinScaleVertical->SetValue(FlagEditor::ScalePosition(flag.GetScaleY()));
    // A flag without a valid colour shows black in the picker; the flag itself is not given that
    // colour. The pole's picker below works the same way.
    colourPickerFlag->SetColour(flag.GetFlagColour().IsOk() ? flag.GetFlagColour() : *wxBLACK);
    checkColourOverlay->SetValue(flag.GetColourOverlay());
    sliderOpacity->SetValue(flag.GetOpacity());
    colourPickerPole->SetColour(flag.GetPoleColour().IsOk() ? flag.GetPoleColour() : *wxBLACK);
}

void ToolFEPanel::OnChoiceShape(wxCommandEvent&)
{
    const int selection = choiceShape->GetSelection();
    // The selection can be empty, as prv_SelectShapeOf leaves it when no file matches; there is
    // then no file name to follow.
    if (selection != wxNOT_FOUND)
        _editor->SetShapeFile(
            static_cast<wxFileName*>(choiceShape->GetClientData(static_cast<unsigned int>(selection)))->GetFullPath());
}

void ToolFEPanel::OnButtonLoadTexture(wxCommandEvent&)
{
    _editor->LoadTexture();
}

void ToolFEPanel::OnButtonRemoveTexture(wxCommandEvent&)
{
    _editor->RemoveTexture();
}

// Brings the spin box into step before the editor is told. The first argument of SetScalePosition
// chooses the axis, true for horizontal, and the last one tells the editor which control the
// change came from.
void ToolFEPanel::OnSliderScaleHorizontal(wxCommandEvent& event)
{
    spinScaleHorizontal->SetValue(event.GetInt());
    _editor->SetScalePosition(true, event.GetInt(), FlagEditor::kSliderScaleHorizontal);
}

// The mirror of the slider's handler: with 150 in the spin box, the slider moves to 150 and the
// editor gets 150, marked as coming from the spin box.
void ToolFEPanel::OnSpinScaleHorizontal(wxSpinEvent&)
{
    sliderScaleHorizontal->SetValue(spinScaleHorizontal->GetValue());
    _editor->SetScalePosition(true, spinScaleHorizontal->GetValue(), FlagEditor::kSpinScaleHorizontal);
}

// As for the horizontal slider, but false selects the vertical axis.
void ToolFEPanel::OnSliderScaleVertical(wxCommandEvent& event)
{
    spinScaleVertical->SetValue(event.GetInt());
    _editor->SetScalePosition(false, event.GetInt(), FlagEditor::kSliderScaleVertical);
}

void ToolFEPanel::OnSpinScaleVertical(wxSpinEvent&)
{
    sliderScaleVertical->SetValue(spinScaleVertical->GetValue());
    _editor->SetScalePosition(false, spinScaleVertical->GetValue(), FlagEditor::kSpinScaleVertical);
}

void ToolFEPanel::OnSliderOpacity(wxCommandEvent& event)
{
    // The position goes on unscaled; the slider was made with kMaxOpacity, 255, as its limit.
    _editor->SetOpacity(event.GetInt());
}

void ToolFEPanel::OnCheckColourOverlay(wxCommandEvent&)
{
    _editor->SetColourOverlay(checkColourOverlay->GetValue());
}

void ToolFEPanel::OnFlagColourChanged(wxColourPickerEvent& event)
{
    _editor->SetFlagColour(event.GetColour());
}

void ToolFEPanel::OnPoleColourChanged(wxColourPickerEvent& event)
{
    _editor->SetPoleColour(event.GetColour());
}
