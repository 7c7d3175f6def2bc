#include "performers/PerformerSetData.h"

#include "motion/MotionControl.h"

#include <wx/log.h>

PerformerSetData* PerformerSetData::s_loading = nullptr;

PerformerSetData::PerformerSetData(SetListQuery* setListQuery)
    : _subsetDataList(1), _setListQuery(setListQuery), _motionControl(new MotionControl())
{
}

PerformerSetData::~PerformerSetData()
{
    // A reader that outlives this object must not reach it through the pointer.
    if (s_loading == this)
        s_loading = nullptr;
}

PerformerSubsetData* PerformerSetData::GetSubsetData(int subset, bool fallback)
{
    if (_subsetDataList.empty())
    {
        wxLogError("PerformerSetData::GetSubsetData(set=%i) set data is empty", subset);
        return InsertSubset(0);
    }
    for (auto it = _subsetDataList.rbegin(); it != _subsetDataList.rend(); ++it)
    {
        if (it->GetSubset() == subset)
            return &*it;
        if (it->GetSubset() < subset)
            return fallback ? &*it : nullptr;
    }
    if (!fallback)
        return nullptr;
    wxLogError("PerformerSetData::GetSubsetData(set=%i) should never get here", subset);
    return &_subsetDataList.front();
}

PerformerSubsetData* PerformerSetData::InsertSubset(int subset)
{
    if (_subsetDataList.empty())
    {
        _subsetDataList.emplace_back();
        return &_subsetDataList.back();
    }

    PerformerSubsetData record;
    record.SetSubset(subset);
    const PerformerSubsetData* inForce = GetSubsetData(subset, true);
    record.SetLabelDirection(inForce->GetLabelDirection());
    record.SetLabelLength(inForce->GetLabelLength());

    if (_subsetDataList.back().GetSubset() < subset)
    {
        _subsetDataList.push_back(record);
        return &_subsetDataList.back();
    }
    for (auto it = _subsetDataList.begin(); it != _subsetDataList.end(); ++it)
    {
        if (it->GetSubset() == subset)
            return &*it;
        if (it->GetSubset() > subset)
            return &*_subsetDataList.insert(it, record);
    }
    // Unreachable: the last record is not below the subset.
    return &_subsetDataList.back();
}
