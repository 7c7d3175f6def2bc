#include "frame/DrillFrame.h"

#include "print/DrillPanel.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"

#include <wx/wupdlock.h>

#include <wx/log.h>
#include <wx/utils.h>

namespace
{
DrillFrame* s_drillFrame = nullptr;
}

DrillFrame* GetDrillFrame()
{
    return s_drillFrame;
}

DrillFrame::DrillFrame() : wxFrame(nullptr, wxID_ANY, "Stridera")
{
    _drillPanel = new DrillPanel(this);
    s_drillFrame = this;
}

DrillFrame::~DrillFrame()
{
    if (s_drillFrame == this)
        s_drillFrame = nullptr;
}

void DrillFrame::AddSet()
{
    wxLogStatus("DrillFrame::AddSet");
    wxBusyCursor busy;
    GetDrillSetList().AddNewSet(8, -1, true, false);
}

void DrillFrame::UpdateDisplay()
{
    if (_drillPanel)
        _drillPanel->Refresh(false);
}

bool DrillFrame::InsertSubset(int set, int, int count)
{
    DrillSetListSingleton& setList = GetDrillSetList();
    if (set < 1 || set > setList.GetNumberOfSets())
        return false;
    DrillSet* drillSet = setList.GetDrillSetAt(set);
    int begin = 0;
    for (Subset* subset : drillSet->GetSubsetList())
    {
        if (begin == count)
            return false;
        begin += subset->GetCounts();
    }
    if (count < 1 || count >= begin)
        return false;
    wxWindowUpdateLocker freeze(this);
    const int index = drillSet->InsertSubsetAtCount(count);
    // A count that no subset holds makes no subset, and nothing may shift.
    if (index <= 0)
        return false;
    for (const auto& performer : PerformerListSingleton::GetInstance()->GetPerformers())
        performer->ShiftSubsets(set, index, 1);
    setList.AdjustDrillFormNamesFrom(set);
    return true;
}
