/*
 * Edits the path one performer takes out of one subset, working directly on the curve held by that
 * performer's motion. UpdateCurrentPath looks the curve up from _performer, _set and _subset, and
 * has to run again whenever one of them changes. Each edit follows the same order:
 * prv_RecordChange adds the undo step, the curve is changed, and prv_Changed redraws and refreshes
 * the panel. Choosing a segment or stepping to another subset adds no undo step.
 */
#include "tools/paths/ToolPaths.h"

#include "core/Bezier.h"
#include "motion/MOBezier.h"
#include "motion/MotionControl.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/ToolFactory.h"
#include "tools/paths/PathToolSupport.h"
#include "tools/paths/ToolPPanel.h"
#include "undo/EditStep.h"
#include "undo/UAChangePath.h"
#include "undo/UndoSingleton.h"

#include <wx/log.h>
#include <wx/translation.h>

namespace
{
ToolRegistration pathsRegistration(ToolPaths::kToolId, [](const ToolCreation&) { return std::make_unique<ToolPaths>(); });
} // namespace

ToolPaths::ToolPaths() : Tool(false) {}

ToolPaths::~ToolPaths()
{
    // The curve is shared with the performer and outlives the tool, so it must not be left in its
    // editing state.
    if (_path)
        _path->SetStateNormal();
}

ToolPanel* ToolPaths::CreateToolPanel(wxWindow* parent)
{
    // _panel has to be set before UpdateCurrentPath, which shows or hides the segment section
    // through it.
    _panel = new ToolPPanel(parent, this);
    UpdateCurrentPath();
    UpdateToolDisplay();
    return _panel;
}

ToolPPanel* ToolPaths::prv_Panel() const
{
    return static_cast<ToolPPanel*>(_panel);
}

void ToolPaths::UpdateToolDisplay()
{
    if (_panel)
        _panel->UpdateToolDisplay();
}

void ToolPaths::SetPerformer(const boost::shared_ptr<Performer>& performer)
{
    // Only stores the performer; _path still belongs to the former one until SetSetAndSubset or
    // UpdateCurrentPath runs.
    _performer = performer;
}

void ToolPaths::SetSetAndSubset(int set, int subset)
{
    _set = set;
    _subset = subset;
    UpdateCurrentPath();
    UpdateToolDisplay();
}

void ToolPaths::UpdateCurrentPath()
{
    // The old curve leaves its editing state before the tool lets go of it, or it would stay
    // marked after another is chosen.
    if (_path)
        _path->SetStateNormal();
    _path.reset();
    _otherMotion = false;
    if (!_performer)
        return;
    const PerformerSetData* data = _performer->GetSetData(_set);
    const boost::shared_ptr<MotionObject> motion =
        data ? data->GetMotionControl()->GetMOForSubset(_subset) : boost::shared_ptr<MotionObject>();
    const auto curve = boost::dynamic_pointer_cast<MOBezier>(motion);
    // Missing set data gives a null motion, and the cast then gives a null curve, so GetType is
    // called only on a real object. The type is checked too, because an object can pass the cast
    // and still report another type.
    if (!curve || motion->GetType() != MotionObject::kTypeBezier)
    {
        _otherMotion = true;
        if (prv_Panel())
            prv_Panel()->ShowSegmentSection(false);
        return;
    }
    if (prv_Panel())
        prv_Panel()->ShowSegmentSection(true);
    _path = curve->GetBezier();
    if (_path)
        _path->SetStateEditing();
}

wxString ToolPaths::GetSetText() const
{
    wxString text = _("Set: ") + wxString::Format("%d", _set);
    // The subset's own label: halts read as halts, and there is no end to
    // the letters.
    if (_subset > 0)
        text += _(" Subset: ") + GetDrillSetList().GetSubsetLabel(_set, _subset, false);
    return text;
}

wxString ToolPaths::GetPerformerText() const
{
    // Without an editable path this reads None even when a performer is set.
    if (!_path || !_performer)
        return _("Performer: None");
    return _("Performer: ") + wxString::FromUTF8(_performer->GetTag());
}

bool ToolPaths::prv_RecordChange()
{
    if (!_path)
        return false;
    if (!_performer)
    {
        wxLogError("ToolPPanel::CreateChangePathUndo - performer doesn't exist.");
        return false;
    }
    // The undo step is built from the performer as it stands, so callers must call this before
    // they touch the path, and must stop when it returns false. A true result also guarantees that
    // _path and _performer are set.
    PerformerGroup group("tempUAChangeGroup", false, true);
    group.Add(_performer);
    GetUndoSingleton()->AddUndo(std::make_unique<UAChangePath>(_set, _subset, group));
    return true;
}

void ToolPaths::prv_Changed()
{
    FinishEdit(Shown::Drawing);
    UpdateToolDisplay();
}

void ToolPaths::SetAutoAdjust(bool on)
{
    if (!prv_RecordChange())
        return;
    _path->SetAutoAdjust(on);
    prv_Changed();
}

void ToolPaths::SetSegmentType(int type)
{
    if (!prv_RecordChange())
        return;
    _path->SetSegmentTypeAfter(type, _path->GetSelectedSegment());
    prv_Changed();
}

void ToolPaths::SetAllSegmentsToCurrentType()
{
    if (!prv_RecordChange())
        return;
    _path->SetAllSegmentTypes(_path->GetSegmentType(_path->GetSelectedSegment()));
    prv_Changed();
}

void ToolPaths::SplitSegment()
{
    if (!prv_RecordChange())
        return;
    _path->SplitSegment(_path->GetSelectedSegment());
    prv_Changed();
}

void ToolPaths::DeleteSegment()
{
    if (!prv_RecordChange())
        return;
    // Segment k ends at node k + 1, and that is the node removed.
    _path->RemoveNode(_path->GetSelectedSegment() + 1);
    int nextSet = _set;
    int nextSubset = _subset;
    _performer->GetNextSubset(_set, _subset, nextSet, nextSubset);
    // Deleting the last segment takes the end node away. With nodes 0 to 3 and segment 2 selected,
    // node 3 goes and node 2 becomes the last, so it is moved to the performer's position at the
    // next subset to keep the path ending on its dot.
    _path->MoveNodeTo(_performer->GetPositionAtSubset(nextSet, nextSubset), _path->GetNumNodes() - 1, true);
    prv_Changed();
}

void ToolPaths::SelectSegment(int segment)
{
    if (!_path)
        return;
    _path->SetSelectedSegment(segment);
    FinishEdit(Shown::Drawing);
}

void ToolPaths::prv_MoveTo(int set, int subset)
{
    _set = set;
    _subset = subset;
    // The drill moves to count 0 of the same subset, keeping the view in step with the path looked
    // up next.
    GetDrillSetList().SetCurrentSetSubsetAndCount(set, subset, 0);
    UpdateCurrentPath();
    UpdateToolDisplay();
    FinishEdit(Shown::Drawing);
    pathtools::UpdatePlaybackRange();
}

void ToolPaths::GoToPreviousSubset()
{
    // Seeded with the current place, so the tool stays where it is if the lookup writes nothing.
    int set = _set;
    int subset = _subset;
    GetDrillSetList().GetPreviousSubset(_set, _subset, &set, &subset);
    prv_MoveTo(set, subset);
}

void ToolPaths::GoToNextSubset()
{
    int set = _set;
    int subset = _subset;
    GetDrillSetList().GetNextSubset(_set, _subset, &set, &subset);
    prv_MoveTo(set, subset);
}
