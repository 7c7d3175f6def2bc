#pragma once
// The follow-the-leader tool's panel: reversing the line, Auto Adjust, the
// button that finishes setting points and then accepts the path, Cancel,
// and the controls of the path's current segment.

#include "tools/framework/ToolPanel.h"
#include "tools/paths/SegmentControls.h"

class ToolFollowLeader;
class myPropertiesButton;

class ToolFTLPanel : public ToolPanel
{
public:
    static constexpr int kReverse = 534;
    static constexpr int kFinish = 1072;
    static constexpr int kCancel = 16;

    ToolFTLPanel(wxWindow* parent, ToolFollowLeader* tool);

    void UpdateToolDisplay() override;

    myPropertiesButton* GetFinishButton() const { return _finish; }
    myPropertiesButton* GetCancelButton() const { return _cancel; }
    myPropertiesButton* GetReverseButton() const { return _reverse; }
    const SegmentControls& GetSegmentControls() const { return _segment; }

private:
    ToolFollowLeader* _tool;
    myPropertiesButton* _reverse = nullptr;
    myPropertiesButton* _finish = nullptr;
    myPropertiesButton* _cancel = nullptr;
    SegmentControls _segment;

    void OnFinish(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnReverse(wxCommandEvent& event);
    void OnAutoAdjust(wxCommandEvent& event);
    void OnCombo(wxCommandEvent& event);
    void OnSegmentType(wxCommandEvent& event);
    void OnAllSegments(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnSplit(wxCommandEvent& event);
};
