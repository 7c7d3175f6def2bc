// The tool panels' own controls: labels, buttons, toggles and the wizard's
// scrolled window, in a window under the test display.
#include "platform/InterfaceBitmaps.h"
#include "platform/wxSkinCheckBox.h"
#include "support/ScreenPixels.h"
#include "support/SyntheticMouse.h"
#include "tools/framework/myButtonArrow.h"
#include "tools/framework/myFocusButton.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinScrolledWindow.h"
#include "tools/framework/myStaticText.h"
#include "tools/framework/myStrideraButton.h"
#include "tools/framework/myToggleButton2State.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>

#include <vector>

namespace
{
// The same pixels; an image whose mask became alpha still counts as equal.
bool SameImage(const wxImage& a, const wxImage& b)
{
    // An image that failed to load equals nothing, not even another failed one, so a passing
    // comparison also proves that both images were loaded.
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    // Only the three RGB bytes of each pixel are compared; wxImage keeps alpha in a separate
    // buffer. The cast comes first so that the product is computed in size_t rather than int.
    const size_t bytes = static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3;
    return std::equal(a.GetData(), a.GetData() + bytes, b.GetData());
}
} // namespace

// Each test gets a fresh frame and panel. Controls are created with the panel as parent and belong
// to it, so tests never delete them; destroying the frame takes them along.
class PanelControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // wxImage can read the GIF files the tests compare with only once the handlers are
        // registered.
        wxInitAllImageHandlers();
        images = InterfaceBitmaps::GetInstance();
        frame = new wxFrame(nullptr, wxID_ANY, "controls", wxPoint(0, 0));
        frame->SetClientSize(300, 200);
        panel = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
        frame->Show();
    }
    void TearDown() override { frame->Destroy(); }

    InterfaceBitmaps* images = nullptr;
    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
};

TEST_F(PanelControlsTest, ClickOnACheckBoxLabelGoesToTheParentWithoutToggling)
{
    auto* check = new mySkinCheckBox(panel, 4, "Lock the count");
    panel->SetSizer(new wxBoxSizer(wxVERTICAL));
    // The spacer pushes the check box 30 pixels down, away from the panel's origin.
    panel->GetSizer()->AddSpacer(30);
    panel->GetSizer()->Add(check);
    panel->Layout();
    std::vector<wxPoint> pressesOnPanel;
    panel->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& event) { pressesOnPanel.push_back(event.GetPosition()); });
    int toggles = 0;
    check->Bind(wxEVT_CHECKBOX, [&](wxCommandEvent& event) {
        EXPECT_EQ(event.GetId(), 4);
        ++toggles;
    });

    myStaticText* label = check->GetLabelText();
    testsupport::SendMouse(label, wxEVT_LEFT_DOWN, {3, 4}, true);
    testsupport::SendMouse(label, wxEVT_LEFT_UP, {3, 4});
    EXPECT_TRUE(pressesOnPanel.empty()) << "forwarded later, not at once";
    // The forwarded press waits in the event queue until this call. The checks come after it so
    // that a toggle arriving late would be noticed too.
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(check->GetValue());
    EXPECT_EQ(toggles, 0);
    ASSERT_EQ(pressesOnPanel.size(), 1u);
    // The label's y is added to the press position while x stays 3, as it was on the label.
    EXPECT_EQ(pressesOnPanel[0], wxPoint(3, 4 + label->GetPosition().y));

    testsupport::Click(check->GetCheckBox());
    EXPECT_TRUE(check->GetValue());
    EXPECT_EQ(toggles, 1);
    check->SetValue(false);
    EXPECT_EQ(toggles, 1) << "SetValue sends nothing";
}

