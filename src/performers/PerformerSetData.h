#pragma once
// One performer's data for one set: its records per subset and the motion
// control holding its paths and count events of the set.

#include "performers/PerformerSubsetData.h"

#include <memory>
#include <vector>

class MotionControl;
class SetListQuery;

class PerformerSetData
{
public:
    // The set data whose archive is being read. Motion objects of old class
    // versions add their subset records (with the label placement they kept)
    // to it.
    static PerformerSetData* s_loading;

    explicit PerformerSetData(SetListQuery* setListQuery = nullptr);
    PerformerSetData(const PerformerSetData&) = delete;
    PerformerSetData& operator=(const PerformerSetData&) = delete;
    ~PerformerSetData();

    MotionControl* GetMotionControl() const { return _motionControl.get(); }

    // The subset's own record, or with fallback the record in force (the
    // nearest lower one); null when absent and fallback is false.
    PerformerSubsetData* GetSubsetData(int subset, bool fallback);
    // The record for the subset, created in ascending order when missing. The
    // pointer stays valid until the next record is added or removed.
    PerformerSubsetData* InsertSubset(int subset);
    int GetNumberOfSubsetData() const { return static_cast<int>(_subsetDataList.size()); }

private:
    std::vector<PerformerSubsetData> _subsetDataList;
    SetListQuery* _setListQuery;
    std::unique_ptr<MotionControl> _motionControl;
};
