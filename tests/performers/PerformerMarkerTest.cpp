// Performer markers: the generated marker files, their textures and display
// lists under a real GL context, and the symbols their names stand for.
#include <gtest/gtest.h>

#include "performers/PerformerMarker.h"
#include "view/Gui.h"
#include "performers/PerformerMarkerName.h"
#include "support/GlCanvas.h"
#include "support/LogCapture.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

namespace
{
class PerformerMarkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxInitAllImageHandlers();
        _canvas = std::make_unique<testsupport::GlCanvas>();
        ASSERT_TRUE(_canvas->IsCurrent());
        _folder = std::filesystem::temp_directory_path() / ("markers-" + std::to_string(wxGetProcessId()));
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override
    {
        _canvas.reset();
        std::filesystem::remove_all(_folder);
    }

    wxString Write(const char* name, int width, int height, bool alpha)
    {
        wxImage image(width, height);
        if (alpha)
        {
            // Partial coverage, so that the PNG keeps a full alpha channel.
            image.InitAlpha();
            memset(image.GetAlpha(), 100, static_cast<size_t>(width) * height);
            image.SetAlpha(width / 2, height / 2, 255);
        }
        const wxString path = (_folder / name).string();
        image.SaveFile(path, wxBITMAP_TYPE_PNG);
        return path;
    }

    // A 64 x 64 view over the square -extent..extent, blending as the field
    // view does, cleared to black.
    static void View(double extent)
    {
        testsupport::GlCanvas::Project(extent);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    static std::vector<unsigned char> Picture()
    {
        glFinish();
        std::vector<unsigned char> pixels(64 * 64 * 4);
        glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    // Bytes of the two pictures further apart than rounding; the inked
    // bytes of the first go to inked.
    static int Different(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int* inked = nullptr)
    {
        int different = 0;
        for (size_t i = 0; i < a.size(); ++i)
        {
            different += std::abs(a[i] - b[i]) > 2 ? 1 : 0;
            if (inked)
                *inked += a[i] > 100 ? 1 : 0;
        }
        return different;
    }

    std::unique_ptr<testsupport::GlCanvas> _canvas;
    std::filesystem::path _folder;
};

// Every file the performer tools build a marker from, and the default marker.
std::vector<wxString> RequiredMarkerFiles()
{
    std::vector<wxString> files;
    for (char c = 'A'; c <= 'Z'; ++c)
        files.push_back(wxString("Upper/") + c + ".png");
    for (char c = 'a'; c <= 'z'; ++c)
        files.push_back(wxString("lower/") + c + c + ".png");
    for (char c = '0'; c <= '9'; ++c)
        files.push_back(wxString("Numeric/") + c + ".png");
    for (const char* sign : {"and", "ast", "at", "crt", "dlr", "ex", "lbr", "per", "pnd", "prd", "rbr", "X3"})
        files.push_back(wxString(sign) + ".png");
    return files;
}
} // namespace

TEST_F(PerformerMarkerTest, EveryGeneratedMarkerLoads)
{
    testsupport::LogCapture log;
    const std::vector<wxString> files = RequiredMarkerFiles();
    ASSERT_EQ(files.size(), 74u);
    for (const wxString& file : files)
    {
        SCOPED_TRACE(file.ToStdString());
        PerformerMarker marker;
        ASSERT_TRUE(marker.Create(wxFileName("bitmaps/Markers/" + file)));
        EXPECT_EQ(marker.GetImage().GetWidth(), 64);
        EXPECT_EQ(marker.GetImage().GetHeight(), 64);
        EXPECT_TRUE(marker.GetBitmap().IsOk());
        EXPECT_NE(marker.GetTexture(), 0u);
        EXPECT_TRUE(glIsList(marker.GetDisplayList()));
    }
    PerformerMarker at;
    ASSERT_TRUE(at.Create(wxFileName("bitmaps/Markers/at.png")));
    EXPECT_EQ(at.GetSymbol(), "@");
    EXPECT_EQ(at.GetFileName(), "at.png");
}

// Drawn in white on black, a marker covers its dot and leaves the corners of
// the 64-pixel view (0.28125 units of a 0.5625-unit view) empty.
TEST_F(PerformerMarkerTest, DisplayListDrawsTheSquareInTheCurrentColour)
{
    PerformerMarker marker;
    ASSERT_TRUE(marker.Create(wxFileName("bitmaps/Markers/Square.png")));
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-0.28125, 0.28125, -0.28125, 0.28125, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1, 1, 1, 1);
    glCallList(marker.GetDisplayList());
    glFinish();
    unsigned char centre[4] = {}, corner[4] = {};
    glReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, centre);
    glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner);
    EXPECT_GT(centre[0], 200);
    EXPECT_LT(corner[0], 20);
    glDisable(GL_BLEND);
}

