// How props look: a model prop's pit model, the pictures of the faces (where
// they are looked for, the user asked for each face missing one, a cut-out's back
// mirroring its front, the texture formats), and the drawing in 3D (faces,
// edges, the alpha test, pictures switched off) and on the page.
#include <gtest/gtest.h>

#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "core/SingletonRegistry.h"
#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
#include "support/LogCapture.h"
#include "support/PromptsDouble.h"
#include "support/RecordingTextureUploader.h"
#include "support/ScopedSeam.h"
#include "support/TestFiles.h"

#include "../support/GlCanvas.h"

#include <cal3d/corematerial.h>
#include <cal3d/coremodel.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <array>
#include <functional>
#include <memory>

namespace
{
using Rgb = std::array<GLubyte, 3>;

// A picture of four columns: the left two opaque red, the right two green
// with an alpha below the cut-outs' threshold; with no alpha, all opaque.
wxString WritePicture(const wxString& folder, const wxString& name, bool alpha = true)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image(4, 4);
    if (alpha)
        image.SetAlpha();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
        {
            const bool left = x < 2;
            image.SetRGB(x, y, left ? 255 : 0, left ? 0 : 255, y == 0 ? 255 : 0);
            if (alpha)
                image.SetAlpha(x, y, left ? 255 : 100);
        }
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxString path = folder + "/" + name;
    image.SaveFile(path, wxBITMAP_TYPE_PNG);
    return path;
}

std::unique_ptr<Prop> ReadProp(const std::string& json)
{
    rapidjson::Document document;
    document.Parse(json.c_str());
    auto prop = std::make_unique<Prop>();
    prop->ImportJsonRapid(document);
    return prop;
}

// Draws into the 64 x 64 canvas looking at the square of half side 2 about
// (x, y) of the view's plane: from above, or from the front (the view's y is
// then the height).
enum class View
{
    Top,
    Front
};

