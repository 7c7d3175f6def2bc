// The printed pages take their paper from the main frame's page setup.
#include "frame/DrillFrame.h"
#include "print/PageSetupSource.h"

namespace
{
class FramePageSetup : public PageSetupSource
{
public:
    wxPageSetupDialogData* GetPageSetupData() override
    {
        DrillFrame* frame = GetDrillFrame();
        return frame ? &frame->GetPageSetupData() : nullptr;
    }
};
} // namespace

std::unique_ptr<PageSetupSource> PageSetupSource::MakeDefault()
{
    return std::make_unique<FramePageSetup>();
}
