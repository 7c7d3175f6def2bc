#pragma once
// The revert tool's panel: the target, the buttons that move it, the revert
// type and the button that performs the revert.

#include "tools/framework/ToolPanel.h"

class ToolRevert;
class myPropertiesButton;
class mySkinRadioButton;
class myStaticText;

class ToolRPanel : public ToolPanel
{
public:
    static constexpr int kPrevious = 1014;
    static constexpr int kNext = 1013;
    static constexpr int kFirst = 102;
    static constexpr int kLast = 103;
    static constexpr int kSkipOver = 30;
    static constexpr int kStepThrough = 31;
    static constexpr int kPerform = 5100;

    ToolRPanel(wxWindow* parent, ToolRevert* tool);
    ~ToolRPanel() override;

    void UpdateToolDisplay() override;

    const myStaticText* GetTargetText() const { return _target; }
    myPropertiesButton* GetPerformButton() const { return _perform; }
    mySkinRadioButton* GetStepThrough() const { return _stepThrough; }

private:
    ToolRevert* _tool;
    myStaticText* _target = nullptr;
    mySkinRadioButton* _stepThrough = nullptr;
    myPropertiesButton* _perform = nullptr;

    void OnButton(wxCommandEvent& event);
};
