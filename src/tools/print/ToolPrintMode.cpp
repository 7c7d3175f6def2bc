/*
 * Drives the printed-page view: page scale and origin, the page range, halts, printing and print
 * colours. The state lives elsewhere, in the drill's sets and subsets, the Gui, the settings and
 * the host's marker range, so the methods fetch it anew at each call and the tool has no fields of
 * its own here. Changes to page views and colours follow one order: record for undo, change, then
 * refresh the display or page where the method does so. Print, Preview and SavePdf take a
 * PageRange counted from 1, as GetPageRange builds it from the marker range.
 */
#include "tools/print/ToolPrintMode.h"

#include "app/GlobalSettings.h"
#include "app/UserPrompts.h"
#include "core/DrillTimeRange.h"
#include "core/SeamSlot.h"
#include "print/DrillPanel.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/SetListEnsemble.h"
#include "sets/Subset.h"
#include "tools/framework/ToolFactory.h"
#include "tools/print/PrintToolHost.h"
#include "tools/print/ToolPMPanel.h"
#include "tools/view/UAChangeColour.h"
#include "undo/UAMultipleUndos.h"
#include "undo/UASubsetChange.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/log.h>

namespace
{
// How the tool was reached decides keepRange: reached as the default, it leaves the marker range
// where it stands.
ToolRegistration printModeRegistration(ToolPrintMode::kToolId, [](const ToolCreation& creation) {
    return std::make_unique<ToolPrintMode>(creation.reachedAsDefault);
});

constexpr int kCustomField = 419;

DrillSet* CurrentSet()
{
    // The count is tested first, so an empty list gives null instead of a lookup of the current
    // set; callers must test for null.
    DrillSetListSingleton& sets = GetDrillSetList();
    return sets.GetNumberOfSets() > 0 ? sets.GetDrillSetAt(-1) : nullptr;
}

// The page view is the current subset's: recorded before it changes.
void RecordShownPageView()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    if (sets.IsValidSubset(set, subset))
        GetUndoSingleton()->AddUndo(std::make_unique<UASubsetChange>(*sets.GetSubset(set, subset), set, subset));
}

// The print colours are the field scene's, which the drill keeps.
std::unique_ptr<UndoAction> RecordPrintColours()
{
    // The colours go into one group, so a single undo brings them all back.
    auto colours = std::make_unique<UAMultipleUndos>();
    for (int id : {ToolPrintMode::kYardlineColour, ToolPrintMode::kMajorGridColour, ToolPrintMode::kMinorGridColour,
                   ToolPrintMode::kFieldNumbersColour})
        colours->AddUndo(std::make_unique<UAChangeColour>(id, GetGui()));
    return colours;
}
} // namespace

ToolPrintMode::ToolPrintMode(bool keepRange) : Tool(false)
{
    PrintToolHost& host = SeamSlot<PrintToolHost>::Get();
    if (DrillTimeRange* range = host.GetMultiRange())
    {
        range->SetSnapToSubsets(true);
        if (!keepRange)
        {
            range->SetStart(DrillTime(1, 0, 0));
            // With 12 sets the range ends at set 12, subset 0. With none, max gives 1, so the end
            // never falls before the start at set 1.
            range->SetEnd(DrillTime(std::max(GetDrillSetList().GetNumberOfSets(), 1), 0, 0));
        }
        range->SetUnordered(false);
    }
    host.RefreshTimeline();
}

ToolPrintMode::~ToolPrintMode()
{
    if (DrillTimeRange* range = SeamSlot<PrintToolHost>::Get().GetMultiRange())
    {
        range->SetSnapToSubsets(true);
        range->SetUnordered(true);
    }
}

ToolPanel* ToolPrintMode::CreateToolPanel(wxWindow* parent)
{
    auto* panel = new ToolPMPanel(parent);
    _panel = panel;
    panel->SetTool(this);
    UpdateToolDisplay();
    return panel;
}

