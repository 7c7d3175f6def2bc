// The field in a shown main panel is drawn by its display list in every
// frame: a frame drawn after the view held still and then eased its zoom a
// little (as a camera fitting itself to playback does) is the frame the
// start draws at that zoom.
#include <gtest/gtest.h>

#include "FieldViewFixture.h"
#include "../support/FrameReadback.h"

#include <wx/app.h>
#include <wx/image.h>

#include <cstdlib>

namespace
{
// The fixture's panel, made and shown as the start makes it: set up without
// the toolkit's loop running, so no idle event has come yet.
class FieldViewPicture : public testsupport::FieldViewFixture
{
protected:
    FieldViewPicture() : FieldViewFixture(Shown::AsAtStart) {}

    void Zoom(float zoom) { view->GetCamera().SetOrthoZoom(zoom); }
};

// Channels further apart than a level of rounding; -1 for frames that
// cannot be compared.
int ChannelsRoundedApart(const wxImage& a, const wxImage& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return -1;
    int count = 0;
    for (std::size_t i = 0, n = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3; i < n; ++i)
        count += std::abs(a.GetData()[i] - b.GetData()[i]) > 1;
    return count;
}
} // namespace

TEST_F(FieldViewPicture, EveryFrameDrawsTheFieldAsTheStartDoes)
{
    const float eased = kZoom / 1.02f;
    Zoom(eased);
    const wxImage start = testsupport::ReadFrame(*view);
    ASSERT_TRUE(start.IsOk());

    // Held still at the fixture's zoom, with the program waiting between
    // frames, then eased.
    Zoom(kZoom);
    wxTheApp->ProcessIdle();
    testsupport::ReadFrame(*view);
    testsupport::ReadFrame(*view);
    Zoom(eased);
    const wxImage frame = testsupport::ReadFrame(*view);
    testsupport::KeepShot(frame, "FieldViewEasedZoom.png");
    EXPECT_EQ(ChannelsRoundedApart(start, frame), 0);
}
