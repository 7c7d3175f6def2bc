/*
 * Swaps the recorded colour with the live one at each call, so undo and redo are the same step;
 * when no performer is found by name, nothing changes.
 */
#include "undo/UAPerformerColour.h"

#include "performers/Performer.h"
#include "performers/PerformerList.h"

UAPerformerColour::UAPerformerColour(const boost::shared_ptr<Performer>& performer)
    : _colour(performer->GetColour()), _performerName(performer->GetName())
{
}

void UAPerformerColour::HandleUndo()
{
    boost::shared_ptr<Performer> performer =
        PerformerListSingleton::GetInstance()->GetPerformerByName(_performerName);
    if (!performer)
        return;
    const wxColour live = performer->GetColour();
    performer->SetColour(_colour);
    _colour = live;
}
