// The field camera: the eye placed from focus, angles and distance, the
// projections computed as GLU computes them, zooms that keep the point under
// the cursor, the saved-view stack, the playback auto-fit and the fit of a
// whole box that holds while the window changes size.
#include <gtest/gtest.h>

#include "support/GlCanvas.h"
#include "support/LogCapture.h"

#include "performers/PerformerList.h"
#include "view/Camera.h"

#include <GL/glu.h>
#include <wx/gdicmn.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// The field point under a window pixel, at the ground.
VECTOR3 GroundUnder(const Camera& camera, int x, int y)
{
    // Both points lie on the line of sight of the pixel, so any two different depths fix that
    // line. The factor t is where its z reaches 0, and it may exceed 1 when the ground lies beyond
    // the second point. A line level with the ground would divide by zero, so the pixel must look
    // down at the field.
    double n[3], f[3];
    camera.UnProject(x, y, 0.0, n[0], n[1], n[2]);
    camera.UnProject(x, y, 0.99, f[0], f[1], f[2]);
    const double t = n[2] / (n[2] - f[2]);
    return VECTOR3(static_cast<float>(n[0] - (n[0] - f[0]) * t), static_cast<float>(n[1] - (n[1] - f[1]) * t), 0.0f);
}

// The window point (y downwards) where the camera draws a field point, in
// a viewport of that size.
VECTOR2 WindowPoint(const Camera& camera, const VECTOR3& p, int width, int height)
{
    // The point goes through as a column vector with w = 1, which is why the fourth column is
    // added without a factor.
    const GlMatrix clip = camera.GetProjection() * camera.GetModelView();
    double out[4];
    for (int row = 0; row < 4; ++row)
        out[row] = clip.At(row, 0) * p.x + clip.At(row, 1) * p.y + clip.At(row, 2) * p.z + clip.At(row, 3);
    // Dividing by w gives -1 to 1 across the window. The y term is turned over: 1 becomes pixel 0
    // at the top and -1 becomes the height at the bottom. The point must lie in front of the eye,
    // or w is not positive and the result means nothing.
    return VECTOR2(static_cast<float>((out[0] / out[3] + 1.0) / 2.0 * width),
                   static_cast<float>((1.0 - out[1] / out[3]) / 2.0 * height));
}

// Everything but the mode keeps its default, and the tests below count on that: an eye 15 units
// from a focus at the origin, 45 degrees up.
Camera PerspectiveCamera()
{
    Camera camera;
    camera.SetMode(Camera::kModePerspective);
    return camera;
}
} // namespace

TEST(Camera, StartsAboveTheFieldLookingNorthInTheTopView)
{
    const Camera camera;
    EXPECT_EQ(camera.GetMode(), Camera::kModeTop);
    EXPECT_TRUE(camera.IsMouseEnabled());
    // 15 units from the origin at 45 degrees, south of it.
    EXPECT_NEAR(camera.GetLocation().x, 0.0f, 1e-4f);
    // 15 * sin(45°) = 10.6066, the same for the way south and for the height.
    EXPECT_NEAR(camera.GetLocation().y, -10.6066f, 1e-3f);
    EXPECT_NEAR(camera.GetLocation().z, 10.6066f, 1e-3f);
    // 720 x 320 pixels at 0.04 units a pixel: 28.8 x 12.8 units, centred.
    double x, y, z;
    // Window y runs downwards, so pixel (0, 320) is the lower-left corner of the view and gives
    // the negative half of both extents.
    camera.UnProject(0, 320, 0.0, x, y, z);
    EXPECT_NEAR(x, -14.4, 1e-4);
    EXPECT_NEAR(y, -6.4, 1e-4);
    camera.UnProject(720, 0, 0.0, x, y, z);
    EXPECT_NEAR(x, 14.4, 1e-4);
    EXPECT_NEAR(y, 6.4, 1e-4);
}

TEST(Camera, TopViewCentresItsWindowOnTheFocus)
{
    Camera camera;
    // The corner is counted in pixels at the current zoom: 4.0 / 0.04 = 100 and -2.0 / 0.04 = -50,
    // each less half the window.
    camera.MoveFocusTo(VECTOR3(4.0f, -2.0f, 0.0f));
    // 720 × 320 pixels at 0.04 units a pixel: 100 - 360 and -50 - 160.
    EXPECT_EQ(camera.GetOrthoX(), -260);
    EXPECT_EQ(camera.GetOrthoY(), -210);
}

