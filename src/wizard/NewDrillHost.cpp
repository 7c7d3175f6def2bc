#include "wizard/NewDrillHost.h"

#include "frame/DrillFrame.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/show/ToolShowManager.h"
#include "undo/EditStep.h"
#include "view/Camera.h"
#include "view/Gui.h"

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
    DrillFrame* frame = GetDrillFrame();
    if (!frame)
        return;
    frame->ShowOpenedProduction(false);
    // As an opened production is, the new drill is first seen from over the
    // field's centre: a view left elsewhere would show a drill without
    // performers as an empty window. The wizard then waits for the camera
    // to settle on the performers, once the drill is drawn.
    const VECTOR3 centre(0.0f, 0.0f, 0.0f);
    GetGui()->GetCamera()->SetLocationAndFocus(centre, centre);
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

void NewDrillHost::WaitForCameraToSettle()
{
    if (DrillFrame* frame = GetDrillFrame())
        frame->WaitForCameraToSettle();
}

void NewDrillHost::RepaintWindow()
{
    if (DrillFrame* frame = GetDrillFrame())
        frame->Refresh(true);
}
