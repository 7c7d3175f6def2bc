#pragma once
// The performance detail tool's panel: three sections, "Upper Body" (facing
// arrows, rotation, facing type, instrument or equipment actions), "Lower
// Body" (facing arrows, rotation, holds when the cascade tool is built in,
// step timing, marching style, leg animations) and "Equip and Uniform"
// (equipment, uniform, drum set or flag). The radios carry the codes they
// stand for as their window ids. Every edit goes through
// PerformanceDetailEdits; the display is read through PerformanceDetailState.

#include "core/DrillTime.h"
#include "tools/framework/ToolPanel.h"
#include "tools/performers/PerformanceDetailEdits.h"

#include <array>
#include <map>

class PerformanceDetailState;
class PerformerGroup;
class ToolPerformanceDetail;
class mySkinRadioButton;
class mySpinCtrl;
class mySpinCtrlFloat;
class myButtonArrow;
class myPropertiesButtonHalf;
class myStaticText;
class wxChoice;
class wxListBox;
class wxSpinEvent;

class ToolPDPanel : public ToolPanel
{
public:
    static constexpr int kUpperRotation = 1016;
    static constexpr int kLowerRotation = 1017;
    static constexpr int kStepMultiplier = 1018;
    static constexpr int kStepoffCount = 1019;
    static constexpr int kEndingHold = 1020;
    static constexpr int kFirstUpperArrow = 1000;
    static constexpr int kFirstLowerArrow = 1008;

    // withHolds: the stepoff and ending hold spins exist (the cascade tool
    // is built in).
    ToolPDPanel(wxWindow* frame, ToolPerformanceDetail* tool, bool withHolds);
    ToolPDPanel(wxWindow* frame, ToolPerformanceDetail* tool);
    ~ToolPDPanel() override;

    void UpdateToolDisplay() override;
    void UpdateSubholdSpins();

    // The edits (also the targets of the handlers below).
    void ApplyUpperBodyAngle(float angle);
    void ApplyLowerBodyAngle(float angle);
    void ApplyStepMultiplier(float multiplier);

    // Handlers.
    void OnButtonBodyFacing(wxCommandEvent& event);
    void OnButtonLowerFacing(wxCommandEvent& event);
    void OnSpinUpperRotation(wxSpinEvent& event);
    void OnSpinLowerRotation(wxSpinEvent& event);
    void OnSpinStepMultiplier(wxSpinEvent& event);
    void OnSpinStepoffCount(wxSpinEvent& event);
    void OnSpinEndingHold(wxSpinEvent& event);
    void OnRadioFacingType(wxCommandEvent& event);
    void OnRadioMarchingTechnique(wxCommandEvent& event);
    void OnRadioStepTiming(wxCommandEvent& event);
    void ApplyUpperAction(wxCommandEvent& event);
    void ApplyLowerAction(wxCommandEvent& event);
    void OnButtonApplyUpperAction(wxCommandEvent& event);
    void OnButtonApplyLowerAction(wxCommandEvent& event);
    void OnChoiceEquipment(wxCommandEvent& event);
    void OnChoiceUniform(wxCommandEvent& event);
    void OnChoiceEquipmentTexture(wxCommandEvent& event);

    // The angle an arrow stands for; -1 for another id.
    static int ArrowAngle(int id);

    int GetFacingType() const { return _facingType; }
    int GetMarchingTechnique() const { return _marchingTechnique; }
    mySpinCtrl* GetSpin(int id) const;
    mySpinCtrlFloat* GetStepMultiplierSpin() const { return _stepMultiplier; }
    // The radio of a code or step timing id; null for another.
    mySkinRadioButton* GetRadio(int id) const;
    wxListBox* GetUpperActions() const { return _upperActions; }
    wxListBox* GetLowerActions() const { return _lowerActions; }
    wxChoice* GetEquipmentChoice() const { return _equipment; }
    wxChoice* GetUniformChoice() const { return _uniforms; }
    wxChoice* GetTextureChoice() const { return _textures; }
    myStaticText* GetTextureLabel() const { return _textureLabel; }
    myPropertiesButtonHalf* GetApplyUpper() const { return _applyUpper; }
    myPropertiesButtonHalf* GetApplyLower() const { return _applyLower; }
    myButtonArrow* GetArrow(int id) const;

private:
    void prv_BuildUpper();
    void prv_BuildLower(bool withHolds);
    void prv_BuildEquipment();
    void prv_AddArrowGrid(int section, int firstId);
    mySkinRadioButton* prv_AddRadio(int section, int id, const wxString& label, bool first);
    void prv_Bind(bool bind);
    // The panel and the views after an edit.
    void prv_Refresh();
    void prv_ShowHolds(const PerformanceDetailState& state);
    void prv_FillLists(const PerformanceDetailState& state);
    void prv_SelectFacing(int facingType);
    void prv_ApplyAction(wxListBox* list, bool upper);

    ToolPerformanceDetail* _tool;
    int _facingType = 0;
    int _marchingTechnique = 1720;
    DrillTime _lastTime{1, 0, 0};
    PerformanceDetailEdits _edits;

    std::array<myButtonArrow*, 16> _arrows{};
    mySpinCtrl* _upperRotation = nullptr;
    mySpinCtrl* _lowerRotation = nullptr;
    mySpinCtrl* _stepoff = nullptr;
    mySpinCtrl* _endingHold = nullptr;
    mySpinCtrlFloat* _stepMultiplier = nullptr;
    std::map<int, mySkinRadioButton*> _radios;
    wxListBox* _upperActions = nullptr;
    wxListBox* _lowerActions = nullptr;
    myPropertiesButtonHalf* _applyUpper = nullptr;
    myPropertiesButtonHalf* _applyLower = nullptr;
    wxChoice* _equipment = nullptr;
    wxChoice* _uniforms = nullptr;
    myStaticText* _textureLabel = nullptr;
    wxChoice* _textures = nullptr;
};
