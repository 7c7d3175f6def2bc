#pragma once
// The paths tool's panel: which performer, set and subset are edited, the
// controls of the path's current segment, and the smoothing of the
// selection's paths over the timeline's marker range (shown as From and
// Until rows). While it is open the marker range stays ordered.

#include "tools/framework/ToolPanel.h"
#include "tools/paths/SegmentControls.h"
#include "view/PlugSetDisplay.h"

class ToolPaths;
class myStaticText;

class ToolPPanel : public ToolPanel
{
public:
    static constexpr int kPerformerText = 310;
    static constexpr int kSetText = 1203;
    static constexpr int kPrevious = 1014;
    static constexpr int kNext = 1013;
    static constexpr int kSmooth = 5100;

    ToolPPanel(wxWindow* parent, ToolPaths* tool);
    ~ToolPPanel() override;

    void UpdateToolDisplay() override;
    // The segment section shows (a curve is edited) or goes, header and all.
    void ShowSegmentSection(bool show);

    const myStaticText* GetPerformerText() const { return _performerText; }
    const myStaticText* GetSetText() const { return _setText; }
    const SegmentControls& GetSegmentControls() const { return _segment; }
    const PlugSetDisplay& GetSetDisplay() const { return _setDisplay; }

private:
    ToolPaths* _tool;
    myStaticText* _performerText = nullptr;
    myStaticText* _setText = nullptr;
    SegmentControls _segment;
    PlugSetDisplay _setDisplay;

    void OnPrevious(wxCommandEvent& event);
    void OnNext(wxCommandEvent& event);
    void OnSmooth(wxCommandEvent& event);
    void OnAutoAdjust(wxCommandEvent& event);
    void OnCombo(wxCommandEvent& event);
    void OnSegmentType(wxCommandEvent& event);
    void OnAllSegments(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnSplit(wxCommandEvent& event);
};
