// Text on a PDF page stands on its baseline at the point given, upright or
// turned, as the page drawings that write PDFs expect; a PDF file gets the
// permissions other documents get.
#include "platform/PdfDC.h"
#include "app/Misc.h"
#include "support/TestFiles.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <wx/dc.h>
#include <wx/image.h>

#include <cstdlib>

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
