#pragma once
// The arc form tool's panel: "Global Properties" with the dots and the
// interval and their locks and the number of sides, then "Ordering". Its
// flip buttons are 3004 and 3005; "Convert to Line" sends the main
// window's command 560.

#include "tools/forms/ToolFormPanel.h"

class ToolFormArc;

class ToolFAPanel : public ToolFormPanel
{
public:
    static constexpr int kArcFlipHorizontal = 3004;
    static constexpr int kArcFlipVertical = 3005;

    ToolFAPanel(wxWindow* parent, ToolFormArc* tool);

    void UpdateToolDisplay() override;

    mySpinCtrl* GetSidesSpin() const { return _sides; }

private:
    void OnSpinNumDots(wxSpinEvent& event);
    void OnSpinInterval(wxSpinEvent& event);
    void OnSpinSides(wxSpinEvent& event);
    void OnLock(wxCommandEvent& event);
    void OnConvertToLine(wxCommandEvent& event);

    ToolFormArc* _tool;
    mySpinCtrl* _numDots = nullptr;
    mySpinCtrlFloat* _interval = nullptr;
    mySpinCtrl* _sides = nullptr;
    myLockCheck* _numDotsLock = nullptr;
    myLockCheck* _intervalLock = nullptr;

    wxDECLARE_EVENT_TABLE();
};
