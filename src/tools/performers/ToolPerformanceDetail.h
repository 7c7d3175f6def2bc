#pragma once
// The performance detail tool: its panel edits, per count, what the selected
// performers do with their bodies and what they carry; on the field it draws
// a facing handle around the first selected performer, and dragging the
// handle turns the upper bodies of the whole selection over the timeline's
// marked range. While the tool is open the range's ends sit on any count
// and stay in order, and the selection's own handles are hidden.

#include "core/ToolIds.h"
#include "core/WidgetRotate.h"
#include "tools/framework/Tool.h"

#include <memory>

class ToolPDPanel;
class UAMultipleUndos;

class ToolPerformanceDetail : public Tool
{
public:
    static constexpr int kToolId = toolid::kPerformanceDetail;

    ToolPerformanceDetail();
    // A drag cut short by closing the tool is recorded as it stands.
    ~ToolPerformanceDetail() override;

    ToolPanel* CreateToolPanel(wxWindow* frame) override;
    void Draw(unsigned int renderMode) override;
    bool OnMouseDown(const VECTOR3& fieldPosition) override;
    // One step of a handle drag: the events of the step before give way to
    // those of the new angle.
    void OnMouseMotion(const VECTOR3& fieldPosition) override;
    // The whole drag becomes one undo step.
    void OnMouseUp(const VECTOR3& fieldPosition) override;
    void UpdateToolDisplay() override;

    // Centres the handle on the first selected performer (the origin
    // without one); resetAngle turns it back to 0.
    void UpdateRotateWidget(bool resetAngle);
    WidgetRotate& GetRotateWidget() { return _rotateWidget; }
    ToolPDPanel* GetPDPanel() const;
    bool HasPendingDrag() const { return _pendingUndos != nullptr; }

private:
    // Hands the pending drag to the undo stacks when it changed anything.
    void prv_CommitPending();

    WidgetRotate _rotateWidget{0.0};
    std::unique_ptr<UAMultipleUndos> _pendingUndos;
};
