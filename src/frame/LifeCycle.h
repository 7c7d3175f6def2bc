#pragma once
// The main window's life after it is built: the start once it is shown, the
// autosave ticks, the offer to reopen the autosaved production, and the wait
// for the camera after a load. DrillFrame's handlers call these.

#include "frame/Autosave.h"
#include "frame/commands/CommandIds.h"

class DrillFrame;

namespace lifecycle
{
// The menu command the application queues on the frame once it is shown.
constexpr int kInitCommand = cmd::kInit;
// The autosave timer's id and period.
constexpr int kAutoSaveTimer = cmd::kAutosaveTimer;
constexpr int kAutoSaveMilliseconds = 60000;
// How soon the timer looks again while playback holds back a write.
constexpr int kAfterPlaybackMilliseconds = 500;
// The menu command that opens the New Drill Wizard.
constexpr int kWizardCommand = cmd::kWizard;

// The start: the application's check of the previous run and its requests
// to the web service, then the autosave timer and the power request, then
// the autosaved production (when the user wants it back), else the most
// recent one (when the settings say so); then an editor's unsaved edits
// (likewise); when nothing was opened, the New Drill Wizard.
void Start(DrillFrame& frame);

// The start of a main window made in place of one that was closed (the
// interface language changed): the closed window took the production's file,
// its show information and its set times with it, after asking about
// unsaved changes, so the new window begins a new drill, with its own
// autosave timer and power request and the bars in their start state.
void StartAgain(DrillFrame& frame);

// Offers to open the autosaved production, then each copy that another run
// left and no longer writes (the offered ones are this run's to delete at a
// completed close); true when one was opened.
bool OfferAutosaveRecovery(DrillFrame& frame, Autosave& autosave);

// Offers the edits an equipment editor had unsaved when this run's copy or
// an ended run's was last written; the first the user takes opens in its
// editor as unsaved changes. True when one was opened.
bool OfferEditorRecovery(Autosave& autosave);

// One tick of the autosave timer: the production, then the open editor's
// unsaved edits. True when a write waits for playback to stop.
bool TickAutosave(Autosave& autosave, const Autosave::State& state);

// The open editor's unsaved edits are no longer there to keep (after a tool
// switch): their copy goes, unless a hold keeps it (while it is offered).
void DropStaleEditorCopy(Autosave& autosave);

// Opens the newest recent production that still exists when the settings'
// "Auto-open latest production" option is on; true when one was opened.
bool OpenMostRecentAtStart(DrillFrame& frame);

// The content folder and the log, when they were removed under the running
// program, are made again before an autosave tick writes into them (the
// program's application object does it; a test's has no folders to keep).
void RestoreContentFolders();

// What an autosave tick finds: playback, the saved mark and the change count.
Autosave::State CurrentAutosaveState();

// Fits the field view's camera until it stops moving, then redraws once;
// false when it did not settle within 50 steps or there is no view or
// camera. Autosave ticks that arrive while it lets events run write
// nothing.
bool WaitForCameraToSettle(DrillFrame& frame, Autosave* autosave);

// After a suspend: the audio output is started again when it stopped.
void PowerResumed();

// A terminate request (session end, service manager): the main window is
// closed as its close button does, asking about unsaved changes; Cancel
// keeps the program running. Under an open modal dialog the program ends
// without asking, keeping unsaved changes for recovery (TerminateRequest).
void OnTerminateSignal(int signal);
} // namespace lifecycle
