// Text on a PDF page stands on its baseline at the point given, upright or
// turned, as the page drawings that write PDFs expect, and looks as the
// toolkit draws it; a document holds each picture once and measures each
// text once; a PDF file gets the permissions other documents get.
#include "platform/PdfDC.h"
#include "app/Misc.h"
#include "support/PdfInfo.h"
#include "support/TestFiles.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
// The rows [first, last] that hold ink in the columns [left, right].
std::pair<int, int> InkedRows(const wxImage& page, int left, int right)
{
    int first = -1, last = -1;
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = left; x <= right && x < page.GetWidth(); ++x)
            if (page.GetRed(x, y) < 128)
            {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}
} // namespace

TEST(PdfDCTest, TextStandsOnItsBaselineAtThePoint)
{
    const std::string folder = testsupport::TempFolder("pdfdc");
    const wxString path = wxString::FromUTF8(folder + "/text.pdf");
    {
        PdfDC pdf(path, 400.0, 200.0);
        ASSERT_TRUE(pdf.IsOk());
        wxDC& dc = pdf.GetDC();
        wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
        font.SetPixelSize(wxSize(0, 40));
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText("HH", 50, 100);
        // Turned half round, the letters hang below their baseline.
        dc.DrawRotatedText("HH", 350, 100, 180.0);
        ASSERT_TRUE(pdf.Close());
    }
    // One pixel a point.
    const std::string png = folder + "/text";
    ASSERT_EQ(std::system(("pdftoppm -r 72 -png -singlefile '" + std::string(path.utf8_str()) + "' '" + png + "'")
                              .c_str()),
              0);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage page;
    ASSERT_TRUE(page.LoadFile(wxString::FromUTF8(png + ".png"), wxBITMAP_TYPE_PNG));

    const std::pair<int, int> upright = InkedRows(page, 50, 150);
    ASSERT_GE(upright.first, 0);
    EXPECT_LT(upright.first, 85);
    EXPECT_NEAR(upright.second, 100, 3);
    const std::pair<int, int> turned = InkedRows(page, 250, 350);
    ASSERT_GE(turned.first, 0);
    EXPECT_NEAR(turned.first, 100, 3);
    EXPECT_GT(turned.second, 115);
}

namespace
{
unsigned ModeOf(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}
} // namespace

TEST(PdfDCTest, APdfIsReadableAsTheDocumentsSavedBesideIt)
{
    const std::string folder = testsupport::TempFolder("pdfdc-modes");
    for (const mode_t mask : {mode_t(022), mode_t(027)})
    {
        const mode_t previous = ::umask(mask);
        const std::string pdfPath = folder + "/drill-" + std::to_string(mask) + ".pdf";
        const std::string drillPath = folder + "/drill-" + std::to_string(mask) + ".drl";
        PdfDC pdf(wxString::FromUTF8(pdfPath), 200.0, 100.0);
        const bool written = pdf.IsOk() && pdf.Close();
        const bool saved = srd::misc::WriteFileAtomically(wxString::FromUTF8(drillPath), std::string("drill"));
        ::umask(previous);
        ASSERT_TRUE(written && saved) << std::oct << mask;
        EXPECT_EQ(0666u & ~unsigned(mask), ModeOf(drillPath)) << std::oct << mask;
        EXPECT_EQ(ModeOf(drillPath), ModeOf(pdfPath)) << std::oct << mask;
    }
}

