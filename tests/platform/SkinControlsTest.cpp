// The skinned control bases: which image each state shows, hit-testing
// through the shape's alpha, radio groups, and which actions send events.
#include "platform/wxSkinButton.h"
#include "platform/wxSkinCheckBox.h"
#include "platform/wxSkinRadiobutton.h"
#include "platform/wxSkinSlider.h"
#include "support/SyntheticMouse.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/radiobut.h>

#include <memory>
#include <vector>

namespace
{
// A plain image of one colour; with a hole, its left half is transparent.
wxImage Plain(int w, int h, unsigned char grey, bool leftHalfClear = false)
{
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), grey, grey, grey);
    // SetAlpha needs an alpha channel, and a new wxImage has none. With w = 20 and leftHalfClear
    // set, columns 0 to 9 get alpha 0 and columns 10 to 19 get 255.
    image.InitAlpha();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.SetAlpha(x, y, leftHalfClear && x < w / 2 ? 0 : 255);
    return image;
}

template <typename Control>
void Skin(Control* control)
{
    control->SetNormalImage(Plain(20, 10, 10));
    control->SetPressedImage(Plain(20, 10, 20));
    control->SetOverImage(Plain(20, 10, 30));
    control->SetDisabledImage(Plain(20, 10, 40));
    // The control is as large as its images, so a mouse position in a test is also a pixel
    // position in the image.
    control->SetSize(20, 10);
}

} // namespace

// Counts the command events of one type that reach the frame.
struct SkinEventLog
{
    // Both vectors grow together in Record's handler: entry i of ids and entry i of ints come from
    // the same event.
    std::vector<int> ids;
    std::vector<int> ints;
};

class SkinControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The frame is the parent of every control a test creates with new and deletes them with
        // itself, so the tests never delete them.
        frame = new wxFrame(nullptr, wxID_ANY, "skin", wxDefaultPosition, wxSize(300, 200));
        frame->Show();
    }
    void TearDown() override { frame->Destroy(); }

    void Record(const wxEventTypeTag<wxCommandEvent>& type)
    {
        // Command events travel up from a control to its parents, so one handler on the frame
        // hears every control in it. Call this before the action under test, as earlier events are
        // not logged.
        frame->Bind(type, [this](wxCommandEvent& event) {
            log.ids.push_back(event.GetId());
            log.ints.push_back(event.GetInt());
        });
    }

    wxFrame* frame = nullptr;
    SkinEventLog log;
};

TEST_F(SkinControlsTest, ButtonShowsTheImageOfItsStateAndClicksInsideItsShape)
{
    auto* button = new wxSkinButton(frame, 7);
    Skin(button);
    // The shape is clear in columns 0 to 9, so x = 15 hits the button and x = 3 misses it,
    // although both lie inside its rectangle.
    button->SetShape(Plain(20, 10, 0, true));
    Record(wxEVT_BUTTON);
    using testsupport::SendMouse;

    EXPECT_EQ(button->GetShownRole(), wxSkinWindow::kNormal);
    testsupport::Hover(button, {15, 5});
    EXPECT_EQ(button->GetShownRole(), wxSkinWindow::kHover);
    SendMouse(button, wxEVT_LEFT_DOWN, {15, 5}, true);
    EXPECT_EQ(button->GetShownRole(), wxSkinWindow::kPressed);
    SendMouse(button, wxEVT_LEFT_UP, {15, 5});
    EXPECT_EQ(log.ids, std::vector<int>{7});

    // The transparent half neither highlights nor clicks.
    SendMouse(button, wxEVT_MOTION, {3, 5});
    EXPECT_EQ(button->GetShownRole(), wxSkinWindow::kNormal);
    SendMouse(button, wxEVT_LEFT_DOWN, {3, 5}, true);
    SendMouse(button, wxEVT_LEFT_UP, {3, 5});
    EXPECT_EQ(log.ids.size(), 1u);

    // Pressed, then released outside: no click.
    SendMouse(button, wxEVT_LEFT_DOWN, {15, 5}, true);
    // x = 40 lies beyond the 20-pixel width. The press alone was valid, so the click depends on
    // where the button is released.
    SendMouse(button, wxEVT_LEFT_UP, {40, 5});
    EXPECT_EQ(log.ids.size(), 1u);

    // The disabled image shows whatever the mouse did before, and a click adds nothing to the log.
    button->Enable(false);
    EXPECT_EQ(button->GetShownRole(), wxSkinWindow::kDisabled);
    testsupport::Click(button);
    EXPECT_EQ(log.ids.size(), 1u);
}

TEST_F(SkinControlsTest, CheckBoxTogglesOnClickAndSetValueSendsNothing)
{
    auto* box = new wxSkinCheckBox(frame, 3);
    Skin(box);
    Record(wxEVT_CHECKBOX);

    box->SetValue(true);
    EXPECT_TRUE(box->GetValue());
    // A checked box shows the pressed image as its lasting state, with no mouse button down.
    EXPECT_EQ(box->GetShownRole(), wxSkinWindow::kPressed);
    EXPECT_TRUE(log.ids.empty());

    testsupport::Click(box);
    EXPECT_FALSE(box->GetValue());
    EXPECT_EQ(log.ids, std::vector<int>{3});
    // The event's int carries the value after the toggle: the box was checked, so the click
    // reports 0.
    EXPECT_EQ(log.ints, std::vector<int>{0});

    box->Enable(false);
    box->SetValue(true);
    // Disabled takes precedence over checked: the value is set, yet the pressed image does not
    // show.
    EXPECT_EQ(box->GetShownRole(), wxSkinWindow::kDisabled);
}

