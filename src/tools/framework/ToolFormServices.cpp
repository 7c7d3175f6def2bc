/*
 * Passes form requests on to the registry's tool, and only when the id asked for is the current
 * one.
 */
#include "tools/framework/ToolFormServices.h"

#include "tools/forms/ToolForm.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"

void ToolFormServices::UpdateToolDisplay(int toolId)
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    if (toolId == -1)
        tools->UpdateToolDisplay();
    else if (tools->IsCurrentTool(toolId))
        tools->GetTool()->UpdateToolDisplay();
}

void ToolFormServices::SelectFormTool(int toolId, const FormPtr& form)
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    tools->SetTool(toolId);
    // Checked after SetTool, so a switch that did not happen gives the form to no tool.
    if (tools->IsCurrentTool(toolId))
        if (auto* formTool = dynamic_cast<ToolForm*>(tools->GetTool()))
            formTool->SetCurrentForm(form);
}

void ToolFormServices::ReleaseFormFromTool(int toolId, const wxString& formName)
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    // Never switches tools: a form released from a tool that is not current needs nothing here.
    if (tools->IsCurrentTool(toolId))
        if (auto* formTool = dynamic_cast<ToolForm*>(tools->GetTool()))
            formTool->ClearCurrentFormIfNamed(formName);
}
