// The scene's small draw passes under a real GL context, read back pixel by
// pixel: performer markers (tall ones lowered, missing ones left out),
// models, equipment pictures, the venue and the editors' backdrop.
#include <gtest/gtest.h>

#include "support/GlCanvas.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

#include "motion/EventTestSupport.h"

#include "app/ContentFolders.h"
#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "core/SingletonRegistry.h"
#include "equipment/EquipmentTexture.h"
#include "models/ModelGroup.h"
#include "view/Gui.h"

#include <wx/filename.h>

#include <GL/gl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using testsupport::GlCanvas;

struct GuiPassesTest : testing::Test
{
    GlCanvas canvas; // -2..2, 16 pixels to a unit
    Gui* gui = nullptr;

    void SetUp() override
    {
        SingletonRegistry::ResetAll();
        ASSERT_TRUE(canvas.IsCurrent());
        gui = GetGui();
        gui->Initialize();
        Clear();
    }
    void TearDown() override { SingletonRegistry::ResetAll(); }

    static void Clear()
    {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    static bool Inked(float x, float y)
    {
        const auto p = GlCanvas::PixelAt(x, y);
        return p[0] > 40 || p[1] > 40 || p[2] > 40;
    }
};

// A 64 x 128 marker spans 0.28125 each way of its centre, and is lowered by
// 0.140625: from -0.42 to 0.14.
TEST_F(GuiPassesTest, TallMarkersAreLoweredAndMissingOnesLeftOut)
{
    {
        wxFileName::Mkdir(srd::misc::GetSrdPerformerMarkersDir(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxImage tall(64, 128);
        tall.InitAlpha();
        tall.SetAlpha(0, 0, 0); // a marker has clear ground
        ASSERT_TRUE(tall.SaveFile(srd::misc::GetSrdPerformerMarkersDir(true) + "Tall.png", wxBITMAP_TYPE_PNG));
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const bool batched : {false, true})
    {
        SCOPED_TRACE(batched ? "batched" : "one by one");
        Clear();
        testsupport::LogCapture log;
        if (batched)
            gui->BeginPerformerMarkers();
        gui->DrawPerformerMarker("Tall.png", VECTOR3(-1.0f, 0.0f, 0.0f), VECTOR4(1, 1, 1, 1));
        gui->DrawPerformerMarker("Square.png", VECTOR3(1.0f, 0.0f, 0.0f), VECTOR4(1, 1, 1, 1));
        gui->DrawPerformerMarker("missing.png", VECTOR3(0.0f, 1.0f, 0.0f), VECTOR4(1, 1, 1, 1));
        if (batched)
            gui->EndPerformerMarkers();
        EXPECT_FALSE(Inked(-1.0f, 0.22f));
        EXPECT_TRUE(Inked(-1.0f, -0.36f));
        // A 64-pixel marker stays centred.
        EXPECT_TRUE(Inked(1.0f, 0.0f));
        EXPECT_FALSE(Inked(1.0f, -0.36f));
        EXPECT_FALSE(Inked(0.0f, 1.0f));
        EXPECT_TRUE(log.Contains("DrawPerformerMarker failed.  Marker does not exist!", wxLOG_Warning));
    }
    glDisable(GL_BLEND);
}

TEST_F(GuiPassesTest, ModelsRenderTheirUpperBodyFor912AndTheLowerOtherwise)
{
    // A current index the kind does not have names the half that was asked
    // for; the alpha test is off again afterwards.
    struct Case
    {
        int part;
        const char* half;
    };
    const Case cases[] = {{912, "Top"}, {913, "Bottom"}, {15, "Bottom"}, {0, "Bottom"}};
    ASSERT_NE(nullptr, gui->GetModelGroup("James"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.part);
        testsupport::LogCapture log;
        gui->SetCurrentModel("James", gui->GetModelGroup("James")->GetNumberOfModelSets() + 3);
        gui->RenderModel(c.part);
        EXPECT_TRUE(log.Contains(std::string("ModelGroup::RenderCurrentModel") + c.half + " currentModel is not in range!",
                                 wxLOG_Error));
        EXPECT_EQ(1, log.Count(wxLOG_Error));
        EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    }
}

// An entry's picture hangs from the origin, in black, width by height
// field units. Of two entries with one id the first read is drawn; an id no
// entry has, and an entry whose picture cannot be read, draw nothing.
TEST_F(GuiPassesTest, EquipmentPicturesByTheirFirstEntry)
{
    const wxString folder = wxString::FromUTF8(testsupport::TempFolder("equipment-pictures"));
    // A picture covering its left or its right half.
    const auto half = [&](const char* name, bool left) {
        wxImage image(8, 8);
        image.InitAlpha();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                image.SetAlpha(x, y, (x < 4) == left ? 255 : 0);
        const wxString path = folder + "/" + name;
        EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
        return std::string(path.utf8_str());
    };
    gui->ClearEquipmentTextures();
    eventtest::LoadEquipmentList("DrillEnum = 1801\nname = First\npath = " + half("left.png", true) +
                                 "\nwidth = 2\nheight = 1\n"
                                 "DrillEnum = 1801\nname = Second\npath = " +
                                 half("right.png", false) +
                                 "\nwidth = 2\nheight = 1\n"
                                 "DrillEnum = 1802\nname = Lost\npath = " +
                                 std::string(folder.utf8_str()) + "/missing.png\nwidth = 2\nheight = 1\n");
    ASSERT_EQ(gui->GetEquipmentTextureList().size(), 3u);

    const auto black = [](float x, float y) {
        const auto p = GlCanvas::PixelAt(x, y);
        return p[0] < 40 && p[1] < 40 && p[2] < 40;
    };
    struct Case
    {
        int id;
        bool drawn;
    };
    for (const Case c : {Case{1801, true}, Case{1802, false}, Case{1234, false}})
    {
        SCOPED_TRACE(c.id);
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        gui->DrawEquipmentTexture(c.id);
        EXPECT_EQ(black(-0.5f, -0.5f), c.drawn);
        EXPECT_FALSE(black(0.5f, -0.5f));
        EXPECT_FALSE(black(-0.5f, 0.25f));
        EXPECT_FALSE(black(-0.5f, -1.25f));
        EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    }
}

// Every entry of the program's own list has a picture: read, made a texture
// and drawn, inked below the point it hangs from and nowhere above it.
TEST_F(GuiPassesTest, EveryEntryOfTheEquipmentListHasAPicture)
{
    gui->ClearEquipmentTextures();
    gui->CreateEquipmentTextures();
    ASSERT_FALSE(gui->GetEquipmentTextureList().empty());
    for (const auto& entry : gui->GetEquipmentTextureList())
    {
        SCOPED_TRACE(entry->name.utf8_string());
        ASSERT_GT(entry->width, 0.0f);
        ASSERT_GT(entry->height, 0.0f);
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // Scaled up to fill most of the lower half of the canvas.
        const float fit = 1.8f / std::max(entry->width, entry->height);
        glPushMatrix();
        glScalef(fit, fit, 1.0f);
        gui->DrawEquipmentTexture(entry->DrillEnum);
        glPopMatrix();
        std::vector<GLubyte> rgb(64 * 64 * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 64, 64, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        int below = 0, above = 0;
        for (int row = 0; row < 64; ++row)
            for (int column = 0; column < 64; ++column)
            {
                const GLubyte* p = &rgb[(static_cast<size_t>(row) * 64 + static_cast<size_t>(column)) * 3];
                if (p[0] < 40 && p[1] < 40 && p[2] < 40)
                    ++(row < 32 ? below : above);
            }
        EXPECT_GT(below, 20);
        EXPECT_EQ(above, 0);
    }
}

// The arena around a custom canvas, drawn at 1/15 so that it fits, only
// while the view shows scenery.
TEST_F(GuiPassesTest, PropsFollowTheScenerySetting)
{
    gui->SetFieldType(Gui::kFieldCustom, false);
    DisplaySettings& display = *GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
    for (const bool scenery : {true, false})
    {
        Clear();
        display.SetShowScenery(scenery);
        glPushMatrix();
        glScalef(1.0f / 15.0f, 1.0f / 15.0f, 1.0f / 15.0f);
        gui->DrawProps(GL_RENDER);
        glPopMatrix();
        EXPECT_EQ(Inked(9.0f / 15.0f, 0.0f), scenery);
    }
}

// A dot is the dot image's list: before the scene is set up there is none,
// and nothing is drawn.
TEST(GuiDots, NoDotIsDrawnBeforeTheSceneIsSetUp)
{
    SingletonRegistry::ResetAll();
    GlCanvas canvas;
    ASSERT_TRUE(canvas.IsCurrent());
    GetGui();
    GuiPassesTest::Clear();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    Gui::DrawDot();
    glFinish();
    EXPECT_FALSE(GuiPassesTest::Inked(0.0f, 0.0f));
    SingletonRegistry::ResetAll();
}

// Looking level at the wall ahead from the middle of the room: light blue
// above, white below, whatever the model-view matrix held.
TEST_F(GuiPassesTest, TheEditorBackdropIsARoomAroundTheModel)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.1, 0.1, -0.1, 0.1, 0.1, 100.0);
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f); // look along +y with z up
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(50.0f, 50.0f, 50.0f);
    glDisable(GL_DEPTH_TEST);
    gui->DrawEditorBackdrop(GL_RENDER);
    const auto top = GlCanvas::PixelAt(0.0f, 1.5f);
    const auto bottom = GlCanvas::PixelAt(0.0f, -1.5f);
    EXPECT_GT(top[2], 240);
    EXPECT_LT(top[0], 220);
    EXPECT_GT(bottom[0], top[0]);
    EXPECT_GT(bottom[1], top[1]);
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
}
} // namespace
