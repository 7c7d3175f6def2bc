#include "frame/DrillFrame.h"

#include "print/DrillPanel.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"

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

bool DrillFrame::DeleteSet(int set, int subset, bool adjustTimes, bool refresh)
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    if (tools->ToolIsMouseExclusive())
        return false;
    DrillSetListSingleton& setList = GetDrillSetList();
    if (!setList.IsValidSubset(set, subset) || (subset == 0 && setList.GetNumberOfSets() < 2))
    {
        wxLogWarning("DrillFrame::DeleteSet subset %i of set %i cannot be deleted", subset, set);
        return false;
    }
    // The show manager deletes sets through this call and stays open.
    constexpr int kShowManagerTool = 808;
    if (tools->IsToolActive() && tools->GetToolId() != kShowManagerTool)
        tools->SetCurrentTool(nullptr, 0);

    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    if (subset != 0)
    {
        performers->DeleteSubsetAll(set, subset);
        setList.RemoveSubset(set, subset);
    }
    else
    {
        const int counts = setList.GetCountsForSet(set);
        performers->DeletePosition(set);
        setList.DeleteSet(set);
        if (adjustTimes)
        {
            if (TimelineModel* timeline = setList.GetTimelineModel())
                timeline->RemoveSetTime(set);
            if (set > 1)
                setList.SetCountsForSet(set - 1, setList.GetCountsForSet(set - 1) + counts);
        }
        if (set <= setList.GetNumberOfSets())
            setList.SetCountsForSet(set, setList.GetCountsForSet(set));
    }
    setList.RefreshTimeline();
    if (refresh)
    {
        setList.SetCurrentSetAndCount(set, setList.GetCurrentCount());
        UpdateDisplay();
    }
    return true;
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
