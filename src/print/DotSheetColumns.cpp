/*
 * Builds a sheet's column list from the options and answers place and width queries from it by
 * linear search. Widths are relative units, so For sums them once after the last Add, and
 * GetPosition divides by that sum.
 */
#include "print/DotSheetColumns.h"

DotSheetColumns DotSheetColumns::For(bool rehearsalMark, bool measures, bool countsOut, bool stepSize)
{
    DotSheetColumns columns;
    columns.Add(kMargin, 1.0f);
    columns.Add(kSet, 5.0f);
    if (rehearsalMark)
        columns.Add(kRehearsalMark, 10.0f);
    if (measures)
        columns.Add(kMeasures, 16.0f);
    columns.Add(kCountsIn, 10.0f);
    columns.Add(kLeftRight, 25.0f);
    columns.Add(kFrontBack, 21.0f);
    if (countsOut)
        columns.Add(kCountsOut, 10.0f);
    if (stepSize)
        columns.Add(kStepSize, 15.0f);
    columns.Add(kMargin, 1.0f);
    columns.ComputeTotal();
    return columns;
}

void DotSheetColumns::ComputeTotal()
{
    _total = 0.0f;
    for (const auto& column : _columns)
        _total += column.second;
}

float DotSheetColumns::GetPosition(int key, bool leftEdge) const
{
    if (_total == 0.0f)
        return 0.0f;
    float before = 0.0f;
    for (const auto& column : _columns)
    {
        // Without the optional columns the total is 63, so counts in, after margin 1 and set 5,
        // has its left edge at 6/63 and its centre at 11/63. The margin key occurs twice and finds
        // the left one.
        if (column.first == key)
            return (before + (leftEdge ? 0.0f : column.second / 2.0f)) / _total;
        before += column.second;
    }
    return 0.0f;
}

float DotSheetColumns::GetWidth(int key) const
{
    for (const auto& column : _columns)
        if (column.first == key)
            return column.second;
    return 0.0f;
}

bool DotSheetColumns::Has(int key) const
{
    for (const auto& column : _columns)
        if (column.first == key)
            return true;
    return false;
}
