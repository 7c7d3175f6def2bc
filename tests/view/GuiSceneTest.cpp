// The field scene under a real GL context: its textures made from the
// generated scene images, the college field drawn in the top view and read
// back pixel by pixel, and a reset that keeps the textures and frees the
// display lists it replaces.
#include <gtest/gtest.h>

#include "support/GlCanvas.h"
#include "support/LogCapture.h"

#include "app/ContentFolders.h"
#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "core/SingletonRegistry.h"
#include "view/Camera.h"
#include "performers/PerformerMarker.h"
#include "view/Gui.h"

#include <wx/file.h>
#include <wx/filename.h>

#include <GL/gl.h>

#include <array>
#include <cstdlib>
#include <vector>

struct GuiSceneTest : testing::Test
{
    testsupport::GlCanvas canvas;
    Gui* gui = nullptr;
    Camera camera;

    void SetUp() override
    {
        SingletonRegistry::ResetAll();
        ASSERT_TRUE(canvas.IsCurrent());
        gui = GetGui();
        gui->Initialize();
        // The top view: 64 pixels over 2 units, centred on the field.
        camera.SetGlAttached(true);
        camera.SetViewport(64, 64);
        camera.SetOrthoZoom(2.0f / 64.0f);
        camera.MoveFocusTo(VECTOR3(0.0f, 0.0f, 0.0f));
    }
    void TearDown() override { SingletonRegistry::ResetAll(); }

    static DisplaySettings& Display() { return *GlobalSettings::GetInstance()->GetCurrentDisplaySettings(); }

