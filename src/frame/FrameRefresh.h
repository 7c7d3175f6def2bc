#pragma once
// The refresh calls of the program's windows, in their fixed order: the
// current tool's display, the timeline, the page view, the field view.

#include "core/ViewRefresh.h"

class FrameRefresh : public ViewRefresh
{
public:
    void PositionChanged(int set, bool playing) override;
    void StructureChanged() override;
    void SelectionChanged() override;
    void PerformersMoved() override;
    void DrawingChanged() override;
    void FieldChanged() override;
    void PageContentChanged(const char* source) override;
};
