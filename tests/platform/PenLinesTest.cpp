// Lines gathered for a pen look as the same lines drawn one by one, and a
// PDF page holds them as one stroke for each pen.
#include "platform/PdfDC.h"
#include "platform/PenLines.h"
#include "support/PdfInfo.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <wx/dc.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <cstdlib>
#include <functional>

namespace
{
// A grid of 24 lines in each of two pens, under a scale, with a line of
// no length among them; `line` draws one and `flush` ends a pen's lines.
void DrawGrid(wxDC& dc, const std::function<void(const wxPoint&, const wxPoint&)>& line,
              const std::function<void()>& flush)
{
    dc.SetUserScale(0.5, 0.5);
    const wxPen pens[] = {wxPen(wxColour(170, 170, 170), 1), wxPen(wxColour(110, 110, 110), 5)};
    for (int p = 0; p < 2; ++p)
    {
        wxPen pen = pens[p];
        pen.SetCap(wxCAP_BUTT);
        dc.SetPen(pen);
        for (int i = 0; i < 12; ++i)
        {
            const int at = 30 + 40 * i + 13 * p;
            line(wxPoint(at, 20), wxPoint(at, 560));
            line(wxPoint(20, at), wxPoint(700, at));
        }
        line(wxPoint(300, 300), wxPoint(300, 300));
        flush();
    }
}

wxImage Render(const wxString& pdf, const std::string& png)
{
    if (std::system(("pdftoppm -r 150 -png -singlefile '" + std::string(pdf.utf8_str()) + "' '" + png + "'").c_str()) != 0)
        return wxImage();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    image.LoadFile(wxString::FromUTF8(png + ".png"), wxBITMAP_TYPE_PNG);
    return image;
}
} // namespace

TEST(PenLinesTest, LinesOfAPenLookAsDrawnOneByOneInOneStroke)
{
    const std::string folder = testsupport::TempFolder("pen-lines");
    const wxString together = wxString::FromUTF8(folder + "/together.pdf");
    const wxString apart = wxString::FromUTF8(folder + "/apart.pdf");
    {
        PdfDC pdf(together, 400.0, 300.0);
        ASSERT_TRUE(pdf.IsOk());
        PenLines lines(pdf.GetDC());
        DrawGrid(
            pdf.GetDC(), [&lines](const wxPoint& a, const wxPoint& b) { lines.Add(a, b); },
            [&lines] { lines.Flush(); });
        ASSERT_TRUE(pdf.Close());
    }
    {
        PdfDC pdf(apart, 400.0, 300.0);
        ASSERT_TRUE(pdf.IsOk());
        wxDC& dc = pdf.GetDC();
        DrawGrid(
            dc, [&dc](const wxPoint& a, const wxPoint& b) { dc.DrawLine(a, b); }, [] {});
        ASSERT_TRUE(pdf.Close());
    }
    EXPECT_EQ(testsupport::PdfOperatorCount(together, "S"), 2);
    EXPECT_GE(testsupport::PdfOperatorCount(apart, "S"), 48);

    const wxImage a = Render(together, folder + "/together");
    const wxImage b = Render(apart, folder + "/apart");
    ASSERT_TRUE(a.IsOk());
    ASSERT_TRUE(b.IsOk());
    ASSERT_EQ(a.GetSize(), b.GetSize());
    int differing = 0;
    for (long i = 0; i < 3L * a.GetWidth() * a.GetHeight(); ++i)
        differing += std::abs(a.GetData()[i] - b.GetData()[i]) > 8;
    EXPECT_EQ(differing, 0);
}
