// What a plain session of the real main window logs when it switches tools
// and opens Performance Detail: no error and no warning.
#include "MainFrameFixture.h"

#include "sets/DrillSetListSingleton.h"
#include "support/LogCapture.h"
#include "tools/framework/ToolSingleton.h"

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
        EXPECT_EQ(log.Count(wxLOG_Warning), 0) << log.Messages(wxLOG_Warning);
    }
};

// The welcome tool and the editors of the menus have no toolbar button.
TEST_F(SessionLogTest, ToolsWithoutAButtonAreReachedQuietly)
{
    testsupport::LogCapture log;
    ToolSingleton* tools = ToolSingleton::GetInstance();
    for (const int tool : {ToolSingleton::kDefaultTool, 861, ToolSingleton::kDefaultTool})
    {
        ASSERT_TRUE(tools->SetTool(tool)) << tool;
        testsupport::PumpFor(20);
    }
    ExpectQuiet(log);
}

TEST_F(SessionLogTest, PerformanceDetailOpensQuietlyOnADrillWithoutSets)
{
    ASSERT_EQ(GetDrillSetList().GetNumberOfSets(), 0);
    testsupport::LogCapture log;
    Command(kPerformanceDetail);
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolId(), kPerformanceDetail);
    ExpectQuiet(log);
}
} // namespace sessionlog
