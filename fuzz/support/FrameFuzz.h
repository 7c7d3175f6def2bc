#pragma once
// Shared by the fuzz targets that feed a whole file through the main frame's
// own opening paths: the frame answers every question with No and shows no
// progress.
#include "support/FreshState.h"
#include "frame/DrillFrame.h"

namespace fuzzsupport
{
// The one frame of the process, made on first use.
inline DrillFrame& Frame()
{
    static DrillFrame* frame = [] {
        InstallSilentSeams();
        return new DrillFrame;
    }();
    return *frame;
}

// The frame with a new drill open, the settings and the undo history as at
// a first start: what one input opened or changed is gone before the next.
// The frame keeps the set list and performer list wired to its timeline, so
// they are replaced through a new drill, not made anew.
inline DrillFrame& FreshFrame()
{
    DrillFrame& frame = Frame();
    ResetSettings();
    UndoSingleton::DeleteInstance();
    frame.NewDrill();
    return frame;
}
} // namespace fuzzsupport
