#include "wizard/NewDrillHost.h"

#include "frame/DrillFrame.h"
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

void NewDrillHost::OpenFile(const wxString& path)
{
    if (DrillFrame* frame = GetDrillFrame())
        frame->OpenFile(path);
}

void NewDrillHost::UpdateDisplay()
{
    if (DrillFrame* frame = GetDrillFrame())
        frame->UpdateDisplay();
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
