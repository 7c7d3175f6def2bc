#include "undo/UAMovePerformer.h"

#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"

UAMovePerformer::UAMovePerformer(int set, int subset, const PerformerGroup& group)
    : UndoAction("UAMovePerformer"), _set(set), _subset(subset)
{
    for (const PerformerGroupMember& member : group)
        if (const auto& performer = member.GetPerformer())
            _positions.emplace_back(member.GetName(), performer->GetPositionAtSubset(set, subset));
}

void UAMovePerformer::HandleUndo()
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    for (auto& entry : _positions)
    {
        auto performer = list->GetPerformerByName(wxString::FromUTF8(entry.first.c_str()));
        if (!performer)
            continue;
        const VECTOR3 live = performer->GetPositionAtSubset(_set, _subset);
        performer->SetPositionFromVector(entry.second, _set, _subset);
        performer->SetPositionToSubset(_set, _subset);
        entry.second = live;
    }
}
