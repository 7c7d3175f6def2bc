// A gallery window holding every skinned control, read back from the screen:
// in each state, every control shows that state's image.
#include "platform/InterfaceBitmaps.h"
#include "platform/wxSkinButton.h"
#include "platform/wxSkinCheckBox.h"
#include "platform/wxSkinRadiobutton.h"
#include "support/ScreenPixels.h"
#include "support/SyntheticMouse.h"
#include "tools/framework/myButtonArrow.h"
#include "tools/framework/myLockCheck.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/framework/mySkinSliderHorz.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/myStaticText.h"
#include "tools/framework/myStrideraButton.h"
#include "tools/framework/ToolPanel.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// With an alpha channel only pixels at 250 or more count, since a blended edge pixel takes on the
// colour beneath it and cannot be compared. With a mask, a pixel is transparent when all three
// channels equal the mask colour.
bool Opaque(const wxImage& image, int x, int y)
{
    if (image.HasAlpha())
        return image.GetAlpha(x, y) >= 250;
    if (image.HasMask())
        return !(image.GetRed(x, y) == image.GetMaskRed() && image.GetGreen(x, y) == image.GetMaskGreen() &&
                 image.GetBlue(x, y) == image.GetMaskBlue());
    return true;
}

// The share of the image's opaque pixels that the screen shows at
// (left, top) of the shot, each channel within a small tolerance.
double Match(const wxImage& shot, const wxImage& image, int left = 0, int top = 0)
{
    int opaque = 0, same = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            // Pixels past the shot's right or bottom edge are left out rather than counted as
            // wrong, so a cut-off image is judged by the part that shows. The left and top edges
            // are not checked: both offsets must be zero or more.
            if (!Opaque(image, x, y) || left + x >= shot.GetWidth() || top + y >= shot.GetHeight())
                continue;
            ++opaque;
            const int sx = left + x, sy = top + y;
            // All three channels must be within 6: 100 against 106 is the same, 100 against 107 is
            // not.
            if (std::abs(shot.GetRed(sx, sy) - image.GetRed(x, y)) <= 6 &&
                std::abs(shot.GetGreen(sx, sy) - image.GetGreen(x, y)) <= 6 &&
                std::abs(shot.GetBlue(sx, sy) - image.GetBlue(x, y)) <= 6)
                ++same;
        }
    // When no pixel was compared the share is 0, so a fully transparent or fully cut-off image
    // cannot pass a "more than 0.95" check.
    return opaque ? double(same) / opaque : 0.0;
}

// The values index kStateNames and Exhibit::looks, and ExpectLooks counts from kNormal to
// kDisabled, so they must stay consecutive and in the same order as both.
enum State
{
    kNormal,
    kHover,
    kPressed,
    kDisabled
};
const char* const kStateNames[] = {"normal", "hover", "pressed", "disabled"};

// One control with the image it must show in each state (empty: the state
// is not the control's).
struct Exhibit
{
    std::string name;
    // Not owned: the window is a child of the shelf or the tool panel and goes with the frame.
    wxWindow* window;
    // Needs all four entries, because ExpectLooks indexes it by state without checking the size. A
    // default wxImage fills the place of a state to skip.
    std::vector<wxImage> looks; // by State
};

} // namespace

class GalleryPanel : public ToolPanel
{
public:
    explicit GalleryPanel(wxWindow* parent) : ToolPanel(parent, true, true)
    {
        CreateSection0(wxEmptyString);
        CreateSection1(wxEmptyString);
        // The spacers push the headers apart, so the strip below each header, where the shadow is
        // read, is panel and not the next header.
        GetSectionSizer(0)->AddSpacer(40);
        GetSectionSizer(1)->AddSpacer(40);
        LayoutSections();
    }
};

