#pragma once
// The tool state model code reads, answered by the tool registry.

#include "core/ToolState.h"

class RegistryToolState : public ToolState
{
public:
    int GetToolMode() const override;
    int GetToolId() const override;
    bool IsMouseExclusive() const override;
    bool OpenTool(int id) override;
    bool IsToolActive() const override;
    bool OpenDefaultTool() override;
    void ShowPathInTool(const boost::shared_ptr<Performer>& performer, int set, int subset) override;
};