void Look(View view, float x, float y)
{
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(x - 2, x + 2, y - 2, y + 2, -20, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (view == View::Front)
        glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The colour at a point of the view's plane (within 2 of its centre).
Rgb Seen(float px, float py, float x, float y)
{
    glFinish();
    Rgb rgb{};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(static_cast<GLint>((px - x + 2.0f) * 16.0f), static_cast<GLint>((py - y + 2.0f) * 16.0f), 1, 1,
                 GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

const Rgb kWhite{255, 255, 255};
const Rgb kBlack{0, 0, 0};
const Rgb kRed{255, 0, 0};
const Rgb kYellow{255, 255, 0};

class PropLookFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SingletonRegistry::ResetAll();
        folder = testsupport::TempFolder("prop-look");
    }
    void TearDown() override { SingletonRegistry::ResetAll(); }

    wxString folder;
};

using PropModelTest = PropLookFixture;

TEST_F(PropModelTest, AModelPropLoadsItsPitModelByNameAndDrawsAsABoxWithout)
{
    Prop prop;
    EXPECT_EQ(prop.GetModelName(), "Marimba");
    prop.SetType(kPropModel, false);
    EXPECT_TRUE(prop.HasModel()) << "data/Pit/Marimba.cfg";

    const std::pair<const char*, bool> names[] = {
        {"Timpani26", true}, {"NoSuchInstrument", false}, {"data/Extras/Stands.cfg", true}, {"", false}};
    for (const auto& [name, loads] : names)
    {
        EXPECT_EQ(prop.LoadModel(name), loads) << name;
        EXPECT_EQ(prop.HasModel(), loads) << name;
    }
    // A prop read from a file without a model name shows the marimba.
    EXPECT_TRUE(ReadProp(R"({"type":"model"})")->HasModel());
    // Leaving the model type lets the model go.
    prop.SetType(kPropModel, true);
    ASSERT_TRUE(prop.HasModel());
    prop.SetType(kPropCutout, false);
    EXPECT_FALSE(prop.HasModel());

    // Without its model a model prop draws as its box.
    testsupport::GlCanvas canvas;
    ASSERT_TRUE(canvas.IsCurrent());
    Prop missing(VECTOR3(1, 1, 0.5f), VECTOR3(1, 1, 0));
    missing.SetModelName("NoSuchInstrument");
    missing.SetType(kPropModel, false);
    Look(View::Top, 0, 0);
    missing.Draw3D(GL_RENDER, false, VECTOR3(1, 0, 0), 1);
    EXPECT_EQ(Seen(0, 0, 0, 0), kYellow);
    // The marimba's bars, lit, from above.
    Prop marimba;
    marimba.SetType(kPropModel, false);
    Look(View::Top, 0, 0);
    marimba.Draw3D(GL_RENDER, false, VECTOR3(1, 0, 0), 1);
    int drawn = 0, yellow = 0;
    for (float x = -0.3f; x <= 0.3f; x += 0.0625f)
        for (float y = -0.1f; y <= 0.1f; y += 0.0625f)
        {
            drawn += Seen(x, y, 0, 0) != kWhite ? 1 : 0;
            yellow += Seen(x, y, 0, 0) == kYellow ? 1 : 0;
        }
    EXPECT_GT(drawn, 10);
    EXPECT_EQ(yellow, 0) << "the model, not the box";
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(PropModelTest, CopiesKeepTheModelAndTransparencyWhitensItsMaterials)
{
    Prop model;
    model.SetType(kPropModel, false);
    ASSERT_TRUE(model.HasModel());
    // The undo of a prop change copies and assigns props: a restored pit
    // instrument still shows its model, in a multi prop too.
    Prop copy(model);
    EXPECT_TRUE(copy.HasModel());
    Prop assigned;
    assigned = model;
    EXPECT_TRUE(assigned.HasModel());
    PropMulti section;
    section.AddProp(new Prop(model), 0, VECTOR3());
    PropMulti restored;
    restored = section;
    EXPECT_TRUE(restored.GetProp(0)->HasModel());

    model.SetModelTransparency(0.5f);
    const CalCoreMaterial::Color colour = model.GetCoreModel()->getCoreMaterial(0)->getDiffuseColor();
    EXPECT_EQ(colour.red, 255);
    EXPECT_EQ(colour.blue, 255);
    EXPECT_EQ(colour.alpha, 127);
    Prop box;
    box.SetModelTransparency(0.5f);
    EXPECT_FALSE(box.GetCoreModel());
}

using PropTextureTest = PropLookFixture;

TEST_F(PropTextureTest, PicturesAreFoundAtTheirPathThenInThePropsFolderThenAskedFor)
{
    auto prompts = PromptsDouble::Install(wxNO);
    Prop prop;
    prop.SetType(kPropCutout, false);
    // At the path itself.
    const wxString own = WritePicture(folder, "own.png");
    EXPECT_TRUE(prop.LoadTexture(own, 2, false));
    EXPECT_EQ(prop.GetFace(2).GetPath(), own);
    // Gone from its folder but in the Props folder under the same name.
    const wxString inProps = WritePicture(srd::misc::GetSrdPropsDir(), "moved.png");
    EXPECT_TRUE(prop.LoadTexture(folder + "/elsewhere/moved.png", 3, false));
    EXPECT_EQ(wxFileName(prop.GetFace(3).GetPath()).GetFullPath(), wxFileName(inProps).GetFullPath());
    // Nowhere: the user is asked each time.
    EXPECT_FALSE(prop.LoadTexture(folder + "/gone.png", 4, false));
    EXPECT_FALSE(prop.LoadTexture(folder + "/gone.png", 4, false));
    EXPECT_EQ(prompts->asked.size(), 2u);
    // "~" and environment variables are expanded.
    const wxString home = testsupport::TempFolder("home");
    const wxString inHome = WritePicture(home + "/Pictures", "tilde.png");
    wxString savedHome;
    const bool hadHome = wxGetEnv("HOME", &savedHome);
    wxSetEnv("HOME", home);
    wxSetEnv("STRIDERA_PICTURES", home + "/Pictures");
    EXPECT_TRUE(prop.LoadTexture("~/Pictures/tilde.png", 4, false));
    EXPECT_EQ(prop.GetFace(4).GetPath(), inHome);
    EXPECT_TRUE(prop.LoadTexture("$STRIDERA_PICTURES/tilde.png", 5, false));
    EXPECT_EQ(prop.GetFace(5).GetPath(), inHome);
    if (hadHome)
        wxSetEnv("HOME", savedHome);
    wxUnsetEnv("STRIDERA_PICTURES");

    // Read from a document: a relative path is read against the working
    // folder, a picture may lie anywhere, and each face whose picture is
    // found nowhere asks the user, copies and later reads included; the
    // folder where one was found is not searched for the others.
    const wxString work = testsupport::TempFolder("prop-working-folder");
    WritePicture(work + "/pictures", "beside.png");
    WritePicture(folder + "/show/pictures", "inDocument.png");
    const wxString found = WritePicture(folder + "/found", "lost1.png");
    WritePicture(folder + "/found", "lost2.png");
    const wxString outside = WritePicture(testsupport::TempFolder("pictures-elsewhere"), "far.png");
    prompts = PromptsDouble::Install(wxYES);
    prompts->files = {found, wxString()};
    const wxString before = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(work));
    const std::unique_ptr<Prop> first =
        ReadProp(R"({"type":"cutout","images":{"front":{"path":"/missing/lost1.png","enabled":true},
                    "top":{"path":"pictures/beside.png"},"right":{"path":"pictures/inDocument.png"},
                    "left":{"path":")" + outside.utf8_string() + R"("}}})");
    EXPECT_EQ(prompts->asked.size(), 2u) << "lost1.png, and inDocument.png not in the working folder";
    prompts->files = {wxString(), wxString(), wxString()};
    const std::unique_ptr<Prop> second = ReadProp(R"({"type":"cutout","images":{"front":{"path":"/missing/lost2.png"}}})");
    const std::unique_ptr<Prop> third = ReadProp(R"({"type":"cutout","images":{"front":{"path":"/missing/never.png",
                    "enabled":true},"back":{"path":"/missing/never.png"}}})");
    wxSetWorkingDirectory(before);
    EXPECT_EQ(prompts->asked.size(), 5u) << "lost2.png once, never.png for each of two faces";
    EXPECT_EQ(first->GetFace(0).GetPath(), found);
    EXPECT_TRUE(first->GetFace(0).GetImage().IsOk());
    EXPECT_EQ(first->GetFace(2).GetPath(), work + "/pictures/beside.png");
    EXPECT_TRUE(first->GetFace(2).GetImage().IsOk());
    EXPECT_EQ(first->GetFace(3).GetPath(), outside);
    EXPECT_TRUE(first->GetFace(3).GetImage().IsOk());
    EXPECT_FALSE(second->GetFace(0).GetImage().IsOk());
    // A picture that cannot be had keeps its path and flag for the next save.
    EXPECT_EQ(third->GetFace(0).GetPath(), "/missing/never.png");
    EXPECT_TRUE(third->GetFace(0).IsEnabled());
    EXPECT_FALSE(third->GetFace(0).GetImage().IsOk());
    EXPECT_EQ(third->GetFace(1).GetPath(), "/missing/never.png");
    // Reading the faces again asks again.
    prompts->files = {wxString(), wxString()};
    third->ReloadTextures();
    EXPECT_EQ(prompts->asked.size(), 7u);
}

