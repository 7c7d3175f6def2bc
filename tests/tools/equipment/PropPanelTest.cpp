// The props tool's panel: what it shows for the selected props, which of its
// controls are usable, and its controls reaching the tool.
#include "PropsToolFixture.h"

#include "support/FrameReadback.h"
#include "support/PumpEvents.h"
#include "support/ScreenPixels.h"
#include "tools/equipment/PropViewRow.h"
#include "tools/equipment/ToolPrPanel.h"
#include "tools/framework/myPropertiesButton.h"
#include "platform/wxSkinCheckBox.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/myStaticText.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySpinCtrlFloat.h"

#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/frame.h>

namespace
{
// Each test gets a panel that the tool builds inside a bare frame, with no main window around it.
// Tests change props directly and call UpdateToolDisplay to make the panel read them, or send the
// panel an event and look at the prop or tool afterwards.
class PropPanelTest : public PropsToolFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, as the tool that builds the panel must exist by then. The cast
        // gives null for another panel type, and the assertion then keeps the test body from
        // running.
        PropsToolFixture::SetUp();
        window = new wxFrame(nullptr, wxID_ANY, "props");
        panel = dynamic_cast<ToolPrPanel*>(tool->CreateToolPanel(window));
        ASSERT_TRUE(panel);
    }
    void TearDown() override
    {
        PropsToolFixture::TearDown();
        window->Destroy();
        // wxWidgets puts off deleting a destroyed frame until the event loop is idle, so events
        // are pumped here to let that happen before the next test.
        testsupport::PumpFor(10);
    }
    // The id must belong to a child of the panel, since a null result is dereferenced. IsEnabled
    // is also false when a parent window is disabled.
    bool Usable(int id) const { return panel->FindWindow(id)->IsEnabled(); }

    wxFrame* window = nullptr;
    ToolPrPanel* panel = nullptr;
};
} // namespace

TEST_F(PropPanelTest, ShowsTheFirstSinglePropInFeet)
{
    Prop* cutout = Box(VECTOR3(0.375f, 0.05f, 0.25f));
    cutout->SetType(kPropCutout, true);
    cutout->SetColour(VECTOR3(0.5f, 0.25f, 1.0f));
    cutout->GetFace(0).SetPath("/pictures/front.png");
    cutout->SetTextureEnabled(0, true);
    Carrier(cutout, VECTOR3(), 0);
    // The prop was changed behind the panel's back, so the controls show it only after this call.
    // One field unit is 20 feet: 0.375 gives 7.5, 0.05 gives 1 and 0.25 gives 5.
    panel->UpdateToolDisplay();
    EXPECT_FLOAT_EQ(panel->GetSpin(ToolPrPanel::kWidth)->GetValue(), 7.5f);
    EXPECT_FLOAT_EQ(panel->GetSpin(ToolPrPanel::kDepth)->GetValue(), 1.0f);
    EXPECT_FLOAT_EQ(panel->GetSpin(ToolPrPanel::kHeight)->GetValue(), 5.0f);
    // Colour parts are scaled by 255 and cut, not rounded: 0.5 gives 127.5, shown as 127, and 0.25
    // gives 63.75, shown as 63.
    EXPECT_EQ(panel->GetColourPicker()->GetColour(), wxColour(127, 63, 255));
    EXPECT_EQ(panel->GetTypeChoice()->GetSelection(), kPropCutout);
    EXPECT_TRUE(panel->GetViewRow(0).check->GetValue());
    EXPECT_EQ(panel->GetViewRow(0).fileName->GetLabel(), "front.png");
    EXPECT_EQ(panel->GetViewRow(1).fileName->GetLabel(), "No Image");
    // A cut-out shows all six faces' rows; a model none, but its model.
    for (int view = 0; view < ToolPrPanel::kViews; ++view)
        EXPECT_TRUE(panel->GetViewRow(view).load->IsEnabled()) << view;
    EXPECT_FALSE(panel->GetModelChoice()->IsEnabled());
    cutout->SetType(kPropModel, false);
    panel->UpdateToolDisplay();
    for (int view = 0; view < ToolPrPanel::kViews; ++view)
        EXPECT_FALSE(panel->GetViewRow(view).load->IsEnabled()) << view;
    EXPECT_TRUE(panel->GetModelChoice()->IsEnabled());

    // A width typed in feet is stored in field units.
    mySpinCtrlFloat* width = panel->GetSpin(ToolPrPanel::kWidth);
    width->SetValue(10.0f);
    wxSpinEvent changed(wxEVT_SPINCTRL, ToolPrPanel::kWidth);
    changed.SetEventObject(width);
    // The handler runs before ProcessEvent returns, so the size can be checked at once: 10 feet /
    // 20 = 0.5.
    panel->GetEventHandler()->ProcessEvent(changed);
    EXPECT_FLOAT_EQ(cutout->GetSize().x, 0.5f);
}

