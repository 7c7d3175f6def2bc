#pragma once
// The flag editor's panel in the left pane: the "General" section of the
// package editors, the "Edit Flag" section (shape, texture, texture scale,
// colour overlay, flag colour, opacity) and the "Edit Pole" section (pole
// colour). The panel owns the editor (FlagEditor) with its working flag and
// preview; the name entry leaves "Edit Pole" usable.

#include "tools/equipment/FlagEditor.h"
#include "tools/equipment/ToolPackageEditorPanel.h"

#include <wx/filename.h>

#include <memory>
#include <vector>

class Prop;
class ToolFlagEditor;
class mySkinCheckBox;
class mySkinSliderHorz;
class mySpinCtrl;
class myPropertiesButton;
class wxChoice;
class wxColourPickerCtrl;
class wxColourPickerEvent;
class wxImage;
class wxSpinEvent;

class ToolFEPanel : public ToolPackageEditorPanel
{
public:
    ToolFEPanel(wxWindow* parent, ToolFlagEditor* tool);
    ~ToolFEPanel() override;

    FlagEditor& GetEditor() { return *_editor; }
    Prop* GetLogoProp() const { return _editor->GetPreview().GetLogoProp(); }
    int GetModelInstance() const { return _editor->GetPreview().GetModelInstance(); }
    void SetUpPreviewCamera();

    // The files of "bitmaps/Equipment/FlagShapes", in the folder's order.
    void ScanShapeFiles();
    void PopulateShapeChoice();
    const std::vector<wxFileName>& GetShapeFiles() const { return shapeFiles; }

    wxChoice* GetShapeChoice() const { return choiceShape; }
    // The recovered flag's shape is shown by its name in the shape list.
    bool OpenRecoveryCopy(const wxString& folder) override;
    mySkinSliderHorz* GetScaleSlider(bool horizontal) const
    {
        return horizontal ? sliderScaleHorizontal : sliderScaleVertical;
    }
    mySpinCtrl* GetScaleSpin(bool horizontal) const { return horizontal ? spinScaleHorizontal : spinScaleVertical; }
    mySkinSliderHorz* GetOpacitySlider() const { return sliderOpacity; }
    mySkinCheckBox* GetOverlayCheck() const { return checkColourOverlay; }
    wxColourPickerCtrl* GetFlagColourPicker() const { return colourPickerFlag; }
    wxColourPickerCtrl* GetPoleColourPicker() const { return colourPickerPole; }

    void OnChoiceShape(wxCommandEvent& event);
    void OnButtonLoadTexture(wxCommandEvent& event);
    void OnButtonRemoveTexture(wxCommandEvent& event);
    void OnSliderScaleHorizontal(wxCommandEvent& event);
    void OnSpinScaleHorizontal(wxSpinEvent& event);
    void OnSliderScaleVertical(wxCommandEvent& event);
    void OnSpinScaleVertical(wxSpinEvent& event);
    void OnSliderOpacity(wxCommandEvent& event);
    void OnCheckColourOverlay(wxCommandEvent& event);
    void OnFlagColourChanged(wxColourPickerEvent& event);
    void OnPoleColourChanged(wxColourPickerEvent& event);

protected:
    static constexpr int kEditFlag = 1;
    static constexpr int kEditPole = 2;
    static constexpr int kMaxScale = 200;
    static constexpr int kMaxOpacity = 255;

    void EnableEditSections(bool enable) override;
    void ReleaseEditor() override { _editor.reset(); }
    void ShowItemValues() override;

private:
    void prv_BuildEditFlag();
    void prv_BuildEditPole();
    void prv_Bind(bool bind);
    // Selects the shape file whose picture is the shape; none when no file's is.
    void prv_SelectShapeOf(const wxImage& shape);

    std::unique_ptr<FlagEditor> _editor;
    // The client data of choiceShape: it must not move while the panel lives.
    std::vector<wxFileName> shapeFiles;
    wxChoice* choiceShape = nullptr;
    myPropertiesButton* buttonLoadTexture = nullptr;
    myPropertiesButton* buttonRemoveTexture = nullptr;
    mySkinSliderHorz* sliderScaleVertical = nullptr;
    mySpinCtrl* spinScaleVertical = nullptr;
    mySkinSliderHorz* sliderScaleHorizontal = nullptr;
    mySpinCtrl* spinScaleHorizontal = nullptr;
    mySkinCheckBox* checkColourOverlay = nullptr;
    wxColourPickerCtrl* colourPickerFlag = nullptr;
    mySkinSliderHorz* sliderOpacity = nullptr;
    wxColourPickerCtrl* colourPickerPole = nullptr;
};
