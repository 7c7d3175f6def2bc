// The display options tool: the per-view settings it writes, the canvas
// textures switch of the view shown, the rebuilds and the fresh defaults.
#include "app/GlobalSettings.h"
#include "app/SettingsViews.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/view/DisplayOptionsControl.h"
#include "tools/view/ToolDOPanel.h"

#include "support/ScopedSeam.h"
#include "ViewHostDouble.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using viewtest::ViewHostDouble;
using Control = DisplayOptionsControl;

// The main view in a mode of the test's choice, recording the rebuilds.
class RecordingViews : public SettingsViews
{
public:
    int GetViewMode() const override { return mode; }
    void CreateSkyboxTextures() override { rebuilds.push_back("skybox"); }
    void CreateField() override { rebuilds.push_back("field"); }
    void CreateGrid() override { rebuilds.push_back("grid"); }

    // Tests set this to choose whose settings the canvas textures switch reaches: 701 leads to
    // display settings 1, 700 to the printed page's own.
    int mode = 702;
    // Kept in call order, so a test can check the sequence as well as the set of rebuilds.
    std::vector<std::string> rebuilds;
};

class DisplayOptionsToolTest : public ::testing::Test
{
protected:
    testsupport::ScopedSeam<ViewToolHost, ViewHostDouble> host;
    testsupport::ScopedSeam<SettingsViews, RecordingViews> views;
    GlobalSettings& settings = *GlobalSettings::GetInstance();
    // Declared last because it is built from the settings and the host above, which must exist
    // first.
    Control control{settings, *host};
};

TEST_F(DisplayOptionsToolTest, ViewOptionsWriteTheirOwnViewWhateverIsShown)
{
    // The view argument alone must decide what is written, so the same checks run with either view
    // on screen.
    for (int shown : {701, 702})
    {
        views->mode = shown;
        for (int view : {0, 1})
        {
            // Canvas textures are left out: that switch follows the view shown and has its own
            // test below.
            const Control::Option options[] = {Control::kGrid,     Control::kGroups,  Control::kLabels,
                                               Control::kForms,    Control::kPathsFrom, Control::kPathsTo,
                                               Control::kAllPaths, Control::kScenery};
            for (Control::Option option : options)
            {
                // Both values are read before the change, so no particular start is assumed. Each
                // option is flipped once per shown mode: one that starts on is switched off under
                // 701 and on again under 702, which covers both directions.
                const bool other = control.Get(option, 1 - view);
                const bool value = !control.Get(option, view);
                control.Set(option, view, value);
                EXPECT_EQ(control.Get(option, view), value) << option << " view " << view << " shown " << shown;
                EXPECT_EQ(control.Get(option, 1 - view), other) << option;
            }
            // Differs from the fresh style of either view, so the first write is a real change.
            control.SetPerformerStyle(view, Control::kSimple3D);
            EXPECT_EQ(settings.GetDisplaySettings(view)->GetPerformerStyle(), Control::kSimple3D);
        }
    }
    // Toolbar updates and redraws go in step, so both counters must end at the same total.
    EXPECT_EQ(host->toolbarUpdates, host->redraws);
}

TEST_F(DisplayOptionsToolTest, CanvasTexturesFollowTheViewShown)
{
    views->mode = 701;
    // View 0 is passed, yet with 701 shown it is settings 1 that change; the argument does not
    // choose the view here.
    control.Set(Control::kCanvasTextures, 0, false);
    EXPECT_FALSE(settings.GetDisplaySettings(1)->GetShowCanvasTextures());
    EXPECT_TRUE(settings.GetDisplaySettings(0)->GetShowCanvasTextures());
    EXPECT_EQ(views->rebuilds, std::vector<std::string>{"field"});

    // On the printed page the page's settings change and the field stays.
    views->rebuilds.clear();
    views->mode = 700;
    // Still on although settings 1 were just switched off, so the page keeps a value of its own.
    EXPECT_TRUE(control.Get(Control::kCanvasTextures, 0));
    control.Set(Control::kCanvasTextures, 0, false);
    EXPECT_TRUE(views->rebuilds.empty());
    EXPECT_TRUE(settings.GetDisplaySettings(0)->GetShowCanvasTextures());

    // Back in 702 the switch reads on, because neither change above reached settings 0.
    views->mode = 702;
    EXPECT_TRUE(control.Get(Control::kCanvasTextures, 0));
}

TEST_F(DisplayOptionsToolTest, PaperRebuildsTheSkyboxFieldAndGrid)
{
    control.SetCanvasTexture(0, Control::kPaper);
    // The vector comparison fixes the order too: skybox, then field, then grid.
    EXPECT_EQ(views->rebuilds, (std::vector<std::string>{"skybox", "field", "grid"}));
    EXPECT_EQ(settings.GetDisplaySettings(0)->GetCanvasTexture(), Control::kPaper);
    control.SetSceneryType(7);
    EXPECT_EQ(control.GetSceneryType(), Control::kStadium);
}

TEST_F(DisplayOptionsToolTest, AFreshPanelShowsTheDefaults)
{
    // A local panel is destroyed before the fixture's frame, and a wx child removes itself from
    // its parent when deleted.
    ToolDOPanel panel(host->frame);
    // These options are looked up under view 0 only, unlike the ones from kGrid onwards, which
    // have a box for each view.
    for (Control::Option option : {Control::kAnimation, Control::kCanvasTextures, Control::kPerformerTextures,
                                   Control::kFlagTextures, Control::kPropTextures})
        EXPECT_TRUE(panel.GetCheckBox(option, 0)->GetValue()) << option;
    for (int view : {0, 1})
        for (int option = Control::kGrid; option < Control::kOptionCount; ++option)
            EXPECT_EQ(panel.GetCheckBox(static_cast<Control::Option>(option), view)->GetValue(),
                      option != Control::kAllPaths)
                << option << " view " << view;
    EXPECT_EQ(settings.GetSceneryType(), Control::kStadium);
    EXPECT_EQ(settings.GetDisplaySettings(0)->GetPerformerStyle(), Control::k2DMarquee);
    EXPECT_EQ(settings.GetDisplaySettings(1)->GetPerformerStyle(), Control::kFullPerformer);

    // A change shows on the panel at once.
    panel.GetControl().Set(Control::kGrid, 1, false);
    // The change went through the control and not through the box, so the panel has to refresh
    // itself, and only the box of view 1 may move.
    EXPECT_FALSE(panel.GetCheckBox(Control::kGrid, 1)->GetValue());
    EXPECT_TRUE(panel.GetCheckBox(Control::kGrid, 0)->GetValue());
}
} // namespace
