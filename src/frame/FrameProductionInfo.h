#pragma once
// The open production's information, held by the main frame.

#include "sets/ProductionInfoSource.h"

class FrameProductionInfo : public ProductionInfoSource
{
public:
    ProductionInfo* GetProductionInfo() override;
};
