#pragma once
// Where the set list finds the information of the open production (its
// segments, each with a starting set). The main frame holds it; the default
// asks the frame, and without one there is none.

#include <memory>

class ProductionInfo;

class ProductionInfoSource
{
public:
    virtual ~ProductionInfoSource() = default;

    // The open production's information, or null.
    virtual ProductionInfo* GetProductionInfo() = 0;

    // The main frame's (SeamSlot<ProductionInfoSource>).
    static std::unique_ptr<ProductionInfoSource> MakeDefault();
};