// A face's path may name any file: one that is no picture is not shown.
TEST_F(PropTextureTest, AFileThatIsNoPictureIsNotShown)
{
    const auto prompts = PromptsDouble::Install(wxNO);
    const wxString notes = wxString::FromUTF8(testsupport::TempFolder("private")) + "/notes.png";
    testsupport::WriteBytes(notes.utf8_string(), "my private notes, not a picture");
    const std::unique_ptr<Prop> prop = ReadProp(R"({"type":"cutout","images":{"front":{"path":")" +
                                                notes.utf8_string() + R"(","enabled":true}}})");
    EXPECT_EQ(prop->GetFace(0).GetPath(), notes);
    EXPECT_FALSE(prop->GetFace(0).GetImage().IsOk());
    EXPECT_EQ(prop->GetFace(0).GetTextureId(), 0u);
}

// Emptying a face logs the texture it lets go and the picture's path: as a
// line of its own too.
TEST_F(PropTextureTest, ResettingAFaceLogsItsTextureAndItsPath)
{
    testsupport::ScopedSeam<TextureUploader, testsupport::RecordingTextureUploader> uploader;
    const wxString picture = WritePicture(folder, "front.png");
    Prop prop;
    prop.SetType(kPropCutout, false);
    ASSERT_TRUE(prop.LoadTexture(picture, 0, false));
    const unsigned name = prop.GetFace(0).GetTextureId();
    ASSERT_NE(name, 0u);
    const wxLogLevel level = wxLog::GetLogLevel();
    wxLog::SetLogLevel(wxLOG_Debug);
    testsupport::LogCapture log;
    prop.GetFace(0).Reset();
    EXPECT_EQ(log.Messages(wxLOG_Debug), "glDeleteTextures10 " + std::to_string(name) +
                                             ", filename: " + picture.utf8_string() + "\n" + picture.utf8_string() +
                                             "\n");
    // A face whose texture was never made names none.
    testsupport::LogCapture unmade;
    prop.GetFace(2).Reset();
    EXPECT_EQ(unmade.Messages(wxLOG_Debug), "glDeleteTextures10 0, filename: \n\n");
    wxLog::SetLogLevel(level);
}