// The field scene's batched markers give the same picture as drawing each
// marker's display list.
TEST_F(PerformerMarkerTest, BatchedMarkersMatchTheDisplayList)
{
    const auto picture = [](bool batched) {
        View(0.5);
        Gui* gui = GetGui();
        if (batched)
            gui->BeginPerformerMarkers();
        gui->DrawPerformerMarker("Upper/R.png", VECTOR3(-0.2f, 0.1f, 0.0f), VECTOR4(1, 0.5f, 0, 1));
        gui->DrawPerformerMarker("Triangle.png", VECTOR3(0.2f, -0.1f, 0.0f), VECTOR4(0, 1, 1, 1));
        gui->DrawPerformerMarker("missing.png", VECTOR3(0.3f, 0.3f, 0.0f), VECTOR4(0, 0, 1, 1));
        gui->DrawLabelText(std::string("R2 d"), VECTOR3(-0.4f, -0.3f, 0.0f), VECTOR4(1, 0, 1, 1));
        if (batched)
            gui->EndPerformerMarkers();
        return Picture();
    };
    testsupport::LogCapture log;
    const std::vector<unsigned char> single = picture(false);
    const std::vector<unsigned char> batched = picture(true);
    glDisable(GL_BLEND);
    GetGui()->ClearPerformerMarkers();
    int inked = 0;
    EXPECT_EQ(Different(single, batched, &inked), 0);
    EXPECT_GT(inked, 200);
}

// A performer's marker name keeps the marker it was found as: a new name,
// a marker built again and markers cleared each make it look again.
TEST_F(PerformerMarkerTest, AMarkerNameKeepsItsMarkerUntilTheNameOrTheMarkersChange)
{
    Gui* gui = GetGui();
    const auto registered = [gui](const char* name) {
        const auto found = gui->GetPerformerMarkerMap().find(name);
        return found != gui->GetPerformerMarkerMap().end() ? found->second.get() : nullptr;
    };
    PerformerMarkerName name(wxString("Triangle.png"));
    PerformerMarker* triangle = gui->GetPerformerMarker(name);
    ASSERT_NE(triangle, nullptr);
    EXPECT_EQ(gui->GetPerformerMarker(name), triangle);
    // Each look-up first: it may build the marker it finds.
    const auto same = [&] {
        PerformerMarker* found = gui->GetPerformerMarker(name);
        return found != nullptr && found == registered("Square.png");
    };
    name = wxString("Square.png");
    EXPECT_TRUE(same());
    ASSERT_TRUE(gui->LoadPerformerMarker("Square.png"));
    EXPECT_TRUE(same());
    gui->ClearPerformerMarkers();
    EXPECT_TRUE(same());
    PerformerMarkerName missing(wxString("missing.png"));
    EXPECT_EQ(gui->GetPerformerMarker(missing), nullptr);
    EXPECT_EQ(gui->GetPerformerMarker(missing), nullptr);
    gui->ClearPerformerMarkers();
}

// A marker's square is cut to its ink; the picture stays the one the whole
// image gives, near and far, with ink that reaches an edge (Triangle) or
// lies two texels from it.
TEST_F(PerformerMarkerTest, CutSquaresDrawTheWholeImage)
{
    wxImage nearEdge(64, 64);
    nearEdge.InitAlpha();
    memset(nearEdge.GetAlpha(), 0, 64 * 64);
    for (int y = 20; y < 40; ++y)
        for (int x = 2; x < 30; ++x)
            nearEdge.SetAlpha(x, y, static_cast<unsigned char>(80 + x * 5));
    const wxString nearPath = (_folder / "near.png").string();
    ASSERT_TRUE(nearEdge.SaveFile(nearPath, wxBITMAP_TYPE_PNG));
    for (const wxString& file : {wxString("bitmaps/Markers/X3.png"), wxString("bitmaps/Markers/Triangle.png"), nearPath})
    {
        PerformerMarker marker;
        ASSERT_TRUE(marker.Create(wxFileName(file)));
        const PerformerMarker::Quad& cut = marker.GetQuad();
        const VECTOR2 half = PerformerMarker::GetHalfExtents(64, 64);
        for (const double extent : {0.2, 0.9})
        {
            SCOPED_TRACE(wxString::Format("%s at %g", file, extent).ToStdString());
            View(extent);
            glColor4f(0.3f, 1.0f, 0.6f, 1.0f);
            glCallList(marker.GetDisplayList());
            const std::vector<unsigned char> drawn = Picture();
            View(extent);
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, marker.GetTexture());
            glBegin(GL_QUADS);
            const float corners[4][4] = {{0, 0, -half.x, half.y}, {0, 1, -half.x, -half.y}, {1, 1, half.x, -half.y}, {1, 0, half.x, half.y}};
            for (const auto& c : corners)
            {
                glTexCoord2f(c[0], c[1]);
                glVertex2f(c[2], c[3]);
            }
            glEnd();
            glDisable(GL_TEXTURE_2D);
            int inked = 0;
            EXPECT_EQ(Different(Picture(), drawn, &inked), 0);
            EXPECT_GT(inked, 20);
        }
        const bool whole = file.EndsWith("Triangle.png");
        EXPECT_EQ(cut.left == -half.x, whole);
        EXPECT_LT(cut.bottom, cut.top);
    }
    glDisable(GL_BLEND);
}

