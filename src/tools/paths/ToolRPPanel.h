#pragma once
// The rotate path tool's panel: the angle in whole degrees and the button
// that performs the rotation.

#include "tools/framework/ToolPanel.h"

class ToolRotatePath;
class mySpinCtrl;
class wxSpinEvent;

class ToolRPPanel : public ToolPanel
{
public:
    static constexpr int kAngleSpin = 917;
    static constexpr int kPerform = 1072;

    ToolRPPanel(wxWindow* parent, ToolRotatePath* tool);

    // The section is enabled while a rotation is prepared; the spin shows
    // the widget's angle truncated toward zero.
    void UpdateToolDisplay() override;
    mySpinCtrl* GetAngleSpin() const { return _angle; }

private:
    ToolRotatePath* _tool;
    mySpinCtrl* _angle = nullptr;

    void OnAngle(wxSpinEvent& event);
    void OnAngleEnter(wxCommandEvent& event);
    void OnPerform(wxCommandEvent& event);
};