TEST_F(PropPanelTest, OnlyStandingIsEditableForCombinedProps)
{
    auto* combined = new PropMulti();
    combined->AddProp(Box(), 0.0f, VECTOR3());
    Carrier(combined, VECTOR3(), 0);
    panel->UpdateToolDisplay();
    EXPECT_FALSE(panel->GetTypeChoice()->IsEnabled());
    EXPECT_FALSE(panel->GetSpin(ToolPrPanel::kWidth)->IsEnabled());
    EXPECT_TRUE(panel->GetStanding()->GetCheckBox()->IsEnabled());
    EXPECT_TRUE(Usable(ToolPrPanel::kEditCombined));
    EXPECT_FALSE(Usable(ToolPrPanel::kCombine)) << "one prop has nothing to combine with";

    // Edit Combined enters multi mode and names the way out.
    wxCommandEvent click(wxEVT_BUTTON, ToolPrPanel::kEditCombined);
    panel->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(tool->multiMode);
    EXPECT_EQ(panel->GetEditCombinedButton()->GetLabel(), "Exit Combined Edit");
    EXPECT_FALSE(Usable(ToolPrPanel::kCombine));
    EXPECT_TRUE(panel->GetTypeChoice()->IsEnabled()) << "the current part is a single prop";
    // The same event sent again takes the other branch, since the button toggles on the tool's
    // current mode.
    panel->GetEventHandler()->ProcessEvent(click);
    EXPECT_FALSE(tool->multiMode);
    EXPECT_EQ(panel->GetEditCombinedButton()->GetLabel(), "Edit Combined");
}

// The Manage buttons stand one below another in a column under the prop
// list.
TEST_F(PropPanelTest, TheManageButtonsStandInOneColumn)
{
    // The frame has not been shown yet, so the rectangles are worked out here before they are
    // compared.
    panel->Layout();
    wxRect above = panel->FindWindow(ToolPrPanel::kPropList)->GetRect();
    for (int id : {ToolPrPanel::kLoad, ToolPrPanel::kSave, ToolPrPanel::kReplace, ToolPrPanel::kDuplicate,
                   ToolPrPanel::kDelete})
    {
        const wxRect button = panel->FindWindow(id)->GetRect();
        // GetBottom is the last row inside the rectangle, so a button that touches its neighbour
        // passes: a list in rows 0 to 99 has bottom 99 and the button may start at 100. Moving the
        // rectangle on each turn checks the order of the buttons too.
        EXPECT_GT(button.GetTop(), above.GetBottom()) << id;
        EXPECT_EQ(button.GetLeft(), panel->FindWindow(ToolPrPanel::kLoad)->GetRect().GetLeft()) << id;
        above = button;
    }

    // The panel's foot, where the section stands, kept for a person to see.
    window->SetClientSize(panel->GetBestSize().x, 500);
    window->Show();
    // The distance leaves 40 pixels for what stands above the list: with the list at y = 640 the
    // argument is -600.
    panel->ScrollPanel(-(panel->FindWindow(ToolPrPanel::kPropList)->GetPosition().y - 40));
    testsupport::PumpFor(200);
    const wxImage shot = testsupport::CaptureWindow(panel);
    // Handlers are shared by the whole process, so one is added just when none is there yet.
    // wxImage then owns it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    EXPECT_TRUE(testsupport::KeepShot(shot, "PropPanelManage.png"));
}