TEST_F(PanelControlsTest, LabelsDrawEveryLineAndGreyWhenDisabled)
{
    const wxArrayString lines = myStaticText::LinesOf("Count\n\nFeet");
    ASSERT_EQ(lines.size(), 3u);
    // The blank line comes back as a single space, not as an empty string.
    EXPECT_EQ(lines[1], " ");
    auto* label = new myStaticText(panel, wxID_ANY, "MMMM\n\nMMMM", wxPoint(10, 10), wxSize(160, 120));
    // Red is set so that a disabled label still drawn in its foreground colour can be told from
    // one drawn in grey.
    label->SetForegroundColour(*wxRED);
    // Large enough that the letters' stems cover whole pixels.
    label->SetFont(wxFont(wxFontInfo(wxSize(0, 26)).Bold()));
    label->Disable();
    // Some ink has arrived once a pixel differs from the ground in the corner
    // (a ground that is itself dark would otherwise pass before the text shows).
    const wxImage shot = testsupport::CaptureWindowWhen(label, [](const wxImage& image) {
        // The top right corner serves as the ground colour, so the text must not reach it. The
        // limit of 24 is the sum over three channels, for example 8 on each.
        const int w = image.GetWidth();
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < w; ++x)
                if (std::abs(image.GetRed(x, y) - image.GetRed(w - 1, 0)) +
                        std::abs(image.GetGreen(x, y) - image.GetGreen(w - 1, 0)) +
                        std::abs(image.GetBlue(x, y) - image.GetBlue(w - 1, 0)) >= 24)
                    return true;
        return false;
    });
    // Ink is whatever differs from the ground: at its darkest the label's
    // grey, never the red foreground.
    const wxColour ground(shot.GetRed(shot.GetWidth() - 1, 0), shot.GetGreen(shot.GetWidth() - 1, 0),
                          shot.GetBlue(shot.GetWidth() - 1, 0));
    // Rows are scanned from the top, so lowestInk ends as the last row with ink, or -1 without
    // any. The darkest value looks at red alone, which pure red text would leave at 255; that is
    // why coloured pixels are counted separately.
    int ink = 0, coloured = 0, darkest = 255, lowestInk = -1;
    for (int y = 0; y < shot.GetHeight(); ++y)
        for (int x = 0; x < shot.GetWidth(); ++x)
        {
            const int r = shot.GetRed(x, y), g = shot.GetGreen(x, y), b = shot.GetBlue(x, y);
            if (std::abs(r - ground.Red()) + std::abs(g - ground.Green()) + std::abs(b - ground.Blue()) < 24)
                continue;
            ++ink;
            coloured += r > g + 60 && r > b + 60; // the foreground colour
            darkest = std::min(darkest, r);
            lowestInk = y;
        }
    EXPECT_GT(ink, 20);
    EXPECT_EQ(coloured, 0);
    EXPECT_NEAR(darkest, 192, 8);
    // The blank middle line keeps its height: the last line lies below it.
    wxClientDC dc(label);
    dc.SetFont(label->GetFont());
    EXPECT_GT(lowestInk, 2 * dc.GetTextExtent("M").y);
}

TEST_F(PanelControlsTest, HighlightingKeepsTheDisabledImage)
{
    auto* button = new myPropertiesButton(panel, 7, "Apply");
    EXPECT_EQ(button->GetSize(), wxSize(132, 18));
    button->Disable();
    // Highlighting swaps the images for normal, pressed and hover but leaves the disabled one,
    // index 3, from the plain set. Images are fetched by state, so the button need not be in that
    // state to be checked.
    button->SetHighlighted(true);
    EXPECT_TRUE(SameImage(button->GetImage(wxSkinWindow::kNormal), images->_buttonG[0]));
    EXPECT_TRUE(SameImage(button->GetImage(wxSkinWindow::kPressed), images->_buttonG[1]));
    EXPECT_TRUE(SameImage(button->GetImage(wxSkinWindow::kHover), images->_buttonG[2]));
    EXPECT_TRUE(SameImage(button->GetImage(wxSkinWindow::kDisabled), images->_button[3]));
    button->SetHighlighted(false);
    EXPECT_TRUE(SameImage(button->GetImage(wxSkinWindow::kNormal), images->_button[0]));

    auto* half = new myPropertiesButtonHalf(panel, 8, "Flip");
    EXPECT_EQ(half->GetSize(), wxSize(66, 18));
    half->SetHighlighted(true);
    EXPECT_TRUE(SameImage(half->GetImage(wxSkinWindow::kNormal), images->_button68G[0]));
    EXPECT_TRUE(SameImage(half->GetImage(wxSkinWindow::kDisabled), images->_button68[3]));
}

TEST_F(PanelControlsTest, ArrowDirectionsTakeTheirRow)
{
    // The direction picks the row of the arrow table and the state picks the column: 0 for normal,
    // 3 for disabled.
    for (int direction = 0; direction <= 4; ++direction)
    {
        auto* arrow = new myButtonArrow(panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, direction);
        EXPECT_TRUE(SameImage(arrow->GetImage(wxSkinWindow::kNormal), images->_arrows[direction][0])) << direction;
        EXPECT_TRUE(SameImage(arrow->GetImage(wxSkinWindow::kDisabled), images->_arrows[direction][3])) << direction;
        EXPECT_EQ(arrow->GetMinSize(), wxSize(20, 18));
    }
    wxImage plain("bitmaps/Interface/Button20_off.gif", wxBITMAP_TYPE_GIF);
    // Starting from direction 0 makes the test depend on SetDirection replacing the images after
    // construction. Direction 4 has to give the plain button picture.
    auto* arrow = new myButtonArrow(panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, 0);
    arrow->SetDirection(4);
    EXPECT_TRUE(SameImage(arrow->GetImage(wxSkinWindow::kNormal), plain));
}