// Without a marker range or without sets the defaults come back: pages 1 to 1 and empty texts.
ToolPrintMode::PageRange ToolPrintMode::GetPageRange() const
{
    PageRange pages;
    const DrillTimeRange* range = SeamSlot<PrintToolHost>::Get().GetMultiRange();
    DrillSetListSingleton& sets = GetDrillSetList();
    if (!range || sets.GetNumberOfSets() == 0)
        return pages;
    const DrillTime& begin = range->GetStart();
    const DrillTime& end = range->GetEnd();
    // Page indexes count from 0 and printed pages from 1: index 0 is page 1, and index 11 is page
    // 12.
    pages.first = sets.GetPageIndex(begin.set, begin.subset) + 1;
    pages.last = sets.GetPageIndex(end.set, end.subset) + 1;
    pages.beginText = wxString(_("Set ")) + sets.GetSetLabel(begin.set, begin.subset);
    pages.endText = wxString(_("Set ")) + sets.GetSetLabel(end.set, end.subset);
    return pages;
}

void ToolPrintMode::FitToPage()
{
    DrillSet* set = CurrentSet();
    if (!set)
        return;
    const double scale = GetGui()->GetFieldType() == kCustomField ? 0.1 : 0.07;
    // Must come before the scale and the centring, so that the step is built from the view as it
    // was before both.
    RecordShownPageView();
    set->SetPrintUserScale(scale, scale);
    if (DrillPanel* page = SeamSlot<PrintToolHost>::Get().GetDrillPanel())
        page->CenterPage();
}

void ToolPrintMode::SetAllPageViews()
{
    // Taken by value before the loop, since the loop also writes to the current page, the one the
    // view comes from.
    const PageView view = CopyView();
    DrillSetListSingleton& sets = GetDrillSetList();
    auto pages = std::make_unique<UAMultipleUndos>();
    // Sets count from 1 and subsets from 0, hence the different loop bounds.
    for (int set = 1; set <= sets.GetNumberOfSets(); ++set)
    {
        DrillSet* drillSet = sets.GetDrillSetAt(set);
        for (int subset = 0; subset < drillSet->GetNumberOfSubsets(); ++subset)
        {
            Subset* page = drillSet->GetSubset(subset);
            // Each page is recorded just before its own change, and all of them go to the undo
            // list as one step after the loop.
            pages->AddUndo(std::make_unique<UASubsetChange>(*page, set, subset));
            page->SetPrintOrigin(view.GetPrintOrigin());
            page->SetPrintUserScale(view.GetPrintUserScale().first, view.GetPrintUserScale().second);
        }
    }
    GetUndoSingleton()->AddUndo(std::move(pages));
}

// Without a set the result is a default PageView, not an error.
PageView ToolPrintMode::CopyView() const
{
    DrillSet* set = CurrentSet();
    if (!set)
        return PageView();
    return PageView(set->GetPrintOrigin(), set->GetPrintUserScaleX(), set->GetPrintUserScaleY());
}

void ToolPrintMode::PasteView(const PageView& view)
{
    // Without a current set nothing is recorded or changed, and only the display is updated.
    if (DrillSet* set = CurrentSet())
    {
        RecordShownPageView();
        set->SetPrintOrigin(view.GetPrintOrigin());
        set->SetPrintUserScale(view.GetPrintUserScale().first, view.GetPrintUserScale().second);
    }
    SeamSlot<PrintToolHost>::Get().UpdateDisplay();
}

// False means either that the view is now unlocked or that there is no page view to lock.
bool ToolPrintMode::ToggleLockPageView()
{
    DrillPanel* page = SeamSlot<PrintToolHost>::Get().GetDrillPanel();
    if (!page)
        return false;
    page->ToggleLockPageView();
    return page->IsPageViewLocked();
}

bool ToolPrintMode::IsPageViewLocked() const
{
    DrillPanel* page = SeamSlot<PrintToolHost>::Get().GetDrillPanel();
    return page && page->IsPageViewLocked();
}

