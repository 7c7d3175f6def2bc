// The field scene under a real GL context: its textures made from the
// generated scene images when first drawn, at the size shown, the college
// field drawn in the top view and read back pixel by pixel (its surface in
// one pass against the three passes it replaces), and a reset that keeps the
// textures and frees the display lists it replaces.
#include <gtest/gtest.h>

#include "support/GlCanvas.h"
#include "support/LogCapture.h"

#include "app/ContentFolders.h"
#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "core/SingletonRegistry.h"
#include "forms/BullPen.h"
#include "view/Camera.h"
#include "performers/PerformerMarker.h"
#include "performers/PerformerMarkerName.h"
#include "view/Gui.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <set>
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
    // The 64 x 64 pixels at the canvas's lower left corner, once drawn.
    static std::vector<GLubyte> ReadCorner()
    {
        glFinish();
        std::vector<GLubyte> pixels(64 * 64 * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 64, 64, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    // A frame of the field as the view draws it, from its kept picture
    // where it keeps one.
    std::vector<GLubyte> FieldFrame()
    {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glLoadIdentity();
        gui->PrepareFieldFrame();
        gui->DrawSkybox(GL_RENDER);
        gui->DrawField();
        return ReadCorner();
    }
    // The same frame drawn by the field's own lists.
    std::vector<GLubyte> FieldDrawnByItsLists()
    {
        glClear(GL_COLOR_BUFFER_BIT);
        glLoadIdentity();
        gui->DrawSkybox(GL_RENDER);
        glCallList(gui->GetFieldList());
        gui->GetBullPen()->Draw(GL_RENDER);
        return ReadCorner();
    }
    // The top view at that zoom (units a pixel) and focus.
    void LookAt(float zoom, const VECTOR3& focus)
    {
        camera.SetOrthoZoom(zoom);
        gui->GetCamera()->SetOrthoZoom(zoom);
        camera.MoveFocusTo(focus);
    }
    // Three frames there, each the one the field's lists draw.
    void ExpectFramesAsTheListsDraw(float zoom, const VECTOR3& focus)
    {
        LookAt(zoom, focus);
        const std::vector<GLubyte> want = FieldDrawnByItsLists();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Differing(FieldFrame(), want), 0)
                << "zoom " << zoom << ", focus x " << focus.x << ", frame " << i;
    }
    struct View
    {
        float zoom;
        VECTOR3 focus;
    };
    // Channels further apart than the rounding of texture filtering.
    static int Differing(const std::vector<GLubyte>& a, const std::vector<GLubyte>& b)
    {
        int count = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            count += std::abs(a[i] - b[i]) > 2;
        return count;
    }
};

namespace
{
GLint WidthOf(unsigned int texture)
{
    GLint width = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    return width;
}

} // namespace

// Set-up makes the lists and, for them, the textures of the grass look at
// the size the view shows them; nothing of the paper look, no sky face.
// A closer view makes them again, larger, under the same names.
TEST_F(GuiSceneTest, TexturesAreMadeWhenFirstShownAtTheSizeShown)
{
    for (const unsigned int list : {gui->GetFieldList(), gui->GetGridList(), gui->GetHashList()})
        EXPECT_TRUE(glIsList(list)) << list;
    Camera& view = *gui->GetCamera();
    ASSERT_EQ(view.GetMode(), Camera::kModeTop);
    // Surface and line grain, mottling with clouds, the clouds, six digits.
    const std::vector<unsigned int> made = gui->GetSceneTextures();
    EXPECT_EQ(made.size(), 10u);
    for (const unsigned int name : made)
        EXPECT_TRUE(glIsTexture(name)) << name;

    SceneTextures& textures = gui->GetTextures();
    const unsigned int surface = textures.GetSurface(SceneTextures::kGrass, 1);
    const unsigned int digit = textures.GetDigit(SceneTextures::kGrass, 5, 1);
    // One repeat of the grass (a 96th of the width) and a number's image
    // on screen, and the texels made for them: as many, not the images'.
    const float grassPixels = 2.0f * gui->GetCanvasSize().x / 96.0f / view.GetOrthoZoom();
    const float digitPixels = 0.375f / view.GetOrthoZoom();
    const auto sizedFor = [](unsigned int texture, float pixels) {
        return WidthOf(texture) >= pixels && WidthOf(texture) < 2.0f * pixels;
    };
    EXPECT_TRUE(sizedFor(surface, grassPixels)) << WidthOf(surface) << " for " << grassPixels;
    EXPECT_TRUE(sizedFor(digit, digitPixels)) << WidthOf(digit) << " for " << digitPixels;

    view.SetOrthoZoom(0.002f);
    Draw();
    EXPECT_TRUE(sizedFor(surface, grassPixels * 20.0f)) << WidthOf(surface);
    EXPECT_TRUE(sizedFor(digit, digitPixels * 20.0f)) << WidthOf(digit);
    EXPECT_EQ(textures.GetSurface(SceneTextures::kGrass, 1), surface);
    EXPECT_EQ(gui->GetSceneTextures(), made);
    EXPECT_EQ(gui->GetEquipmentName(1801), "snare");

    // The numbers' images are grey: kept as luminance and alpha, half the
    // memory of colour.
    GLint luminance = 0, red = 0;
    glBindTexture(GL_TEXTURE_2D, digit);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_LUMINANCE_SIZE, &luminance);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_RED_SIZE, &red);
    EXPECT_GT(luminance, 0);
    EXPECT_EQ(red, 0);
}

