// Performance Detail opened on a drill without sets (before the first is
// made) logs no error, and no warning but the toolbar's about the tool it
// leaves, which has no button.
#include "MainFrameFixture.h"

#include "sets/DrillSetListSingleton.h"
#include "support/LogCapture.h"
#include "tools/framework/ToolSingleton.h"

#include <sstream>
#include <string>

// A namespace of its own: the folder's tests share translation units.
namespace sessionlog
{
constexpr int kPerformanceDetail = 820;

class SessionLogTest : public MainFrameFixture
{
protected:
    bool Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        const bool handled = frame->ProcessWindowEvent(event);
        testsupport::PumpFor(50);
        return handled;
    }

    static void ExpectQuiet(const testsupport::LogCapture& log)
    {
        EXPECT_EQ(log.Count(wxLOG_Error), 0) << log.Messages(wxLOG_Error);
        std::istringstream warnings(log.Messages(wxLOG_Warning));
        for (std::string warning; std::getline(warnings, warning);)
            EXPECT_EQ(warning, "MainToolbar::HighlightTool Button map does not contain key");
    }
};

TEST_F(SessionLogTest, PerformanceDetailOpensQuietlyOnADrillWithoutSets)
{
    ASSERT_EQ(GetDrillSetList().GetNumberOfSets(), 0);
    testsupport::LogCapture log;
    Command(kPerformanceDetail);
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolId(), kPerformanceDetail);
    ExpectQuiet(log);
}
} // namespace sessionlog
