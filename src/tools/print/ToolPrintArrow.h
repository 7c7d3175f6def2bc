#pragma once
// The print arrow tool: arrows on the printed pages, placed by a press and
// drag on the page and changed by dragging their nodes. Each change of a
// page's arrows is recorded for undo as a change of the whole subset, taken
// before the change. The page view owns the drawing and the hit tests.

#include "core/Vector.h"
#include "print/PageTools.h"
#include "tools/framework/Tool.h"

#include <wx/gdicmn.h>

#include <boost/shared_ptr.hpp>

class DrillPanel;

class ToolPrintArrow : public Tool, public PageArrowTool
{
public:
    static constexpr int kToolId = PageArrowTool::kToolId;

    explicit ToolPrintArrow(DrillPanel* page);
    ~ToolPrintArrow() override;

    ToolPanel* CreateToolPanel(wxWindow* parent) override;

    // PageArrowTool
    bool IsPlacing() const override { return _placing; }
    bool IsDragging() const override { return _dragging; }
    void PlaceNewArrow(const wxPoint& window, const VECTOR3& page) override;
    void SelectArrowNode(const boost::shared_ptr<Bezier>& arrow, int node) override;
    void OnMouseUp(const wxPoint& window, const VECTOR3& page) override;
    using Tool::OnMouseUp;

    // Moves the new arrow's second node, or the grabbed node, to the point.
    void OnMouseMotion(const VECTOR3& page) override;

    bool HasArrow() const { return static_cast<bool>(_arrow); }
    const boost::shared_ptr<Bezier>& GetArrow() const { return _arrow; }

    // The panel's commands.
    void NewArrow();
    // Removes the held arrow from the current page (recorded for undo).
    void DeleteArrow();

private:
    DrillPanel* _drillPanel;
    wxPoint _pressPoint;
    VECTOR3 _pressPagePos;
    int _nodeIndex = -1;
    boost::shared_ptr<Bezier> _arrow;
    bool _placing = true;
    bool _dragging = false;
};
