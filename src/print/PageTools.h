#pragma once
// What the printed-page view hands its presses, drags and releases to: the
// page tools of the tool registry. The text box tool (840), the print arrow
// tool (841) and the performer label tool (821) implement these beside their
// Tool base; the view finds them as the registry's current tool. Motion is
// passed through the Tool's own OnMouseMotion.

#include "core/ToolIds.h"

#include <boost/shared_ptr.hpp>

class Bezier;
class DrillTextCtrlObj;
class Performer;
class VECTOR3;
class wxPoint;

class PageTextBoxTool
{
public:
    static constexpr int kToolId = toolid::kTextBoxes;

    virtual ~PageTextBoxTool() = default;
    // The next press on the page begins a new box.
    virtual bool IsPlacing() const = 0;
    // A box or one of its handles is being dragged.
    virtual bool IsDragging() const = 0;
    // A box is selected and still exists where it was selected.
    virtual bool HasSelection() = 0;
    // Selects a box (none: deselects); part 0 for typing, a handle code
    // (903 to 908) for dragging that handle.
    virtual void SetCurrentSelection(DrillTextCtrlObj* box, int part) = 0;
    // The press that places a new box, in window and page coordinates.
    virtual void BeginNewTextBox(const wxPoint& window, const VECTOR3& page) = 0;
    // The release of a placing press or of a drag.
    virtual void OnMouseUp(const wxPoint& window, const VECTOR3& page) = 0;
};

class PageArrowTool
{
public:
    static constexpr int kToolId = toolid::kArrows;

    virtual ~PageArrowTool() = default;
    virtual bool IsPlacing() const = 0;
    virtual bool IsDragging() const = 0;
    // The press that places a new arrow.
    virtual void PlaceNewArrow(const wxPoint& window, const VECTOR3& page) = 0;
    // Grabs a node of an arrow of the current page.
    virtual void SelectArrowNode(const boost::shared_ptr<Bezier>& arrow, int node) = 0;
    // The release: placing and dragging end.
    virtual void OnMouseUp(const wxPoint& window, const VECTOR3& page) = 0;
};

class PageLabelTool
{
public:
    static constexpr int kToolId = toolid::kPerformerLabel;

    virtual ~PageLabelTool() = default;
    // A performer's label is being dragged.
    virtual bool HasPerformer() const = 0;
    // The label of that performer (its index in the ensemble) is grabbed;
    // the press point is the performer list's mouse-down point.
    virtual void SetDraggedPerformer(const boost::shared_ptr<Performer>& performer, int index) = 0;
};
