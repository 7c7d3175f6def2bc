// The venue around the field, seen from above: the stands beside the
// sidelines, the stadium on all four sides with its light towers, the arena
// around a custom canvas; a venue whose model is missing shows a box at each
// of its places; the arena's shell fades in as the camera zooms out and its
// ceiling shows only from a low perspective camera.
#include <gtest/gtest.h>

#include "app/GlobalSettings.h"
#include "core/SingletonRegistry.h"
#include "equipment/PropStadium.h"
#include "equipment/PropStands.h"
#include "equipment/PropModels.h"
#include "equipment/PropUDArena.h"
#include "models/CallyMale.h"
#include "support/TestFiles.h"
#include "view/Camera.h"
#include "view/Gui.h"
#include "view/VenueProps.h"

#include "../support/GlCanvas.h"

#include <cal3d/corematerial.h>
#include <cal3d/coremodel.h>
#include <cal3d/model.h>
#include <cal3d/renderer.h>

#include <wx/filefn.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace
{
// Looks straight down on the square of half side `extent` about (x, y);
// the colour at its centre after the drawing, on a white ground.
std::array<GLubyte, 3> CentreSeen(float x, float y, float extent, const std::function<void()>& draw)
{
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(x - extent, x + extent, y - extent, y + extent, -20, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw();
    glFinish();
    std::array<GLubyte, 3> rgb{};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(32, 32, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

bool Drawn(const std::array<GLubyte, 3>& rgb)
{
    return rgb[0] != 255 || rgb[1] != 255 || rgb[2] != 255;
}

struct VenueCase
{
    const char* what;
    int scenery;
    bool custom;
    bool besideSideline; // (0, 22): the stands and the stadium's sides
    bool beyondEnd;      // (34, 0): the stadium's ends
    bool lightTower;     // (20, -28): a light tower of the stadium
    bool aroundCanvas;   // (9, 0): the arena's seats
    // The sets made by now: each the first time it is drawn, no other.
    bool standsMade;
    bool stadiumMade;
    bool arenaMade;
};

TEST(VenuePropsTest, TheSettingsChooseTheVenue)
{
    SingletonRegistry::ResetAll();
    testsupport::GlCanvas canvas;
    ASSERT_TRUE(canvas.IsCurrent());
    const VenueCase cases[] = {
        {"stands", 1, false, true, false, false, false, true, false, false},
        {"stadium", 2, false, true, true, true, false, true, true, false},
        {"arena whatever the scenery", 1, true, false, false, false, true, true, true, true},
    };
    VenueProps venue;
    EXPECT_FALSE(venue.HasStands() || venue.HasStadium() || venue.HasArena());
    for (const VenueCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        GlobalSettings::GetInstance()->SetSceneryType(c.scenery);
        auto seen = [&](float x, float y) {
            return Drawn(CentreSeen(x, y, 0.25f, [&] { venue.Draw(GL_RENDER, c.custom); }));
        };
        EXPECT_EQ(seen(0, 22), c.besideSideline);
        EXPECT_EQ(seen(34, 0), c.beyondEnd);
        EXPECT_EQ(seen(20, -28), c.lightTower);
        EXPECT_EQ(seen(9, 0), c.aroundCanvas);
        if (!c.custom)
            EXPECT_FALSE(seen(0, 0)) << "the field itself stays clear";
        EXPECT_EQ(venue.HasStands(), c.standsMade);
        EXPECT_EQ(venue.HasStadium(), c.stadiumMade);
        EXPECT_EQ(venue.HasArena(), c.arenaMade);
        EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    }
    SingletonRegistry::ResetAll();
}

TEST(VenuePropsTest, AMissingVenueModelShowsTheDefaultBoxAtEachPlace)
{
    SingletonRegistry::ResetAll();
    testsupport::GlCanvas canvas;
    ASSERT_TRUE(canvas.IsCurrent());
    const wxString working = wxGetCwd();
    // A working folder without the venue models.
    ASSERT_TRUE(wxSetWorkingDirectory(testsupport::TempFolder("no-venues")));
    auto stands = std::make_unique<PropStands>();
    auto stadium = std::make_unique<PropStadium>();
    wxSetWorkingDirectory(working);
    EXPECT_FALSE(stands->GetStands().HasModel());

    const VECTOR2 standsPlaces[] = {{0, -16}, {0, 16}};
    for (const VECTOR2& p : standsPlaces)
        EXPECT_TRUE(Drawn(CentreSeen(p.x, p.y, 1.0f, [&] { stands->Draw(GL_RENDER); }))) << p.x << ", " << p.y;
    const VECTOR2 stadiumPlaces[] = {{0, -19}, {0, 19}, {30, 0}, {-30, 0}, {-20, 28}, {0, -28}, {20, 28}};
    for (const VECTOR2& p : stadiumPlaces)
        EXPECT_TRUE(Drawn(CentreSeen(p.x, p.y, 1.0f, [&] { stadium->Draw(GL_RENDER); }))) << p.x << ", " << p.y;
    // Nothing but the boxes: beside a place there is nothing.
    EXPECT_FALSE(Drawn(CentreSeen(0, 22, 1.0f, [&] { stadium->Draw(GL_RENDER); })));
    SingletonRegistry::ResetAll();
}

// The box of a venue piece holds every vertex of its shipped model as it
// is drawn, and the default box drawn when the model cannot be read: a
// view that sees none of the boxes sees none of the venue.
TEST(VenuePropsTest, EachVenueModelLiesInsideTheBoxItsViewTestUses)
{
    std::vector<PropSet::Piece> pieces = PropStands::Pieces();
    for (const PropSet::Piece& piece : PropStadium::Pieces())
        pieces.push_back(piece);
    for (const PropSet::Piece& piece : pieces)
    {
        SCOPED_TRACE(piece.configuration);
        std::shared_ptr<CalCoreModel> core = PropModels::Load(piece.configuration);
        ASSERT_TRUE(core);
        CallyMale model(core.get(), wxString());
        CalRenderer* renderer = model.GetCalModel()->getRenderer();
        ASSERT_TRUE(renderer->beginRendering());
        VECTOR3 low(1e9f, 1e9f, 1e9f), high(-1e9f, -1e9f, -1e9f);
        std::vector<float> xyz;
        for (int mesh = 0; mesh < renderer->getMeshCount(); ++mesh)
            for (int submesh = 0; submesh < renderer->getSubmeshCount(mesh); ++submesh)
            {
                if (!renderer->selectMeshSubmesh(mesh, submesh) || renderer->getVertexCount() <= 0)
                    continue;
                xyz.resize(static_cast<std::size_t>(renderer->getVertexCount()) * 3);
                const int count = renderer->getVertices(xyz.data());
                for (int i = 0; i < count * 3; i += 3)
                {
                    low = VECTOR3(std::min(low.x, xyz[i]), std::min(low.y, xyz[i + 1]), std::min(low.z, xyz[i + 2]));
                    high = VECTOR3(std::max(high.x, xyz[i]), std::max(high.y, xyz[i + 1]),
                                   std::max(high.z, xyz[i + 2]));
                }
            }
        renderer->endRendering();
        const Prop standIn;
        const VECTOR3 half = standIn.GetSize();
        low = VECTOR3(std::min(low.x, -half.x), std::min(low.y, -half.y), std::min(low.z, 0.0f));
        high = VECTOR3(std::max(high.x, half.x), std::max(high.y, half.y), std::max(high.z, 2.0f * half.z));
        EXPECT_TRUE(piece.low.x <= low.x && piece.low.y <= low.y && piece.low.z <= low.z && piece.high.x >= high.x &&
                    piece.high.y >= high.y && piece.high.z >= high.z)
            << "the model spans (" << low.x << ", " << low.y << ", " << low.z << ") to (" << high.x << ", "
            << high.y << ", " << high.z << ")";
    }
}

TEST(VenuePropsTest, TheArenaShellFadesInAsTheCameraZoomsOutAndTheCeilingShowsOnlyFromBelow)
{
    SingletonRegistry::ResetAll();
    testsupport::GlCanvas canvas;
    ASSERT_TRUE(canvas.IsCurrent());
    const std::pair<float, float> fades[] = {{0.0f, 0.0f}, {0.04f, 0.0f}, {0.1f, 0.3f}, {0.24f, 1.0f}, {0.9f, 1.0f}};
    for (const auto& [zoom, alpha] : fades)
        EXPECT_NEAR(PropUDArena::OutsideAlpha(zoom), alpha, 1e-5f) << zoom;

    Camera& camera = *GetGui()->GetCamera();
    camera.SetMode(Camera::kModePerspective);
    camera.SetLocationAndFocus(VECTOR3(0, -3, 2), VECTOR3(0, 0, 0));
    ASSERT_LT(camera.GetZoomFraction(), 0.04f);
    ASSERT_GT(camera.GetZoomFraction(), 0.0f);
    PropUDArena arena;
    ASSERT_TRUE(arena.GetOutside().GetCoreModel());
    const CalCoreMaterial::Color loaded = arena.GetOutside().GetCoreModel()->getCoreMaterial(0)->getDiffuseColor();
    // The shell fades on a model of its own, read again at its first fade.
    auto shellAlpha = [&] { return arena.GetOutside().GetCoreModel()->getCoreMaterial(0)->getDiffuseColor().alpha; };

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Low in perspective, near: the shell is clear and the ceiling hides
    // the middle of the hall.
    EXPECT_TRUE(Drawn(CentreSeen(0, 0, 0.5f, [&] { arena.Draw(GL_RENDER); }))) << "the ceiling";
    EXPECT_EQ(shellAlpha(), 0);

    // The top view draws no ceiling; zoomed right in, the shell is clear.
    camera.SetMode(Camera::kModeTop);
    camera.SetOrthoZoom(camera.GetState()._orthoZoomMin);
    EXPECT_FALSE(Drawn(CentreSeen(0, 0, 0.5f, [&] { arena.Draw(GL_RENDER); })));
    // Zoomed out, the shell closes over the hall.
    camera.SetOrthoZoom(camera.GetState()._orthoZoomMax);
    EXPECT_TRUE(Drawn(CentreSeen(0, 0, 0.5f, [&] { arena.Draw(GL_RENDER); }))) << "the roof";
    EXPECT_EQ(shellAlpha(), 255);
    // High in perspective: no ceiling either.
    camera.SetMode(Camera::kModePerspective);
    camera.SetLocationAndFocus(VECTOR3(0, -3, 7), VECTOR3(0, 0, 0));
    camera.SetMaxZoom(1000.0f, Camera::kModePerspective);
    ASSERT_LT(camera.GetZoomFraction(), 0.04f);
    EXPECT_FALSE(Drawn(CentreSeen(0, 0, 0.5f, [&] { arena.Draw(GL_RENDER); })));
    glDisable(GL_BLEND);

    // Until the zoom first changes, the shell keeps its own colours.
    camera.SetMode(Camera::kModeTop);
    camera.SetOrthoZoom(camera.GetState()._orthoZoomMin);
    ASSERT_EQ(camera.GetZoomFraction(), 0.0f);
    PropUDArena fresh;
    fresh.Draw(GL_RENDER);
    const CalCoreMaterial::Color kept = fresh.GetOutside().GetCoreModel()->getCoreMaterial(0)->getDiffuseColor();
    EXPECT_EQ(kept.red, loaded.red);
    EXPECT_EQ(kept.alpha, loaded.alpha);
    EXPECT_NE(kept.red, 255) << "the shell's own colour is not white";
    SingletonRegistry::ResetAll();
}
} // namespace
