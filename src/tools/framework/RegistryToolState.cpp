#include "tools/framework/RegistryToolState.h"

#include "tools/framework/ToolSingleton.h"

std::unique_ptr<ToolState> ToolState::MakeDefault()
{
    return std::make_unique<RegistryToolState>();
}

int RegistryToolState::GetToolMode() const
{
    return ToolSingleton::GetInstance()->GetToolMode();
}

int RegistryToolState::GetToolId() const
{
    return ToolSingleton::GetInstance()->GetToolId();
}

bool RegistryToolState::IsMouseExclusive() const
{
    return ToolSingleton::GetInstance()->ToolIsMouseExclusive();
}

bool RegistryToolState::OpenTool(int id)
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    return tools->SetTool(id) && tools->GetToolId() == id;
}
