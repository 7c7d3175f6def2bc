#pragma once
// What the form tools' panels share: the back-pointer to their tool, the
// controls every form panel carries ("Create New Form", "Delete Form", the
// flips, "Reverse All", "Reverse Last Selection", "Expand to Fit" and the
// "Slide Order:" slider) with their handlers, the builders of the labelled
// spin rows, and turning the form's sections off and on. The kinds' panels
// add their own controls and refresh.

#include "tools/framework/ToolPanel.h"

class ToolForm;
class myLockCheck;
class myPropertiesButton;
class mySkinSliderHorz;
class mySpinCtrl;
class mySpinCtrlFloat;
class myStaticText;

class ToolFormPanel : public ToolPanel
{
public:
    // Control ids the form panels share.
    static constexpr int kCreateNewForm = 1073;
    static constexpr int kDeleteForm = 3001;
    static constexpr int kFlipHorizontal = 3003;
    static constexpr int kFlipVertical = 3004;
    static constexpr int kReverseAll = 534;
    static constexpr int kReverseLastSelection = 533;
    static constexpr int kExpandToFit = 1008;
    static constexpr int kSlideOrder = 3002;
    static constexpr int kNumDots = 535;
    static constexpr int kInterval = 536;
    static constexpr int kLengthOrRadius = 537;
    static constexpr int kSides = 538;
    static constexpr int kSpacerInPlaceOfLock = 23;
    // Lengths and radii are shown and entered in feet.
    static constexpr float kFeetPerUnit = 10.0f;

    // `sections`: how many sections hold the form's controls.
    ToolFormPanel(wxWindow* parent, ToolForm* tool, int sections);

    myPropertiesButton* GetCreateButton() const { return _create; }
    myPropertiesButton* GetDeleteButton() const { return _delete; }
    myPropertiesButton* GetReverseLastButton() const { return _reverseLast; }
    mySkinSliderHorz* GetSlideSlider() const { return _slide; }

protected:
    // A label of the panel's column.
    myStaticText* AddLabel(int section, const wxString& text);
    myPropertiesButton* AddButton(int section, int id, const wxString& text);
    // A label, then the spin control beside its lock (or a spacer).
    mySpinCtrl* AddSpinRow(int section, const wxString& label, int id, int min, int max, int initial,
                           int lockId, myLockCheck** lock);
    mySpinCtrlFloat* AddFloatSpinRow(int section, const wxString& label, int id, float min, float max,
                                     float initial, int lockId, myLockCheck** lock);
    void AddCreateAndDelete(int section);
    void AddFlips(int section, int horizontalId, int verticalId);
    // "Reverse All", "Reverse Last Selection", "Expand to Fit" when asked,
    // and the slider.
    void AddOrdering(int section, bool withExpand);
    void AddReverseButtons(int section, bool withExpand);
    void AddSlideOrder(int section);

    // The form's sections on or off; "Create New Form" stays on.
    void EnableFormControls(bool on);
    // Turns the sections on when they were off (Delete Form tells).
    void EnsureFormControlsOn();
    // The slider starts over at 0, over the form's dots, after a change of
    // the dot count.
    void SyncSlider();
    // After every handler of a shared button.
    virtual void AfterSharedEdit() { UpdateToolDisplay(); }
    virtual void OnCreateNew();

    ToolForm* _formTool;

private:
    void OnButtonCreate(wxCommandEvent& event);
    void OnButtonDelete(wxCommandEvent& event);
    void OnButtonFlip(wxCommandEvent& event);
    void OnButtonReverseAll(wxCommandEvent& event);
    void OnButtonReverseLast(wxCommandEvent& event);
    void OnButtonExpand(wxCommandEvent& event);
    void OnSliderSlide(wxCommandEvent& event);

    int _sections;
    int _flipHorizontalId = kFlipHorizontal;
    myPropertiesButton* _create = nullptr;
    myPropertiesButton* _delete = nullptr;
    myPropertiesButton* _reverseLast = nullptr;
    mySkinSliderHorz* _slide = nullptr;

    wxDECLARE_EVENT_TABLE();
};
