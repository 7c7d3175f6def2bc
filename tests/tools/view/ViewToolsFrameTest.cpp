// The view tools in the real main window: its commands make them current,
// the canvas editor holds the reduced top view while open, and the function
// keys move the camera.
#include "tools/framework/Tool.h"
#include "tools/framework/ToolPanel.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/view/ToolRenderPanel.h"
#include "view/GL_Window.h"
#include "view/Camera.h"
#include "view/Gui.h"
#include "view/PanelMain.h"

#include "frame/MainFrameFixture.h"
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

namespace
{
class ViewToolsFrameTest : public MainFrameFixture
{
protected:
    void Command(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        frame->ProcessWindowEvent(command);
        testsupport::PumpFor(20);
    }
    int ViewMode() const { return frame->GetPanelMain()->GetDisplayMode(); }
};

TEST_F(ViewToolsFrameTest, TheFramesCommandsOpenTheViewTools)
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    const std::pair<int, const char*> rows[] = {
        {806, "ToolCPanel"}, {861, "ToolDOPanel"}, {839, "ToolCUMPanel"}, {860, "ToolOpPanel"}, {805, "ToolCEPanel"},
    };
    for (const auto& [id, panel] : rows)
    {
        Command(id);
        ASSERT_EQ(tools->GetToolId(), id);
        ASSERT_NE(tools->GetTool()->GetPanel(), nullptr) << id;
        EXPECT_EQ(tools->GetTool()->GetPanel()->GetName(), panel);
    }
    // The canvas editor shows the reduced top view until it goes.
    EXPECT_EQ(ViewMode(), 703);
    ASSERT_TRUE(tools->SetTool(99));
    EXPECT_EQ(tools->GetTool()->GetPanel()->GetName(), "ToolRenderPanel");
    EXPECT_EQ(ViewMode(), 702);
    EXPECT_TRUE(prompts->asked.empty());
}

TEST_F(ViewToolsFrameTest, FunctionKeysMoveTheCameraAndSwitchTheView)
{
    frame->SetViewMode(701, false);
    Command(70); // F5: overhead
    EXPECT_EQ(ViewMode(), 702);
    Command(72); // F7: low press box
    EXPECT_EQ(ViewMode(), 701);
    Camera& camera = *GetGui()->GetCamera();
    camera.SetMode(701);
    Command(72);
    testsupport::ExpectNear(VECTOR3(0.0f, -15.71f, 14.14f), camera.GetLocation(), 1e-4f);
}

TEST_F(ViewToolsFrameTest, ACaptureSizeIsTheFieldViewsExactSizeUntilTheToolCloses)
{
    GL_Window* fieldView = frame->GetPanelMain()->GetGLWindow();
    ASSERT_NE(fieldView, nullptr);
    const wxSize opened = fieldView->GetClientSize();
    ToolSingleton* tools = ToolSingleton::GetInstance();
    ASSERT_TRUE(tools->SetTool(99));
    auto* panel = dynamic_cast<ToolRenderPanel*>(tools->GetTool()->GetPanel());
    ASSERT_NE(panel, nullptr);
    panel->GetCapture().SetCaptureSize(RenderCapture::k800x600);
    EXPECT_EQ(fieldView->GetClientSize(), wxSize(800, 600));
    ASSERT_TRUE(tools->SetTool(0));
    testsupport::PumpFor(20);
    EXPECT_EQ(fieldView->GetClientSize(), opened);
}
} // namespace