// Sets up one frame with the tool panel at the left and a plain shelf beside it, starting at x 160
// so that it clears the 155 px panel. Tests put their controls on the shelf and never delete them,
// as the frame takes its children with it.
class SkinGalleryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The GIF handler has to be registered before the background test can load its files.
        wxInitAllImageHandlers();
        images = InterfaceBitmaps::GetInstance();
        frame = new wxFrame(nullptr, wxID_ANY, "gallery", wxPoint(0, 0));
        frame->SetClientSize(520, 260);
        tools = new GalleryPanel(frame);
        tools->SetSize(0, 0, 155, 260);
        shelf = new wxPanel(frame, wxID_ANY, wxPoint(160, 0), wxSize(360, 260));
        shelf->SetBackgroundColour(wxColour(40, 40, 40));
        frame->Show();
        tools->Layout();
    }
    void TearDown() override { frame->Destroy(); }

    // What the screen shows of the window, once it shows the image at
    // (left, top) or the time is up.
    static wxImage Shot(wxWindow* window, const wxImage& expected, int left = 0, int top = 0)
    {
        // The wait ends on the same 0.95 that the callers ask for. It can also end by running out
        // of time, so callers still have to match the returned shot themselves.
        return testsupport::CaptureWindowWhen(
            window, [&](const wxImage& shot) { return Match(shot, expected, left, top) > 0.95; });
    }

    // Puts the control in the state and returns what the screen shows of it.
    wxImage Show(wxWindow* window, State state, const wxImage& expected)
    {
        window->Enable(state != kDisabled);
        if (state == kHover)
            testsupport::Hover(window, testsupport::CentreOf(window));
        if (state == kPressed)
            testsupport::Press(window, testsupport::CentreOf(window));
        // Taken while the pointer is still over the control or the button still down; the lines
        // after it undo the state, so that the next call starts from the normal look.
        const wxImage shot = Shot(window, expected);
        if (state == kPressed)
            testsupport::SendMouse(window, wxEVT_LEFT_UP, {-20, -20}); // released away: no click
        if (state == kHover || state == kPressed)
            testsupport::SendMouse(window, wxEVT_LEAVE_WINDOW, {-20, -20});
        window->Enable(true);
        return shot;
    }

    // Walks the control through each state it has an image for. The shot must match that image and
    // must also differ from the other states' images, which catches a control that is stuck on one
    // look.
    void ExpectLooks(const Exhibit& exhibit)
    {
        for (int state = kNormal; state <= kDisabled; ++state)
        {
            const wxImage& expected = exhibit.looks[state];
            if (!expected.IsOk())
                continue;
            SCOPED_TRACE(exhibit.name + " " + kStateNames[state]);
            const wxImage shot = Show(exhibit.window, State(state), expected);
            // A failed assertion leaves only this function: the control's remaining states are
            // skipped, and the caller goes on with its next exhibit.
            ASSERT_TRUE(shot.IsOk());
            // Two looks that agree in 0.8 or more of their pixels are too alike to tell apart, so
            // that pair is not compared. If they agree in 0.7, a correct shot scores about 0.7
            // against the wrong look, well under the 0.9 limit.
            EXPECT_GT(Match(shot, expected), 0.95);
            // The other states' images, where they differ, are not what shows.
            for (int other = kNormal; other <= kDisabled; ++other)
                if (other != state && exhibit.looks[other].IsOk() && Match(expected, exhibit.looks[other]) < 0.8)
                    EXPECT_LT(Match(shot, exhibit.looks[other]), 0.9) << "shows " << kStateNames[other];
        }
    }

    InterfaceBitmaps* images = nullptr;
    wxFrame* frame = nullptr;
    GalleryPanel* tools = nullptr;
    wxPanel* shelf = nullptr;
};