// The grass, its mottling and the cloud shadows drawn in one pass give the
// picture the three passes gave: the grass over the canvas colour, then
// multiplied by the mottling, then by the clouds.
TEST_F(GuiSceneTest, TheSurfaceInOnePassIsThePictureOfItsThreePasses)
{
    Display().SetShowGrid(false);
    Display().SetShowCanvasTextures(true);
    // Left of midfield, above the middle: no line, hash or number there.
    camera.MoveFocusTo(VECTOR3(-0.9f, 1.0f, 0.0f));
    gui->GetCamera()->SetOrthoZoom(camera.GetOrthoZoom());
    Draw();
    const std::vector<GLubyte> onePass = ReadCorner();

    const float W = gui->GetCanvasSize().x, Y = gui->GetCanvasSize().y;
    wxImage mottling;
    ASSERT_TRUE(mottling.LoadFile("bitmaps/Grass/DiffuseFieldGrass.tga", wxBITMAP_TYPE_TGA));
    GLuint mottlingTexture = 0;
    glGenTextures(1, &mottlingTexture);
    glBindTexture(GL_TEXTURE_2D, mottlingTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, mottling.GetWidth(), mottling.GetHeight(), 0, GL_RGB, GL_UNSIGNED_BYTE,
                 mottling.GetData());
    const auto quad = [&](float s, float t) {
        const float corners[4][2] = {{-W, Y}, {-W, -Y}, {W, -Y}, {W, Y}};
        const float uv[4][2] = {{0.0f, 0.0f}, {0.0f, t}, {s, t}, {s, 0.0f}};
        glBegin(GL_QUADS);
        for (int i = 0; i < 4; ++i)
        {
            glTexCoord2f(uv[i][0], uv[i][1]);
            glVertex3f(corners[i][0], corners[i][1], 0.0f);
        }
        glEnd();
    };
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
    glBindTexture(GL_TEXTURE_2D, gui->GetTextures().GetSurface(SceneTextures::kGrass, SceneTextures::kFullGrain));
    const VECTOR4 canvas = gui->GetCanvas().GetCanvasColours().canvasColor;
    glColor4f(canvas.r, canvas.g, canvas.b, canvas.a);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    quad(96.0f, 42.67f);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    for (const unsigned int overlay : {static_cast<unsigned int>(mottlingTexture), gui->GetTextures().GetClouds()})
    {
        glBindTexture(GL_TEXTURE_2D, overlay);
        quad(1.0f, 1.0f);
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_TEXTURE_2D);
    glDeleteTextures(1, &mottlingTexture);
    const std::vector<GLubyte> threePasses = ReadCorner();

    // Between the yard line at -1.5 and midfield, above the cross and
    // below the hash bars (the field's marks, not drawn by the three).
    int worst = 0;
    std::set<int> greens;
    for (int row = 12; row < 56; ++row)
        for (int column = 16; column < 48; ++column)
            for (int c = 0; c < 3; ++c)
            {
                const std::size_t i = static_cast<std::size_t>(row * 64 + column) * 3 + c;
                worst = std::max(worst, std::abs(onePass[i] - threePasses[i]));
                if (c == 1)
                    greens.insert(onePass[i]);
            }
    EXPECT_LE(worst, 2);
    // The picture is grass, not a plain colour.
    EXPECT_GT(greens.size(), 4u);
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

// A flat view clears to a ground of one colour: the ground face is read to
// know it, and never made a texture.
TEST_F(GuiSceneTest, APlainGroundIsClearedToWithoutItsTexture)
{
    ASSERT_EQ(gui->GetCamera()->GetMode(), Camera::kModeTop);
    const std::vector<unsigned int> made = gui->GetSceneTextures();
    VECTOR4 ground;
    ASSERT_TRUE(gui->GetTextures().IsPlainGround(ground)) << gui->GetTextures().GetSkyBox();
    glLoadIdentity();
    gui->DrawSkybox(GL_RENDER);
    glFinish();
    EXPECT_EQ(gui->GetSceneTextures(), made);
    EXPECT_TRUE(Near(At(0.0f, 0.0f), ground));
}

// Once the view held still for a frame, the field is put on screen from
// its kept picture; every frame is still the one the field's lists draw:
// the whole field small, a corner with the grid past the field's edges (the
// picture made in several tiles of the window), the same after a pan by
// whole pixels, another zoom, and after the canvas changed.
TEST_F(GuiSceneTest, TheFieldKeptAsAPictureIsTheFieldItsListsDraw)
{
    Display().SetShowGrid(true);
    Display().SetShowCanvasTextures(true);
    const auto frame = [this] { return FieldFrame(); };
    const auto drawnByTheLists = [this] { return FieldDrawnByItsLists(); };
    const View views[] = {
        {40.0f / 64.0f, VECTOR3(0.0f, 0.0f, 0.0f)},
        {0.25f, VECTOR3(17.0f, 7.0f, 0.0f)},
        {0.25f, VECTOR3(17.0f + 3.0f * 0.25f, 7.0f - 5.0f * 0.25f, 0.0f)},
        {0.3f, VECTOR3(-2.0f, 1.0f, 0.0f)},
    };
    for (const View& view : views)
    {
        ExpectFramesAsTheListsDraw(view.zoom, view.focus);
        EXPECT_NE(gui->GetFieldBake().GetTexture(), 0u) << "zoom " << view.zoom;
    }

    const std::vector<GLubyte> before = frame();
    gui->SetColour(Gui::kColourYardLine, wxColour(255, 0, 0));
    const std::vector<GLubyte> want = drawnByTheLists();
    EXPECT_GT(Differing(want, before), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Differing(frame(), want), 0) << "frame " << i << " after the change";
}

// A camera fitting itself to playback eases its zoom a little every frame:
// the kept picture stands for the field scaled, still the field its lists
// draw but for the filtering (judged over blocks of pixels), until
// the field's size has drifted past the bound; then the field is drawn by
// its lists and, once the view settles, the picture is made again.
TEST_F(GuiSceneTest, AFieldZoomedALittleIsDrawnFromItsPictureScaled)
{
    Display().SetShowGrid(true);
    Display().SetShowCanvasTextures(true);
    const auto frame = [this] { return FieldFrame(); };
    const auto drawnByTheLists = [this] { return FieldDrawnByItsLists(); };
    // The largest difference of a channel's mean over a block of 8 x 8
    // pixels (a line filtered across two pixels moves half its weight
    // into a neighbouring block of 4), and the mean difference of all.
    const auto differences = [](const std::vector<GLubyte>& a, const std::vector<GLubyte>& b) {
        int largest = 0;
        for (int by = 0; by < 64; by += 8)
            for (int bx = 0; bx < 64; bx += 8)
                for (int c = 0; c < 3; ++c)
                {
                    int sum = 0;
                    for (int y = by; y < by + 8; ++y)
                        for (int x = bx; x < bx + 8; ++x)
                        {
                            const std::size_t i = static_cast<std::size_t>(y * 64 + x) * 3 + c;
                            sum += a[i] - b[i];
                        }
                    largest = std::max(largest, std::abs(sum) / 64);
                }
        double total = 0.0;
        for (std::size_t i = 0; i < a.size(); ++i)
            total += std::abs(a[i] - b[i]);
        return std::make_pair(largest, total / static_cast<double>(a.size()));
    };
    const auto view = [this](float zoom, const VECTOR3& focus) { LookAt(zoom, focus); };
    const auto pictureWidth = [&] { return WidthOf(gui->GetFieldBake().GetTexture()); };
    // A corner of the field with its numbers, the picture made in tiles.
    view(0.25f, VECTOR3(17.0f, 7.0f, 0.0f));
    frame();
    frame();
    const GLint made = pictureWidth();
    ASSERT_GT(made, 0);

    // 2 % closer and a third of a pixel aside: the same picture, scaled.
    view(0.25f / 1.02f, VECTOR3(17.0f + 0.08f, 7.0f, 0.0f));
    const std::vector<GLubyte> scaled = frame();
    EXPECT_EQ(pictureWidth(), made);
    const auto [block, mean] = differences(scaled, drawnByTheLists());
    EXPECT_LE(block, 8);
    EXPECT_LE(mean, 4.0);

    // 6 % further than the picture: drawn by the lists at once, the
    // picture made again once the view holds still.
    view(0.25f * 1.06f, VECTOR3(17.0f, 7.0f, 0.0f));
    const std::vector<GLubyte> want = drawnByTheLists();
    EXPECT_EQ(frame(), want);
    EXPECT_EQ(pictureWidth(), made);
    EXPECT_EQ(frame(), want);
    EXPECT_LT(pictureWidth(), made);
}

// Zoomed in so close that the whole field would make too large a picture,
// the view keeps the part within the window once it held still there: each
// frame is still the one the lists draw, at the first place, after a pan by
// whole pixels (drawn by the lists at once, the picture made again once the
// view holds still) and after a zoom; the picture is never larger than the
// window.
TEST_F(GuiSceneTest, AFieldZoomedInCloseKeepsThePartInTheWindow)
{
    Display().SetShowGrid(true);
    Display().SetShowCanvasTextures(true);
    const auto frame = [this] { return FieldFrame(); };
    const auto drawnByTheLists = [this] { return FieldDrawnByItsLists(); };
    // 0.05 units a pixel: the field is 720 x 320 pixels against a window of
    // 64 x 64. A yard line and a hash mark in view, then the field's edge
    // with the grid past it.
    const View views[] = {
        {0.05f, VECTOR3(-3.0f, 2.0f, 0.0f)},
        {0.05f, VECTOR3(-3.0f + 7.0f * 0.05f, 2.0f - 3.0f * 0.05f, 0.0f)},
        {0.04f, VECTOR3(17.5f, 7.5f, 0.0f)},
    };
    for (const View& view : views)
    {
        ExpectFramesAsTheListsDraw(view.zoom, view.focus);
        const unsigned int picture = gui->GetFieldBake().GetTexture();
        ASSERT_NE(picture, 0u) << "zoom " << view.zoom;
        EXPECT_LE(WidthOf(picture), 64) << "zoom " << view.zoom;
    }
    // The last frame beside the lists' drawing, for a look.
    wxImage shot(128, 64);
    const std::vector<GLubyte> pictures[2] = {frame(), drawnByTheLists()};
    for (int side = 0; side < 2; ++side)
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
            {
                const GLubyte* rgb = &pictures[side][static_cast<std::size_t>(y * 64 + x) * 3];
                shot.SetRGB(side * 64 + x, 63 - y, rgb[0], rgb[1], rgb[2]);
            }
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(shot.Scale(512, 256, wxIMAGE_QUALITY_NEAREST).SaveFile("artefacts/FieldZoomedInClose.png", wxBITMAP_TYPE_PNG));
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
    // Every marker, a character's too, is built when first asked for.
    for (const char* name : {"X3.png", "Q.png", "qq.png", "7.png", "ast.png", "Triangle.png"})
        ASSERT_EQ(markers.count(name), 1u) << name;
    EXPECT_EQ(markers.at("qq.png"), nullptr);
    EXPECT_NE(gui->GetPerformerMarkerForCharacter('q'), nullptr);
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

// A marker file the user puts in the folder while the program runs is found
// at the next ask, by its name and by a performer's marker name.
TEST_F(GuiSceneTest, AMarkerFileAddedWhileRunningIsFoundAtTheNextAsk)
{
    const wxString user = srd::misc::GetSrdPerformerMarkersDir(true);
    PerformerMarkerName name(wxString("Late.png"));
    ASSERT_EQ(gui->GetPerformerMarker("Late.png"), nullptr);
    ASSERT_EQ(gui->GetPerformerMarker(name), nullptr);
    SaveMarker(user + "Late.png", 32, 32);
    EXPECT_NE(gui->GetPerformerMarker(name), nullptr);
    EXPECT_NE(gui->GetPerformerMarker("Late.png"), nullptr);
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
