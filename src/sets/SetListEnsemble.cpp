#include "sets/SetListEnsemble.h"

bool SetListEnsemble::IsPlaying() const
{
    return false;
}

void SetListEnsemble::SetCurrentSetAndCount(int, int, bool)
{
}

void SetListEnsemble::SetAllPositionsToCurrentCount()
{
}

void SetListEnsemble::UpdateSelectionWidgets(bool, bool)
{
}

void SetListEnsemble::AddNewSet()
{
}

void SetListEnsemble::ConvertSubsetToSet(int, int, int)
{
}

void SetListEnsemble::ConvertSetToSubset(int, int)
{
}

void SetListEnsemble::SetCountsForSet(int, int)
{
}

bool SetListEnsemble::IsSubsetStationary(int, int) const
{
    return false;
}
