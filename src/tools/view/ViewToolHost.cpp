#include "tools/view/ViewToolHost.h"

#include "core/SeamSlot.h"
#include "frame/DrillFrame.h"
#include "frame/ToggleToolbar.h"
#include "view/Camera.h"
#include "view/PanelMain.h"

#include <wx/glcanvas.h>

namespace
{
// The first GL window under the window, depth first.
wxWindow* FindGlWindow(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (dynamic_cast<wxGLCanvas*>(child))
            return child;
        if (wxWindow* found = FindGlWindow(child))
            return found;
    }
    return nullptr;
}
} // namespace

int ViewToolHost::GetViewMode() const
{
    DrillFrame* frame = GetDrillFrame();
    return frame && frame->GetPanelMain() ? frame->GetPanelMain()->GetDisplayMode() : Camera::kModeTop;
}

bool ViewToolHost::SetViewMode(int mode, bool closeEditors)
{
    DrillFrame* frame = GetDrillFrame();
    return !frame || frame->SetViewMode(mode, closeEditors);
}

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

void ViewToolHost::UpdateDisplay()
{
    if (DrillFrame* frame = GetDrillFrame())
        frame->UpdateDisplay();
}

void ViewToolHost::UpdateToggleToolbar()
{
    if (DrillFrame* frame = GetDrillFrame())
        frame->UpdateToggleToolbar();
}

wxWindow* ViewToolHost::GetFieldCanvas() const
{
    DrillFrame* frame = GetDrillFrame();
    return frame && frame->GetPanelMain() ? FindGlWindow(frame->GetPanelMain()) : nullptr;
}

ViewToolHost& GetViewToolHost()
{
    return SeamSlot<ViewToolHost>::Get();
}
