// Performer markers: the generated marker files, their textures and display
// lists under a real GL context, and the symbols their names stand for.
#include <gtest/gtest.h>

#include "performers/PerformerMarker.h"
#include "view/Gui.h"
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
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-0.5, 0.5, -0.5, 0.5, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const auto picture = [](bool batched) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Gui* gui = GetGui();
        if (batched)
            gui->BeginPerformerMarkers();
        gui->DrawPerformerMarker("Upper/R.png", VECTOR3(-0.2f, 0.1f, 0.0f), VECTOR4(1, 0.5f, 0, 1));
        gui->DrawPerformerMarker("Triangle.png", VECTOR3(0.2f, -0.1f, 0.0f), VECTOR4(0, 1, 1, 1));
        gui->DrawPerformerMarker("missing.png", VECTOR3(0.3f, 0.3f, 0.0f), VECTOR4(0, 0, 1, 1));
        if (batched)
            gui->EndPerformerMarkers();
        glFinish();
        std::vector<unsigned char> pixels(64 * 64 * 4);
        glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    testsupport::LogCapture log;
    const std::vector<unsigned char> single = picture(false);
    const std::vector<unsigned char> batched = picture(true);
    glDisable(GL_BLEND);
    GetGui()->ClearPerformerMarkers();
    int different = 0;
    int inked = 0;
    for (size_t i = 0; i < single.size(); ++i)
    {
        different += std::abs(single[i] - batched[i]) > 2 ? 1 : 0;
        inked += single[i] > 100 ? 1 : 0;
    }
    EXPECT_GT(inked, 200);
    EXPECT_EQ(different, 0);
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