    void Draw()
    {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glLoadIdentity();
        gui->DrawField();
        glFinish();
    }
    // The colour drawn at a field point.
    static std::array<int, 3> At(float x, float y)
    {
        std::array<GLubyte, 3> rgb{};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(static_cast<GLint>(32.0f + x * 32.0f), static_cast<GLint>(32.0f + y * 32.0f), 1, 1, GL_RGB,
                     GL_UNSIGNED_BYTE, rgb.data());
        return {rgb[0], rgb[1], rgb[2]};
    }
    static ::testing::AssertionResult Near(const std::array<int, 3>& got, const VECTOR4& want)
    {
        const int expected[3] = {static_cast<int>(want.r * 255.0f + 0.5f), static_cast<int>(want.g * 255.0f + 0.5f),
                                 static_cast<int>(want.b * 255.0f + 0.5f)};
        for (int c = 0; c < 3; ++c)
            if (std::abs(got[c] - expected[c]) > 2)
                return ::testing::AssertionFailure() << "(" << got[0] << ", " << got[1] << ", " << got[2]
                                                     << ") instead of (" << expected[0] << ", " << expected[1]
                                                     << ", " << expected[2] << ")";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(GuiSceneTest, InitializeMakesEveryTextureFromTheSceneImages)
{
    for (const unsigned int name : gui->GetSceneTextures())
    {
        EXPECT_NE(name, 0u);
        EXPECT_TRUE(glIsTexture(name)) << name;
    }
    for (const unsigned int list : {gui->GetFieldList(), gui->GetGridList(), gui->GetHashList()})
        EXPECT_TRUE(glIsList(list)) << list;
    EXPECT_EQ(gui->GetEquipmentName(1801), "snare");
    EXPECT_NE(gui->GetPerformerMarker(Gui::GetCharacterMarkerName('q')), nullptr);
}

// The display toggles rebuild the field and grid lists themselves.
TEST_F(GuiSceneTest, TheCollegeFieldFromAbove)
{
    Display().SetShowCanvasTextures(false);
    Display().SetShowGrid(true);
    Draw();
    const CanvasColourSet& colours = gui->GetCanvas().GetCanvasColours();
    // Between two grid lines of the 5-yard box left of midfield.
    EXPECT_TRUE(Near(At(-0.47f, 0.5f), colours.canvasColor));
    // The 50-yard line runs through the centre.
    EXPECT_TRUE(Near(At(0.0f, 0.5f), colours.majorColor));
    // A major grid line halfway to the 45.
    EXPECT_TRUE(Near(At(0.75f, 0.5f), colours.minorColor));

    Display().SetShowGrid(false);
    Draw();
    EXPECT_TRUE(Near(At(0.75f, 0.5f), colours.canvasColor));
    EXPECT_TRUE(Near(At(0.0f, 0.5f), colours.majorColor));

    // With the canvas textures the grass is drawn, still green.
    Display().SetShowCanvasTextures(true);
    Draw();
    const std::array<int, 3> grass = At(-0.47f, 0.5f);
    EXPECT_GT(grass[1], grass[0]);
    EXPECT_GT(grass[1], grass[2]);
}

// The top view leaves out the ground face where the field covers it: no
// pixel of the frame may depend on what the buffer held before, so two
// frames over different leftovers are the same, with and without the
// canvas textures and with the field partly off the window.
TEST_F(GuiSceneTest, TheGroundFaceUnderTheFieldIsNeverSeen)
{
    const auto frameOver = [this](float red, float green) {
        glClearColor(red, green, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glLoadIdentity();
        gui->DrawSkybox(GL_RENDER);
        gui->DrawField();
        glFinish();
        std::vector<GLubyte> pixels(64 * 64 * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 64, 64, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    ASSERT_EQ(gui->GetCamera()->GetMode(), Camera::kModeTop);
    for (const bool textures : {false, true})
        for (const VECTOR3& focus : {VECTOR3(0.0f, 0.0f, 0.0f), VECTOR3(30.0f, 12.0f, 0.0f)})
        {
            Display().SetShowCanvasTextures(textures);
            // The whole field and the ground around it in 64 pixels.
            camera.SetOrthoZoom(60.0f / 64.0f);
            camera.MoveFocusTo(focus);
            const std::vector<GLubyte> overRed = frameOver(1.0f, 0.0f);
            EXPECT_EQ(overRed, frameOver(0.0f, 1.0f)) << "textures " << textures << ", focus x " << focus.x;
        }
}

TEST_F(GuiSceneTest, ResetKeepsTexturesAndFreesTheListsItReplaces)
{
    const std::vector<unsigned int> textures = gui->GetSceneTextures();
    for (int round = 0; round < 3; ++round)
    {
        const unsigned int old[3] = {gui->GetFieldList(), gui->GetGridList(), gui->GetHashList()};
        gui->Reset();
        EXPECT_EQ(gui->GetSceneTextures(), textures);
        const unsigned int now[3] = {gui->GetFieldList(), gui->GetGridList(), gui->GetHashList()};
        for (const unsigned int list : old)
        {
            const bool reused = std::find(std::begin(now), std::end(now), list) != std::end(now);
            EXPECT_TRUE(reused || !glIsList(list)) << "list " << list << " was left behind";
        }
    }
    // A reset canvas is a new college field again.
    EXPECT_EQ(gui->GetFieldType(), Gui::kFieldCollege);
    EXPECT_EQ(gui->GetCanvasPath(), "NONE");
}

namespace
{
void SaveMarker(const wxString& path, int width, int height)
{
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxImage image(width, height);
    image.InitAlpha();
    image.SetAlpha(0, 0, 0); // a marker has clear ground
    ASSERT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
}
} // namespace

TEST_F(GuiSceneTest, MarkerFilesAreRegisteredAndBuiltOnFirstUse)
{
    const Gui::PerformerMarkerMap& markers = gui->GetPerformerMarkerMap();
    // The character markers are built at set-up, the others when asked for.
    for (const char* name : {"X3.png", "Q.png", "qq.png", "7.png", "ast.png", "Triangle.png"})
        ASSERT_EQ(markers.count(name), 1u) << name;
    EXPECT_NE(markers.at("qq.png"), nullptr);
    EXPECT_EQ(markers.at("Triangle.png"), nullptr);
    EXPECT_NE(gui->GetPerformerMarker("Triangle.png"), nullptr);
    EXPECT_NE(markers.at("Triangle.png"), nullptr);

    // The user's folder: sub-folders count, hidden ones do not; a file
    // there replaces the built-in one of the same name; a file that is no
    // image leaves the map when it is asked for.
    const wxString user = srd::misc::GetSrdPerformerMarkersDir(true);
    SaveMarker(user + "Q.png", 32, 32);
    SaveMarker(user + "Shapes/Mine.png", 64, 64);
    SaveMarker(user + ".hidden/Secret.png", 64, 64);
    wxFile(user + "Broken.png", wxFile::write).Write("not an image");
    gui->ClearPerformerMarkers();
    gui->LoadPerformerMarkers();
    EXPECT_EQ(markers.count("Mine.png"), 1u);
    EXPECT_EQ(markers.count("Secret.png"), 0u);
    ASSERT_EQ(markers.count("Broken.png"), 1u);
    testsupport::LogCapture log;
    EXPECT_EQ(gui->GetPerformerMarker("Broken.png"), nullptr);
    EXPECT_EQ(markers.count("Broken.png"), 0u);
    EXPECT_EQ(gui->GetPerformerMarker("Broken.png"), nullptr);
    const PerformerMarker* q = gui->GetPerformerMarkerForCharacter('Q');
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->GetImage().GetWidth(), 32);
    EXPECT_EQ(gui->GetPerformerMarker("nothing.png"), nullptr);
}

TEST_F(GuiSceneTest, MarkerBitmapsTakeThePerformersColour)
{
    // Black gives the marker's own bitmap.
    const wxBitmap own = gui->GetPerformerMarker("X3.png")->GetBitmap();
    const wxBitmap black = gui->CreatePerformerMarkerBitmap("X3.png", *wxBLACK);
    EXPECT_TRUE(black.IsSameAs(own));

    // The dark pixels take the colour; the others are clear.
    const wxImage x3 = gui->CreatePerformerMarkerBitmap("X3.png", wxColour(200, 10, 20)).ConvertToImage();
    ASSERT_TRUE(x3.IsOk());
    int coloured = 0, clear = 0;
    for (int y = 0; y < x3.GetHeight(); ++y)
        for (int x = 0; x < x3.GetWidth(); ++x)
        {
            if (x3.IsTransparent(x, y))
                ++clear;
            else if (x3.GetRed(x, y) == 200 && x3.GetGreen(x, y) == 10)
                ++coloured;
        }
    EXPECT_GT(coloured, 50);
    EXPECT_GT(clear, 1000);
    EXPECT_EQ(coloured + clear, x3.GetWidth() * x3.GetHeight());
}
