#include "frame/FrameProductionInfo.h"

#include "frame/DrillFrame.h"

ProductionInfo* FrameProductionInfo::GetProductionInfo()
{
    DrillFrame* frame = GetDrillFrame();
    return frame ? &frame->GetProductionInfo() : nullptr;
}
