#pragma once
// How the dot sheets of a group of performers fall onto pages. A sheet
// lists one performer's rows (sets and subsets, halts merged or not) from
// the range's begin to its end; each stretch of a sheet on a page costs five
// rows besides its own (three header lines and two blank lines). A sheet
// longer than the room left is split; "Multiple Performers" puts sheets one
// under another, "Halves" two side by side, "Quarters" four in the corners.
// Rows are walked with the drill's set list.

#include "core/DrillTime.h"
#include "print/DotSheetEntry.h"

#include <string>
#include <vector>

using DotSheetPage = std::vector<DotSheetEntry>;

struct DotSheetRequest
{
    enum Format
    {
        kSingle = 0,
        kMultiple = 1,
        kHalves = 2,
        kQuarters = 3
    };

    // The printable font sizes; the size divides the rows of a page.
    static constexpr int kMinFontSize = 5;
    static constexpr int kMaxFontSize = 25;
    static int ClampFontSize(int size);
    // 660 divided by the font size.
    static int RowsPerPage(int fontSize);

    int fontSize = 12;
    int format = kMultiple;
    bool mergeHalts = false;
    bool rangeSet = false;
    DrillTime begin{1, 0, 0};
    DrillTime end{1, 0, 0};
    // The performers' unique names, in print order.
    std::vector<std::string> performers;
};

// The pages; empty when there is no performer to print.
std::vector<DotSheetPage> BuildDotSheetPages(const DotSheetRequest& request);
