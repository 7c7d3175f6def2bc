#pragma once
// The options tool's panel: four check boxes over the preferences of the
// global settings.

#include "tools/framework/ToolPanel.h"
#include "tools/view/OptionsControl.h"

#include <map>

class mySkinCheckBox;

class ToolOpPanel : public ToolPanel
{
public:
    explicit ToolOpPanel(wxWindow* parent);
    ~ToolOpPanel() override;

    void UpdateToolDisplay() override;
    mySkinCheckBox* GetCheckBox(OptionsControl::Option option) const { return _boxes.at(option); }

private:
    void OnCheck(wxCommandEvent& event);

    OptionsControl _control;
    std::map<OptionsControl::Option, mySkinCheckBox*> _boxes;
};
