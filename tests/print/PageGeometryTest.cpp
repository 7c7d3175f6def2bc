// The printed page's layout and coordinates without a window: where the
// sheet, margins, bands and field area lie on a surface, how field points
// map to canvas-image and page pixels and back, Fit to Page, panning and
// zooming about the printable centre.
#include "print/PageLayout.h"
#include "print/PageTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
PaperSetup A4(bool landscape = false, double margin = 0.0)
{
    PaperSetup paper;
    paper.width = 210.0;
    paper.height = 297.0;
    paper.left = paper.top = paper.right = paper.bottom = margin;
    if (landscape)
        std::swap(paper.width, paper.height);
    return paper;
}

// A college field: 60 by 26.67 units around the origin, a major depth
// distance of 0.5 units.
CanvasFrame Field()
{
    CanvasFrame canvas;
    canvas.halfWidth = 30.0f;
    canvas.halfDepth = 13.333f;
    canvas.majorDepth = 0.5f;
    canvas.centre = wxPoint(3000, 1338);
    return canvas;
}
} // namespace

TEST(PageLayoutTest, TheSheetTakesTheSurfaceHeightAndThePapersProportions)
{
    struct Case
    {
        PaperSetup paper;
        wxSize surface;
        int pageWidth;
        int printableWidth;
        int printableHeight;
        int band;
        wxPoint fieldArea;
    };
    const Case cases[] = {
        // A4 portrait, no margins, 800 pixels high: 800/297 pixels a millimetre.
        {A4(), wxSize(1000, 800), 565, 565, 800, 80, wxPoint(0, 80)},
        // Landscape swaps the paper's sides before the layout.
        {A4(true), wxSize(1000, 800), 1131, 1131, 800, 80, wxPoint(0, 80)},
        // 10 mm margins: 26 pixels each.
        {A4(false, 10.0), wxSize(1000, 800), 565, 513, 748, 74, wxPoint(26, 100)},
    };
    for (const Case& c : cases)
    {
        const PageLayout layout = PageLayout::Compute(c.paper, c.surface, 13.333f, 0.5f, false);
        EXPECT_DOUBLE_EQ(layout.pixelsPerMM, 800.0 / c.paper.height);
        EXPECT_EQ(layout.pageHeight, 800);
        EXPECT_EQ(layout.pageWidth, c.pageWidth);
        EXPECT_EQ(layout.printableWidth, c.printableWidth);
        EXPECT_EQ(layout.printableHeight, c.printableHeight);
        EXPECT_EQ(layout.band, c.band);
        EXPECT_EQ(layout.fieldAreaOrigin, c.fieldArea);
        EXPECT_EQ(layout.FieldAreaSize(), wxSize(c.printableWidth, c.printableHeight - 2 * c.band));
        // The canvas fills the printable height at the print user scale 0.1.
        EXPECT_NEAR(layout.fitScale, c.printableHeight / (13.333 * 20.0 + 0.5 * 4.5), 1e-4);
    }
}

TEST(PageLayoutTest, APdfLowersTheFieldAreaAndDegenerateInputsStayFinite)
{
    EXPECT_EQ(PageLayout::Compute(A4(), wxSize(800, 800), 13.333f, 0.5f, true).fieldAreaOrigin, wxPoint(0, 82));
    PaperSetup flat = A4();
    flat.height = 0.0;
    const PageLayout noHeight = PageLayout::Compute(flat, wxSize(800, 600), 13.333f, 0.5f, false);
    EXPECT_DOUBLE_EQ(noHeight.pixelsPerMM, 600.0);
    EXPECT_DOUBLE_EQ(PageLayout::Compute(A4(), wxSize(800, 600), 0.0f, 0.0f, false).fitScale, 1.0);
}

TEST(PageTransformTest, FieldPointsMapToTheCanvasImageAndThePage)
{
    const PageView view(VECTOR2(10.0f, 20.0f), 0.1, 0.1);
    const PageTransform page(2.0, view, Field());
    // The image has 100 pixels a unit, y down, the origin at its centre.
    EXPECT_EQ(page.FieldToCanvasImagePoint(1.0f, 2.0f), wxPoint(3100, 1138));
    EXPECT_EQ(page.FieldRectToCanvasImage(1.0f, 2.0f, 0.0f, 0.0f), wxRect(3000, 1138, 101, 201));
    // On the page: (origin + 100 scale q) fit, q measured from the top left.
    const VECTOR3 p = page.FieldToPage(VECTOR3(0.0f, 0.0f, 0.0f));
    EXPECT_NEAR(p.x, (30.0 * 10.0 + 10.0) * 2.0, 1e-3);
    EXPECT_NEAR(p.y, (13.383 * 10.0 + 20.0) * 2.0, 1e-2);
    // The drawing's transform gives the same place: device origin
    // origin * fit, user scale * fit, in canvas-image pixels.
    EXPECT_NEAR(p.x, 10.0 * 2.0 + 3000 * 0.1 * 2.0, 1e-3);
    EXPECT_EQ(page.FieldSizeToPage(1.0f, 2.0f), wxPoint(20, 40));
    EXPECT_FLOAT_EQ(page.PageDistanceToField(40.0f), 2.0f);
}