TEST_F(SkinControlsTest, RadioGroupsRunFromOneGroupStyleToTheNext)
{
    // Groups follow the order in which the controls are created, so the order of these lines is
    // part of the test. wxRB_GROUP on a and d opens the groups {a, b, c} and {d, e}.
    auto* a = new wxSkinRadiobutton(frame, 1, "", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* b = new wxSkinRadiobutton(frame, 2);
    new wxButton(frame, 9, "between"); // other windows do not end a group
    auto* c = new wxSkinRadiobutton(frame, 3);
    auto* d = new wxSkinRadiobutton(frame, 4, "", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* e = new wxSkinRadiobutton(frame, 5);
    for (wxSkinRadiobutton* radio : {a, b, c, d, e})
        Skin(radio);
    Record(wxEVT_RADIOBUTTON);

    EXPECT_EQ(b->GetGroup(), (std::vector<wxSkinRadiobutton*>{a, b, c}));
    EXPECT_EQ(e->GetGroup(), (std::vector<wxSkinRadiobutton*>{d, e}));

    a->SetValue(true);
    d->SetValue(true);
    testsupport::Click(c);
    // Only the clicked button is logged: neither the two SetValue calls nor the clearing of a
    // sends an event.
    EXPECT_EQ(log.ids, std::vector<int>{3});
    EXPECT_FALSE(a->GetValue());
    EXPECT_TRUE(c->GetValue());
    EXPECT_TRUE(d->GetValue()) << "another group";

    // Set from code: the group follows, nothing is sent.
    b->SetValue(true);
    EXPECT_FALSE(c->GetValue());
    EXPECT_TRUE(b->GetValue());
    EXPECT_EQ(log.ids.size(), 1u);
}

TEST_F(SkinControlsTest, SliderSendsOnPressAndDragAndIgnoresSetValueWhileDragged)
{
    // The thumb is 10 wide on a track of 110, which leaves 100 pixels of travel for a range of
    // 100: one pixel is one unit.
    auto* slider = new wxSkinSlider(frame, 6, 0, 100, wxDefaultPosition, wxSize(110, 10));
    slider->SetNormalImage(Plain(110, 10, 50));
    slider->SetPressedImage(Plain(10, 10, 60));
    slider->SetSize(110, 10);
    Record(wxEVT_SLIDER);
    using testsupport::SendMouse;

    slider->SetValue(40);
    EXPECT_TRUE(log.ids.empty()) << "SetValue sends nothing";

    // A press centres the thumb on the mouse: x = 25 less half the thumb, 5, gives offset 20 and
    // so value 20.
    SendMouse(slider, wxEVT_LEFT_DOWN, {5 + 20, 5}, true); // thumb centred on x 25
    ASSERT_EQ(log.ints.size(), 1u);
    EXPECT_EQ(log.ints[0], 20);
    SendMouse(slider, wxEVT_MOTION, {5 + 70, 5}, true);
    ASSERT_EQ(log.ints.size(), 2u);
    EXPECT_EQ(log.ints[1], 70);

    // Between press and release a value set from code is dropped, so the thumb does not jump away
    // from the mouse.
    slider->SetValue(10);
    EXPECT_EQ(slider->GetValue(), 70) << "the user's drag wins";
    EXPECT_EQ(log.ints.size(), 2u);

    SendMouse(slider, wxEVT_LEFT_UP, {5 + 70, 5});
    // The same call takes effect once the button is up. The log still holds two entries, so the
    // release sent no event of its own.
    slider->SetValue(10);
    EXPECT_EQ(slider->GetValue(), 10);
    EXPECT_EQ(log.ints.size(), 2u);
}

TEST(SkinSliderMappingTest, Cases)
{
    // The value is offset * max / (track - thumb), held within 0 and max: 50 * 100 / 100 gives 50,
    // while -5 gives 0 and 500 gives 100. A track as long as its thumb would divide by zero, so it
    // gives 0.
    const struct
    {
        int offset, track, thumb, max, value;
    } toValue[] = {
        {0, 110, 10, 100, 0},    {100, 110, 10, 100, 100}, {50, 110, 10, 100, 50},
        {-5, 110, 10, 100, 0},   {500, 110, 10, 100, 100}, // beyond the ends
        {60, 130, 10, 10, 5},                              // rounded to the nearest step
        {3, 10, 10, 100, 0},                               // no travel
        {3, 110, 10, 0, 0},                                // no range
    };
    for (const auto& c : toValue)
        EXPECT_EQ(wxSkinSlider::ValueAt(c.offset, c.track, c.thumb, c.max), c.value)
            << c.offset << " " << c.track << " " << c.thumb << " " << c.max;
    // The way back is value * (track - thumb) / max: 25 * 32 / 100 gives 8. A value above max
    // stops at the end of the travel, so 150 gives 100. A track shorter than its thumb (8 against
    // 10) and a max of 0 both give offset 0.
    const struct
    {
        int value, track, thumb, max, offset;
    } toOffset[] = {
        {0, 110, 10, 100, 0}, {100, 110, 10, 100, 100}, {25, 64, 32, 100, 8}, {150, 110, 10, 100, 100},
        {5, 8, 10, 100, 0},   {5, 110, 10, 0, 0},
    };
    for (const auto& c : toOffset)
        EXPECT_EQ(wxSkinSlider::ThumbOffset(c.value, c.track, c.thumb, c.max), c.offset)
            << c.value << " " << c.track << " " << c.thumb << " " << c.max;
}
