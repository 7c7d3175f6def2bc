#pragma once
// What the path and set tools reach outside the document: the timeline's
// tool range (the marker range their spans live in), the main window's
// timeline pane, and the performer selection.

class DrillTimeRange;
class PerformerGroup;

namespace pathtools
{
// The timeline's marker range; null while no time model is installed.
DrillTimeRange* MarkerRange();
// The timeline puts the range ends on their subsets' first counts, places
// the markers, follows with the playback range and refreshes the tool.
void UpdateRangeCounts();
// The timeline recomputes its positions and its playback range.
void RecalculateTimeline();
void UpdatePlaybackRange();
// Enables or disables the timeline pane of the main window.
void EnableTimeline(bool enable);
// The performer selection; null when empty unless asked for even then.
PerformerGroup* Selection(bool evenIfEmpty);
} // namespace pathtools
