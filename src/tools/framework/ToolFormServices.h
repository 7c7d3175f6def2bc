#pragma once
// The services forms use in the program: FormServices's defaults, with the
// tool displays refreshed through the tool registry.

#include "forms/FormServices.h"

class ToolFormServices : public FormServices
{
public:
    void UpdateToolDisplay(int toolId) override;
};
