// The flag editor on the program's window: the panel's controls as a user
// works them, a shot of the guard figure spinning the seed flag in a new
// overlay colour, the camera given back when the editor closes, and a save
// onto a full disk.
#include "EditorFrameFixture.h"

#include "app/SrdTextCtrl.h"
#include "equipment/Flag.h"
#include "tools/equipment/ToolFEPanel.h"
#include "tools/equipment/ToolFlagEditor.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinSliderHorz.h"
#include "tools/framework/mySpinCtrl.h"
#include "support/DiskCalls.h"

#include <wx/clrpicker.h>

namespace
{
class FlagEditorFrameTest : public editortest::EditorFrameFixture
{
protected:
    ToolFEPanel* Panel() const { return CurrentPanel<ToolFEPanel>(ToolFlagEditor::kId); }

    static bool IsGreen(int r, int g, int b) { return g > 120 && r < 90 && b < 90; }
};

TEST_F(FlagEditorFrameTest, TheGuardSpinsTheFlagInItsNewColourAndTheCameraComesBack)
{
    GL_Window* view = ShowTopView();
    Camera& camera = view->GetCamera();
    Command(ToolFlagEditor::kId);
    ToolFEPanel* panel = Panel();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ("Flag1", panel->GetNameText()->GetValue());
    EXPECT_EQ(Camera::kModePerspectiveFast, camera.GetMode());
    EXPECT_FALSE(camera.IsMouseEnabled());

    // A colour picked in the panel ticks the overlay.
    ASSERT_FALSE(panel->GetOverlayCheck()->GetValue());
    wxColourPickerEvent picked(panel->GetFlagColourPicker(), panel->GetFlagColourPicker()->GetId(),
                               wxColour(0, 200, 0));
    panel->GetFlagColourPicker()->GetEventHandler()->ProcessEvent(picked);
    EXPECT_TRUE(panel->GetOverlayCheck()->GetValue());
    EXPECT_TRUE(panel->GetEditor().GetFlag().GetColourOverlay());

    // Scale 0 shows 0 while the flag keeps scale 1.
    wxCommandEvent slide(wxEVT_SLIDER, panel->GetScaleSlider(true)->GetId());
    slide.SetInt(0);
    panel->GetScaleSlider(true)->GetEventHandler()->ProcessEvent(slide);
    EXPECT_EQ(0, panel->GetScaleSpin(true)->GetValue());
    EXPECT_FLOAT_EQ(1.0f, panel->GetEditor().GetFlag().GetScaleX());

    view->Refresh();
    const wxImage shot = testsupport::CaptureWindowWhen(
        view, [](const wxImage& image) { return testsupport::CountPixels(image, &IsGreen) > 300; });
    EXPECT_TRUE(SaveShot(shot, "FlagEditor.png"));
    EXPECT_GT(testsupport::CountPixels(shot, &IsGreen), 300) << "the cloth takes the overlay colour";

    // The preview advances with each drawn frame: the flag spins.
    view->Refresh();
    const wxImage later = testsupport::CaptureWindowWhen(
        view, [&shot](const wxImage& image) { return image.IsOk() && memcmp(image.GetData(), shot.GetData(), 3 * shot.GetWidth() * shot.GetHeight()) != 0; },
        3000);
    EXPECT_GT(testsupport::CountPixels(later, &IsGreen), 0);

    // The name entry leaves the pole's colour usable and blocks the rest.
    Click(panel->GetSaveAsButton());
    EXPECT_TRUE(panel->GetPoleColourPicker()->IsEnabled());
    EXPECT_FALSE(panel->GetScaleSlider(true)->IsEnabled());
    EXPECT_FALSE(panel->GetAcceptButton()->IsEnabled());
    Click(panel->GetCancelButton());
    EXPECT_TRUE(panel->GetScaleSlider(true)->IsEnabled());

    panel->GetEditor().GetSession().DiscardChanges();
    Command(kDisplayOptionsTool);
    EXPECT_EQ(nullptr, Panel());
    EXPECT_EQ(Camera::kModeTop, camera.GetMode());
    EXPECT_TRUE(camera.IsMouseEnabled());
}

TEST_F(FlagEditorFrameTest, ASaveOntoAFullDiskSaysWhichFileAndWhyAndKeepsThePackageAndTheChanges)
{
    ShowTopView();
    Command(ToolFlagEditor::kId);
    ToolFEPanel* panel = Panel();
    ASSERT_NE(nullptr, panel);
    const std::filesystem::path flags(srd::misc::GetSrdFlagsDir(false).utf8_string());
    const std::filesystem::path package = flags / "Flag1.flag";
    const std::string saved = testsupport::ReadBytes(package);
    ASSERT_FALSE(saved.empty());
    wxColourPickerEvent picked(panel->GetFlagColourPicker(), panel->GetFlagColourPicker()->GetId(),
                               wxColour(0, 200, 0));
    panel->GetFlagColourPicker()->GetEventHandler()->ProcessEvent(picked);
    ASSERT_TRUE(panel->GetEditor().GetSession().NeedsSavePrompt());

    // Full from the start, and full within an entry.
    for (std::size_t room : {0, 3000})
    {
        SCOPED_TRACE(room);
        prompts->asked.clear();
        {
            const testsupport::FullFolder full(flags, room);
            Click(panel->GetSaveButton());
        }
        // Which package, and why.
        EXPECT_EQ(std::vector<wxString>{"The Flag could not be saved to\n" + wxString::FromUTF8(package.string()) +
                                        "\n\nThere is no space left on the disk."},
                  prompts->asked);
        EXPECT_EQ(saved, testsupport::ReadBytes(package));
        EXPECT_TRUE(panel->GetEditor().GetSession().NeedsSavePrompt());
        EXPECT_EQ(wxColour(0, 200, 0), panel->GetEditor().GetFlag().GetFlagColour());
    }
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(flags), std::filesystem::directory_iterator()));

    // With room again, the same changes are saved.
    prompts->asked.clear();
    Click(panel->GetSaveButton());
    EXPECT_TRUE(prompts->asked.empty());
    EXPECT_NE(saved, testsupport::ReadBytes(package));
    EXPECT_FALSE(panel->GetEditor().GetSession().NeedsSavePrompt());
    Command(kDisplayOptionsTool);
}
} // namespace
