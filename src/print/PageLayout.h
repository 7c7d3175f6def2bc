#pragma once
// Where the parts of a printed page lie on a drawing surface: the sheet as
// tall as the surface with the paper's proportions, its margins, the
// printable area with a header band and a notes band one tenth of its height
// each, the field area between them, and the fit scale, the page pixels per
// canvas-image pixel at which the canvas fills the printable height at the
// default print user scale. One page pixel is one unit of the target: a
// client pixel, a pixel of the printer's bitmap or a unit of the PDF page.

#include <wx/gdicmn.h>

class wxPageSetupDialogData;

// The paper in millimetres, as the page setup gives it.
struct PaperSetup
{
    double width = 216.0;
    double height = 279.0;
    double left = 10.0;
    double top = 10.0;
    double right = 10.0;
    double bottom = 10.0;
    bool landscape = false;

    // The paper size and margins of the page setup; landscape swaps the
    // paper's width and height.
    static PaperSetup From(const wxPageSetupDialogData& setup, bool landscape);
};

class PageLayout
{
public:
    // The layout of the paper on a surface of that size, for a canvas of
    // that half-depth and depth major distance (field units). Into a PDF the
    // field area lies 2 page pixels lower.
    static PageLayout Compute(const PaperSetup& paper, const wxSize& surface, float canvasHalfDepth,
                              float majorDepth, bool pdf);

    wxSize surface;
    double pixelsPerMM = 1.0;
    int pageWidth = 0;
    int pageHeight = 0;
    // Top-left and bottom-right margins in page pixels.
    wxPoint topLeft;
    wxPoint bottomRight;
    int printableWidth = 0;
    int printableHeight = 0;
    double fitScale = 1.0;
    // The band unit: the header and notes bands are this high.
    int band = 0;
    wxPoint fieldAreaOrigin;

    wxSize FieldAreaSize() const { return wxSize(printableWidth, printableHeight - 2 * band); }
    wxRect FieldArea() const { return wxRect(fieldAreaOrigin, FieldAreaSize()); }
};
