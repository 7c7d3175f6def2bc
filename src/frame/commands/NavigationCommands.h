#pragma once
// Moving through the drill and running it: the next or previous subset,
// start and end, the next or previous count, playback of the timeline's
// range or of the whole drill, its speed and looping, and a new set before
// the first.

namespace commands
{
struct CommandContext;

// Scrolls the timeline to the playhead and redraws the frame.
void ShowPosition(CommandContext& context);

// One subset on, into the next set after a set's last subset; the last
// subset of the drill stays put. Previous goes back the same way.
void NextSet(CommandContext& context);
void PreviousSet(CommandContext& context);
// Count 0 of the first set, or of the last set.
void GoToStart(CommandContext& context);
void GoToEnd(CommandContext& context);
void NextCount(CommandContext& context);
void PreviousCount(CommandContext& context);

// Plays the timeline's playback range; stops playback when it runs. Each
// start keeps the edits made so far for recovery first
// (CommandWindows::KeepEditsBeforePlayback).
void PlayRange(CommandContext& context);
// Plays from count 0 of the first set to count 0 of the last, with both ends
// of that range locked.
void PlayAll(CommandContext& context);
// Starts or stops playback without a redraw (the play/stop key).
void StartOrStopPlayback(CommandContext& context);
// The slow (1219) or fast (1220) item checked or unchecked.
void SetPlaybackSpeed(CommandContext& context, int id, bool checked);
void SetLooping(CommandContext& context, bool loop);
// A set before the first one; false while a tool holds the mouse.
bool PrependSet(CommandContext& context);
} // namespace commands
