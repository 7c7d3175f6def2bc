#pragma once
// The curve form tool's panel: "Global Properties" (dots, interval, their
// locks, Auto Adjust, the create-or-finish and delete-or-cancel buttons, the
// creation hint, the flips), "Segment Properties" (the current segment, its
// type and the segment edits) and "Ordering".

#include "tools/forms/ToolFormPanel.h"

class ToolFormBezier;
class mySkinCheckBox;
class mySkinRadioButton;
class wxComboBox;

class ToolBezPanel : public ToolFormPanel
{
public:
    static constexpr int kAutoAdjust = 543;
    static constexpr int kSegmentChoice = 526;
    static constexpr int kLineSegment = 2;
    static constexpr int kCurveSegment = 3;
    static constexpr int kSetToAllSegments = 1070;
    static constexpr int kSplitSegment = 3005;
    static constexpr int kDeleteSegment = 542;

    ToolBezPanel(wxWindow* parent, ToolFormBezier* tool);

    void UpdateToolDisplay() override;

    // A new curve waits for its points: "Number of Dots:" shows its count
    // while the rest of the panel is off.
    void ShowNewCurveDots(int dots);

    int GetCurrentSegment() const { return _currentSegment; }
    mySpinCtrl* GetNumDotsSpin() const { return _numDots; }
    myStaticText* GetHint() const { return _hint; }
    wxComboBox* GetSegmentChoice() const { return _segments; }

protected:
    void OnCreateNew() override;

private:
    // The radio buttons show the current segment's type.
    void prv_ShowSegmentType();
    void prv_ShowHint();

    void OnSpinNumDots(wxSpinEvent& event);
    void OnSpinInterval(wxSpinEvent& event);
    void OnLock(wxCommandEvent& event);
    void OnAutoAdjust(wxCommandEvent& event);
    void OnSegmentChoice(wxCommandEvent& event);
    void OnSegmentType(wxCommandEvent& event);
    void OnSetToAll(wxCommandEvent& event);
    void OnSplitSegment(wxCommandEvent& event);
    void OnDeleteSegment(wxCommandEvent& event);

    ToolFormBezier* _tool;
    int _currentSegment = 0;
    mySpinCtrl* _numDots = nullptr;
    mySpinCtrlFloat* _interval = nullptr;
    myLockCheck* _numDotsLock = nullptr;
    myLockCheck* _intervalLock = nullptr;
    mySkinCheckBox* _autoAdjust = nullptr;
    myStaticText* _hint = nullptr;
    wxComboBox* _segments = nullptr;
    mySkinRadioButton* _line = nullptr;
    mySkinRadioButton* _curve = nullptr;

    wxDECLARE_EVENT_TABLE();
};