TEST(Camera, PerspectiveFocusCarriesTheEyeAndKeepsItsHeight)
{
    Camera camera;
    // A locked camera ignores SetMode, so the mode is still the top view. The rest of the test
    // needs the perspective, hence the unlock and the second request.
    camera.SetModeLocked(true);
    camera.SetMode(Camera::kModePerspective);
    EXPECT_EQ(camera.GetMode(), Camera::kModeTop);
    camera.SetModeLocked(false);
    camera.SetMode(Camera::kModePerspective);

    camera.SetFocusHeight(0.4f);
    // The z of 9.0 is not taken over: the focus keeps the height set just before, 0.4, and only x
    // and y move it.
    camera.MoveFocusTo(VECTOR3(3.0f, 2.0f, 9.0f));
    EXPECT_FLOAT_EQ(camera.GetFocus().x, 3.0f);
    EXPECT_FLOAT_EQ(camera.GetFocus().z, 0.4f);
    // The eye moved along, level.
    EXPECT_NEAR(camera.GetLocation().x, 3.0f, 1e-4f);
    EXPECT_NEAR(camera.GetLocation().y, 2.0f - 10.6066f, 1e-3f);
    EXPECT_NEAR(camera.GetLocation().z, 10.6066f, 1e-3f);
}

TEST(Camera, ElevationStaysBetweenItsLimitsAndTheEyeAboveTheGround)
{
    Camera camera = PerspectiveCamera();
    // At 90 degrees the line of sight would be parallel to the z axis that serves as "up", and a
    // look-at matrix then has no sideways direction. The limit stops just short of that.
    camera.SetElevation(120.0f);
    EXPECT_FLOAT_EQ(camera.GetElevation(), 89.999f);
    camera.SetElevation(-30.0f);
    EXPECT_FLOAT_EQ(camera.GetElevation(), 6.5f);
    // Dragging down by 40 pixels raises the eye by 20 degrees.
    camera.SetLastMouse(100, 100);
    // Half a degree a pixel, counted from the clamped 6.5 and not from the -30 asked for: 6.5 + 40
    // * 0.5 = 26.5.
    camera.Orbit(100, 140);
    EXPECT_FLOAT_EQ(camera.GetElevation(), 26.5f);

    // While a performer is followed the eye may go below the focus.
    PerformerListSingleton::GetInstance()->AddNewPerformer(0.0f, 0.0f, "James");
    PerformerListSingleton::GetInstance()->SetFollowingPerformer(true);
    // Two limits act here. The angle stops at -45, and as 15 units at that angle would put the eye
    // about 10.6 below the focus, its height is held at 0.1 or more as well.
    camera.SetElevation(-80.0f);
    EXPECT_FLOAT_EQ(camera.GetElevation(), -45.0f);
    EXPECT_GE(camera.GetLocation().z, 0.1f);
    // The flag belongs to the singleton, not to the camera, so it does not end with this test's
    // camera.
    PerformerListSingleton::GetInstance()->SetFollowingPerformer(false);
}

TEST(Camera, ZoomStopsAtItsLimits)
{
    Camera camera;
    // A cursor of -1, -1 zooms about the centre of the window. Positive steps zoom in, which means
    // fewer field units a pixel in the top view and a shorter distance in the perspective.
    for (int i = 0; i < 400; ++i)
        camera.Zoom(1.0f, -1, -1);
    EXPECT_FLOAT_EQ(camera.GetOrthoZoom(), 0.001f);
    for (int i = 0; i < 400; ++i)
        camera.Zoom(-1.0f, -1, -1);
    EXPECT_FLOAT_EQ(camera.GetOrthoZoom(), 0.4f);

    camera.SetMode(Camera::kModePerspective);
    // 400 steps are ample: a step of 1 multiplies the distance by 0.96, so 15 falls to 0.65 after
    // about 77 of them, and the way out to 500 takes about 170.
    for (int i = 0; i < 400; ++i)
        camera.Zoom(1.0f, -1, -1);
    EXPECT_FLOAT_EQ(camera.GetDistance(), 0.65f);
    for (int i = 0; i < 400; ++i)
        camera.Zoom(-1.0f, -1, -1);
    EXPECT_FLOAT_EQ(camera.GetDistance(), 500.0f);

    // The limit setters name 701 alone as perspective.
    camera.SetMaxZoom(0.3f, Camera::kModePerspectiveFast);
    EXPECT_FLOAT_EQ(camera.GetState()._orthoZoomMax, 0.3f);
    EXPECT_FLOAT_EQ(camera.GetState()._distanceMax, 500.0f);
}

