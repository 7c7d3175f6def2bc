#include "wizard/NewDrillHost.h"

#include "frame/DrillFrame.h"

namespace
{
class FrameHost : public NewDrillHost
{
public:
    explicit FrameHost(DrillFrame& frame) : _frame(frame) {}

    ProductionFiles& GetFiles() override { return _frame.GetFiles(); }
    wxWindow* GetWindow() override { return &_frame; }
    void UpdateDisplay() override { _frame.UpdateDisplay(); }
    void WaitForCameraToSettle() override { _frame.WaitForCameraToSettle(); }

private:
    DrillFrame& _frame;
};
} // namespace

std::unique_ptr<NewDrillHost> NewDrillHost::ForFrame(DrillFrame& frame)
{
    return std::make_unique<FrameHost>(frame);
}
