// The canvas of the printed page: yard lines, hashes, ticks, the grid and
// the border at their places in canvas-image pixels, and the same drawing in
// a one-page PDF.
#include <gtest/gtest.h>

#include "support/TestFiles.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "core/SingletonRegistry.h"
#include "platform/PdfDC.h"
#include "view/Gui.h"

#include <wx/dcmemory.h>
#include <wx/fontenum.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

struct CanvasImageTest : testing::Test
{
    void SetUp() override { SingletonRegistry::ResetAll(); }
    void TearDown() override { SingletonRegistry::ResetAll(); }

    // The canvas image of the scene, 50 pixels in from the top-left corner.
    static wxImage Draw()
    {
        wxBitmap bitmap(3700, 1900, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetDeviceOrigin(50, 50);
            GetGui()->CreateCanvasImage(dc, false);
        }
        return bitmap.ConvertToImage();
    }
    static int Grey(const wxImage& image, int x, int y) { return image.GetRed(x + 50, y + 50); }
};

TEST_F(CanvasImageTest, CollegeFieldMarkingsAtTheirPlaces)
{
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetShowGrid(false);
    const wxImage image = Draw();
    EXPECT_EQ(GetGui()->GetCanvasImageCenter(), std::make_pair(1800, 875));
    const int major = 110;
    // Yard lines from x 300 to 3300 between the sidelines (y 75 to 1675).
    for (int x : {300, 1800, 3300})
        EXPECT_EQ(Grey(image, x, 500), major) << x;
    EXPECT_EQ(Grey(image, 450, 1600), major);
    // Hash bars at y 675 and 1075, 37.5 pixels either side of a yard line.
    EXPECT_EQ(Grey(image, 320, 675), major);
    EXPECT_EQ(Grey(image, 320, 1075), major);
    EXPECT_EQ(Grey(image, 345, 675), 255);
    // One-yard ticks 25 pixels long at the sidelines and the hashes.
    EXPECT_EQ(Grey(image, 330, 95), major);
    EXPECT_EQ(Grey(image, 330, 110), 255);
    EXPECT_EQ(Grey(image, 330, 660), major);
    EXPECT_EQ(Grey(image, 330, 1090), major);
    // The border runs round the canvas, nothing between the lines.
    EXPECT_EQ(Grey(image, 1000, 75), major);
    EXPECT_EQ(Grey(image, 0, 1000), major);
    EXPECT_EQ(Grey(image, 400, 400), 255);
}

TEST_F(CanvasImageTest, GridLinesAndTheNflHashes)
{
    GetGui()->SetFieldType(423, true);
    const wxImage image = Draw();
    // Hash rows at 784 and 968.
    EXPECT_EQ(Grey(image, 320, 784), 110);
    EXPECT_EQ(Grey(image, 320, 968), 110);
    // A major depth line of the grid (field y 0.25) beyond the goal line,
    // and a minor one three steps in front of it.
    EXPECT_EQ(Grey(image, 178, 850), 140);
    EXPECT_EQ(Grey(image, 178, 906), 170);
}

TEST_F(CanvasImageTest, APageOfPdfShowsTheCanvas)
{
    const std::string folder = testsupport::TempFolder("pdf");
    const wxString path = wxString::FromUTF8(folder + "/canvas.pdf");
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetShowGrid(false);
    {
        PdfDC pdf(path, 400.0, 220.0);
        ASSERT_TRUE(pdf.IsOk());
        wxDC& dc = pdf.GetDC();
        dc.SetUserScale(0.1, 0.1);
        dc.SetDeviceOrigin(10, 10);
        GetGui()->CreateCanvasImage(dc, true);
        ASSERT_TRUE(pdf.Close());
    }
    const std::string quoted = "'" + std::string(path.utf8_str()) + "'";
    FILE* info = popen(("pdfinfo " + quoted + " 2>&1").c_str(), "r");
    ASSERT_NE(info, nullptr);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, info))
        text += buffer;
    EXPECT_EQ(pclose(info), 0) << text;
    EXPECT_NE(text.find("Pages:           1"), std::string::npos) << text;

    // Rendered at four pixels a point: the 50-yard line at x 10 + 180 points.
    const std::string png = folder + "/page";
    ASSERT_EQ(std::system(("pdftoppm -r 288 -png -singlefile " + quoted + " '" + png + "'").c_str()), 0);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage page;
    ASSERT_TRUE(page.LoadFile(wxString::FromUTF8(png + ".png"), wxBITMAP_TYPE_PNG));
    EXPECT_LT(page.GetRed(760, 200), 200);
    EXPECT_GT(page.GetRed(800, 200), 200);
}

// The Chinese face that the words ask for is not on the system: its glyphs
// come from the CJK face, not as boxes.
TEST_F(CanvasImageTest, ChineseWordsTakeTheirGlyphsFromTheCjkFace)
{
    const auto words = [](const wxString& face) {
        wxBitmap bitmap(200, 80, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            wxFont font(wxFontInfo(20).FaceName(face));
            font.SetPixelSize(wxSize(0, 45));
            dc.SetFont(font);
            dc.SetTextForeground(*wxBLACK);
            dc.DrawText(wxString::FromUTF8("\xe5\x89\x8d \xe5\x90\x8e"), 5, 5); // front, back
        }
        return bitmap.ConvertToImage();
    };
    ASSERT_TRUE(wxFontEnumerator::IsValidFacename("WenQuanYi Micro Hei"));
    ASSERT_FALSE(wxFontEnumerator::IsValidFacename(Gui::kChineseFace));
    const wxImage asked = words(Gui::kChineseFace);
    const wxImage cjk = words("WenQuanYi Micro Hei");
    int inked = 0;
    for (int y = 0; y < cjk.GetHeight(); ++y)
        for (int x = 0; x < cjk.GetWidth(); ++x)
            inked += cjk.GetRed(x, y) < 128 ? 1 : 0;
    EXPECT_GT(inked, 100);
    EXPECT_EQ(std::memcmp(asked.GetData(), cjk.GetData(), static_cast<size_t>(cjk.GetWidth() * cjk.GetHeight() * 3)), 0);
}
