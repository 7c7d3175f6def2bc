#pragma once
// The paths tool, the tool of Path Mode: edits the curve one performer walks
// through one subset (the first motion of that subset, when it is a curve),
// and straightens the selection's paths over the timeline's marker range.
// The tool keeps which performer, set and subset it edits; the panel
// (ToolPPanel) shows it and calls the edits.

#include "core/ToolIds.h"
#include "tools/framework/Tool.h"

#include <boost/shared_ptr.hpp>
#include <wx/string.h>

class Bezier;
class Performer;
class ToolPPanel;

class ToolPaths : public Tool
{
public:
    static constexpr int kToolId = toolid::kPaths;

    ToolPaths();
    ~ToolPaths() override;

    ToolPanel* CreateToolPanel(wxWindow* parent) override;
    void UpdateToolDisplay() override;

    // Nothing is reloaded until the set and subset follow.
    void SetPerformer(const boost::shared_ptr<Performer>& performer);
    void SetSetAndSubset(int set, int subset);
    // Reloads the edited path for (performer, set, subset); the previous
    // one stops being drawn for editing.
    void UpdateCurrentPath();

    const boost::shared_ptr<Performer>& GetPerformer() const { return _performer; }
    const boost::shared_ptr<Bezier>& GetPath() const { return _path; }
    int GetSet() const { return _set; }
    int GetSubset() const { return _subset; }
    // Whether the performer's motion there is one this tool cannot edit.
    bool IsOtherMotion() const { return _otherMotion; }
    // "Set: 4 Subset: B", "Set: 4".
    wxString GetSetText() const;
    wxString GetPerformerText() const;

    // Edits of the current segment, each recorded for undo first; nothing
    // without a path.
    void SetAutoAdjust(bool on);
    void SetSegmentType(int type);
    void SetAllSegmentsToCurrentType();
    void SplitSegment();
    // Removes the segment's end node; the path still ends on the
    // performer's next dot.
    void DeleteSegment();
    // No undo: only which segment is current.
    void SelectSegment(int segment);
    // The previous (next) subset of the drill, at its first count.
    void GoToPreviousSubset();
    void GoToNextSubset();

    // Makes every selected performer walk straight at a constant pace from
    // its dot at the marker range's start to its dot at the range's end.
    static void SmoothPaths();

private:
    boost::shared_ptr<Performer> _performer;
    boost::shared_ptr<Bezier> _path;
    int _set = 1;
    int _subset = 0;
    bool _otherMotion = false;

    ToolPPanel* prv_Panel() const;
    bool prv_RecordChange();
    void prv_Changed();
    void prv_MoveTo(int set, int subset);
};
