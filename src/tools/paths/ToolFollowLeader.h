#pragma once
// Follow the leader: the user draws a new path for the leader (the last
// performer of the group), and every other performer of the group walks the
// same route into the current set or subset, first along the line of
// performers ahead of it, then along the leader's path, each covering the
// leader's distance. Every change shows at once and is pending until Accept;
// closing the tool any other way puts the drill back. While a change is
// pending the drill's own Undo and Redo do nothing, so the pending change
// never undoes over a drill that moved under it.

#include "core/ToolIds.h"
#include "tools/framework/Tool.h"
#include "tools/paths/PendingMoves.h"

#include <memory>

class Bezier;
class PerformerGroup;
class ToolFTLPanel;

class ToolFollowLeader : public Tool
{
public:
    static constexpr int kToolId = toolid::kFollowLeader;

    ToolFollowLeader();
    // Puts the drill back unless the path was accepted.
    ~ToolFollowLeader() override;

    // Moves to the subset's first count, holds the timeline and the
    // selection handles, and starts a path for the selection when the tool
    // opens on one.
    ToolPanel* CreateToolPanel(wxWindow* parent) override;
    void Draw(unsigned int renderMode) override;
    // Adds a point while points are being set; always consumes the click.
    bool OnMouseDown(const VECTOR3& fieldPosition) override;
    // Drags the picked handle of the path (never its first node).
    void OnMouseMotion(const VECTOR3& fieldPosition) override;
    void SetHits(int count, const int* names) override;
    bool IsMouseExclusive() const override { return true; }
    bool HasLocalUndo() const override { return _pending.IsPending(); }
    bool CanUndo() const override { return false; }
    bool CanRedo() const override { return false; }
    bool Undo() override { return _pending.IsPending(); }
    bool Redo() override { return _pending.IsPending(); }

    // Starts over with a new leader path for the group (not owned; the
    // selection group).
    void CreateNewPath(PerformerGroup* group);
    // Gives every performer of the group its path and dot from the path.
    void SetPathToPerformers();
    void FinishSettingPoints();
    // The pending change becomes one undo step and the tool closes.
    void AcceptPath();
    // The tool closes and the drill goes back.
    void Cancel();
    bool HasGroup() const { return _group != nullptr; }
    bool IsDrawing() const { return _drawing; }
    Bezier* GetPath() const { return _path.get(); }

    // The panel's edits of the path's current segment.
    void ReverseStartPosition();
    void SetAutoAdjust(bool on);
    void SelectSegment(int segment);
    void SetSegmentType(int type);
    void SetAllSegmentsToCurrentType();
    void DeleteSegment();
    void SplitSegment();

private:
    std::unique_ptr<Bezier> _path;
    PerformerGroup* _group = nullptr;
    PendingMoves _pending;
    bool _drawing = false;

    ToolFTLPanel* prv_Panel() const;
    void prv_Changed(bool passOn);
};
