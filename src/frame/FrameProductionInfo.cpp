#include "frame/FrameProductionInfo.h"

#include "frame/DrillFrame.h"

std::unique_ptr<ProductionInfoSource> ProductionInfoSource::MakeDefault()
{
    return std::make_unique<FrameProductionInfo>();
}

ProductionInfo* FrameProductionInfo::GetProductionInfo()
{
    DrillFrame* frame = GetDrillFrame();
    return frame ? &frame->GetProductionInfo() : nullptr;
}