// The texels kept around the ink, per side; a side whose ink reaches the
// edge keeps the whole width or height.
TEST(PerformerMarkerQuad, CutToTheInkAndOneTexelMore)
{
    const struct
    {
        int x0, y0, x1, y1; // ink, inclusive; x0 > x1 for none
        float sLeft, sRight, tTop, tBottom;
    } cases[] = {
        {2, 3, 4, 5, 1 / 8.0f, 6 / 8.0f, 2 / 8.0f, 7 / 8.0f},
        {0, 3, 4, 5, 0.0f, 1.0f, 2 / 8.0f, 7 / 8.0f},
        {2, 1, 4, 7, 1 / 8.0f, 6 / 8.0f, 0.0f, 1.0f},
        {1, 1, 6, 6, 0.0f, 1.0f, 0.0f, 1.0f},
        {5, 5, 4, 4, 0.0f, 1.0f, 0.0f, 1.0f},
    };
    const VECTOR2 half = PerformerMarker::GetHalfExtents(8, 8);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1);
        unsigned char alpha[64] = {};
        for (int y = c.y0; y <= c.y1; ++y)
            for (int x = c.x0; x <= c.x1; ++x)
                alpha[y * 8 + x] = 9;
        const PerformerMarker::Quad quad = PerformerMarker::GetInkedQuad(alpha, 8, 8);
        EXPECT_FLOAT_EQ(quad.sLeft, c.sLeft);
        EXPECT_FLOAT_EQ(quad.sRight, c.sRight);
        EXPECT_FLOAT_EQ(quad.tTop, c.tTop);
        EXPECT_FLOAT_EQ(quad.tBottom, c.tBottom);
        // The corners sit where those texels lie in the whole square.
        EXPECT_NEAR(quad.left, -half.x + 2 * half.x * c.sLeft, 1e-6);
        EXPECT_NEAR(quad.right, -half.x + 2 * half.x * c.sRight, 1e-6);
        EXPECT_NEAR(quad.top, half.y - 2 * half.y * c.tTop, 1e-6);
        EXPECT_NEAR(quad.bottom, half.y - 2 * half.y * c.tBottom, 1e-6);
    }
}

TEST_F(PerformerMarkerTest, RefusesMissingAndOpaqueImages)
{
    testsupport::LogCapture log;
    PerformerMarker missing;
    EXPECT_FALSE(missing.Create(wxFileName((_folder / "none.png").string())));
    EXPECT_TRUE(log.Contains("PerformerMarker::Create File", wxLOG_Error));
    EXPECT_FALSE(missing.IsCreated());

    PerformerMarker opaque;
    EXPECT_FALSE(opaque.Create(wxFileName(Write("B.png", 64, 64, false))));
    EXPECT_FALSE(opaque.IsCreated());
    EXPECT_EQ(opaque.GetSymbol(), "");

    const wxString junk = (_folder / "junk.png").string();
    std::ofstream(junk.ToStdString()) << "not an image";
    PerformerMarker broken;
    EXPECT_FALSE(broken.Create(wxFileName(junk)));
    EXPECT_TRUE(log.Contains("UNABLE TO LOAD Performer Marker", wxLOG_Error));

    PerformerMarker wide;
    ASSERT_TRUE(wide.Create(wxFileName(Write("wide.png", 128, 64, true))));
    const VECTOR2 half = PerformerMarker::GetHalfExtents(128, 64);
    EXPECT_FLOAT_EQ(half.x * 2.0f, 0.5625f);
    EXPECT_FLOAT_EQ(half.y * 2.0f, 0.28125f);
}

TEST(PerformerMarkerSymbol, FollowsTheFileName)
{
    const struct
    {
        const char* name;
        const char* symbol;
    } cases[] = {
        {"A.png", "A"}, {"Upper/Q.png", "Q"}, {"7.png", "7"},   {"at.png", "@"},  {"and.png", "&"},
        {"prd.png", "."}, {"rbr.png", ")"}, {"star.png", ""}, {"At.png", ""}, {"aa.png", ""},
    };
    for (const auto& c : cases)
    {
        PerformerMarker marker;
        marker.SetSymbolFromFileName(c.name);
        EXPECT_EQ(marker.GetSymbol(), c.symbol) << c.name;
    }
    // A name outside the table keeps what the marker had.
    PerformerMarker marker;
    marker.SetSymbolFromFileName("B.png");
    marker.SetSymbolFromFileName("star.png");
    EXPECT_EQ(marker.GetSymbol(), "B");
}
