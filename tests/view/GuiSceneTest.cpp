// The field scene under a real GL context: its textures made from the
// generated scene images, the sky box when the look changes and the others
// when first drawn, the college field drawn in the top view and read back
// pixel by pixel (its surface in three passes, its grid smoothed, its plain
// colour under the lines), and a reset that keeps the textures and frees the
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
#include "performers/PerformerMarkerName.h"
#include "view/Gui.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <cstdlib>
#include <utility>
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
};

namespace
{
// posz, negx, negz, posx, posy, negy.
constexpr int kSkyFaces = 6;

GLint WidthOf(unsigned int texture)
{
    GLint width = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    return width;
}

} // namespace

// Set-up makes the lists and reads the sky box; the first frame makes the
// textures of the grass look, the grain at the size the view shows it, and
// nothing of the paper look. A closer view makes the grain again, larger,
// under the same name.
TEST_F(GuiSceneTest, TexturesAreMadeWhenFirstShownAtTheSizeShown)
{
    for (const unsigned int list : {gui->GetFieldList(), gui->GetGridList(), gui->GetHashList()})
        EXPECT_TRUE(glIsList(list)) << list;
    Camera& view = *gui->GetCamera();
    ASSERT_EQ(view.GetMode(), Camera::kModeTop);
    // Six sky faces, surface and line grain, mottling, clouds, six digits.
    const std::vector<unsigned int> made = gui->GetSceneTextures();
    EXPECT_EQ(made.size(), 16u);
    for (const unsigned int name : made)
        EXPECT_TRUE(glIsTexture(name)) << name;

    SceneTextures& textures = gui->GetTextures();
    const unsigned int surface = textures.GetSurface(SceneTextures::kGrass, 1);
    // One repeat of the grass (a 96th of the width) on screen, and the
    // texels made for it: as many, not the image's.
    const float grassPixels = 2.0f * gui->GetCanvasSize().x / 96.0f / view.GetOrthoZoom();
    const auto sizedFor = [](unsigned int texture, float pixels) {
        return WidthOf(texture) >= pixels && WidthOf(texture) < 2.0f * pixels;
    };
    EXPECT_TRUE(sizedFor(surface, grassPixels)) << WidthOf(surface) << " for " << grassPixels;

    view.SetOrthoZoom(0.002f);
    Draw();
    EXPECT_TRUE(sizedFor(surface, grassPixels * 20.0f)) << WidthOf(surface);
    EXPECT_EQ(textures.GetSurface(SceneTextures::kGrass, 1), surface);
    EXPECT_EQ(gui->GetSceneTextures(), made);
    EXPECT_EQ(gui->GetEquipmentName(1801), "snare");
}

// The surface is drawn in three passes: the grass over the canvas colour,
// then multiplied by the mottling, then by the clouds.
TEST_F(GuiSceneTest, TheSurfaceIsTheGrassTimesTheMottlingTimesTheClouds)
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
    EXPECT_EQ(worst, 0);
    // The picture is grass, not a plain colour.
    EXPECT_GT(greens.size(), 4u);
}

// The overlays are their images as read, each a texture of its own clamped
// to the field; a number's digit is its 1024-pixel image in colour, whose
// smaller levels the GL makes.
TEST_F(GuiSceneTest, OverlaysAndDigitsAreMadeFromTheirImagesAsRead)
{
    SceneTextures& textures = gui->GetTextures();
    struct Overlay
    {
        const char* file;
        unsigned int texture;
    };
    const Overlay overlays[] = {{"bitmaps/Grass/DiffuseFieldGrass.tga", textures.GetOverlay(SceneTextures::kGrass)},
                                {"bitmaps/Grass/DiffuseFieldPaper.tga", textures.GetOverlay(SceneTextures::kPaper)},
                                {"bitmaps/Grass/DifClouds.tga", textures.GetClouds()}};
    for (const Overlay& overlay : overlays)
    {
        SCOPED_TRACE(overlay.file);
        wxImage image;
        ASSERT_TRUE(image.LoadFile(overlay.file, wxBITMAP_TYPE_TGA));
        ASSERT_EQ(WidthOf(overlay.texture), image.GetWidth());
        std::vector<GLubyte> texels(static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
        EXPECT_TRUE(std::equal(texels.begin(), texels.end(), image.GetData()));
        GLint wrap = 0, magnify = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magnify);
        EXPECT_EQ(wrap, GL_CLAMP);
        EXPECT_EQ(magnify, GL_NEAREST);
    }

    const unsigned int digit = textures.GetDigit(SceneTextures::kPaper, 3);
    EXPECT_EQ(WidthOf(digit), 1024);
    GLint generated = 0, red = 0, halfWidth = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, &generated);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_RED_SIZE, &red);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &halfWidth);
    EXPECT_EQ(generated, GL_TRUE);
    EXPECT_GT(red, 0);
    EXPECT_EQ(halfWidth, 512);
}