TEST_F(PropTextureTest, ACutOutsBackMirrorsItsFrontAndOnlyCutOutsKeepAlpha)
{
    testsupport::ScopedSeam<TextureUploader, testsupport::RecordingTextureUploader> uploader;
    const wxString picture = WritePicture(folder, "front.png");
    Prop cutout;
    cutout.SetType(kPropCutout, false);
    ASSERT_TRUE(cutout.LoadTexture(picture, 0, true));
    const wxImage& front = cutout.GetFace(0).GetImage();
    const wxImage& back = cutout.GetFace(1).GetImage();
    ASSERT_TRUE(back.IsOk());
    EXPECT_EQ(cutout.GetFace(1).GetPath(), "");
    EXPECT_EQ(back.GetRed(0, 0), front.GetRed(3, 0));
    EXPECT_EQ(back.GetGreen(0, 0), front.GetGreen(3, 0));
    // The mirrored back survives a reload, which finds no path for it.
    cutout.ReloadTextures();
    EXPECT_TRUE(cutout.GetFace(1).GetImage().IsOk());
    EXPECT_EQ(cutout.GetFace(1).GetImage().GetGreen(0, 0), 255);

    struct Case
    {
        const char* what;
        int type;
        bool alpha;
        TexturePixels::Format format;
    };
    const Case cases[] = {
        {"cut-out with alpha", kPropCutout, true, TexturePixels::Format::Rgba},
        {"cut-out without alpha", kPropCutout, false, TexturePixels::Format::Rgb},
        {"box with alpha", kPropRectangularPrism, true, TexturePixels::Format::Rgb},
    };
    for (const Case& c : cases)
    {
        Prop prop;
        prop.SetType(c.type, true);
        ASSERT_TRUE(prop.LoadTexture(WritePicture(folder, c.alpha ? "a.png" : "b.png", c.alpha), 0, false));
        ASSERT_NE(prop.GetFace(0).GetTextureId(), 0u);
        EXPECT_EQ(uploader->uploads.back().format, c.format) << c.what;
        // A new picture on the face lets the old texture go.
        const unsigned old = prop.GetFace(0).GetTextureId();
        prop.LoadTexture(picture, 0, false);
        prop.GetFace(0).GetTextureId();
        EXPECT_EQ(uploader->deleted.back(), old) << c.what;
    }
    // Switching a pictured box to a cut-out empties every face.
    Prop box;
    box.LoadTexture(picture, 5, false);
    box.SetType(kPropCutout, false);
    EXPECT_EQ(box.GetFace(5).GetPath(), "");
    EXPECT_FALSE(box.GetFace(5).GetImage().IsOk());
}

using PropDrawingTest = PropLookFixture;