TEST(PageTransformTest, PagePixelsMapBackToTheFieldAndZeroesStayDefined)
{
    const PageTransform page(1.7, PageView(VECTOR2(-35.0f, 12.0f), 0.07, 0.09), Field());
    for (const VECTOR3& field : {VECTOR3(0.0f, 0.0f, 0.0f), VECTOR3(-12.5f, 7.25f, 0.0f), VECTOR3(30.0f, -13.0f, 0.0f)})
    {
        const VECTOR3 p = page.FieldToPage(field);
        const VECTOR3 back = page.PageToField(p.x, p.y);
        EXPECT_NEAR(back.x, field.x, 1e-3);
        EXPECT_NEAR(back.y, field.y, 1e-3);
    }
    const PageTransform noFit(0.0, PageView(VECTOR2(5.0f, 5.0f), 0.1, 0.1), Field());
    EXPECT_FLOAT_EQ(noFit.PageToField(100.0f, 100.0f).x, -30.0f);
    EXPECT_NEAR(noFit.PageToField(100.0f, 100.0f).y, -13.383f, 1e-4);
    EXPECT_FLOAT_EQ(noFit.PageDistanceToField(10.0f), 0.0f);
    const PageTransform noScale(1.0, PageView(VECTOR2(), 0.0, 0.0), Field());
    EXPECT_FLOAT_EQ(noScale.PageToField(50.0f, 50.0f).x, -30.0f);
    EXPECT_NEAR(noScale.PageToField(50.0f, 50.0f).y, -13.383f, 1e-4);
}

TEST(PageTransformTest, FitToPageCentresTheCanvasInThePrintableArea)
{
    const PageTransform page(2.0, PageView(VECTOR2(), 0.07, 0.07), Field());
    const VECTOR2 origin = page.CenteredOrigin(1001, 700, 26.9, 26.9);
    // Half the printable size (integer halves) less the canvas half size,
    // below and right of the margins, in units of the fit scale.
    EXPECT_NEAR(origin.x, (500 - 420 + 26.9) / 2.0, 1e-4);
    EXPECT_NEAR(origin.y, (350 - 186 + 26.9) / 2.0, 1e-4);
    EXPECT_EQ(PageTransform(0.0, PageView(VECTOR2(3.0f, 4.0f), 0.07, 0.07), Field()).CenteredOrigin(1000, 700, 5, 5),
              VECTOR2());
    // A pan moves the origin by the mouse's movement over the fit scale.
    EXPECT_EQ(PageTransform(2.0, PageView(VECTOR2(3.0f, 4.0f), 0.1, 0.1), Field()).PannedOrigin(10, -6),
              VECTOR2(8.0f, 1.0f));
}

TEST(PageZoomTest, AStepScalesAboutThePrintableCentreWithinTheBounds)
{
    const PageView view(VECTOR2(-40.0f, 15.0f), 0.1, 0.1);
    const PageTransform before(1.5, view, Field());
    const std::pair<double, double> anchor = before.PrintableCenterCanvasPoint(900, 600);
    const ZoomResult zoomed = ZoomPageView(view, 0.2f, 1.5, Field(), 900, 600);
    ASSERT_FALSE(zoomed.refused);
    EXPECT_NEAR(zoomed.view.GetPrintUserScale().first, 0.12, 1e-6);
    EXPECT_NEAR(zoomed.view.GetPrintUserScale().second, 0.12, 1e-6);
    // The canvas point under the printable centre stays there.
    const std::pair<double, double> after =
        PageTransform(1.5, zoomed.view, Field()).PrintableCenterCanvasPoint(900, 600);
    EXPECT_NEAR(after.first, anchor.first, 1e-2);
    EXPECT_NEAR(after.second, anchor.second, 1e-2);

    struct Case
    {
        double x, y;
        float step;
        bool refused;
        double resultX, resultY;
    };
    const double low = PageTransform::kMinScale;
    const double high = PageTransform::kMaxScale;
    const Case cases[] = {
        {low, low, -0.1f, true, low, low},      // out at the lower bound: refused
        {high, high, 0.1f, true, high, high},   // in at the upper bound: refused
        {low, low, 0.1f, false, low * 1.1, low * 1.1},
        {0.0105, 0.2, -0.1f, false, low, low},  // one axis below: both to the bound
        {0.3, 0.48, 0.1f, false, high, high},   // one axis above: both to the bound
    };
    for (const Case& c : cases)
    {
        const ZoomResult result = ZoomPageView(PageView(VECTOR2(), c.x, c.y), c.step, 1.5, Field(), 900, 600);
        EXPECT_EQ(result.refused, c.refused) << c.x << " " << c.step;
        EXPECT_NEAR(result.view.GetPrintUserScale().first, c.resultX, 1e-9) << c.x << " " << c.step;
        EXPECT_NEAR(result.view.GetPrintUserScale().second, c.resultY, 1e-9) << c.x << " " << c.step;
    }
}
