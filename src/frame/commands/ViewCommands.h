#pragma once
// The commands that change how the drill is shown, not the drill: camera
// presets, zoom and centring, the display toggles of the toggle bar, the
// performer style, paper mode, the follow camera, the snap step, the
// selection shape and the key that switches the tool mode.

namespace commands
{
struct CommandContext;

// F5 to F12 (ids 70 to 77): F5 the top view from above, F6 and F7 fixed 3D
// views, F8 to F12 the saved camera views.
void CameraPreset(CommandContext& context, int id);
// The zoom keys (1020, 1022, 1023, 1025): the page in the printed-page view,
// else the field view's camera.
void Zoom(CommandContext& context, int id);
void CenterView(CommandContext& context);
// The lighting item checked (lit models) or unchecked.
void SetLighting(CommandContext& context, bool lit);

// Flips the value behind the display toggle (400 grid ... 355 snap) in the
// current view's settings, shows it on the toggle bar and redraws; false for
// an id that is no display toggle.
bool ToggleDisplay(CommandContext& context, int id);

// Full performer -> 2D marquee -> simple 3D -> full performer; the toggle is
// on only for the full performer.
void CyclePerformerStyle(CommandContext& context);
// Between the field (or floor) and paper.
void TogglePaperMode(CommandContext& context);
// The camera follows the first selected performer, or stops following.
void ToggleFollowCamera(CommandContext& context);
void SetSnapType(CommandContext& context, int id);
void SetSelectionType(CommandContext& context, int id);
// Ctrl+Tab: from performer selection to form selection, from any other mode
// to performer selection; the switch runs after the key's handler.
void SwitchToolMode(CommandContext& context);
} // namespace commands