TEST(Camera, ZoomAboutTheCursorKeepsThePointUnderIt)
{
    Camera top;
    double before[3], after[3];
    top.UnProject(600, 50, 0.0, before[0], before[1], before[2]);
    top.Zoom(3.0f, 600, 50);
    // The corner of the top view is kept in whole pixels, so the point can slip by a fraction of a
    // pixel. One pixel is GetOrthoZoom() field units, which makes the zoom itself the tolerance.
    top.UnProject(600, 50, 0.0, after[0], after[1], after[2]);
    // Within a pixel of the new zoom.
    EXPECT_NEAR(after[0], before[0], top.GetOrthoZoom());
    EXPECT_NEAR(after[1], before[1], top.GetOrthoZoom());

    Camera centred;
    double c0[3], c1[3];
    // (360, 160) is the middle of the default 720 x 320 window, the point a zoom without a cursor
    // has to hold.
    centred.UnProject(360, 160, 0.0, c0[0], c0[1], c0[2]);
    centred.Zoom(-5.0f, -1, -1);
    centred.UnProject(360, 160, 0.0, c1[0], c1[1], c1[2]);
    EXPECT_NEAR(c1[0], c0[0], centred.GetOrthoZoom());
    EXPECT_NEAR(c1[1], c0[1], centred.GetOrthoZoom());

    Camera perspective = PerspectiveCamera();
    const VECTOR3 ground = GroundUnder(perspective, 500, 250);
    perspective.Zoom(4.0f, 500, 250);
    const VECTOR3 still = GroundUnder(perspective, 500, 250);
    EXPECT_NEAR(still.x, ground.x, 1e-3f);
    EXPECT_NEAR(still.y, ground.y, 1e-3f);
    // The factor is linear in the amount: 1 - 4 * 0.04 = 0.84, giving 12.6. Four single steps
    // would give 0.96 to the fourth power, about 0.849.
    EXPECT_FLOAT_EQ(perspective.GetDistance(), 15.0f * 0.84f);

    // Above the horizon the ray never reaches the ground: one plain step.
    Camera sky = PerspectiveCamera();
    // With a 45 degree field of view the top row looks 22.5 degrees above the centre line. At an
    // elevation of 7 that is 15.5 degrees above the horizon, so there is no ground point to hold
    // and the focus must not move.
    sky.SetElevation(7.0f);
    const VECTOR3 focus = sky.GetFocus();
    sky.Zoom(1.0f, 360, 0);
    EXPECT_FLOAT_EQ(sky.GetDistance(), 15.0f * 0.96f);
    EXPECT_EQ(sky.GetFocus(), focus);
}

TEST(Camera, DragsDependOnTheMode)
{
    Camera top;
    top.SetLastMouse(10, 10);
    // Orbiting has no effect in the top view, so the elevation keeps its starting value.
    top.Orbit(50, 70);
    EXPECT_FLOAT_EQ(top.GetElevation(), 45.0f);
    // Pan drags the field pixel for pixel, also in mode 704.
    top.SetMode(Camera::kModePerspectiveFast);
    top.SetLastMouse(10, 10);
    top.Pan(30, 5);
    // From the default corner (-360, -160): 20 pixels to the right lower x by 20, and 5 pixels up
    // lower y by 5, because the corner moves against the field.
    EXPECT_EQ(top.GetOrthoX(), -380);
    EXPECT_EQ(top.GetOrthoY(), -165);
    EXPECT_EQ(top.GetFocus(), VECTOR3(0.0f, 0.0f, 0.0f));

    // Without the mouse flag a perspective drag orbits.
    Camera perspective = PerspectiveCamera();
    perspective.SetMouseEnabled(false);
    perspective.SetLastMouse(0, 0);
    perspective.Pan(20, 0);
    // The eye starts south of the focus, at -90 degrees, and 20 pixels at half a degree each turn
    // it to -100.
    EXPECT_FLOAT_EQ(perspective.GetAzimuth(), -100.0f);
    EXPECT_EQ(perspective.GetFocus(), VECTOR3(0.0f, 0.0f, 0.0f));
}