void ToolPrintMode::UpdateHalts()
{
    // Halt flags are kept in the drill and letter its subsets and pages:
    // the subsets whose flag the update turns are recorded as one step.
    DrillSetListSingleton& sets = GetDrillSetList();
    auto halts = std::make_unique<UAMultipleUndos>();
    for (int set = 1; set < sets.GetNumberOfSets(); ++set)
    {
        DrillSet* drillSet = sets.GetDrillSetAt(set);
        for (int subset = 0; subset < drillSet->GetNumberOfSubsets(); ++subset)
        {
            const Subset* page = drillSet->GetSubset(subset);
            if (page->IsHalt() != SeamSlot<SetListEnsemble>::Get().IsSubsetStationary(set, subset))
                halts->AddUndo(std::make_unique<UASubsetChange>(*page, set, subset));
        }
    }
    // An empty group would leave an undo step that changes nothing.
    if (halts->GetCount() > 0)
        GetUndoSingleton()->AddUndo(std::move(halts));
    // Has to follow the recording: once the flags are updated, the comparison above would no
    // longer find which subsets turned.
    sets.UpdateHaltFlags();
}

void ToolPrintMode::Print(const PageRange& range)
{
    PrintToolHost& host = SeamSlot<PrintToolHost>::Get();
    // The range reaches the print command only through the host's dialog data, so it must be set
    // before Print is called. Without that data the range is not passed on.
    if (wxPrintDialogData* data = host.GetPrintDialogData())
    {
        data->SetFromPage(range.first);
        data->SetToPage(range.last);
    }
    host.Print();
}

void ToolPrintMode::Preview(const PageRange& range)
{
    PrintToolHost& host = SeamSlot<PrintToolHost>::Get();
    if (wxPrintDialogData* data = host.GetPrintDialogData())
    {
        data->SetFromPage(range.first);
        data->SetToPage(range.last);
    }
    host.PrintPreview();
}

void ToolPrintMode::SavePdf(const PageRange& range)
{
    wxLogStatus("ToolPMPanel::OnButtonPrintPdf");
    // Both ends count: pages 3 to 7 make 7 - 3 + 1 = 5.
    const int pages = range.last - range.first + 1;
    const wxString message = wxString(_("You are about to save a PDF document with ")) + wxString::Format("%d", pages) +
                             _(" pages.  You are saving between ") + range.beginText + _(" and ") + range.endText +
                             _(".  Press OK to continue or Cancel to stop.");
    const int answer =
        SeamSlot<UserPrompts>::Get().Ask(message, wxTheApp->GetAppDisplayName(), wxOK | wxCANCEL | wxICON_INFORMATION);
    if (answer != wxOK)
    {
        wxLogStatus("ToolPMPanel::OnButtonPrintPdf User canceled printing PDF");
        return;
    }
    // Only the first page is shifted to count from 0. Pages 3 to 7 are passed as 2 and 7, whose
    // difference is the 5 pages named in the message.
    SeamSlot<PrintToolHost>::Get().PrintToPdf(range.first - 1, range.last);
}

void ToolPrintMode::SetPrintColour(int id, const wxColour& colour)
{
    // The undo action is given no colour, only the id and the Gui, so it has to be made while the
    // Gui still holds the old colour.
    GetUndoSingleton()->AddUndo(std::make_unique<UAChangeColour>(id, GetGui()));
    GetGui()->SetColour(id, colour);
    SeamSlot<PrintToolHost>::Get().UpdateDisplay();
}

wxColour ToolPrintMode::GetPrintColour(int id) const
{
    return GetGui()->GetColour(id);
}

void ToolPrintMode::ResetColours()
{
    // Recorded before the reset for the same reason as in SetPrintColour. The tool display is
    // updated as well, because here the colours change without the panel having chosen them.
    GetUndoSingleton()->AddUndo(RecordPrintColours());
    GetGui()->ResetPrintColours();
    UpdateToolDisplay();
    SeamSlot<PrintToolHost>::Get().UpdateDisplay();
}

void ToolPrintMode::SetColorAll(bool colorAll)
{
    GlobalSettings::GetInstance()->SetColorAllPerformers(colorAll);
    SeamSlot<PrintToolHost>::Get().UpdateDisplay();
}

void ToolPrintMode::SetOutlineThickness(int sliderValue)
{
    Gui* gui = GetGui();
    // A slider's steps record nothing: the drill is only marked changed.
    if (gui->GetOutlineThickness() != sliderValue + 1)
        GetUndoSingleton()->MarkChanged();
    gui->SetOutlineThickness(sliderValue + 1);
    SeamSlot<PrintToolHost>::Get().UpdateDisplay();
}

int ToolPrintMode::GetOutlineSliderValue() const
{
    return GetGui()->GetOutlineThickness() - 1;
}
