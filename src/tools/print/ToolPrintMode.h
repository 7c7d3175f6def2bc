#pragma once
// The print mode tool: current while the main view shows the printed pages.
// It fits, copies, pastes and locks the page views of the pages, opens the
// other print tools, keeps the timeline's marker range as the range of
// printed pages and prints, previews or writes that range as PDF, and sets
// the print colours of the field, the colour-all option and the field's
// outline. Its panel only shows and forwards. The page views and the print
// colours are recorded for undo; the outline's thickness (a slider) only
// marks the drill changed.

#include "core/ToolIds.h"
#include "print/PageView.h"
#include "tools/framework/Tool.h"

#include <wx/colour.h>
#include <wx/string.h>

class ToolPrintMode : public Tool
{
public:
    static constexpr int kToolId = toolid::kPrintMode;
    // Colour ids of the field's print colours.
    static constexpr int kYardlineColour = 411;
    static constexpr int kMajorGridColour = 412;
    static constexpr int kMinorGridColour = 413;
    static constexpr int kFieldNumbersColour = 425;

    // keepRange leaves the timeline's marker range as it is; otherwise it
    // runs from the first subset of the first set to that of the last set.
    explicit ToolPrintMode(bool keepRange);
    ~ToolPrintMode() override;

    ToolPanel* CreateToolPanel(wxWindow* parent) override;
    bool OnMouseDown(const VECTOR3&) override { return true; }

    // The range of printed pages (from 1) and its ends as "Set 12A".
    struct PageRange
    {
        int first = 1;
        int last = 1;
        wxString beginText;
        wxString endText;
    };
    PageRange GetPageRange() const;

    // Fit to Page: 0.1 on a custom field, 0.07 on the others, centred.
    void FitToPage();
    // Every subset of every set, halts included, takes the current page's
    // view; the current set and subset stay.
    void SetAllPageViews();
    PageView CopyView() const;
    void PasteView(const PageView& view);
    // Flips the page view's lock; the new state.
    bool ToggleLockPageView();
    bool IsPageViewLocked() const;
    // Recomputes which subsets are halts.
    void UpdateHalts();
    // The main frame's Print and Print Preview commands over the range.
    void Print(const PageRange& range);
    void Preview(const PageRange& range);
    // Asks to save the range's pages as PDF and does so on OK.
    void SavePdf(const PageRange& range);
    void SetPrintColour(int id, const wxColour& colour);
    wxColour GetPrintColour(int id) const;
    void ResetColours();
    void SetColorAll(bool colorAll);
    // The slider shows the thickness less 1.
    void SetOutlineThickness(int sliderValue);
    int GetOutlineSliderValue() const;
};
