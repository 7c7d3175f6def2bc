/*
 * Keeps each performer's count of selected events in step with a marker's selection, reaching the
 * performers through the tally's group named by the key.
 */
#include "timeline/PerformanceEventRect.h"

#include "performers/Group.h"
#include "performers/Performer.h"
#include "timeline/PerformanceEventTally.h"

#include <wx/log.h>

void PerformanceEventRect::SetSelected(bool value)
{
    if (value != selected)
    {
        Groups* groups = tally ? tally->GetGroups() : nullptr;
        if (!groups)
            wxLogError("PerformanceEventRect::SetSelected _parent->_groups does not exist");
        else if (Group* group = groups->GetGroup(key))
            for (int i = 0; i < group->GetCount(); ++i)
                if (auto performer = group->GetPerformerAt(i))
                    value ? performer->IncrementSelectedEventCount() : performer->DecrementSelectedEventCount();
    }
    // Stored even when no group was found, in which case no performer's count has changed.
    selected = value;
}