TEST(Camera, PopViewRestoresEveryField)
{
    Camera camera;
    // Popping with nothing pushed must leave the camera as it is.
    camera.PopView();
    EXPECT_EQ(camera.GetMode(), Camera::kModeTop);

    camera.PushView();
    // This has to be a copy. GetState() can be bound by reference, as further down, and a
    // reference would follow the changes below and make the comparisons empty.
    const Camera::CameraState saved = camera.GetState();
    camera.SetMode(Camera::kModePerspectiveFast);
    camera.SetModeLocked(true);
    camera.SetMouseEnabled(false);
    camera.Zoom(3.0f, -1, -1);
    camera.SetOrthoZoom(0.2f);
    camera.SetLocationAndFocus(VECTOR3(4.0f, 5.0f, 6.0f), VECTOR3(1.0f, 1.0f, 0.0f));
    camera.SetMaxZoom(0.3f, Camera::kModePerspective);
    camera.SetModeLocked(false);
    camera.PopView();
    const Camera::CameraState& back = camera.GetState();
    EXPECT_EQ(back._location, saved._location);
    EXPECT_EQ(back._focus, saved._focus);
    EXPECT_EQ(back._direction, saved._direction);
    EXPECT_EQ(back._elevation, saved._elevation);
    EXPECT_EQ(back._azimuth, saved._azimuth);
    EXPECT_EQ(back._distance, saved._distance);
    // _orthoLocation is an array of x, y, width and height, so it is compared element by element;
    // == would compare addresses.
    EXPECT_TRUE(std::equal(back._orthoLocation, back._orthoLocation + 4, saved._orthoLocation));
    EXPECT_EQ(back._orthoZoom, saved._orthoZoom);
    EXPECT_EQ(back._distanceMax, saved._distanceMax);
    EXPECT_EQ(back._mode, saved._mode);
    EXPECT_EQ(back._mouseEnabled, saved._mouseEnabled);

    camera.ResetView();
    EXPECT_EQ(camera.GetState()._orthoLocation[2], 720);
}

TEST(Camera, AutoFitConvergesOnThePerformers)
{
    Camera camera;
    camera.SetViewport(800, 400);
    const VECTOR3 min(-6.0f, 1.0f, 0.0f), max(14.0f, 3.0f, 0.0f);
    // Each call goes only part of the way, as playback calls it once a frame, so the result is
    // checked after many calls.
    for (int frame = 0; frame < 200; ++frame)
        ASSERT_TRUE(camera.AutoFitBounds(min, max, 800, 400));
    // The fitted zoom: 24 units over 800 pixels, with a margin of 1.2.
    EXPECT_NEAR(camera.GetOrthoZoom(), 24.0f / 800.0f * 1.2f, 1e-5f);
    // The box is centred on x = 4: 4 / 0.036 is about 111.1, less half of 800 gives -288.9, cut to
    // -288.
    EXPECT_EQ(camera.GetOrthoX(), static_cast<int>(4.0f / camera.GetOrthoZoom() - 400.0f));
    // A window without width cannot be fitted, and the call says so by returning false.
    EXPECT_FALSE(camera.AutoFitBounds(min, max, 0, 400));

    Camera perspective = PerspectiveCamera();
    for (int frame = 0; frame < 300; ++frame)
        perspective.AutoFitBounds(VECTOR3(-40.0f, -10.0f, 0.0f), VECTOR3(40.0f, 10.0f, 0.0f), 800, 400);
    EXPECT_NEAR(perspective.GetFocus().x, 0.0f, 1e-3f);
    // At the focus, half the width of 40 units needs a distance of about 40 / (2 * tan 22.5°) =
    // 48.3 in a 2:1 window. The bound of 60 asks for room beyond that.
    EXPECT_GT(perspective.GetDistance(), 60.0f);

    // No performers: nothing to fit.
    EXPECT_FALSE(Camera().AutoFit(*PerformerListSingleton::GetInstance(), 800, 400));
}