TEST_F(SkinGalleryTest, EveryButtonShowsTheImageOfItsState)
{
    std::vector<Exhibit> exhibits;
    // The bitmap sets run normal, pressed, hover, disabled while State runs normal, hover,
    // pressed, disabled, so entries 1 and 2 change places.
    const auto four = [](const auto& set) { return std::vector<wxImage>{set[0], set[2], set[1], set[3]}; };
    exhibits.push_back({"properties button", new myPropertiesButton(shelf, 10, "", wxPoint(5, 5)), four(images->_button)});
    exhibits.push_back(
        {"half button", new myPropertiesButtonHalf(shelf, 11, "", wxPoint(145, 5)), four(images->_button68)});
    // One arrow for each direction from 0 to 4, placed 25 px apart, so the last starts at x 105,
    // left of the spin control at 140.
    for (int direction = 0; direction <= 4; ++direction)
        exhibits.push_back({"arrow " + std::to_string(direction),
                            new myButtonArrow(shelf, 20 + direction, "", wxPoint(5 + 25 * direction, 30),
                                              wxDefaultSize, 0, direction),
                            four(images->_arrows[direction])});
    auto* spin = new mySpinCtrl(shelf, 30, "", wxPoint(140, 30), wxSize(70, 20), 0, 0, 10, 5);
    spin->Layout();
    exhibits.push_back({"spin up", spin->GetUpButton(), four(images->_spinUp)});
    exhibits.push_back({"spin down", spin->GetDownButton(), four(images->_spinDown)});
    auto* wizard = new myStrideraButton(shelf, 40, "", wxPoint(5, 60), wxSize(32, 32));
    // This set is ordered differently: entry 1 is the disabled look and entry 2 the hover look.
    // There is no pressed look, so that state is skipped.
    exhibits.push_back(
        {"wizard button", wizard, {images->_wizardButton[0], images->_wizardButton[2], wxImage(), images->_wizardButton[1]}});
    // The header has no disabled look; its other entries follow the order of the common sets.
    exhibits.push_back({"section header",
                        tools->GetSectionHeader(0),
                        {images->_headerM[0], images->_headerM[2], images->_headerM[1], wxImage()}});
    for (const Exhibit& exhibit : exhibits)
        ExpectLooks(exhibit);
}

TEST_F(SkinGalleryTest, ChecksRadiosAndSlidersShowTheirState)
{
    auto* check = new mySkinCheckBox(shelf, 50, "", wxPoint(5, 110));
    auto* radio = new mySkinRadioButton(shelf, 51, "", wxPoint(40, 110));
    auto* lock = new myLockCheck(shelf, 52);
    lock->Move(75, 110);
    // The casts give the three controls one pointer type, which the braced list needs for its
    // element type to be deduced.
    for (wxWindow* box : {static_cast<wxWindow*>(check->GetCheckBox()), static_cast<wxWindow*>(radio->GetRadioButton()),
                          static_cast<wxWindow*>(lock)})
        box->SetSize(13, 13);
    const struct
    {
        const char* name;
        wxWindow* window;
        std::function<void(bool)> set;
        // Refers to the arrays inside the shared bitmaps, so no image is copied; the check box and
        // the lock use the same one.
        const std::array<wxImage, 3>& looks; // off, on, disabled
        bool disabledShowsOff;
    } boxes[] = {
        {"check box", check->GetCheckBox(), [check](bool on) { check->SetValue(on); }, images->_selector, false},
        {"radio", radio->GetRadioButton(), [radio](bool on) { radio->SetValue(on); }, images->_radio, false},
        {"lock", lock, [lock](bool on) { lock->SetValue(on); }, images->_selector, true},
    };
    for (const auto& box : boxes)
    {
        SCOPED_TRACE(box.name);
        // Set explicitly, so that the result does not hang on the value the control was created
        // with.
        box.set(false);
        EXPECT_GT(Match(Show(box.window, kNormal, box.looks[0]), box.looks[0]), 0.95);
        box.set(true);
        const wxImage on = Show(box.window, kNormal, box.looks[1]);
        EXPECT_GT(Match(on, box.looks[1]), 0.95);
        EXPECT_LT(Match(on, box.looks[0]), 0.9);
        // Back to off before disabling, because the lock is then compared with the off image; the
        // other two have a disabled image of their own.
        box.set(false);
        const wxImage& disabled = box.looks[box.disabledShowsOff ? 0 : 2];
        EXPECT_GT(Match(Show(box.window, kDisabled, disabled), disabled), 0.95);
    }

    // The slider's thumb sits at its value on the track, and looks pressed
    // while dragged.
    auto* slider = new mySkinSliderHorz(shelf, 53, 100, 100, wxPoint(5, 140), wxSize(130, 18));
    const wxImage& track = images->_hSlider[0];
    const wxImage& thumb = images->_hSlider[1];
    const wxImage& dragged = images->_hSlider[2];
    // At value 100 of 100 the thumb's right edge meets the end of the 130 px track. A thumb 10 px
    // wide would start at 120.
    wxImage shot = Shot(slider, thumb, 130 - thumb.GetWidth(), 0);
    EXPECT_GT(Match(shot, thumb, 130 - thumb.GetWidth(), 0), 0.95);
    // Only the left 60 px of the track are compared, since the thumb covers its right end.
    EXPECT_GT(Match(shot, track.GetSubImage(wxRect(0, 0, 60, 18))), 0.95);
    testsupport::Press(slider, {65, 9});
    // The place is worked out from the value the slider took on the press, so this checks that the
    // thumb is drawn where the value says.
    const int at = wxSkinSlider::ThumbOffset(slider->GetValue(), 130, thumb.GetWidth(), 100);
    shot = Shot(slider, dragged, at, 0);
    EXPECT_GT(Match(shot, dragged, at, 0), 0.95);
    EXPECT_LT(Match(shot, thumb, at, 0), 0.9);
    testsupport::Release(slider, {65, 9});
}

