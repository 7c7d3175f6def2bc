/*
 * Forwards the show manager's requests to the drill frame, looked up anew in each method that uses
 * it, so a missing main window means a null, a fixed answer or no action.
 */
#include "tools/show/ShowManagerHost.h"

#include "frame/DrillFrame.h"
#include "undo/EditStep.h"

#include <wx/event.h>

ProductionFiles* ShowManagerHost::GetFiles()
{
    DrillFrame* frame = GetDrillFrame();
    return frame ? &frame->GetFiles() : nullptr;
}

bool ShowManagerHost::CheckForUnsavedChanges()
{
    DrillFrame* frame = GetDrillFrame();
    // Without a frame there is nothing to ask about, so the caller may go on.
    return !frame || frame->CheckForUnsavedChanges();
}

bool ShowManagerHost::Load(const wxString& path)
{
    DrillFrame* frame = GetDrillFrame();
    return frame && frame->Load(path, false);
}

void ShowManagerHost::SaveAs()
{
    // The frame's own Save As command, as its menu item sends it.
    if (DrillFrame* frame = GetDrillFrame())
    {
        wxCommandEvent saveAs(wxEVT_MENU, wxID_SAVEAS);
        frame->ProcessWindowEvent(saveAs);
    }
}

void ShowManagerHost::SetTitle(const wxString& title)
{
    if (DrillFrame* frame = GetDrillFrame())
        frame->SetTitle(title);
}

void ShowManagerHost::UpdateDisplay()
{
    FinishEdit(Shown::Drawing);
}

void ShowManagerHost::RepaintNow()
{
    if (DrillFrame* frame = GetDrillFrame())
    {
        // Refresh only marks the window for painting; Update paints it before returning.
        frame->Refresh(false);
        frame->Update();
    }
}
