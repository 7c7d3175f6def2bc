#include "print/PrintoutDotSheet.h"

#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "view/Gui.h"

#include <wx/dc.h>
#include <wx/intl.h>

#include <algorithm>

namespace
{
// The shown performers, in the ensemble's order.
std::vector<const Performer*> ShownPerformers()
{
    std::vector<const Performer*> shown;
    for (const auto& performer : PerformerListSingleton::GetPerformers())
        if (performer && performer->IsShown())
            shown.push_back(performer.get());
    return shown;
}
} // namespace

PrintoutDotSheet::PrintoutDotSheet(wxFrame* /*frame*/, int textSize, const wxString& title)
    : wxPrintout(title), _textSize(std::max(4, textSize))
{
    _lastSet = std::max(1, GetDrillSetList().GetNumberOfSets());
}

void PrintoutDotSheet::SetSetRange(const DrillTime& from, const DrillTime& to)
{
    _firstSet = std::max(1, std::min(from.GetSet(), to.GetSet()));
    _lastSet = std::max(from.GetSet(), to.GetSet());
}

int PrintoutDotSheet::prv_PageCount() const
{
    return static_cast<int>(ShownPerformers().size());
}

bool PrintoutDotSheet::HasPage(int page)
{
    return page >= 1 && page <= prv_PageCount();
}

void PrintoutDotSheet::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    const int pages = prv_PageCount();
    *minPage = pages > 0 ? 1 : 0;
    *maxPage = pages;
    *pageFrom = *minPage;
    *pageTo = pages;
}

wxArrayString PrintoutDotSheet::GetSheetLines(int performerIndex) const
{
    wxArrayString lines;
    const std::vector<const Performer*> shown = ShownPerformers();
    if (performerIndex < 0 || performerIndex >= static_cast<int>(shown.size()))
        return lines;
    const Performer& performer = *shown[static_cast<std::size_t>(performerIndex)];
    lines.Add(wxString::FromUTF8(performer.GetTag()) + "  " + performer.GetInstrument());
    const DrillSetListSingleton& sets = GetDrillSetList();
    const int last = std::min(_lastSet, sets.GetNumberOfSets());
    const Gui* gui = Gui::GetInstance();
    for (int set = _firstSet; set <= last; ++set)
    {
        const VECTOR3 position = performer.GetPositionAtSubset(set, 0);
        wxString depth;
        const wxString side = gui ? gui->GetFieldPositionText(position, depth, false) : wxString();
        lines.Add(wxString::Format(_("Set %d"), set) + ":  " + side + "  " + depth);
    }
    return lines;
}

bool PrintoutDotSheet::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc || !HasPage(page))
        return false;
    const wxSize size = dc->GetSize();
    const int margin = std::max(4, std::min(size.x, size.y) / 20);
    // The text size is in points of a page about 8.5 inches wide.
    const int pixels = std::max(6, size.x * _textSize / (72 * 17 / 2));
    wxFont font(wxFontInfo().Family(wxFONTFAMILY_SWISS));
    font.SetPixelSize(wxSize(0, pixels));
    dc->SetFont(font);
    dc->SetTextForeground(*wxBLACK);
    int y = margin;
    for (const wxString& line : GetSheetLines(page - 1))
    {
        dc->DrawText(line, margin, y);
        y += pixels * 3 / 2;
    }
    return true;
}
