/*
 * Passes the view tools' requests on to the main frame, which is looked up again on each call
 * instead of being kept. The methods that reach into the frame check it and the part they need for
 * null, then fall back to a default or do nothing.
 */
#include "tools/view/ViewToolHost.h"

#include "core/SeamSlot.h"
#include "frame/DrillFrame.h"
#include "frame/ToggleToolbar.h"
#include "print/DrillPanel.h"
#include "undo/EditStep.h"
#include "view/Camera.h"
#include "view/GL_Window.h"
#include "view/PanelMain.h"

int ViewToolHost::GetViewMode() const
{
    DrillFrame* frame = GetDrillFrame();
    return frame && frame->GetPanelMain() ? frame->GetPanelMain()->GetDisplayMode() : Camera::kModeTop;
}

// Without a frame no editor can refuse, so the switch counts as successful.
bool ViewToolHost::SetViewMode(int mode, bool closeEditors)
{
    DrillFrame* frame = GetDrillFrame();
    return !frame || frame->SetViewMode(mode, closeEditors);
}

// Sets toolbar and panel directly instead of calling DrillFrame::SetViewMode; either one may be
// absent without stopping the other.
void ViewToolHost::RestoreTopView()
{
    DrillFrame* frame = GetDrillFrame();
    if (!frame)
        return;
    if (frame->GetToggleToolbar())
        frame->GetToggleToolbar()->SetViewMode(Camera::kModeTop);
    if (frame->GetPanelMain())
        frame->GetPanelMain()->SetDisplayMode(Camera::kModeTop);
}

// Records no undo step, as only the Shown value is passed.
void ViewToolHost::UpdateDisplay()
{
    FinishEdit(Shown::Drawing);
}

void ViewToolHost::UpdateToggleToolbar()
{
    if (DrillFrame* frame = GetDrillFrame())
        frame->UpdateToggleToolbar();
}

wxWindow* ViewToolHost::GetFieldCanvas() const
{
    DrillFrame* frame = GetDrillFrame();
    return frame && frame->GetPanelMain() ? frame->GetPanelMain()->GetGLWindow() : nullptr;
}

void ViewToolHost::MakeFieldContextCurrent()
{
    DrillFrame* frame = GetDrillFrame();
    if (GL_Window* window = frame && frame->GetPanelMain() ? frame->GetPanelMain()->GetGLWindow() : nullptr)
        window->SetCurrentContext();
}

void ViewToolHost::ClearPageSelectionSquare()
{
    DrillFrame* frame = GetDrillFrame();
    if (DrillPanel* page = frame ? frame->GetDrillPanel() : nullptr)
        page->ClearSelectionSquare();
}