// A field of 36 x 16 units with a bull pen of rows above it.
TEST(Camera, AFittedBoxIsWhollyInViewAndFillsIt)
{
    const VECTOR3 min(-18.0f, -8.0f, 0.0f), max(18.0f, 19.0f, 0.0f);
    struct Case
    {
        int mode, width, height;
    };
    // The box is 36 x 27 units, a ratio of 1.33. The first window is wider than that, so the
    // height decides the fit; the second is narrow, so the width does.
    for (const Case& c : {Case{Camera::kModeTop, 1443, 1018}, Case{Camera::kModeTop, 400, 900},
                          Case{Camera::kModePerspective, 1443, 1018}, Case{Camera::kModePerspective, 400, 900}})
    {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.width << " x " << c.height);
        Camera camera;
        camera.SetMode(c.mode);
        // The size must be set before the fit, which depends on it.
        camera.SetViewport(c.width, c.height);
        camera.FitBounds(min, max);
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        // The box is flat and straight edges are drawn straight, so its outermost window points
        // are corners and four of them are enough.
        for (const VECTOR3& corner : {min, max, VECTOR3(min.x, max.y, 0.0f), VECTOR3(max.x, min.y, 0.0f)})
        {
            const VECTOR2 at = WindowPoint(camera, corner, c.width, c.height);
            EXPECT_TRUE(at.x > 0.0f && at.x < c.width && at.y > 0.0f && at.y < c.height) << at.x << ", " << at.y;
            left = std::min(left, at.x);
            right = std::max(right, at.x);
            top = std::min(top, at.y);
            bottom = std::max(bottom, at.y);
        }
        // The top view fills to the margin; the perspective's far edge is
        // drawn smaller.
        const float fill = c.mode == Camera::kModeTop ? 0.85f : 0.5f;
        // Only one direction limits the fit, so the larger of the two shares is the one that has
        // to be high.
        EXPECT_GT(std::max((right - left) / c.width, (bottom - top) / c.height), fill);
        if (c.mode == Camera::kModeTop)
            EXPECT_NEAR((left + right) / 2.0f, c.width / 2.0f, 1.0f);
    }
}

