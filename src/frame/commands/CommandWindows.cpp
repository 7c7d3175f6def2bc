/*
 * Defaults for commands run without a window: a view mode goes to the tool registry, and zooming
 * reads it back there to leave the printed page alone.
 */
#include "frame/commands/CommandWindows.h"

#include "tools/framework/ToolSingleton.h"
#include "view/Camera.h"
#include "view/Gui.h"

namespace commands
{
bool CommandWindows::SetViewMode(int mode)
{
    ToolSingleton::GetInstance()->SetViewMode(mode);
    return true;
}

void CommandWindows::Zoom(int steps)
{
    if (ToolSingleton::GetInstance()->GetViewMode() != kPrintedPageView)
        GetGui()->GetCamera()->Zoom(static_cast<float>(steps), -1, -1);
}

CommandWindows& CommandWindows::Windowless()
{
    static CommandWindows none;
    return none;
}
} // namespace commands
