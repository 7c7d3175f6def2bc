/*
 * Splits each performer group's sheet into stretches and deals them onto pages. SheetRows hides
 * whether halts count as rows, and BuildDotSheetPages keeps one running number, the rows still
 * free on the open page. A stretch first pays its header rows, then takes either all rows left or
 * as many as fit; in the second case the page is closed and the sheet goes on at the next row.
 * Performers of one group share their stretches, as the rows depend on the drill and not on the
 * performer.
 */
#include "print/DotSheetPages.h"

#include "sets/DrillSetListSingleton.h"

#include <wx/log.h>

#include <algorithm>

int DotSheetRequest::ClampFontSize(int size)
{
    return std::clamp(size, kMinFontSize, kMaxFontSize);
}

// The quotient is cut to whole rows: size 12 gives 55, and 25, the largest, gives 26.
int DotSheetRequest::RowsPerPage(int fontSize)
{
    return 660 / ClampFontSize(fontSize);
}

namespace
{
constexpr int kHeaderRows = 5;

// The rows of a sheet: counted, walked and offset, with or without halts.
class SheetRows
{
public:
    SheetRows(DrillSetListSingleton& sets, bool merge) : _sets(sets), _merge(merge) {}

    int Between(const DrillTime& begin, const DrillTime& end) const
    {
        return _merge ? _sets.CountNonHaltSubsetsBetween(begin, end) : _sets.CountSubsetsBetween(begin, end);
    }
    int All() const { return _merge ? _sets.GetNumberOfPages() : _sets.GetTotalSubsets(); }
    // The row `offset` rows after the row.
    DrillTime After(const DrillTime& row, int offset) const
    {
        int set = row.set, subset = row.subset;
        if (_merge)
            _sets.GetSetAndSubsetFromPage(_sets.GetPageIndex(row.set, row.subset) + offset, &set, &subset);
        else
            _sets.GetSetAndSubsetFromIndex(_sets.GetSubsetIndex(row.set, row.subset) + offset, &set, &subset);
        return DrillTime(set, 0, subset);
    }
    DrillTime Next(const DrillTime& row) const
    {
        int set = row.set, subset = row.subset;
        if (_merge)
            _sets.GetNextNonHaltSubset(row.set, row.subset, &set, &subset);
        else
            _sets.GetNextSubset(row.set, row.subset, &set, &subset);
        return DrillTime(set, 0, subset);
    }

private:
    DrillSetListSingleton& _sets;
    bool _merge;
};
} // namespace

std::vector<DotSheetPage> BuildDotSheetPages(const DotSheetRequest& request)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    const SheetRows rows(sets, request.mergeHalts);
    const int perPage = DotSheetRequest::RowsPerPage(request.fontSize);
    const int group = request.format == DotSheetRequest::kHalves    ? 2
                      : request.format == DotSheetRequest::kQuarters ? 4
                                                                      : 1;
    // Two of the four sheets stand one above the other, so each has half the rows. Even at size 25
    // that is 13, or 8 after the header, so a fresh page has room for rows.
    const int capacity = request.format == DotSheetRequest::kQuarters ? perPage / 2 : perPage;
    std::vector<DotSheetPage> pages;
    DotSheetPage page;
    int free = capacity;
    const auto closePage = [&] {
        pages.push_back(std::move(page));
        page.clear();
        free = capacity;
    };

    const int n = static_cast<int>(request.performers.size());
    const int groups = n / group + (n % group ? 1 : 0);
    const DrillTime first = request.rangeSet ? request.begin : DrillTime(1, 0, 0);
    const DrillTime last = request.rangeSet ? DrillTime(request.end.set, 0, request.end.subset)
                                            : DrillTime(sets.GetNumberOfSets(), 0, 0);
    for (int i = 0; i < groups; ++i)
    {
        const int f = i * group;
        const auto addEntries = [&](const DotSheetEntry& stretch) {
            for (int j = 0; j < group && f + j < n; ++j)
            {
                DotSheetEntry entry = stretch;
                entry.SetPerformerName(request.performers[static_cast<std::size_t>(f + j)]);
                page.push_back(entry);
            }
        };
        int needed = request.rangeSet ? rows.Between(request.begin, request.end) : rows.All();
        DrillTime cursor = first;
        DotSheetEntry stretch(cursor, cursor);
        for (;;)
        {
            // With 55 rows a page, a 60-row sheet gets 50 rows on a fresh page and 10 on the next,
            // where 40 stay free.
            free -= kHeaderRows;
            if (free >= needed)
            {
                free -= needed;
                stretch.SetEnd(last);
                addEntries(stretch);
                break;
            }
            // A sheet that would be split starts on a new page instead, where its header rows are
            // paid again. There free equals capacity - kHeaderRows, so this branch cannot repeat.
            if (cursor == first && free < capacity - kHeaderRows)
            {
                // The sheet has not begun and the page holds something.
                closePage();
                continue;
            }
            needed -= free;
            // The cursor's own row takes the first free place, hence the - 1.
            const DrillTime lastRow = rows.After(cursor, free - 1);
            stretch.SetEnd(lastRow);
            addEntries(stretch);
            cursor = rows.Next(lastRow);
            stretch.SetStart(cursor);
            closePage();
        }
        const bool lastGroup = i + 1 == groups;
        // Another sheet needs the five header rows and at least one row of its own, hence 6.
        if (request.format != DotSheetRequest::kMultiple || free < 6 || lastGroup)
            closePage();
    }
    if (!page.empty())
        closePage();
    return pages;
}
