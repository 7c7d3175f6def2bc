/*
 * Exchanges the recorded label direction and length with the live ones at each call. The performer
 * is found by name each time, and the call does nothing when there is none.
 */
#include "undo/UAPerformerLabel.h"

#include "performers/Performer.h"
#include "performers/PerformerList.h"

UAPerformerLabel::UAPerformerLabel(const boost::shared_ptr<Performer>& performer, int set, int subset)
    : _set(set),
      _subset(subset),
      _labelDirection(performer->GetLabelDirection(set, subset)),
      _labelLength(performer->GetLabelLength(set, subset)),
      _performerName(performer->GetName())
{
}

void UAPerformerLabel::HandleUndo()
{
    boost::shared_ptr<Performer> performer =
        PerformerListSingleton::GetInstance()->GetPerformerByName(_performerName);
    if (!performer)
        return;
    // Both values are read before the setter replaces them together.
    const VECTOR2 direction = performer->GetLabelDirection(_set, _subset);
    const float length = performer->GetLabelLength(_set, _subset);
    performer->SetLabelDirectionAndLength(_labelDirection, _labelLength, _set, _subset);
    _labelDirection = direction;
    _labelLength = length;
}