TEST_F(SkinGalleryTest, ToolPanelPaintsItsBackgroundAndHeaderShadows)
{
    // The paths are relative, so the test has to run in the directory that holds the bitmaps
    // folder.
    wxImage fade("bitmaps/Interface/BGFade.gif", wxBITMAP_TYPE_GIF);
    wxImage shadow("bitmaps/Interface/BgDropshadow.gif", wxBITMAP_TYPE_GIF);
    ASSERT_TRUE(fade.IsOk() && shadow.IsOk());
    // One shot serves the checks on the background and both shadows, so it waits for the second
    // header's shadow. Headers are 18 px tall, hence the offset. The content ends at 2 * (18 + 40)
    // = 116, so row 250 is plain background.
    const wxImage shot = Shot(tools, shadow, 0, tools->GetSectionHeader(1)->GetPosition().y + 18);
    // Below the content the background's one row repeats.
    EXPECT_GT(Match(shot, fade.GetSubImage(wxRect(0, 0, 140, 1)), 0, 250), 0.95);
    // A shadow under each header.
    for (int section = 0; section < 2; ++section)
        EXPECT_GT(Match(shot, shadow, 0, tools->GetSectionHeader(section)->GetPosition().y + 18), 0.95)
            << "section " << section;

    // A label lets the background show around its text.
    auto* label = new myStaticText(tools, wxID_ANY, "i", wxPoint(20, 150), wxSize(100, 20));
    // The label starts at x 20 and is 100 px wide, so it lies over columns 20 to 119 of the
    // background. Row 0 will do for any height, because the background repeats that row.
    const wxImage ground = fade.GetSubImage(wxRect(20, 0, 100, 1));
    EXPECT_GT(Match(Shot(label, ground, 0, 19), ground, 0, 19), 0.95);

    // Without sections the shadow lies at the top left.
    shelf->Hide();
    // Takes the shelf's place at x 160, which is why the shelf is hidden first.
    auto* bare = new ToolPanel(frame, true, true);
    bare->SetSize(160, 0, 155, 100);
    EXPECT_GT(Match(Shot(bare, shadow), shadow), 0.95);
}
