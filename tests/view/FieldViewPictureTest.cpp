// The field view's kept picture of the field in a shown main panel: the
// frames drawn before the program first waits for its user (the start's)
// keep none, the view held still afterwards keeps one, and the frame drawn
// from it is the start's frame, within a level of rounding.
#include <gtest/gtest.h>

#include "view/Gui.h"

#include "FieldViewFixture.h"
#include "../support/FrameReadback.h"

#include <wx/app.h>
#include <wx/event.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// The fixture's panel, made and shown as the start makes it: set up without
// the toolkit's loop running, so no idle event has come yet.
class FieldViewPicture : public testsupport::FieldViewFixture
{
protected:
    FieldViewPicture() : FieldViewFixture(Shown::AsAtStart) {}

    static unsigned int Picture() { return GetGui()->GetFieldBake().GetTexture(); }
};

// The largest difference of a colour channel between two frames of one
// size; 256 for frames that cannot be compared.
int MostApart(const wxImage& a, const wxImage& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return 256;
    int most = 0;
    for (std::size_t i = 0, n = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3; i < n; ++i)
        most = std::max(most, std::abs(a.GetData()[i] - b.GetData()[i]));
    return most;
}
} // namespace

TEST_F(FieldViewPicture, IsKeptOnlyOnceTheProgramWaitsAndShowsTheStartFrameAgain)
{
    // The start's frames, the view held still: drawn from the field's lists.
    ASSERT_TRUE(testsupport::ReadFrame(*view).IsOk());
    const wxImage start = testsupport::ReadFrame(*view);
    EXPECT_EQ(Picture(), 0u) << "a frame of the start made a picture of the field";

    wxTheApp->ProcessIdle();
    testsupport::ReadFrame(*view);
    const wxImage fromPicture = testsupport::ReadFrame(*view);
    ASSERT_NE(Picture(), 0u) << "the view held still after the start keeps no picture";
    testsupport::KeepShot(start, "FieldViewStartFrame.png");
    testsupport::KeepShot(fromPicture, "FieldViewFromPicture.png");
    // The picture is drawn a whole number of pixels away from the frame's
    // place and copied: a channel may round one level apart.
    EXPECT_LE(MostApart(start, fromPicture), 1) << "the frame from the picture differs from the start's";
}
