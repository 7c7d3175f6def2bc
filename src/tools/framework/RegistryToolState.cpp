/*
 * Answers tool queries by asking the ToolSingleton on each call, so nothing is cached here and a
 * change of tool shows at once.
 */
#include "tools/framework/RegistryToolState.h"

#include "tools/framework/ToolSingleton.h"
#include "tools/paths/ToolPaths.h"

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

// Success needs both a SetTool that returns true and the requested id being the current one
// afterwards.
bool RegistryToolState::OpenTool(int id)
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    return tools->SetTool(id) && tools->GetToolId() == id;
}

bool RegistryToolState::IsToolActive() const
{
    return ToolSingleton::GetInstance()->IsToolActive();
}

bool RegistryToolState::OpenDefaultTool()
{
    return ToolSingleton::GetInstance()->SetTool(ToolSingleton::kDefaultTool);
}

// The cast yields null when the current tool is another one or there is none, and the request is
// then dropped.
void RegistryToolState::ShowPathInTool(const boost::shared_ptr<Performer>& performer, int set, int subset)
{
    if (auto* paths = dynamic_cast<ToolPaths*>(ToolSingleton::GetInstance()->GetTool()))
    {
        paths->SetPerformer(performer);
        paths->SetSetAndSubset(set, subset);
    }
}
