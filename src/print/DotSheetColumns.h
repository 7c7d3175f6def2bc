#pragma once
// The columns of a dot sheet, left to right: margin, set, rehearsal mark,
// measures, counts in, left-right, front-back, counts out, step size,
// margin; the optional ones only when their option is on. A column's place
// is its share of the summed widths, so a sheet of any width lays out alike.

#include <utility>
#include <vector>

class DotSheetColumns
{
public:
    enum Key
    {
        kSet = 0,
        kRehearsalMark = 1,
        kMeasures = 2,
        kCountsIn = 3,
        kLeftRight = 4,
        kFrontBack = 5,
        kCountsOut = 6,
        kStepSize = 7,
        kMargin = 8
    };

    // The columns the options ask for, their total computed.
    static DotSheetColumns For(bool rehearsalMark, bool measures, bool countsOut, bool stepSize);

    void Add(int key, float width) { _columns.emplace_back(key, width); }
    void ComputeTotal();
    // The share of the sheet's width before the column (its left edge) or
    // to its centre; 0 for a column that is absent or when the total is 0.
    float GetPosition(int key, bool leftEdge) const;
    float GetTotal() const { return _total; }
    // The first column's width with the key; 0 when absent.
    float GetWidth(int key) const;
    bool Has(int key) const;

private:
    float _total = 0.0f;
    std::vector<std::pair<int, float>> _columns;
};
