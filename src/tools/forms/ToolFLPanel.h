#pragma once
// The line form tool's panel: "Global Properties" with the dots, interval
// and length (in feet) and their locks, then "Ordering".

#include "tools/forms/ToolFormPanel.h"

class ToolFormLine;

class ToolFLPanel : public ToolFormPanel
{
public:
    ToolFLPanel(wxWindow* parent, ToolFormLine* tool);

    void UpdateToolDisplay() override;

    mySpinCtrl* GetNumDotsSpin() const { return _numDots; }
    mySpinCtrlFloat* GetIntervalSpin() const { return _interval; }
    mySpinCtrlFloat* GetLengthSpin() const { return _length; }
    myLockCheck* GetLock(int id) const;

private:
    void OnSpinNumDots(wxSpinEvent& event);
    void OnSpinInterval(wxSpinEvent& event);
    void OnSpinLength(wxSpinEvent& event);
    void OnLock(wxCommandEvent& event);

    ToolFormLine* _tool;
    mySpinCtrl* _numDots = nullptr;
    mySpinCtrlFloat* _interval = nullptr;
    mySpinCtrlFloat* _length = nullptr;
    myLockCheck* _numDotsLock = nullptr;
    myLockCheck* _intervalLock = nullptr;
    myLockCheck* _lengthLock = nullptr;

    wxDECLARE_EVENT_TABLE();
};
