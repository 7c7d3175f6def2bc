#include "undo/UAMovePerformer.h"

#include <wx/log.h>

#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"

UAMovePerformer::UAMovePerformer()
{
    _name = "UAMovePerformer";
}

UAMovePerformer::UAMovePerformer(int set, int subset, const PerformerGroup& group) : UAMovePerformer()
{
    SetAll(set, subset, group);
}

UAMovePerformer::~UAMovePerformer() = default;

void UAMovePerformer::SetAll(int set, int subset, const PerformerGroup& group)
{
    _set = set;
    _subset = subset;
    _dotData.clear();
    if (set < 1 || set > DrillSetListSingleton::GetInstance().GetNumberOfSets())
    {
        wxLogError("UAMovePerformer::SetAll drillSet '%i' doesn't exist", set);
        return;
    }
    for (int i = 0; i < group.GetCount(); ++i)
    {
        boost::shared_ptr<Performer> performer = group.GetPerformerAt(i);
        if (!performer || (subset != 0 && !performer->HasSubset(set, subset)))
            continue;
        auto data = std::make_unique<DotData>();
        data->_position = performer->GetPositionAtSubset(set, subset);
        data->_formName = performer->GetFormName(set, subset).ToStdString();
        data->_labelDirection = performer->GetLabelDirection(set, subset);
        data->_labelLength = performer->GetLabelLength(set, subset);
        _dotData[performer->GetName()] = std::move(data);
    }
}

void UAMovePerformer::SetNewDotData(const PerformerGroup& group)
{
    for (int i = 0; i < group.GetCount(); ++i)
    {
        boost::shared_ptr<Performer> performer = group.GetPerformerAt(i);
        if (!performer)
            continue;
        auto it = _dotData.find(performer->GetName());
        if (it == _dotData.end())
            continue;
        it->second->_newFormName = performer->GetFormName(_set, _subset).ToStdString();
        it->second->_newDotIndex = -1;
    }
}

void UAMovePerformer::HandleUndo()
{
    DrillSetListSingleton& sets = DrillSetListSingleton::GetInstance();
    sets.SetCurrentSetSubsetAndCount(_set, _subset, 0);
    if (!sets.IsValidSubset(_set, _subset))
        wxLogError("UAMovePerformer::HandleUndo drill set does not exist: %i", _set);
    const int count = sets.GetCountInSet(_set, _subset, 0);
    for (auto& [name, data] : _dotData)
        prv_Restore(name, *data, count);
}

void UAMovePerformer::prv_Restore(const std::string& name, DotData& data, int count)
{
    boost::shared_ptr<Performer> performer = PerformerListSingleton::GetInstance()->GetPerformerByName(name);
    if (!performer)
        return;
    performer->InsertSubset(_set, _subset, count);
    const VECTOR3 position = performer->GetPositionAtSubset(_set, _subset);
    performer->SetPositionFromVector(data._position, _set, _subset);
    if (data._formName.empty())
        performer->RemoveForm(_set, _subset);
    else
        performer->SetFormW(data._formName);
    const VECTOR2 direction = performer->GetLabelDirection(_set, _subset);
    const float length = performer->GetLabelLength(_set, _subset);
    performer->SetLabelDirectionAndLength(data._labelDirection, data._labelLength, _set, _subset);
    data._labelDirection = direction;
    data._labelLength = length;
    performer->SetPositionToCount(_set, count);
    data._position = position;
    std::swap(data._formName, data._newFormName);
    std::swap(data._dotIndex, data._newDotIndex);
}
