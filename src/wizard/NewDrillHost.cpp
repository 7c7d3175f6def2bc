#include "wizard/NewDrillHost.h"

#include "frame/DrillFrame.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/show/ToolShowManager.h"
#include "undo/EditStep.h"
#include "view/GL_Window.h"
#include "view/PanelMain.h"

ProductionFiles* NewDrillHost::GetFiles()
{
    DrillFrame* frame = GetDrillFrame();
    return frame ? &frame->GetFiles() : nullptr;
}

wxWindow* NewDrillHost::GetWindow()
{
    return GetDrillFrame();
}

bool NewDrillHost::CheckForUnsavedChanges()
{
    DrillFrame* frame = GetDrillFrame();
    return !frame || frame->CheckForUnsavedChanges();
}

bool NewDrillHost::ResetForNewDrill()
{
    DrillFrame* frame = GetDrillFrame();
    if (!frame)
        return true;
    // A new drill lets every tool go but the show manager.
    return frame->ResetForProduction(ToolSingleton::GetInstance()->GetToolId() == ToolShowManager::kToolId);
}

void NewDrillHost::ShowNewDrill()
{
    // The wizard fits the view to the new drill itself.
    if (DrillFrame* frame = GetDrillFrame())
        frame->ShowOpenedProduction(false);
}

void NewDrillHost::OpenFile(const wxString& path)
{
    if (DrillFrame* frame = GetDrillFrame())
        frame->OpenFile(path);
}

void NewDrillHost::UpdateDisplay()
{
    FinishEdit(Shown::Drawing);
}

void NewDrillHost::FitViewToDrill()
{
    if (DrillFrame* frame = GetDrillFrame(); frame && frame->GetPanelMain())
        frame->GetPanelMain()->GetGLWindow()->FitCameraToDrill();
}

void NewDrillHost::RepaintWindow()
{
    if (DrillFrame* frame = GetDrillFrame())
        frame->Refresh(true);
}
