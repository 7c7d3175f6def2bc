#include "frame/commands/CommandWindows.h"

#include "tools/framework/ToolSingleton.h"

namespace commands
{
bool CommandWindows::SetViewMode(int mode)
{
    ToolSingleton::GetInstance()->SetViewMode(mode);
    return true;
}

CommandWindows& CommandWindows::Windowless()
{
    static CommandWindows none;
    return none;
}
} // namespace commands