TEST_F(PanelControlsTest, WizardButtonFallsThroughItsImages)
{
    auto* button = new myStrideraButton(panel, 9);
    // Addresses are compared, not pixels, so the test tells which of the button's own images is
    // chosen even if two of them look the same.
    EXPECT_EQ(button->GetDrawnImage(), &button->GetImage(wxSkinWindow::kNormal));
    testsupport::SendMouse(button, wxEVT_ENTER_WINDOW, {16, 16});
    EXPECT_TRUE(button->IsHoverFlagSet());
    EXPECT_EQ(button->GetDrawnImage(), &button->GetImage(wxSkinWindow::kHover));
    testsupport::SendMouse(button, wxEVT_LEAVE_WINDOW, {40, 40});
    EXPECT_FALSE(button->IsHoverFlagSet());
    button->Disable();
    EXPECT_EQ(button->GetDrawnImage(), &button->GetImage(wxSkinWindow::kDisabled));
    // An empty wxImage is not valid. The button is enabled again before the check, so the disabled
    // image can only be chosen as the fallback for the missing normal one.
    button->SetNormalImage(wxImage());
    button->Enable();
    EXPECT_EQ(button->GetDrawnImage(), &button->GetImage(wxSkinWindow::kDisabled)) << "no normal image loaded";
}

TEST_F(PanelControlsTest, TwoStateToggleSwitchesItsImagesAndReachesTheParent)
{
    auto* play = new myToggleButton2State(panel, 11, wxBitmap(wxImage("bitmaps/Playback/PlayOff_off.gif")));
    // The paths are stems, the on state first; the picture shown at rest is the stem plus
    // "_off.gif". The suffix is thus separate from the toggle's state: PlayOn_off.gif belongs to
    // the on state.
    play->SetImages("bitmaps/Playback/PlayOn", "bitmaps/Playback/PlayOff");
    const wxImage playOn("bitmaps/Playback/PlayOn_off.gif", wxBITMAP_TYPE_GIF);
    const wxImage playOff("bitmaps/Playback/PlayOff_off.gif", wxBITMAP_TYPE_GIF);
    EXPECT_TRUE(SameImage(play->GetShownNormalImage(), playOff));
    int toggles = 0;
    panel->Bind(wxEVT_TOGGLEBUTTON, [&](wxCommandEvent&) { ++toggles; });

    // The event is made by hand and carries no checked value, so the new value and image must come
    // from the button's own handling. The panel counts it only if that handling lets the event
    // travel on.
    wxCommandEvent toggle(wxEVT_TOGGLEBUTTON, 11);
    toggle.SetEventObject(play);
    play->GetEventHandler()->ProcessEvent(toggle);
    EXPECT_TRUE(play->GetValue());
    EXPECT_TRUE(SameImage(play->GetShownNormalImage(), playOn));
    EXPECT_EQ(toggles, 1);

    // Setting the value from code changes the image too, but the parent hears nothing and the
    // count stays at 1.
    play->SetValue(false);
    EXPECT_TRUE(SameImage(play->GetShownNormalImage(), playOff));
    EXPECT_EQ(toggles, 1);
}

TEST_F(PanelControlsTest, FocusButtonHandsKeysToItsParent)
{
    auto* focus = new myFocusButton(panel, 12);
    int keys = 0;
    // wxWidgets does not propagate key events to parents as it does command events, so the panel
    // sees this key only if the button passes it on, and exactly once.
    panel->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent&) { ++keys; });
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_LEFT;
    key.SetEventObject(focus);
    focus->GetEventHandler()->ProcessEvent(key);
    EXPECT_EQ(keys, 1);
}

TEST_F(PanelControlsTest, ScrolledWindowShowsTheWizardBackgroundBehindIt)
{
    auto* scrolled = new mySkinScrolledWindow(panel, wxID_ANY, wxPoint(30, 20), wxSize(100, 50));
    // Forty units of 10 pixels give a scroll height of 400 with no horizontal scrolling. Scrolling
    // by 5 units moves the content 50 pixels, an offset that must not appear in the background
    // comparison below.
    scrolled->SetScrollbars(0, 10, 0, 40);
    scrolled->Scroll(0, 5); // scrolling does not move the background
    const wxImage background = images->GetWizardBackground().ConvertToImage();
    // The share of sample points where the window shows the background
    // from its own place on the page.
    const auto agreement = [&](const wxImage& shot) {
        int same = 0, total = 0;
        // Six rows by nine columns give 54 points, so a share above 0.9 needs at least 49 matches.
        // The samples end at x 72 and y 35, short of the window's right and bottom edges.
        for (int y = 0; y < 40; y += 7)
            for (int x = 0; x < 80; x += 9)
            {
                ++total;
                // The window sits at (30, 20), so its pixel (9, 7) must match background pixel
                // (39, 27). Red and blue may each differ by up to 4.
                same += std::abs(shot.GetRed(x, y) - background.GetRed(30 + x, 20 + y)) <= 4 &&
                        std::abs(shot.GetBlue(x, y) - background.GetBlue(30 + x, 20 + y)) <= 4;
            }
        return double(same) / total;
    };
    const wxImage shot =
        testsupport::CaptureWindowWhen(scrolled, [&](const wxImage& image) { return agreement(image) > 0.9; });
    // The comparison reads pixels, so it must stop here if the capture gave no valid image.
    ASSERT_TRUE(shot.IsOk());
    EXPECT_GT(agreement(shot), 0.9);
}
