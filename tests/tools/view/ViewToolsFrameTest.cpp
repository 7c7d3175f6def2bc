// The view tools in the real main window: its commands make them current,
// the canvas editor holds the reduced top view while open, the function keys
// move the camera, and the options tool's operative passphrase switches the
// operative status on.
#include "tools/framework/Tool.h"
#include "tools/framework/ToolPanel.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/view/ToolRenderPanel.h"
#include "tools/view/ToolOpPanel.h"
#include "tools/framework/mySkinCheckBox.h"
#include "platform/wxSkinCheckBox.h"
#include "app/AdministrationSettings.h"
#include "app/GlobalSettings.h"
#include "app/UserPrompts.h"
#include "support/ScopedSeam.h"
#include "view/GL_Window.h"
#include "view/Camera.h"
#include "view/Gui.h"
#include "view/PanelMain.h"
#include "print/DrillPanel.h"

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
        RunMenuCommand(id);
        testsupport::PumpFor(20);
    }
    int ViewMode() const { return frame->GetPanelMain()->GetDisplayMode(); }
};

// Answers the passphrase question with the text given and keeps what the
// user is told.
class PassphraseAnswer : public UserPrompts
{
public:
    int Ask(const wxString& message, const wxString&, long) override
    {
        told.push_back(message);
        return wxOK;
    }
    void Tell(const wxString& message, const wxString&) override { told.push_back(message); }
    wxString ChooseFileToOpen(const wxString&, const wxString&, const wxString&) override { return wxString(); }
    int ChooseOne(const wxString&, const wxString&, const wxArrayString&) override { return -1; }
    bool AskPassword(const wxString&, const wxString&, wxString& entered) override
    {
        entered = answer;
        return true;
    }

    wxString answer;
    std::vector<wxString> told;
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

// A press on the printed page starts a selection square; the canvas editor,
// opened over it, takes the square off the page as it shows its panel.
TEST_F(ViewToolsFrameTest, TheCanvasEditorTakesTheSelectionSquareOffThePrintedPage)
{
    Command(PanelMain::kPrintedPage);
    DrillPanel* page = frame->GetDrillPanel();
    ASSERT_NE(page, nullptr);
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(wxPoint(30, page->GetClientSize().y - 30));
    page->ProcessWindowEvent(press);
    ASSERT_FALSE(page->GetSelectionSquareRect().IsEmpty());
    Command(805);
    ASSERT_EQ(ToolSingleton::GetInstance()->GetToolId(), 805);
    EXPECT_TRUE(page->GetSelectionSquareRect().IsEmpty());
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

TEST_F(ViewToolsFrameTest, TheOperativePassphraseSwitchesOperateOn)
{
    // The settings hold no passphrase hash of their own, as every settings
    // file written so far; the status is off.
    GlobalSettings::GetInstance()->SetOperativePassphraseHash(wxString());
    GlobalSettings::GetInstance()->GetAdministrationSettings()->SetOperative(false);
    testsupport::ScopedSeam<UserPrompts, PassphraseAnswer> passphrase;
    Command(860);
    auto* panel = dynamic_cast<ToolOpPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
    ASSERT_NE(panel, nullptr);
    wxSkinCheckBox* operate = panel->GetCheckBox(OptionsControl::kOperate)->GetCheckBox();
    for (const char* entered : {"wehugpinecone", "WeHugPinecone"})
    {
        passphrase->answer = entered;
        // The box's click: it ticks and says so.
        operate->SetValue(true);
        wxCommandEvent click(wxEVT_CHECKBOX, operate->GetId());
        click.SetEventObject(operate);
        click.SetInt(1);
        operate->ProcessWindowEvent(click);
    }
    EXPECT_EQ(passphrase->told, (std::vector<wxString>{"You have not entered the correct password.",
                                                        "Stridera Operative Status has been enabled"}));
    EXPECT_TRUE(GlobalSettings::GetInstance()->GetAdministrationSettings()->GetOperative());
    EXPECT_TRUE(operate->GetValue());
}
