#pragma once
// The timeline pane under the field: it owns the drill's time model and the
// strip that draws it, and holds the playback, editing and display controls
// on its left. The navigation and set-editing buttons' commands go on to
// the main frame; the toggles and the volume are handled here.

#include "frame/commands/CommandIds.h"
#include "timeline/TimelineInput.h"
#include "timeline/TimelineModel.h"
#include "timeline/TimelineView.h"
#include "tools/framework/ToolPanel.h"

#include <array>
#include <vector>

class MusicClock;
class wxBitmapButton;
class MyListBox;
class Timeline;
class myStaticText;
class myToggleButton;
class myToggleButton2State;
class mySkinSliderHorz;
class wxToggleButton;

class PanelTimeline : public ToolPanel, public TimelineView
{
public:
    // Pane heights with the event editor collapsed and expanded.
    static constexpr int kCollapsedHeight = 76;
    static constexpr int kExpandedHeight = 220;

    enum Id
    {
        kEventEditor = 1201,
        kSnapToCount = 1205,
        kPrimaryFocus = 1210,
        kSecondaryFocus = 1211,
        kMetronome = 1212,
        // The playback speeds and the loop carry the ids of the main
        // window's commands of the same names.
        kTortoise = cmd::kTurtleSpeed,
        kHare = cmd::kBunnySpeed,
        kLoop = cmd::kLoop,
        kAdjustFollowing = 1222,
        kLockTimeline = 1223,
    };

    explicit PanelTimeline(wxWindow* parent);
    ~PanelTimeline() override;

    TimelineModel& GetModel() { return _model; }
    // The set list and the performer list work with this panel's time model
    // until the panel goes.
    void InstallModel();
    TimelineInput& GetInput() { return _input; }
    Timeline* GetStrip() const { return _timeline; }
    // "Adjust all Following Sets".
    bool IsAdjustFollowing() const;
    // The pane's height for the event editor's state; 800 wide until sized.
    wxSize GetPaneSize() const;

    // TimelineView
    int GetStripWidth() const override;
    bool IsPanning() const override;
    void Repaint(bool erase, bool now) override;
    void RepaintBand(const wxRect& band) override;
    void ToolRangeChanged() override;
    // Playback shows on the play button; the timeline locks and the
    // navigation and editing controls are disabled until it stops.
    void PlaybackStarted() override;
    void PlaybackStopped() override;

    // The main frame's speed items: 0 tortoise on, 1 hare on, 2 both off.
    void SetSpeedModeButtons(int mode);
    void SetLoopPlayback(bool loop);
    // The navigation and editing controls (not play, loop, the event editor
    // or the metronome).
    void EnableControls(bool enable);
    // Opens the set-time recorder over the loaded music; when it changed the
    // set times, one undo step holds the change. Nothing without music.
    void RecordSetLocations();
    // The same against the given music (the program's is the music player).
    void RecordSetLocations(MusicClock& music);
    // The docked pane's best and least size for the event editor's state.
    void SetPaneSize();
    // A choice in the focus chooser: the chosen name becomes the focus of
    // the chooser's subset.
    void OnListBoxFocus(MyListBox& list);

    void OnPaint(wxPaintEvent& event) override;

private:
    void CreateControls();
    myToggleButton* prv_MakeToggle(int id, const wxString& base, const wxString& tooltip, bool value);
    wxBitmapButton* prv_MakeButton(int id, const wxString& base, const wxString& hover, const wxString& tooltip);
    // A clicked toggle gives the keyboard focus back to the frame.
    void prv_ReleaseToggleFocus(wxWindow* toggle);
    // Flips the primary (0) or secondary (1) focus shown on the field.
    void prv_ToggleFocus(int index, int toggleId);

    void OnTortoiseSpeed(wxCommandEvent& event);
    void OnHareSpeed(wxCommandEvent& event);
    void OnLoopPlayback(wxCommandEvent& event);
    void OnAdjustFollowing(wxCommandEvent& event);
    void OnSnapToCount(wxCommandEvent& event);
    void OnLockTimeline(wxCommandEvent& event);
    void OnMetronome(wxCommandEvent& event);
    void OnPrimaryFocus(wxCommandEvent& event);
    void OnSecondaryFocus(wxCommandEvent& event);
    void OnEventEditor(wxCommandEvent& event);
    void OnVolume(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    // A focus row of the strip was clicked: the chooser opens above it.
    void OnFocus1(wxCommandEvent& event);
    // Rebuilds the event rows one set per idle pass while they are asked for.
    void OnIdle(wxIdleEvent& event);

    TimelineModel _model;
    TimelineInput _input;
    Timeline* _timeline = nullptr;
    myToggleButton2State* _playButton = nullptr;
    myToggleButton2State* _eventEditorToggle = nullptr;
    myToggleButton* _tortoiseToggle = nullptr;
    myToggleButton* _hareToggle = nullptr;
    myToggleButton* _loopToggle = nullptr;
    myToggleButton* _adjustFollowingToggle = nullptr;
    myToggleButton* _snapToggle = nullptr;
    myToggleButton* _lockToggle = nullptr;
    myToggleButton* _metronomeToggle = nullptr;
    mySkinSliderHorz* _volume = nullptr;
    std::array<myStaticText*, 8> _eventTypeLabels{};
    // What playback disables.
    std::vector<wxWindow*> _editingControls;
    // The next set whose event rows the idle pass rebuilds.
    int _nextTallySet = 1;
    bool _refreshingTool = false;

    wxDECLARE_EVENT_TABLE();
};