namespace
{
wxImage RenderPage(const wxString& pdf, const std::string& png, int dpi)
{
    const std::string command = "pdftoppm -r " + std::to_string(dpi) + " -png -singlefile '" +
                                std::string(pdf.utf8_str()) + "' '" + png + "'";
    if (std::system(command.c_str()) != 0)
        return wxImage();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage page;
    page.LoadFile(wxString::FromUTF8(png + ".png"), wxBITMAP_TYPE_PNG);
    return page;
}

// The number of pixels whose colour differs by more than a few steps.
int DifferingPixels(const wxImage& a, const wxImage& b)
{
    if (a.GetSize() != b.GetSize())
        return a.GetWidth() * a.GetHeight();
    int differing = 0;
    const unsigned char* p = a.GetData();
    const unsigned char* q = b.GetData();
    for (long i = 0; i < 3L * a.GetWidth() * a.GetHeight(); i += 3)
        differing += std::abs(p[i] - q[i]) > 8 || std::abs(p[i + 1] - q[i + 1]) > 8 || std::abs(p[i + 2] - q[i + 2]) > 8;
    return differing;
}

// One text of the sheet, placed by its baseline in logical units.
struct TextRun
{
    wxFont font;
    wxColour colour;
    wxString text;
    wxPoint baseline;
};

std::vector<TextRun> TextRuns()
{
    wxFont regular(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
    regular.SetPixelSize(wxSize(0, 14));
    wxFont bold = regular.Bold();
    bold.SetPixelSize(wxSize(0, 20));
    wxFont underlined = regular.Underlined();
    return {{regular, *wxBLACK, "Set 1  Count 16", {20, 30}},
            {bold, wxColour(200, 30, 30), "Front Hash", {20, 70}},
            {underlined, *wxBLACK, "Underlined", {20, 110}},
            // After an underlined font, none is left on the next.
            {regular, wxColour(110, 110, 110), "Left-Right 4.0", {20, 150}},
            {regular, *wxBLACK, "", {20, 170}},
            {bold, *wxBLACK, "Stridera", {160, 30}},
            // A text drawn before in another font is laid out in this one.
            {underlined, *wxBLACK, "Set 1  Count 16", {160, 110}}};
}
} // namespace

// However many pages draw a bitmap, with its mask or without, the file
// holds its image (and mask) once.
TEST(PdfDCTest, EachBitmapLiesInTheFileOnceHoweverOftenItIsDrawn)
{
    const std::string folder = testsupport::TempFolder("pdfdc-pictures");
    const wxString path = wxString::FromUTF8(folder + "/pictures.pdf");
    wxImage cross(16, 16);
    cross.SetRGB(wxRect(0, 0, 16, 16), 255, 255, 255);
    cross.SetRGB(wxRect(0, 6, 16, 4), 0, 0, 0);
    cross.SetRGB(wxRect(6, 0, 4, 16), 0, 0, 0);
    cross.SetMaskColour(255, 255, 255);
    const wxBitmap marker(cross);
    wxImage band(32, 8);
    band.SetRGB(wxRect(0, 0, 32, 8), 40, 120, 40);
    const wxBitmap picture(band);
    {
        PdfDC pdf(path, 400.0, 300.0);
        ASSERT_TRUE(pdf.IsOk());
        for (int page = 0; page < 4; ++page)
        {
            if (page > 0)
                pdf.NextPage();
            wxDC& dc = pdf.GetDC();
            for (int i = 0; i < 20; ++i)
            {
                pdf.DrawPicture(marker, wxRect(10 + 18 * i, 20, 8, 8));
                // A copy shares the bitmap's data: the same picture.
                const wxBitmap copy = marker;
                dc.DrawBitmap(copy, 10 + 18 * i, 60, true);
                dc.DrawBitmap(picture, 10 + 18 * i, 100, false);
            }
        }
        ASSERT_TRUE(pdf.Close());
    }
    EXPECT_EQ(testsupport::PdfPageCount(path), 4);
    // The cross, its mask and the band.
    EXPECT_EQ(testsupport::PdfImageObjects(path), 3);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    EXPECT_GT(testsupport::PdfPageInk(path, 4, wxString::FromUTF8(folder + "/last.png")), 0.01);
}

// Texts on a PDF page look as the toolkit's graphics context draws them, in
// each font and colour in turn, under the page's scale and origin.
TEST(PdfDCTest, TextsLookAsTheToolkitDrawsThem)
{
    const std::string folder = testsupport::TempFolder("pdfdc-texts");
    const wxString drawn = wxString::FromUTF8(folder + "/drawn.pdf");
    const wxString reference = wxString::FromUTF8(folder + "/reference.pdf");
    const double scale = 1.5;
    const wxPoint origin(12, 8);
    {
        PdfDC pdf(drawn, 400.0, 300.0);
        ASSERT_TRUE(pdf.IsOk());
        wxDC& dc = pdf.GetDC();
        dc.SetDeviceOrigin(origin.x, origin.y);
        dc.SetUserScale(scale, scale);
        for (const TextRun& run : TextRuns())
        {
            dc.SetFont(run.font);
            dc.SetTextForeground(run.colour);
            dc.DrawText(run.text, run.baseline);
        }
        ASSERT_TRUE(pdf.Close());
    }
    {
        cairo_surface_t* surface = cairo_pdf_surface_create(reference.utf8_str(), 400.0, 300.0);
        cairo_t* cairo = cairo_create(surface);
        std::unique_ptr<wxGraphicsContext> context(
            wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cairo));
        context->Translate(origin.x, origin.y);
        context->Scale(scale, scale);
        for (const TextRun& run : TextRuns())
        {
            if (run.text.empty())
                continue;
            context->SetFont(run.font, run.colour);
            double width = 0, height = 0, descent = 0, leading = 0;
            context->GetTextExtent(run.text, &width, &height, &descent, &leading);
            context->DrawText(run.text, run.baseline.x, run.baseline.y - (height - descent));
        }
        context.reset();
        cairo_destroy(cairo);
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
    }
    const wxImage page = RenderPage(drawn, folder + "/drawn", 150);
    const wxImage expected = RenderPage(reference, folder + "/reference", 150);
    ASSERT_TRUE(page.IsOk());
    ASSERT_TRUE(expected.IsOk());
    EXPECT_EQ(DifferingPixels(page, expected), 0);
}