// No length on the field is drawn longer than the camera says a unit can
// be, anywhere in the window; nor many times shorter where the field comes
// nearest (the field's textures are made for it).
TEST(Camera, TheMostPixelsAFieldUnitCoversBoundsEveryVisiblePoint)
{
    struct Case
    {
        int mode, width, height;
        VECTOR3 eye, focus;
    };
    const Case cases[] = {
        {Camera::kModeTop, 720, 320, VECTOR3(), VECTOR3(1.0f, 2.0f, 0.0f)},
        {Camera::kModePerspective, 720, 320, VECTOR3(0.0f, -10.0f, 2.5f), VECTOR3(0.0f, -4.5f, 0.0f)},
        {Camera::kModePerspective, 400, 900, VECTOR3(3.0f, -2.0f, 0.6f), VECTOR3(-1.0f, 1.0f, 0.0f)},
        {Camera::kModePerspective, 1443, 1018, VECTOR3(-6.0f, 4.0f, 9.0f), VECTOR3(0.0f, 0.0f, 0.0f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.width << " x " << c.height);
        Camera camera;
        camera.SetMode(c.mode);
        camera.SetViewport(c.width, c.height);
        if (c.mode == Camera::kModeTop)
            camera.MoveFocusTo(c.focus);
        else
            camera.SetLocationAndFocus(c.eye, c.focus);
        const GlMatrix clip = camera.GetProjection() * camera.GetModelView();
        // The window point of a field point; false behind the eye.
        const auto window = [&](double x, double y, std::array<double, 2>& at) {
            double out[4];
            for (int row = 0; row < 4; ++row)
                out[row] = clip.At(row, 0) * x + clip.At(row, 1) * y + clip.At(row, 3);
            // There is no z term because the points lie on the ground. Here y is not turned over,
            // which changes neither lengths nor the test against the window. Behind the eye the
            // values are meaningless, so callers must heed the returned flag first.
            at = {(out[0] / out[3] + 1.0) / 2.0 * c.width, (out[1] / out[3] + 1.0) / 2.0 * c.height};
            return out[3] > 0.0;
        };
        const double bound = camera.GetMostPixelsPerUnit();
        double most = 0.0;
        constexpr double kStep = 1e-4;
        for (double x = -30.0; x <= 30.0; x += 0.25)
            for (double y = -30.0; y <= 30.0; y += 0.25)
            {
                std::array<double, 2> at;
                if (!window(x, y, at) || at[0] < 0.0 || at[0] > c.width || at[1] < 0.0 || at[1] > c.height)
                    continue;
                // Four directions 45 degrees apart cover half a turn; the opposite ones would
                // measure the same lengths.
                for (const double angle : {0.0, 0.785, 1.571, 2.356})
                {
                    std::array<double, 2> next;
                    // A tiny step measures the local scale. In the top view at 0.04 units a pixel,
                    // 0.0001 units cover 0.0025 pixels, which is 25 pixels a unit.
                    if (window(x + kStep * std::cos(angle), y + kStep * std::sin(angle), next))
                        most = std::max(most, std::hypot(next[0] - at[0], next[1] - at[1]) / kStep);
                }
            }
        // If no grid point were in view, most would stay 0 and the upper bound would hold without
        // having tested anything.
        ASSERT_GT(most, 0.0);
        // The thousandth allows for rounding in the measured step. The lower check keeps the bound
        // from being met by simply being huge.
        EXPECT_LE(most, bound * 1.001);
        EXPECT_GT(most, bound / 3.0);
    }
}

// A new size of the view changes the top view's width and height only: its
// lower-left corner and its zoom stay, also right after a fit, and the
// perspective keeps its eye.
TEST(Camera, AResizeKeepsTheTopViewsCornerAndZoom)
{
    const VECTOR3 min(-18.0f, -8.0f, 0.0f), max(18.0f, 8.0f, 0.0f);
    Camera camera;
    camera.SetViewport(800, 600);
    camera.FitBounds(min, max);
    const int x = camera.GetOrthoX(), y = camera.GetOrthoY();
    const float zoom = camera.GetOrthoZoom();
    // The empty size comes first, so the sizes after it also show that passing through 0 x 0 loses
    // neither corner nor zoom.
    for (const wxSize size : {wxSize(0, 0), wxSize(1443, 1018), wxSize(400, 300)})
    {
        camera.SetViewport(size.x, size.y);
        EXPECT_EQ(camera.GetOrthoX(), x) << size.x;
        EXPECT_EQ(camera.GetOrthoY(), y) << size.x;
        // Exact equality is meant, since a resize must not recompute the zoom at all.
        EXPECT_EQ(camera.GetOrthoZoom(), zoom) << size.x;
        EXPECT_EQ(camera.GetState()._orthoLocation[2], size.x);
        EXPECT_EQ(camera.GetState()._orthoLocation[3], size.y);
    }

    Camera perspective = PerspectiveCamera();
    perspective.SetViewport(800, 600);
    perspective.FitBounds(min, max);
    const VECTOR3 eye = perspective.GetLocation();
    const float distance = perspective.GetDistance();
    perspective.SetViewport(400, 600);
    EXPECT_EQ(perspective.GetLocation(), eye);
    EXPECT_EQ(perspective.GetDistance(), distance);
}

TEST(Camera, LogViewportNamesTheViewportSize)
{
    Camera camera;
    camera.SetViewport(640, 480);
    testsupport::LogCapture log;
    // The log level is global to the program, so it is kept and put back. The message is logged at
    // debug level and would be dropped under a lower one.
    const wxLogLevel level = wxLog::GetLogLevel();
    wxLog::SetLogLevel(wxLOG_Debug);
    camera.LogViewport("resize");
    wxLog::SetLogLevel(level);
    EXPECT_TRUE(log.Contains("#### LogViewport: resize (640, 480 )", wxLOG_Debug));
}

TEST(Camera, ProjectionsEqualWhatGluGives)
{
    testsupport::GlCanvas canvas;
    // The GL and GLU matrix calls below work on the current context, so going on without one would
    // compare nothing useful.
    ASSERT_TRUE(canvas.IsCurrent());
    Camera camera = PerspectiveCamera();
    camera.SetViewport(64, 64);
    camera.SetLocationAndFocus(VECTOR3(3.0f, -9.0f, 7.0f), VECTOR3(1.0f, 2.0f, 0.0f));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, 1.0, 0.1, 1000.0);
    // The look-at is multiplied onto the projection matrix, so the camera's GetProjection() is
    // expected to hold the view as well. That is why gluUnProject gets an identity model-view
    // further down.
    gluLookAt(3.0, -9.0, 7.0, 1.0, 2.0, 0.0, 0.0, 0.0, 1.0);
    GLdouble glu[16];
    glGetDoublev(GL_PROJECTION_MATRIX, glu);
    // The tolerance grows with the element, so large entries are compared relatively and those
    // near zero absolutely.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(camera.GetProjection().Data()[i], glu[i], 1e-5 * (1.0 + std::fabs(glu[i]))) << i;

    const GLdouble identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const GLint viewport[4] = {0, 0, 64, 64};
    GLdouble gx, gy, gz;
    // GL counts window y from the bottom, the camera from the top: row 30 of 64 is 34 here.
    gluUnProject(20.0, 64.0 - 30.0, 0.5, identity, glu, viewport, &gx, &gy, &gz);
    double x, y, z;
    camera.UnProject(20.0, 30.0, 0.5, x, y, z);
    EXPECT_NEAR(x, gx, 1e-4);
    EXPECT_NEAR(y, gy, 1e-4);
    EXPECT_NEAR(z, gz, 1e-4);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}
