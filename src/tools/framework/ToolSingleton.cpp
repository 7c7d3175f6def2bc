#include "tools/framework/ToolSingleton.h"

#include "app/SettingsViews.h"
#include "core/SingletonRegistry.h"
#include "tools/framework/Tool.h"

#include <wx/log.h>
#include "core/SeamSlot.h"

ToolSingleton* ToolSingleton::s_instance = nullptr;

ToolSingleton* ToolSingleton::GetInstance()
{
    if (!s_instance)
    {
        s_instance = new ToolSingleton;
        SingletonRegistry::Register("ToolSingleton", &DeleteInstance, &DeleteInstance);
    }
    return s_instance;
}

void ToolSingleton::DeleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

void ToolSingleton::SetToolMode(int mode)
{
    if (mode >= 1100 && mode <= 1148)
        _toolMode = mode;
}

void ToolSingleton::SetCurrentTool(std::unique_ptr<Tool> tool, int id)
{
    _tool = std::move(tool);
    _toolId = _tool ? id : 0;
}

bool ToolSingleton::SetTool(int id)
{
    if (id == kDefaultTool || id == kWelcomeTool)
        id = GetDefaultToolId();
    if (IsToolActive() && id == _toolId)
    {
        wxLogStatus("ToolSingleton::SetTool: New tool is same as old tool.");
        UpdateToolDisplay();
        return true;
    }
    _tool.reset();
    _toolId = id;
    return true;
}

int ToolSingleton::GetDefaultToolId() const
{
    if (SeamSlot<SettingsViews>::Get().GetViewMode() == kPrintModeTool)
        return kPrintModeTool;
    return _toolMode == kPaths ? kPathsTool : kWelcomeTool;
}

bool ToolSingleton::ToolIsMouseExclusive() const
{
    return _tool && _tool->IsMouseExclusive();
}

void ToolSingleton::UpdateToolDisplay()
{
    if (_tool)
        _tool->UpdateToolDisplay();
}
