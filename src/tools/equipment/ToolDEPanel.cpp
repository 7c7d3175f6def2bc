/*
 * Builds the drum set panel and joins its controls to the editor: an event handler passes the
 * user's choice to DrumSetEditor, and the editor's refresh callback leads back to
 * UpdateToolDisplay, which fills and enables the controls. The base class works on the same editor
 * through a plain pointer, while this class owns it. Sections, controls and lists must exist
 * before the first display update.
 */
#include "tools/equipment/ToolDEPanel.h"

#include "equipment/EquipmentTexture.h"
#include "tools/equipment/ToolDrumEditor.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myStaticText.h"
#include "view/Gui.h"

#include <wx/choice.h>
#include <wx/log.h>
#include <wx/sizer.h>

ToolDEPanel::ToolDEPanel(wxWindow* parent, ToolDrumEditor* tool)
    : ToolPackageEditorPanel(parent), _editor(std::make_unique<DrumSetEditor>(*GetGui(), GetUndoStack()))
{
    SetName("ToolDEPanel");
    SetTool(tool);
    _editor->SetRedraw(&RedrawFrame);
    _editor->SetPanelRefresh([this] { UpdateToolDisplay(); });

    CreateSection0(_("General"));
    CreateSection1(_("Edit Drum"));
    Labels labels;
    labels.list = _("DrumSets:");
    labels.name = _("DrumSet Name:");
    labels.creator = _("DrumSet Creator:");
    labels.promptLines[0] = _("Please set the");
    labels.promptLines[1] = _("Name and Creator");
    labels.promptLines[2] = _("of the DrumSet");
    labels.warningLines[0] = _("Warning: That DrumSet");
    labels.warningLines[1] = _("Name already exists,");
    labels.warningLines[2] = _("please change");
    // Gives the base class its pointer to the editor. Until then UpdateToolDisplay returns at
    // once, so this call has to come before the one below.
    CreateGeneralSection(*_editor, labels);

    wxBoxSizer* sizer = GetSectionSizer(kEditDrum);
    labelInstrument = new myStaticText(this, wxID_ANY, _("Current Instrument:"));
    sizer->Add(labelInstrument, 0, wxTOP | wxRIGHT | wxBOTTOM | wxALIGN_LEFT, kBorder);
    choiceInstrument = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1));
    sizer->Add(choiceInstrument, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kBorder);
    buttonLoadTexture = new myPropertiesButton(this, wxID_ANY, _("Load Texture"));
    sizer->Add(buttonLoadTexture, 0, wxTOP | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, kBorder);

    PopulateEquipmentChoice();
    LayoutSections();
    UpdateToolDisplay();
    BindGeneral();
    choiceInstrument->Bind(wxEVT_CHOICE, &ToolDEPanel::OnChoiceInstrument, this);
    buttonLoadTexture->Bind(wxEVT_BUTTON, &ToolDEPanel::OnButtonLoadTexture, this);
}

// Takes the handlers off while the controls still exist, then frees the editor. After a close
// ReleaseEditor has already emptied the pointer and the reset does nothing.
ToolDEPanel::~ToolDEPanel()
{
    choiceInstrument->Unbind(wxEVT_CHOICE, &ToolDEPanel::OnChoiceInstrument, this);
    buttonLoadTexture->Unbind(wxEVT_BUTTON, &ToolDEPanel::OnButtonLoadTexture, this);
    UnbindGeneral();
    _editor.reset();
}

void ToolDEPanel::SetUpPreviewCamera()
{
    EditorPreview::LockCamera(*GetGui()->GetCamera());
    RedrawFrame();
}

void ToolDEPanel::PopulateEquipmentChoice()
{
    choiceInstrument->Clear();
    // Each entry carries a plain pointer to the editor's instrument, so the instruments must stay
    // alive as long as the list does. The const is cast away only because client data is a void
    // pointer; OnChoiceInstrument puts it back.
    for (const EquipmentTexture* entry : _editor->GetInstruments())
        choiceInstrument->Append(entry->name, const_cast<EquipmentTexture*>(entry));
    const EquipmentTexture* current = _editor->GetCurrentEquipment();
    if (!current)
    {
        wxLogWarning("ToolDEPanel::PopulateEquipmentChoice - _currentEquipment doesn't exist!");
        return;
    }
    // Selects the first entry with the current instrument's name, letter case ignored. With no
    // match the list is left without a selection.
    for (unsigned int i = 0; i < choiceInstrument->GetCount(); ++i)
        if (choiceInstrument->GetString(i).IsSameAs(current->name, false))
        {
            choiceInstrument->SetSelection(static_cast<int>(i));
            break;
        }
}

void ToolDEPanel::EnableEditSections(bool enable)
{
    EnableSection(kEditDrum, enable);
}

void ToolDEPanel::OnChoiceInstrument(wxCommandEvent&)
{
    const int selection = choiceInstrument->GetSelection();
    // With nothing selected there is no client data to read, so the event is dropped.
    if (selection != wxNOT_FOUND)
        _editor->ChooseInstrument(
            static_cast<const EquipmentTexture*>(choiceInstrument->GetClientData(static_cast<unsigned int>(selection))));
}

void ToolDEPanel::OnButtonLoadTexture(wxCommandEvent&)
{
    _editor->LoadTexture();
}
