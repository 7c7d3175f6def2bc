#pragma once
// The controls of a path's current segment, as the paths tool and the
// follow-the-leader tool show them: the segment choice, Line and Curve, and
// the buttons that give every segment the current type, split the segment
// and delete it; with the Auto Adjust box when asked. They are made on the
// panel and added to one of its section sizers; the panel binds the ids.

#include <wx/string.h>

class Bezier;
class mySkinCheckBox;
class mySkinRadioButton;
class myPropertiesButton;
class wxComboBox;
class wxSizer;
class wxWindow;

class SegmentControls
{
public:
    static constexpr int kCombo = 526;
    static constexpr int kLine = 2;
    static constexpr int kCurve = 3;
    static constexpr int kAutoAdjust = 543;
    static constexpr int kAllSegments = 1070;
    static constexpr int kSplit = 3005;
    static constexpr int kDelete = 542;

    void Build(wxWindow* panel, wxSizer* sizer, bool withAutoAdjust);
    // Fills the segment choice with 1 .. nodes - 1, selects the path's
    // segment and shows its type and the path's Auto Adjust.
    void ShowPath(const Bezier& path);
    // Line or Curve after the type of the path's current segment; another
    // value leaves both as they are.
    void ShowSegmentType(const Bezier& path);
    // The Auto Adjust box when the panel keeps it elsewhere.
    void SetAutoAdjustBox(mySkinCheckBox* box) { _autoAdjust = box; }

    wxComboBox* GetCombo() const { return _combo; }
    mySkinRadioButton* GetLine() const { return _line; }
    mySkinRadioButton* GetCurve() const { return _curve; }
    mySkinCheckBox* GetAutoAdjust() const { return _autoAdjust; }

private:
    wxComboBox* _combo = nullptr;
    mySkinRadioButton* _line = nullptr;
    mySkinRadioButton* _curve = nullptr;
    mySkinCheckBox* _autoAdjust = nullptr;
};
