#include "wizard/NewDrillHost.h"

#include "frame/DrillFrame.h"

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