// A document measures each distinct text once; what it gives is what a new
// document measures, whichever font and scale a text is measured in.
TEST(PdfDCTest, MeasuresAreTheTextsOwnInEachFontAndScale)
{
    const std::string folder = testsupport::TempFolder("pdfdc-measures");
    const auto measure = [](wxDC& dc, const TextRun& run, double scale) {
        dc.SetUserScale(scale, scale);
        dc.SetFont(run.font);
        wxCoord width = 0, height = 0, descent = 0, leading = 0;
        dc.GetTextExtent(run.text, &width, &height, &descent, &leading);
        return std::vector<wxCoord>{width, height, descent, leading};
    };
    const wxString shared = wxString::FromUTF8(folder + "/shared.pdf");
    PdfDC pdf(shared, 400.0, 300.0);
    ASSERT_TRUE(pdf.IsOk());
    // The same texts in the other fonts too.
    std::vector<TextRun> runs = TextRuns();
    for (const TextRun& run : TextRuns())
        runs.push_back({runs[1].font, run.colour, run.text, run.baseline});
    for (int round = 0; round < 2; ++round)
        for (const TextRun& run : runs)
            for (const double scale : {1.0, 0.05, 3.0})
            {
                SCOPED_TRACE(std::string(run.text.utf8_str()) + " at " + std::to_string(scale));
                PdfDC alone(wxString::FromUTF8(folder + "/alone.pdf"), 400.0, 300.0);
                ASSERT_TRUE(alone.IsOk());
                EXPECT_EQ(measure(pdf.GetDC(), run, scale), measure(alone.GetDC(), run, scale));
            }
}

namespace
{
// The share of the pixels in the rectangle that hold ink.
double InkShare(const wxImage& page, const wxRect& area)
{
    int inked = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            inked += page.GetRed(x, y) < 160;
    return double(inked) / (area.width * area.height);
}
} // namespace

// A page's texts reach the file together where nothing drawn between them
// covers them, and what is drawn over a text (a rectangle, a line, a
// picture) or clipped stays above it or clipped: the page looks as drawn in
// turn. Texts between rectangles elsewhere are one text object.
TEST(PdfDCTest, TextsWaitForNothingButWhatCoversThem)
{
    const std::string folder = testsupport::TempFolder("pdfdc-waiting");
    const wxString path = wxString::FromUTF8(folder + "/waiting.pdf");
    wxImage white(16, 16);
    white.SetRGB(wxRect(0, 0, 16, 16), 255, 255, 255);
    const wxBitmap cover(white);
    {
        PdfDC pdf(path, 400.0, 300.0);
        ASSERT_TRUE(pdf.IsOk());
        wxDC& dc = pdf.GetDC();
        wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
        font.SetPixelSize(wxSize(0, 30));
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLACK);
        // Shaded rows under texts: each shade lies beside the texts drawn.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxColour(220, 220, 220)));
        for (int row = 0; row < 4; ++row)
        {
            dc.DrawRectangle(240, 10 + 40 * row, 150, 36);
            dc.DrawText("HH", 250, 40 + 40 * row);
        }
        // Covered right after: by a rectangle, by a wide line, by a picture.
        dc.DrawText("HHHH", 20, 40);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(60, 0, 60, 60);
        dc.DrawText("HHHH", 20, 100);
        dc.SetPen(wxPen(*wxWHITE, 60));
        dc.DrawLine(90, 60, 90, 120);
        dc.DrawText("HHHH", 20, 160);
        pdf.DrawPicture(cover, wxRect(60, 120, 60, 60));
        // Shown inside a clip, drawn inside it after the clip is gone.
        dc.SetClippingRegion(20, 190, 40, 60);
        dc.DrawText("HHHH", 20, 220);
        dc.DestroyClippingRegion();
        ASSERT_TRUE(pdf.Close());
    }
    // The shaded rows' texts, all of one font, in one text object; the
    // covered and clipped ones after it.
    EXPECT_LE(testsupport::PdfOperatorCount(path, "BT"), 4);
    EXPECT_EQ(testsupport::PdfOperatorCount(path, "Tf"), testsupport::PdfOperatorCount(path, "BT"));
    const wxImage page = RenderPage(path, folder + "/waiting", 72);
    ASSERT_TRUE(page.IsOk());
    for (int row = 0; row < 4; ++row)
        EXPECT_GT(InkShare(page, wxRect(250, 16 + 40 * row, 40, 22)), 0.15) << "row " << row;
    for (const int top : {16, 76, 136, 196})
    {
        SCOPED_TRACE(top);
        EXPECT_GT(InkShare(page, wxRect(22, top, 36, 22)), 0.15);
        EXPECT_EQ(InkShare(page, wxRect(64, top, 50, 22)), 0.0);
    }
}
