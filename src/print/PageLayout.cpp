/*
 * Turns a paper size and margins in millimetres into pixel positions on a surface. One scale,
 * taken from the surface's height, serves both directions, so a page may come out wider than its
 * surface. Fractions of a pixel are cut off.
 */
#include "print/PageLayout.h"

#include <wx/cmndata.h>

#include <utility>

PaperSetup PaperSetup::From(const wxPageSetupDialogData& setup, bool landscape)
{
    PaperSetup paper;
    paper.width = setup.GetPaperSize().x;
    paper.height = setup.GetPaperSize().y;
    if (landscape)
        std::swap(paper.width, paper.height);
    // Margins aren't turned with the paper: the left one stays on the left in landscape.
    paper.left = setup.GetMarginTopLeft().x;
    paper.top = setup.GetMarginTopLeft().y;
    paper.right = setup.GetMarginBottomRight().x;
    paper.bottom = setup.GetMarginBottomRight().y;
    paper.landscape = landscape;
    return paper;
}

PageLayout PageLayout::Compute(const PaperSetup& paper, const wxSize& surface, float canvasHalfDepth,
                               float majorDepth, bool pdf)
{
    PageLayout layout;
    layout.surface = surface;
    layout.pageHeight = surface.y;
    layout.pixelsPerMM = layout.pageHeight / (paper.height == 0.0 ? 1.0 : paper.height);
    // Paper of 216 by 279 mm on a surface 2790 high gives 10 pixels per mm and a width of 2160; 10
    // mm margins leave a printable height of 2590 and a band of 259.
    layout.pageWidth = static_cast<int>(paper.width * layout.pixelsPerMM);
    layout.topLeft = wxPoint(static_cast<int>(paper.left * layout.pixelsPerMM),
                             static_cast<int>(paper.top * layout.pixelsPerMM));
    layout.bottomRight = wxPoint(static_cast<int>(paper.right * layout.pixelsPerMM),
                                 static_cast<int>(paper.bottom * layout.pixelsPerMM));
    layout.printableHeight = layout.pageHeight - (layout.bottomRight.y + layout.topLeft.y);
    layout.printableWidth = layout.pageWidth - (layout.bottomRight.x + layout.topLeft.x);
    const double fitDenominator = canvasHalfDepth * 20.0 + majorDepth * 4.5;
    // A zero denominator gives a scale of 1 rather than a division by zero.
    layout.fitScale = fitDenominator == 0.0 ? 1.0 : layout.printableHeight / fitDenominator;
    layout.band = layout.printableHeight / 10;
    layout.fieldAreaOrigin = wxPoint(layout.topLeft.x, layout.topLeft.y + layout.band + (pdf ? 2 : 0));
    return layout;
}
