#pragma once
// The circle form tool's panel: "Global Properties" with the dots, interval
// and radius (in feet) and their locks and the number of sides, then
// "Ordering".

#include "tools/forms/ToolFormPanel.h"

class ToolFormCircle;

class ToolFCPanel : public ToolFormPanel
{
public:
    ToolFCPanel(wxWindow* parent, ToolFormCircle* tool);

    void UpdateToolDisplay() override;

    mySpinCtrl* GetNumDotsSpin() const { return _numDots; }
    mySpinCtrl* GetSidesSpin() const { return _sides; }

private:
    void OnSpinNumDots(wxSpinEvent& event);
    void OnSpinInterval(wxSpinEvent& event);
    void OnSpinRadius(wxSpinEvent& event);
    void OnSpinSides(wxSpinEvent& event);
    void OnLock(wxCommandEvent& event);

    ToolFormCircle* _tool;
    mySpinCtrl* _numDots = nullptr;
    mySpinCtrlFloat* _interval = nullptr;
    mySpinCtrlFloat* _radius = nullptr;
    mySpinCtrl* _sides = nullptr;
    myLockCheck* _numDotsLock = nullptr;
    myLockCheck* _intervalLock = nullptr;
    myLockCheck* _radiusLock = nullptr;

    wxDECLARE_EVENT_TABLE();
};
