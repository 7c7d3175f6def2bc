#pragma once
// The services forms use in the program: FormServices's defaults, with the
// tool displays refreshed through the tool registry, and a form selected or
// deselected on the field handed to its kind's form tool.

#include "forms/FormServices.h"

class ToolFormServices : public FormServices
{
public:
    void UpdateToolDisplay(int toolId) override;
    void SelectFormTool(int toolId, const FormPtr& form) override;
    void ReleaseFormFromTool(int toolId, const wxString& formName) override;
};