// With the view's line smoothing on, the grid's lines are smoothed: a minor
// line lying between two columns of pixels shades both, partly.
TEST_F(GuiSceneTest, TheGridIsSmoothedAsTheViewSmoothsItsLines)
{
    Display().SetShowCanvasTextures(false);
    Display().SetShowGrid(true);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    Draw();
    glDisable(GL_LINE_SMOOTH);
    const CanvasColourSet& colours = gui->GetCanvas().GetCanvasColours();
    // Along a row between the yard lines at -1.5 and 0, clear of the
    // grid's lines across it.
    int shaded = 0;
    for (int column = 2; column < 29; ++column)
    {
        const std::array<int, 3> at = At((column + 0.5f) / 32.0f - 1.0f, 0.5f);
        shaded += !Near(at, colours.canvasColor) && !Near(at, colours.stepColor) && !Near(at, colours.minorColor);
    }
    EXPECT_GT(shaded, 0);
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

// The plain canvas colour (canvas textures off, or a custom canvas) is
// drawn once, under the grid and the marks: drawn again after them, as a
// last pass of the surface would draw it, it covers them.
TEST_F(GuiSceneTest, ThePlainCanvasColourIsDrawnOnceUnderTheLines)
{
    Display().SetShowCanvasTextures(false);
    Display().SetShowGrid(true);
    Draw();
    const CanvasColourSet& colours = gui->GetCanvas().GetCanvasColours();
    EXPECT_TRUE(Near(At(0.0f, 0.5f), colours.majorColor));
    EXPECT_TRUE(Near(At(0.75f, 0.5f), colours.minorColor));

    const float W = gui->GetCanvasSize().x, Y = gui->GetCanvasSize().y;
    const VECTOR4& c = colours.canvasColor;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(c.r, c.g, c.b, c.a);
    glBegin(GL_QUADS);
    glVertex2f(-W, Y);
    glVertex2f(-W, -Y);
    glVertex2f(W, -Y);
    glVertex2f(W, Y);
    glEnd();
    glFinish();
    EXPECT_TRUE(Near(At(0.0f, 0.5f), c));
    EXPECT_TRUE(Near(At(0.75f, 0.5f), c));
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

// A flat view clears to a ground of one colour.
TEST_F(GuiSceneTest, APlainGroundIsClearedTo)
{
    ASSERT_EQ(gui->GetCamera()->GetMode(), Camera::kModeTop);
    VECTOR4 ground;
    ASSERT_TRUE(gui->GetTextures().IsPlainGround(ground));
    glLoadIdentity();
    gui->DrawSkybox(GL_RENDER);
    glFinish();
    EXPECT_TRUE(Near(At(0.0f, 0.0f), ground));
}

// The sky box of the look is read whole when the look changes: each face
// read takes a new texture in place of its old one, and a face whose file
// is missing keeps the texture it had, told once; the frames that show it
// afterwards tell nothing.
TEST_F(GuiSceneTest, ASkyFaceWhoseFileIsMissingKeepsItsTexture)
{
    SceneTextures& textures = gui->GetTextures();
    std::array<unsigned int, kSkyFaces> grass{};
    for (int face = 0; face < kSkyFaces; ++face)
    {
        grass[face] = textures.GetSkyFace(face);
        ASSERT_TRUE(glIsTexture(grass[face])) << face;
    }
    // A working folder whose paper box lacks its face negx.
    const wxString previous = wxGetCwd();
    const wxString folder = wxString(wxGetenv("STRIDERA_HOME")) + "/skyless/";
    const std::string paper = "bitmaps/Skybox/PaperBox/";
    ASSERT_TRUE(wxFileName::Mkdir(folder + paper, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    for (const char* face : {"posz.jpg", "negz.jpg", "posx.jpg", "posy.jpg", "negy.jpg"})
        ASSERT_TRUE(wxCopyFile(paper + face, folder + paper + face)) << face;

    const wxLogLevel level = wxLog::GetLogLevel();
    wxLog::SetLogLevel(wxLOG_Debug);
    testsupport::LogCapture log;
    wxSetWorkingDirectory(folder);
    Display().SetCanvasTexture(41);
    gui->GetCamera()->SetMode(Camera::kModePerspective);
    for (int frame = 0; frame < 3; ++frame)
        gui->DrawSkybox(GL_RENDER);
    glFinish();
    wxSetWorkingDirectory(previous);
    wxLog::SetLogLevel(level);

    EXPECT_EQ(textures.GetSkyFace(1), grass[1]);
    EXPECT_TRUE(glIsTexture(grass[1]));
    // The other looks' images are not in that folder either: only the sky
    // box's lines are counted.
    const std::string errors = log.Messages(wxLOG_Error);
    int told = 0;
    for (std::size_t at = errors.find("UNABLE TO LOAD"); at != std::string::npos;
         at = errors.find("UNABLE TO LOAD", at + 1))
        ++told;
    EXPECT_EQ(told, 1) << errors;
    EXPECT_TRUE(log.Contains("Gui::CreateSkyboxTextures: UNABLE TO LOAD Skybox file: " + paper + "negx.jpg",
                             wxLOG_Error));
    for (const int face : {0, 2, 3, 4, 5})
    {
        const unsigned int made = textures.GetSkyFace(face);
        EXPECT_TRUE(glIsTexture(made)) << face;
        EXPECT_TRUE(log.Contains("glDeleteTextures8 " + std::to_string(grass[face]), wxLOG_Debug)) << face;
        EXPECT_TRUE(log.Contains("glGenTextures " + std::to_string(made), wxLOG_Debug)) << face;
    }
}

// An overlay whose image cannot be read is told once, not at every frame
// that draws the field.
TEST_F(GuiSceneTest, AnOverlayThatCannotBeReadIsToldOnce)
{
    Display().SetShowCanvasTextures(true);
    const wxString previous = wxGetCwd();
    wxSetWorkingDirectory(wxGetenv("STRIDERA_HOME"));
    testsupport::LogCapture log;
    Display().SetCanvasTexture(41);
    for (int frame = 0; frame < 3; ++frame)
        Draw();
    wxSetWorkingDirectory(previous);
    const std::string errors = log.Messages(wxLOG_Error);
    int told = 0;
    for (std::size_t at = errors.find("did not load"); at != std::string::npos; at = errors.find("did not load", at + 1))
        ++told;
    EXPECT_EQ(told, 1) << errors;
    EXPECT_NE(errors.find("Gui::CreateGLTexture could not load texture bitmaps/Grass/"), std::string::npos) << errors;
}

// Every texture the scene makes from its images is named in the debug log.
TEST_F(GuiSceneTest, EveryTextureMadeIsNamedInTheDebugLog)
{
    SceneTextures& textures = gui->GetTextures();
    const wxLogLevel level = wxLog::GetLogLevel();
    wxLog::SetLogLevel(wxLOG_Debug);
    testsupport::LogCapture log;
    const std::pair<const char*, unsigned int> made[] = {
        {"paper grain", textures.GetSurface(SceneTextures::kPaper, 4)},
        {"paper lines", textures.GetLineGrain(SceneTextures::kPaper, 4)},
        {"paper mottling", textures.GetOverlay(SceneTextures::kPaper)},
        {"paper digit", textures.GetDigit(SceneTextures::kPaper, 2)},
        {"marble", textures.GetMarble(Gui::kMarbleRed, 1)},
    };
    wxLog::SetLogLevel(level);
    for (const auto& [what, name] : made)
    {
        ASSERT_NE(name, 0u) << what;
        EXPECT_TRUE(log.Contains("glGenTextures " + std::to_string(name), wxLOG_Debug)) << what;
    }
}

// Destroying the scene deletes the sky box's faces, each told in the debug
// log with its place and its name.
TEST_F(GuiSceneTest, DestroyingTheSceneTellsEachSkyFaceDeleted)
{
    std::array<unsigned int, kSkyFaces> faces{};
    for (int face = 0; face < kSkyFaces; ++face)
        faces[face] = gui->GetTextures().GetSkyFace(face);
    const wxLogLevel level = wxLog::GetLogLevel();
    wxLog::SetLogLevel(wxLOG_Debug);
    {
        testsupport::LogCapture log;
        Gui::DestroyInstance();
        for (int face = 0; face < kSkyFaces; ++face)
        {
            EXPECT_TRUE(log.Contains("glDeleteTextures" + std::to_string(face) + " " + std::to_string(faces[face]),
                                     wxLOG_Debug))
                << log.Messages(wxLOG_Debug);
            EXPECT_FALSE(glIsTexture(faces[face])) << face;
        }
    }
    wxLog::SetLogLevel(level);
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
