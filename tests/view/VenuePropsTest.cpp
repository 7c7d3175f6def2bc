// The venue around the field, seen from above: the stands beside the
// sidelines, the stadium on all four sides, the arena around a custom canvas.
#include <gtest/gtest.h>

#include "app/GlobalSettings.h"
#include "core/SingletonRegistry.h"
#include "view/Gui.h"
#include "view/VenueProps.h"

#include "../support/GlCanvas.h"

#include <array>

namespace
{
// The canvas maps -2..2; the venue is drawn at 1/15 so that -30..30 fits.
constexpr float kScale = 1.0f / 15.0f;

std::array<GLubyte, 3> At(float x, float y)
{
    return testsupport::GlCanvas::PixelAt(x * kScale, y * kScale);
}

bool Drawn(float x, float y)
{
    const auto p = At(x, y);
    return p[0] != 0 || p[1] != 0 || p[2] != 0;
}

struct VenueCase
{
    const char* what;
    int scenery;
    bool custom;
    bool besideSideline; // (0, 13): beyond the default field's sideline y = 8
    bool beyondEnd;      // (23, 0): beyond its end line x = 18
    bool nearEnd;        // (19, 0): just beyond the end line
};

TEST(VenuePropsTest, TheSettingsChooseTheVenue)
{
    SingletonRegistry::ResetAll();
    testsupport::GlCanvas canvas;
    ASSERT_TRUE(canvas.IsCurrent());
    const VenueCase cases[] = {
        {"stands", 1, false, true, false, false},
        {"stadium", 2, false, true, true, false},
        {"arena whatever the scenery", 1, true, false, false, true},
    };
    VenueProps venue;
    EXPECT_FALSE(venue.IsCreated());
    for (const VenueCase& c : cases)
    {
        GlobalSettings::GetInstance()->SetSceneryType(c.scenery);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glPushMatrix();
        glScalef(kScale, kScale, kScale);
        venue.Draw(GL_RENDER, c.custom);
        glPopMatrix();
        glFinish();
        SCOPED_TRACE(c.what);
        // The first draw makes all three sets.
        EXPECT_TRUE(venue.IsCreated());
        EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
        EXPECT_EQ(Drawn(0, 13), c.besideSideline);
        EXPECT_EQ(Drawn(23, 0), c.beyondEnd);
        EXPECT_EQ(Drawn(19, 0), c.nearEnd);
        EXPECT_FALSE(Drawn(0, 0)); // the field itself stays clear
    }
    SingletonRegistry::ResetAll();
}
} // namespace
