#pragma once
// The block form tool's panel: "Global Properties" (the dot count, the two
// intervals, the alignment, Window, the starting corner, create, delete and
// the flips), "Segment Properties" (the outline's segments) and "Ordering"
// (with Zig Zag and Weave).

#include "tools/forms/ToolFormPanel.h"

class ToolFormBlock;
class mySkinCheckBox;
class mySkinRadioButton;
class wxComboBox;

class ToolFBPanel : public ToolFormPanel
{
public:
    static constexpr int kHorizontalInterval = 16;
    static constexpr int kVerticalInterval = 17;
    static constexpr int kAlignHorizontal = 4;
    static constexpr int kAlignVertical = 8;
    static constexpr int kWindow = 24;
    static constexpr int kStartLeft = 16;
    static constexpr int kStartRight = 32;
    static constexpr int kStartTop = 64;
    static constexpr int kStartBottom = 128;
    static constexpr int kZigZag = 23;
    static constexpr int kWeave = 22;
    static constexpr int kSegmentChoice = 526;
    static constexpr int kSplitSegment = 3005;
    static constexpr int kDeleteSegment = 542;

    ToolFBPanel(wxWindow* parent, ToolFormBlock* tool);

    void UpdateToolDisplay() override;

    myStaticText* GetDotsLabel() const { return _dots; }
    mySkinRadioButton* GetRadio(int id) const;

private:
    void OnSpinInterval(wxSpinEvent& event);
    void OnRadio(wxCommandEvent& event);
    void OnWindow(wxCommandEvent& event);
    void OnSegmentChoice(wxCommandEvent& event);
    void OnSplitSegment(wxCommandEvent& event);
    void OnDeleteSegment(wxCommandEvent& event);

    mySkinRadioButton* prv_AddRadio(int section, int id, const wxString& label, bool first);

    ToolFormBlock* _tool;
    int _currentSegment = 0;
    myStaticText* _dots = nullptr;
    mySpinCtrlFloat* _horizontal = nullptr;
    mySpinCtrlFloat* _vertical = nullptr;
    mySkinCheckBox* _window = nullptr;
    wxComboBox* _segments = nullptr;
    std::vector<std::pair<int, mySkinRadioButton*>> _radios;

    wxDECLARE_EVENT_TABLE();
};
