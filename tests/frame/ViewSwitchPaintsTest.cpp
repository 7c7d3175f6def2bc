// After F3 or F2 the main window paints what the switch changed and then
// rests: the view mode toggles change at once, with no fade that repaints
// the bar (and the window behind it) at every display frame for a while.
#include "MainFrameFixture.h"

#include "frame/ToggleToolbar.h"
#include "support/FrameReadback.h"
#include "support/PumpEvents.h"
#include "support/ScreenPixels.h"

#include <wx/eventfilter.h>

namespace
{
// Counts the paints one window receives.
class PaintsOf : public wxEventFilter
{
public:
    explicit PaintsOf(wxWindow* window) : _window(window) { wxEvtHandler::AddFilter(this); }
    ~PaintsOf() override { wxEvtHandler::RemoveFilter(this); }
    PaintsOf(const PaintsOf&) = delete;
    PaintsOf& operator=(const PaintsOf&) = delete;
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == _window)
            ++paints;
        return Event_Skip;
    }
    int paints = 0;

private:
    wxWindow* _window;
};

class ViewSwitchPaintsTest : public MainFrameFixture
{
};

TEST_F(ViewSwitchPaintsTest, TheToggleBarPaintsOnceAfterTheViewSwitches)
{
    ShowTopView();
    testsupport::YieldFor(400);
    ToggleToolbar* bar = frame->GetToggleToolbar();
    ASSERT_NE(bar, nullptr);
    for (const int mode : {701, 702})
    {
        PaintsOf paints(bar);
        ASSERT_TRUE(RunMenuCommand(mode));
        // Long enough for a fade of the theme's to run its course.
        testsupport::YieldFor(400);
        EXPECT_GE(paints.paints, 1) << "mode " << mode;
        EXPECT_LE(paints.paints, 2) << "mode " << mode;
        EXPECT_TRUE(bar->IsToggleOn(mode)) << "mode " << mode;
        // What the bar and the view show once the switch is done, to look at.
        const wxString name = wxString::Format("ViewSwitch%d", mode);
        EXPECT_TRUE(testsupport::KeepShot(testsupport::CaptureWindow(bar), name + "Bar.png"));
        EXPECT_TRUE(testsupport::KeepShot(testsupport::ReadFrame(*frame->GetPanelMain()->GetGLWindow()), name + "View.png"));
    }
}
} // namespace
