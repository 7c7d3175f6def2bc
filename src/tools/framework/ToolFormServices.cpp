#include "tools/framework/ToolFormServices.h"

#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"

std::unique_ptr<FormServices> FormServices::MakeDefault()
{
    return std::make_unique<ToolFormServices>();
}

void ToolFormServices::UpdateToolDisplay(int toolId)
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    if (toolId == -1)
        tools->UpdateToolDisplay();
    else if (tools->IsCurrentTool(toolId))
        tools->GetTool()->UpdateToolDisplay();
}
