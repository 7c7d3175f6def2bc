#include "frame/FramePageSetup.h"

#include "frame/DrillFrame.h"

wxPageSetupDialogData* FramePageSetup::GetPageSetupData()
{
    DrillFrame* frame = GetDrillFrame();
    return frame ? &frame->GetPageSetupData() : nullptr;
}
