#pragma once
// The panel of the props tool: the controls that create props, show and
// change the properties of the selected props, step through them, list every
// prop of the drill and load and save prop files. It holds controls only:
// the selected props, the current one and every command are the tool's
// (ToolProps), which the handlers call.

#include "tools/equipment/PropViewRow.h"
#include "tools/framework/ToolPanel.h"

#include <array>

class mySkinCheckBox;
class myPropertiesButton;
class myPropertiesButtonHalf;
class mySpinCtrlFloat;
class myStaticText;
class SrdTextCtrl;
class ToolProps;
class wxChoice;
class wxColourPickerCtrl;
class wxColourPickerEvent;
class wxListBox;
class wxSpinEvent;

class ToolPrPanel : public ToolPanel
{
public:
    enum Ids
    {
        kLabel = 1000,
        kPropList = 1001,
        kReplace = 1002,
        kDuplicate = 1003,
        kCombine = 1004,
        kEditCombined = 1005,
        kWidth = 10,
        kHeight = 11,
        kDepth = 12,
        kLoad = wxID_OPEN,
        kNew = wxID_NEW,
        kSave = wxID_SAVE,
        kDelete = wxID_DELETE,
        kLoadTexture = 1282,
        kCheckTexture = 1292
    };
    static constexpr int kViews = 6;

    explicit ToolPrPanel(wxWindow* parent);
    ~ToolPrPanel() override;

    void SetTool(ToolProps* tool);
    void UpdateToolDisplay() override;

    // Rows 0-4 follow enable; the Bottom row only with includeBottom.
    void EnableViewRows(bool enable, bool includeBottom);
    void PopulateModelChoice();

    // The controls, for the program's own tests.
    wxListBox* GetPropList() const { return _propList; }
    wxChoice* GetTypeChoice() const { return _typeChoice; }
    wxChoice* GetModelChoice() const { return _modelChoice; }
    mySpinCtrlFloat* GetSpin(int id) const;
    wxColourPickerCtrl* GetColourPicker() const { return _colour; }
    SrdTextCtrl* GetLabelEntry() const { return _labelEntry; }
    mySkinCheckBox* GetStanding() const { return _standing; }
    const PropViewRow& GetViewRow(int view) const { return _viewRows[view]; }
    myPropertiesButton* GetEditCombinedButton() const { return _editCombined; }

    void OnButtonPrevious(wxCommandEvent& event);
    void OnButtonNext(wxCommandEvent& event);
    void OnListProps(wxCommandEvent& event);
    void OnTextLabel(wxCommandEvent& event);
    void OnButtonNew(wxCommandEvent& event);
    void OnButtonDuplicate(wxCommandEvent& event);
    void OnButtonDelete(wxCommandEvent& event);
    void OnButtonCombine(wxCommandEvent& event);
    void OnButtonMultiMode(wxCommandEvent& event);
    void OnCheckStanding(wxCommandEvent& event);
    void OnChoicePropType(wxCommandEvent& event);
    void OnChoiceModel(wxCommandEvent& event);
    void OnSpinWidth(wxSpinEvent& event);
    void OnSpinHeight(wxSpinEvent& event);
    void OnSpinDepth(wxSpinEvent& event);
    void OnColourChanged(wxColourPickerEvent& event);
    void OnCheckTexture(wxCommandEvent& event);
    void OnButtonLoadtexture(wxCommandEvent& event);
    void OnButtonLoadProp(wxCommandEvent& event);
    void OnButtonReplace(wxCommandEvent& event);
    void OnButtonSaveProp(wxCommandEvent& event);

private:
    void prv_BuildCreate();
    void prv_BuildEdit();
    void prv_BuildManage();
    void BuildViewRow(int view);
    myStaticText* prv_Label(int section, const wxString& text);
    void prv_ShowNoProp();
    void prv_ShowProps();
    // Asks before props are combined; true for OK.
    bool ConfirmCombine() const;

    ToolProps* _tool = nullptr;
    myPropertiesButtonHalf* _new = nullptr;
    myPropertiesButton* _combine = nullptr;
    myPropertiesButton* _editCombined = nullptr;
    SrdTextCtrl* _labelEntry = nullptr;
    myPropertiesButtonHalf* _previous = nullptr;
    myPropertiesButtonHalf* _next = nullptr;
    myStaticText* _standingLabel = nullptr;
    mySkinCheckBox* _standing = nullptr;
    wxChoice* _typeChoice = nullptr;
    wxChoice* _modelChoice = nullptr;
    mySpinCtrlFloat* _width = nullptr;
    mySpinCtrlFloat* _height = nullptr;
    mySpinCtrlFloat* _depth = nullptr;
    wxColourPickerCtrl* _colour = nullptr;
    std::array<PropViewRow, kViews> _viewRows;
    wxListBox* _propList = nullptr;
    myPropertiesButtonHalf* _replace = nullptr;

    wxDECLARE_EVENT_TABLE();
};
