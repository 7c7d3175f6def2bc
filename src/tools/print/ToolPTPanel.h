#pragma once
// The text box tool's panel: "Create + Edit" (New Text Box, Confirm, Choose
// Font, Delete) and "Settings" (Copy, With Text, Paste New, Paste to All
// Pages). Copy, Paste New and Paste to All Pages have the ids 0 to 2 of the
// section headers, so "Create + Edit" copies and "Settings" pastes.

#include "tools/framework/ToolPanel.h"

class myPropertiesButton;
class mySkinCheckBox;
class ToolPrintTxtCtrl;

class ToolPTPanel : public ToolPanel
{
public:
    static constexpr int kNewTextBox = 1251;
    static constexpr int kConfirm = 1252;
    static constexpr int kChooseFont = 1007;
    static constexpr int kDelete = wxID_DELETE;
    static constexpr int kCopy = 0;
    static constexpr int kPasteNew = 1;
    static constexpr int kPasteToAllPages = 2;
    static constexpr int kWithText = 3;

    explicit ToolPTPanel(wxWindow* parent);

    void SetTool(ToolPrintTxtCtrl* tool);
    void UpdateToolDisplay() override;

    void OnButtonNewTextBox(wxCommandEvent& event);
    void OnButtonConfirmUserText(wxCommandEvent& event);
    void OnButtonChooseFont(wxCommandEvent& event);
    void OnButtonDelete(wxCommandEvent& event);
    void OnButtonCopy(wxCommandEvent& event);
    void OnButtonPasteNew(wxCommandEvent& event);
    void OnButtonPasteToAllPages(wxCommandEvent& event);

    myPropertiesButton* GetButton(int id) const;
    mySkinCheckBox* GetWithTextCheck() const { return _withText; }

private:
    ToolPrintTxtCtrl* _tool = nullptr;
    myPropertiesButton* _newTextBox = nullptr;
    myPropertiesButton* _confirm = nullptr;
    myPropertiesButton* _chooseFont = nullptr;
    myPropertiesButton* _delete = nullptr;
    myPropertiesButton* _copy = nullptr;
    myPropertiesButton* _pasteNew = nullptr;
    myPropertiesButton* _pasteToAllPages = nullptr;
    mySkinCheckBox* _withText = nullptr;

    wxDECLARE_EVENT_TABLE();
};
