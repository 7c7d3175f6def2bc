#include "forms/FormServices.h"

#include "core/SeamSlot.h"

#include "app/GlobalSettings.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"

bool FormServices::AdjustLabelsOnForms() const
{
    return GlobalSettings::GetInstance()->GetAdjustLabelsOnForms();
}

void FormServices::UpdateToolDisplay(int toolId)
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    if (toolId == -1)
        tools->UpdateToolDisplay();
    else if (tools->IsCurrentTool(toolId))
        tools->GetTool()->UpdateToolDisplay();
}

void FormServices::ShowRotateText(const wxString& text)
{
    DrillSetListSingleton::GetInstance().SetRotateAndExpandText(text);
}


FormServices& FormServices::Get()
{
    static FormServices defaults;
    return SeamSlot<FormServices>() ? *SeamSlot<FormServices>() : defaults;
}

void FormServices::Install(std::unique_ptr<FormServices> services)
{
    SeamSlot<FormServices>() = std::move(services);
}
