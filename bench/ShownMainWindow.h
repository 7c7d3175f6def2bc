#pragma once
// The program's main window for the benchmarks of its commands: made, shown,
// and its field view set up once the display has it on the screen, as the
// program's start leaves it.

#include "frame/DrillFrame.h"
#include "view/GL_Window.h"
#include "view/PanelMain.h"

#include <wx/app.h>

namespace benchsupport
{
inline DrillFrame* ShowMainWindow()
{
    auto* frame = new DrillFrame;
    frame->Show();
    PanelMain* panel = frame->GetPanelMain();
    for (int i = 0; i < 100 && !panel->GetGLWindow()->IsShownOnScreen(); ++i)
        wxTheApp->Yield();
    if (!panel->IsInitialized())
        panel->Initialize();
    return frame;
}
} // namespace benchsupport
