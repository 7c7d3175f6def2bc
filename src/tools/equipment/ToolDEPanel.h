#pragma once
// The drum set editor's panel in the left pane: the "General" section of
// the package editors and the "Edit Drum" section, where the instrument the
// preview's figure holds is chosen and its texture replaced. The panel owns
// the editor (DrumSetEditor) with its working copy and preview.

#include "tools/equipment/DrumSetEditor.h"
#include "tools/equipment/ToolPackageEditorPanel.h"

#include <memory>

class Prop;
class ToolDrumEditor;
class myPropertiesButton;
class wxChoice;

class ToolDEPanel : public ToolPackageEditorPanel
{
public:
    ToolDEPanel(wxWindow* parent, ToolDrumEditor* tool);
    ~ToolDEPanel() override;

    DrumSetEditor& GetEditor() { return *_editor; }
    // The preview's board and figure, drawn by the tool.
    Prop* GetLogoProp() const { return _editor->GetPreview().GetLogoProp(); }
    int GetModelInstance() const { return _editor->GetPreview().GetModelInstance(); }
    // Fixes the field camera on the preview (the tool pushes nothing more).
    void SetUpPreviewCamera();

    void PopulateEquipmentChoice();
    wxChoice* GetInstrumentChoice() const { return choiceInstrument; }
    myPropertiesButton* GetLoadTextureButton() const { return buttonLoadTexture; }

    void OnChoiceInstrument(wxCommandEvent& event);
    void OnButtonLoadTexture(wxCommandEvent& event);

protected:
    static constexpr int kEditDrum = 1;

    void EnableEditSections(bool enable) override;
    void ReleaseEditor() override { _editor.reset(); }

private:
    std::unique_ptr<DrumSetEditor> _editor;
    myStaticText* labelInstrument = nullptr;
    wxChoice* choiceInstrument = nullptr;
    myPropertiesButton* buttonLoadTexture = nullptr;
};