TEST_F(PropDrawingTest, BoxesShowTheirColourAndEdgesCutOutsOnlyTheirOpaquePicture)
{
    testsupport::GlCanvas canvas;
    ASSERT_TRUE(canvas.IsCurrent());
    const wxString picture = WritePicture(folder, "cut.png");
    GlobalSettings* settings = GlobalSettings::GetInstance();
    settings->SetPropTexturesEnabled(true);

    // A 2 x 2 box seen from above: yellow, black edges; selected, the edges
    // take the highlight's colour and width.
    Prop box(VECTOR3(1, 1, 0.5f), VECTOR3(1, 1, 0));
    Look(View::Top, 0, 0);
    box.Draw3D(GL_RENDER, false, VECTOR3(1, 0, 0), 3);
    EXPECT_EQ(Seen(0, 0, 0, 0), kYellow);
    EXPECT_TRUE(Seen(1.0f, 0, 0, 0) == kBlack || Seen(0.97f, 0, 0, 0) == kBlack);
    Look(View::Top, 0, 0);
    box.Draw3D(GL_RENDER, true, VECTOR3(1, 0, 0), 3);
    EXPECT_EQ(Seen(1.0f, 0, 0, 0), kRed);
    EXPECT_EQ(Seen(0, 0, 0, 0), kYellow);
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 1.0f);

    // A cut-out from the front: its picture's opaque half only; its other
    // faces, without pictures, are invisible; no edges unless selected.
    Prop cutout(VECTOR3(1, 0.01f, 1), VECTOR3(1, 1, 0));
    cutout.SetType(kPropCutout, false);
    ASSERT_TRUE(cutout.LoadTexture(picture, 0, true));
    cutout.GetFace(0).SetEnabled(true);
    Look(View::Front, 0, 1);
    cutout.Draw3D(GL_RENDER, false, VECTOR3(1, 0, 0), 1);
    EXPECT_EQ(Seen(-0.5f, 1, 0, 1), kRed);
    EXPECT_EQ(Seen(0.5f, 1, 0, 1), kWhite) << "alpha 100 fails the test";
    EXPECT_NE(Seen(-0.5f, 0.02f, 0, 1), kBlack) << "no edges";
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    Look(View::Top, 0, 0);
    cutout.Draw3D(GL_RENDER, false, VECTOR3(1, 0, 0), 1);
    EXPECT_EQ(Seen(0, 0, 0, 0), kWhite) << "the top has no picture";

    // "Prop Textures" off: faces take the prop's colour, so a cut-out shows
    // nothing and a pictured box its colour.
    settings->SetPropTexturesEnabled(false);
    Look(View::Front, 0, 1);
    cutout.Draw3D(GL_RENDER, false, VECTOR3(1, 0, 0), 1);
    EXPECT_EQ(Seen(-0.5f, 1, 0, 1), kWhite);
    Prop pictured(VECTOR3(1, 1, 1), VECTOR3(0, 0, 1));
    pictured.LoadTexture(picture, 0, false);
    pictured.GetFace(0).SetEnabled(true);
    Look(View::Front, 0, 1);
    pictured.Draw3D(GL_RENDER, false, VECTOR3(1, 0, 0), 1);
    EXPECT_EQ(Seen(-0.5f, 1, 0, 1), (Rgb{0, 0, 255}));
    settings->SetPropTexturesEnabled(true);
    Look(View::Front, 0, 1);
    pictured.Draw3D(GL_RENDER, false, VECTOR3(1, 0, 0), 1);
    EXPECT_EQ(Seen(-0.5f, 1, 0, 1), kRed) << "a box's picture is opaque";
    EXPECT_EQ(Seen(0.5f, 1, 0, 1), (Rgb{0, 255, 0}));
}

TEST_F(PropDrawingTest, OnThePageAPropIsItsTurnedFootprintRedWhenSelected)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // 0.5 x 0.25 half extents: 100 x 50 pixels about the origin.
    Prop prop(VECTOR3(0.5f, 0.25f, 0.5f), VECTOR3(0, 0, 1));
    struct Case
    {
        const char* what;
        bool noHighlight, selected;
        float facing;
        wxColour colour;
        bool wideAcross; // (140, 100) inside: the long side across the page
    };
    const Case cases[] = {
        {"plain", false, false, 0, *wxBLUE, true},
        {"selected", false, true, 0, *wxRED, true},
        {"selected, printed without highlight", true, true, 0, *wxBLUE, true},
        {"turned a quarter", false, false, 90, *wxBLUE, false},
    };
    for (const Case& c : cases)
    {
        wxBitmap bitmap(200, 200, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        prop.Draw2D(dc, c.noHighlight, c.selected, c.facing, wxPoint(100, 100));
        dc.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        auto at = [&](int x, int y) { return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); };
        EXPECT_EQ(at(100, 100), c.colour) << c.what;
        EXPECT_EQ(at(140, 100) != *wxWHITE, c.wideAcross) << c.what;
        EXPECT_EQ(at(100, 140) != *wxWHITE, !c.wideAcross) << c.what;
    }
    // The colour of every performer on the page, when that option is on.
    GlobalSettings::GetInstance()->SetColorAllPerformers(true);
    GlobalSettings::GetInstance()->SetColorAllColour(*wxGREEN);
    wxBitmap bitmap(200, 200, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    prop.Draw2D(dc, false, false, 0, wxPoint(100, 100));
    dc.SelectObject(wxNullBitmap);
    EXPECT_EQ(bitmap.ConvertToImage().GetGreen(100, 100), 255);
    EXPECT_EQ(bitmap.ConvertToImage().GetRed(100, 100), 0);
}
} // namespace
