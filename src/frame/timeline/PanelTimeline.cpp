/*
 * Lays out the playback and set editing controls beside the timeline strip and turns their events
 * into changes of the panel's own model. InstallModel hands that model to the drill set list and
 * the performer list, and the destructor takes it back. Loop, snap, lock and metronome toggles
 * mirror the model, whose state the handlers flip first, while the adjust-following and event
 * editor toggles are themselves the state that other methods read. Starting playback disables the
 * editing controls and stopping enables them again. Focus edits and recorded set times end in
 * FinishEdit, and event tallies are built set by set in idle time.
 */
#include "frame/timeline/PanelTimeline.h"

#include "core/ImageFile.h"

#include "platform/ButtonImages.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "frame/DrillFrame.h"
#include "frame/commands/CommandIds.h"
#include "sets/PerformerFocus.h"
#include "frame/timeline/DialogSyncMusic.h"
#include "timeline/DrillMediaCtrl.h"
#include "frame/timeline/FocusChooser.h"
#include "timeline/MediaCtrlClock.h"
#include "frame/timeline/MyListBox.h"
#include "frame/timeline/Timeline.h"
#include "frame/timeline/ZoomButton.h"
#include "tools/framework/mySkinSliderHorz.h"
#include "tools/framework/myStaticText.h"
#include "tools/framework/myToggleButton.h"
#include "tools/framework/myToggleButton2State.h"
#include "tools/framework/ToolSingleton.h"
#include "sets/DrillSet.h"
#include "sets/Subset.h"
#include "undo/EditStep.h"
#include "undo/UAAddSetTime.h"
#include "undo/UASubsetChange.h"

#include <wx/aui/framemanager.h>
#include <wx/bmpbuttn.h>
#include <wx/dcbuffer.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

namespace
{
const wxSize kControlSize(25, 18);

// An image file of the toggles, or an empty bitmap when it is missing.
wxBitmap ToggleImage(const wxString& path)
{
    return wxFileName::FileExists(path) ? ButtonImages::LoadGif(path) : wxBitmap();
}

// The image a control is made with: a blank one of the control's size when
// the file is missing, which the toolkit takes where it refuses none.
wxBitmap FirstImage(const wxString& path)
{
    ButtonImages images;
    images.off = ToggleImage(path);
    return images.OffOrBlank(kControlSize);
}
} // namespace

// Both focus selectors share OnFocus1, which passes the event id on to tell them apart. The slider
// entry takes slider events of any id, so a second slider in this panel would also change the
// volume.
wxBEGIN_EVENT_TABLE(PanelTimeline, wxPanel)
    EVT_PAINT(PanelTimeline::OnPaint)
    EVT_KEY_DOWN(PanelTimeline::OnKeyDown)
    EVT_TOGGLEBUTTON(kEventEditor, PanelTimeline::OnEventEditor)
    EVT_TOGGLEBUTTON(kPrimaryFocus, PanelTimeline::OnPrimaryFocus)
    EVT_TOGGLEBUTTON(kSecondaryFocus, PanelTimeline::OnSecondaryFocus)
    EVT_TOGGLEBUTTON(kSnapToCount, PanelTimeline::OnSnapToCount)
    EVT_TOGGLEBUTTON(kAdjustFollowing, PanelTimeline::OnAdjustFollowing)
    EVT_TOGGLEBUTTON(kMetronome, PanelTimeline::OnMetronome)
    EVT_TOGGLEBUTTON(kLockTimeline, PanelTimeline::OnLockTimeline)
    EVT_TOGGLEBUTTON(kLoop, PanelTimeline::OnLoopPlayback)
    EVT_TOGGLEBUTTON(kTortoise, PanelTimeline::OnTortoiseSpeed)
    EVT_TOGGLEBUTTON(kHare, PanelTimeline::OnHareSpeed)
    EVT_SLIDER(wxID_ANY, PanelTimeline::OnVolume)
    EVT_IDLE(PanelTimeline::OnIdle)
    EVT_BUTTON(PerformerFocus::kPrimarySelector, PanelTimeline::OnFocus1)
    EVT_BUTTON(PerformerFocus::kSecondarySelector, PanelTimeline::OnFocus1)
wxEND_EVENT_TABLE()

PanelTimeline::PanelTimeline(wxWindow* parent)
    : ToolPanel(parent, false, false), _input(_model, GetDrillSetList())
{
    SetName("PanelTimeline");
    _model.SetView(this);
    CreateControls();
}

PanelTimeline::~PanelTimeline()
{
    // The strip reads the model and the input: it goes before them.
    DestroyChildren();
    // Repaint, RepaintBand, GetStripWidth and IsPanning test this pointer, so they do nothing if
    // the clean-up below still calls the view after the strip is destroyed.
    _timeline = nullptr;
    _input.ClearBandSelection();
    _model.ClearSelectedEvents();
    _model.SetView(nullptr);
    // The lists are cleared only while they still point to this model, so a model that another
    // owner has installed since stays in place.
    if (GetDrillSetList().GetTimelineModel() == &_model)
        GetDrillSetList().SetTimelineModel(nullptr);
    if (PerformerListSingleton::GetInstance()->GetTimelineModel() == &_model)
        PerformerListSingleton::GetInstance()->SetTimelineModel(nullptr);
}

// The constructor does not do this: until this call both lists keep the model they had.
void PanelTimeline::InstallModel()
{
    GetDrillSetList().SetTimelineModel(&_model);
    PerformerListSingleton::GetInstance()->SetTimelineModel(&_model);
}

// The image names come from the base: "bitmaps/EventTools/Loop" gives Loop_off.gif at rest,
// Loop_on.gif under the mouse and Loop_over.gif while pressed. The disabled image is set only when
// its file loads, since not every toggle needs one.
myToggleButton* PanelTimeline::prv_MakeToggle(int id, const wxString& base, const wxString& tooltip, bool value)
{
    auto* toggle = new myToggleButton(this, id, wxDefaultPosition, kControlSize, wxBORDER_NONE);
    toggle->SetBitmap(FirstImage(base + "_off.gif"));
    toggle->SetBitmapCurrent(ToggleImage(base + "_on.gif"));
    toggle->SetBitmapPressed(ToggleImage(base + "_over.gif"));
    if (const wxBitmap disabled = ToggleImage(base + "_disabled.gif"); disabled.IsOk())
        toggle->SetBitmapDisabled(disabled);
    toggle->SetToolTip(tooltip);
    toggle->SetValue(value);
    return toggle;
}

// The hover image's suffix is passed in because the files differ, "_click" for some buttons and
// "_on" for others. Unlike prv_MakeToggle, this also adds the control to _editingControls, so a
// button made here is disabled during playback.
wxBitmapButton* PanelTimeline::prv_MakeButton(int id, const wxString& base, const wxString& hover,
                                              const wxString& tooltip)
{
    auto* button = new wxBitmapButton(this, id, FirstImage(base + "_off.gif"), wxDefaultPosition, kControlSize,
                                      wxBORDER_NONE);
    button->SetBitmapCurrent(ToggleImage(base + hover + ".gif"));
    button->SetBitmapPressed(ToggleImage(base + "_over.gif"));
    button->SetToolTip(tooltip);
    _editingControls.push_back(button);
    return button;
}

void PanelTimeline::CreateControls()
{
    _timeline = new Timeline(this);
    auto* mainSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* transport = new wxBoxSizer(wxHORIZONTAL);
    transport->Add(prv_MakeButton(cmd::kGoToStartButton, "bitmaps/Playback/FristSet", "_click", _("Go To Start (Ctrl-Home)")));
    transport->Add(prv_MakeButton(cmd::kPreviousSet, "bitmaps/Playback/PrevSet", "_click", _("Previous Set") + " (Ctrl+[)"));
    _playButton = new myToggleButton2State(this, cmd::kPlayRange, FirstImage("bitmaps/Playback/PlayOff_off.gif"),
                                           wxDefaultPosition, wxSize(50, 18), wxBORDER_NONE);
    _playButton->SetImages("bitmaps/Playback/PlayOff", "bitmaps/Playback/PlayOn");
    // True means stopped here: PlaybackStarted sets the value to false and PlaybackStopped sets it
    // back to true.
    _playButton->SetValue(true);
    _playButton->SetToolTip(_("Play"));
    transport->Add(_playButton);
    transport->Add(prv_MakeButton(cmd::kNextSet, "bitmaps/Playback/NextSet", "_click", _("Next Set") + " (Ctrl+])"));
    transport->Add(prv_MakeButton(cmd::kGoToEndButton, "bitmaps/Playback/LastSet", "_click", _("Go To End (Ctrl-End)")));

    auto* row1 = new wxBoxSizer(wxHORIZONTAL);
    _tortoiseToggle = prv_MakeToggle(kTortoise, "bitmaps/EventTools/Turtle", _("Tortoise Speed"), false);
    _hareToggle = prv_MakeToggle(kHare, "bitmaps/EventTools/Bunny", _("Hare Speed"), false);
    _loopToggle = prv_MakeToggle(kLoop, "bitmaps/EventTools/Loop", _("Loop Playback"), false);
    _adjustFollowingToggle =
        prv_MakeToggle(kAdjustFollowing, "bitmaps/EventTools/AllignFollowing", _("Adjust all Following Sets"), true);
    _snapToggle = prv_MakeToggle(kSnapToCount, "bitmaps/EventTools/Snap", _("Snap to Count Toggle"), false);
    _lockToggle = prv_MakeToggle(kLockTimeline, "bitmaps/EventTools/LockSets", _("Lock Timeline"), true);
    for (wxWindow* w : std::initializer_list<wxWindow*>{_tortoiseToggle, _hareToggle, _loopToggle,
                                                        _adjustFollowingToggle, _snapToggle, _lockToggle})
        row1->Add(w);
    // The loop toggle is in the row but not in this list, so it can still be used during playback.
    // The same goes for the play button, zoom, metronome, volume, both focus toggles and the event
    // editor toggle, which are never added.
    _editingControls.insert(_editingControls.end(),
                            {_tortoiseToggle, _hareToggle, _adjustFollowingToggle, _snapToggle, _lockToggle});

    auto* row2 = new wxBoxSizer(wxHORIZONTAL);
    row2->Add(prv_MakeButton(cmd::kPrependSet, "bitmaps/EventTools/Prepend", "_on", _("Prepend a Set")));
    row2->Add(prv_MakeButton(cmd::kInsertSubset, "bitmaps/EventTools/InsertSub", "_click", _("Create a Subset")));
    row2->Add(prv_MakeButton(cmd::kAddSet, "bitmaps/EventTools/AddSet", "_on", _("Add a New Set")));
    row2->Add(prv_MakeButton(cmd::kDeleteSet, "bitmaps/EventTools/DeleteSet", "_click", _("Delete Set or Subset")));
    auto* zoom = new ZoomButton(this, wxID_ANY, wxDefaultPosition, kControlSize, wxBORDER_NONE);
    zoom->SetBitmap(FirstImage("bitmaps/EventTools/Zoom_off.gif"));
    zoom->SetBitmapCurrent(ToggleImage("bitmaps/EventTools/Zoom_click.gif"));
    zoom->SetBitmapPressed(ToggleImage("bitmaps/EventTools/Zoom_over.gif"));
    zoom->SetToolTip(_("L Zoom in, R Zoom out"));
    row2->Add(zoom);
    // No pointer to the two focus toggles is kept; prv_ToggleFocus finds them again by their id.
    row2->Add(prv_MakeToggle(kPrimaryFocus, "bitmaps/EventTools/Primary", _("Primary Focus Toggle"), true));

    auto* row3 = new wxBoxSizer(wxHORIZONTAL);
    _eventEditorToggle = new myToggleButton2State(this, kEventEditor,
                                                  FirstImage("bitmaps/EventTools/EventClose_off.gif"),
                                                  wxDefaultPosition, kControlSize, wxBORDER_NONE);
    _eventEditorToggle->SetImages("bitmaps/EventTools/EventClose", "bitmaps/EventTools/EventOpen");
    // True is the collapsed state, so the panel starts without the event rows, and GetPaneSize and
    // OnIdle read the value in that sense.
    _eventEditorToggle->SetValue(true);
    _eventEditorToggle->SetToolTip(_("Expand for Event Editor"));
    row3->Add(_eventEditorToggle);
    _metronomeToggle =
        prv_MakeToggle(kMetronome, "bitmaps/EventTools/Metro", _("Enable Metronome"), _model.IsMetronomeOn());
    row3->Add(_metronomeToggle);
    row3->Add(new wxStaticBitmap(this, wxID_ANY, FirstImage("bitmaps/EventTools/VolLeft.gif")));
    _volume = new mySkinSliderHorz(this, wxID_ANY, 100, 100, wxDefaultPosition, wxSize(69, 18), wxBORDER_NONE);
    if (const wxBitmap track = ToggleImage("bitmaps/EventTools/VolBG.gif"); track.IsOk())
        _volume->SetNormalImage(track.ConvertToImage());
    // wxImage can load a PNG only once a handler for the format is registered, so this comes
    // before the LoadFile calls.
    ImageFile::EnsureHandlers();
    wxImage knob;
    if (knob.LoadFile("bitmaps/EventTools/VolSlider_off.png"))
        _volume->SetPressedImage(knob);
    if (knob.LoadFile("bitmaps/EventTools/VolSlider_click.png"))
        _volume->SetOverImage(knob);
    _volume->SetValue(100);
    row3->Add(_volume);
    row3->Add(new wxStaticBitmap(this, wxID_ANY, FirstImage("bitmaps/EventTools/VolRight.gif")));
    row3->Add(prv_MakeToggle(kSecondaryFocus, "bitmaps/EventTools/Secondary", _("Secondary Focus Toggle"), true));

    auto* tools = new wxBoxSizer(wxVERTICAL);
    tools->Add(row1);
    tools->Add(row2);
    tools->Add(row3);

    column->Add(transport, 0, wxEXPAND);
    column->Add(tools, 0, wxEXPAND);
    column->AddSpacer(4);
    const char* labels[] = {"Upper Body Facings", "Equipment Change",   "Equipment Texture", "Instrument Events",
                            "Marching Technique", "Uniform Change",     "Lower Body Facing", "Lower Body Pose"};
    // The loop runs over the label controls and not over the texts, so a larger _eventTypeLabels
    // needs as many more entries in labels.
    for (std::size_t i = 0; i < _eventTypeLabels.size(); ++i)
    {
        _eventTypeLabels[i] = new myStaticText(this, wxID_ANY, wxGetTranslation(labels[i]), wxDefaultPosition,
                                               wxSize(100, 18), wxALIGN_RIGHT);
        column->Add(_eventTypeLabels[i], 0, wxALIGN_RIGHT);
    }

    auto* stripSizer = new wxBoxSizer(wxVERTICAL);
    // With proportion 0 the strip does not stretch downwards; its height comes from the minimum
    // size that SetPaneSize gives it. Its width follows the panel, as stripSizer takes all the
    // room beside the column.
    stripSizer->Add(_timeline, 0, wxEXPAND);
    mainSizer->Add(column, 0);
    mainSizer->Add(stripSizer, 1, wxEXPAND);
    SetSizer(mainSizer);
    Layout();
}

// ---------------------------------------------------------------- view

int PanelTimeline::GetStripWidth() const
{
    return _timeline ? _timeline->GetClientSize().x : 0;
}

bool PanelTimeline::IsPanning() const
{
    // Panning has no flag of its own: it is the strip holding the mouse capture while the right
    // button is down, so it ends as soon as either is gone.
    return _timeline && _timeline->HasCapture() && wxGetMouseState().RightIsDown();
}

void PanelTimeline::Repaint(bool erase, bool now)
{
    if (!_timeline)
        return;
    _timeline->Refresh(erase);
    // Refresh only marks the strip for a later paint event, while Update paints what is marked
    // before it returns.
    if (now)
        _timeline->Update();
}

void PanelTimeline::RepaintBand(const wxRect& band)
{
    if (_timeline)
        _timeline->RefreshRect(band, false);
}

// The toggle is the only store of this setting, which is why OnAdjustFollowing has nothing to pass
// on to the model.
bool PanelTimeline::IsAdjustFollowing() const
{
    return _adjustFollowingToggle->GetValue();
}

wxSize PanelTimeline::GetPaneSize() const
{
    // Before the panel has a width of its own, 800 stands in for it, so the pane is not given a
    // width of zero.
    const int width = GetSize().x > 0 ? GetSize().x : 800;
    return wxSize(width, _eventEditorToggle->GetValue() ? kCollapsedHeight : kExpandedHeight);
}

// The tool panels' background shows from row 45 down, under the labels.
void PanelTimeline::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxBitmap& background = ToolPanel::GetBackground();
    if (!background.IsOk())
        return;
    // Each copy starts one row lower and covers the one before except for that one's first row.
    // With an opaque bitmap the top row of the image is thus repeated downwards: at a client
    // height of 47 the copies start at 45, 46 and 47, and rows 45 and 46 both show image row 0.
    for (int y = 45; y <= GetClientSize().y; ++y)
        dc.DrawBitmap(background, 0, y, false);
}

// ---------------------------------------------------------------- handlers

void PanelTimeline::prv_ReleaseToggleFocus(wxWindow* toggle)
{
    // A toggle that kept the keyboard focus after a click would take later keys such as the space
    // bar itself. The focus moves only if this toggle has it, so a window that got the focus in
    // the meantime keeps it.
    if (toggle && FindFocus() == toggle && GetParent())
        GetParent()->SetFocus();
}

void PanelTimeline::OnTortoiseSpeed(wxCommandEvent&)
{
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    if (_tortoiseToggle->GetValue())
    {
        // Tortoise and hare exclude each other: switching one on switches the other off, and
        // switching the active one off returns to mode 0.
        performers->SetSpeedMode(1);
        _hareToggle->SetValue(false);
        _hareToggle->Refresh();
    }
    else
        performers->SetSpeedMode(0);
    prv_ReleaseToggleFocus(_tortoiseToggle);
}

void PanelTimeline::OnHareSpeed(wxCommandEvent&)
{
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    if (_hareToggle->GetValue())
    {
        performers->SetSpeedMode(2);
        _tortoiseToggle->SetValue(false);
        _tortoiseToggle->Refresh();
    }
    else
        performers->SetSpeedMode(0);
    prv_ReleaseToggleFocus(_hareToggle);
}

void PanelTimeline::OnLoopPlayback(wxCommandEvent&)
{
    // The model is flipped first and the toggle then set from it, so the two agree after the click
    // even if they differed before. Snap, lock and metronome work the same way.
    _model.SetLoopPlayback(!_model.IsLooping());
    _loopToggle->SetValue(_model.IsLooping());
    prv_ReleaseToggleFocus(_loopToggle);
}

void PanelTimeline::OnAdjustFollowing(wxCommandEvent&)
{
    prv_ReleaseToggleFocus(_adjustFollowingToggle);
}

// Snapping changes whole counts, which always carries the later sets along.
void PanelTimeline::OnSnapToCount(wxCommandEvent&)
{
    _model.SetSnapToCount(!_model.IsSnapToCount());
    if (_model.IsSnapToCount())
    {
        _adjustFollowingToggle->SetValue(true);
        _adjustFollowingToggle->Disable();
    }
    else
        _adjustFollowingToggle->Enable();
    _snapToggle->SetValue(_model.IsSnapToCount());
    prv_ReleaseToggleFocus(_snapToggle);
}

void PanelTimeline::OnLockTimeline(wxCommandEvent&)
{
    // Passing the unlocked state as the new lock flips it: an unlocked timeline gives true and is
    // locked, a locked one gives false and is unlocked.
    _model.SetTimelineLock(_model.IsTimelineUnlocked());
    _lockToggle->SetValue(!_model.IsTimelineUnlocked());
    prv_ReleaseToggleFocus(_lockToggle);
}

void PanelTimeline::OnMetronome(wxCommandEvent&)
{
    _model.SetMetronomeOn(!_model.IsMetronomeOn());
    _metronomeToggle->SetValue(_model.IsMetronomeOn());
    prv_ReleaseToggleFocus(_metronomeToggle);
}

void PanelTimeline::OnPrimaryFocus(wxCommandEvent& event)
{
    prv_ToggleFocus(0, event.GetId());
}

void PanelTimeline::OnSecondaryFocus(wxCommandEvent& event)
{
    prv_ToggleFocus(1, event.GetId());
}

// The field shows or hides that focus of the current subset at once.
void PanelTimeline::prv_ToggleFocus(int index, int toggleId)
{
    // Index 0 is the primary focus and 1 the secondary. FinishEdit gets no undo step here, unlike
    // in ChooseFocus, since only the display changes and not the focus names.
    _model.SetFocusShown(index, !_model.IsFocusShown(index));
    prv_ReleaseToggleFocus(FindWindow(toggleId));
    FinishEdit(Shown::Drawing);
}

void PanelTimeline::ToolRangeChanged()
{
    // The open tool's panel shows the range it works on. A tool that sets
    // the range while its panel refreshes is already showing it.
    if (_refreshingTool)
        return;
    _refreshingTool = true;
    ToolSingleton::GetInstance()->UpdateToolDisplay();
    _refreshingTool = false;
}

// The click has already flipped the toggle's own value: true is collapsed.
void PanelTimeline::OnEventEditor(wxCommandEvent&)
{
    // SetPaneSize reads the new state from the toggle through GetPaneSize, so no flag has to be
    // set first.
    SetPaneSize();
    if (GetPaneSize().y == kExpandedHeight)
        Refresh(false);
}

void PanelTimeline::OnVolume(wxCommandEvent& event)
{
    // The slider counts in percent and the player takes a fraction, so 70 becomes 0.7.
    DrillMediaCtrl::GetInstance()->SetVolume(static_cast<float>(event.GetInt()) / 100.0f);
}

void PanelTimeline::OnKeyDown(wxKeyEvent& event)
{
    // Without Skip the key would end here, and wxWidgets would make no character event from it.
    event.Skip();
}

// ---------------------------------------------------------------- playback

void PanelTimeline::PlaybackStarted()
{
    _playButton->SetValue(false);
    // Playback locks the timeline, and PlaybackStopped does not lift the lock itself. The lock
    // toggle is among the controls disabled below, so the user can unlock again only once they are
    // enabled.
    _model.SetTimelineLock(true);
    _lockToggle->SetValue(true);
    Repaint(false, true);
    EnableControls(false);
}

void PanelTimeline::PlaybackStopped()
{
    _playButton->SetValue(true);
    _model.PopPlaybackRange();
    EnableControls(true);
}

// Snapping keeps "Adjust all Following Sets" on and disabled also after
// playback.
void PanelTimeline::EnableControls(bool enable)
{
    for (wxWindow* control : _editingControls)
        control->Enable(enable);
    if (enable && _model.IsSnapToCount())
        _adjustFollowingToggle->Disable();
}

void PanelTimeline::SetSpeedModeButtons(int mode)
{
    _tortoiseToggle->SetValue(mode == 0);
    _hareToggle->SetValue(mode == 1);
}

void PanelTimeline::SetLoopPlayback(bool loop)
{
    // This sets the given state, where the click handler OnLoopPlayback flips the current one.
    _model.SetLoopPlayback(loop);
    _loopToggle->SetValue(loop);
}

// ---------------------------------------------------------------- pane

void PanelTimeline::SetPaneSize()
{
    const wxSize size = GetPaneSize();
    DrillFrame* frame = GetDrillFrame();
    if (frame && frame->GetTimelinePane() == this)
    {
        // The pane is a reference into the manager's own data, so the sizes set here count only
        // when Update runs at the end. The minimum height equals the wanted height, while a
        // minimum width of 1 lets the user narrow the pane freely.
        wxAuiPaneInfo& pane = frame->GetAuiManager().GetPane(this);
        pane.BestSize(size).MinSize(wxSize(1, size.y));
    }
    // The strip and the panel get the new height before the layout runs, because the sizers take
    // it from the minimum sizes. A width of -1 sets no minimum.
    _timeline->SetMinSize(wxSize(-1, size.y));
    _timeline->SetSize(wxSize(_timeline->GetSize().x, size.y));
    SetMinSize(wxSize(-1, size.y));
    SetSize(size);
    // A panel docked in the frame is laid out by the AUI manager; anywhere else its parent's sizer
    // has to do it.
    if (frame && frame->GetTimelinePane() == this)
        frame->GetAuiManager().Update();
    else if (GetParent())
        GetParent()->Layout();
}

// ---------------------------------------------------------------- events

void PanelTimeline::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    // While the event rows are collapsed nothing is built and the dirty flag stays set, so the
    // work starts once they are expanded.
    if (_eventEditorToggle->GetValue() || !_model.AreEventsDirty())
        return;
    // Sets count from 1. With three sets and no band selection, three idle events build sets 1 to
    // 3, and the fourth finds 4 > 3, clears the flag and starts over at 1 for the next change.
    if (_nextTallySet > GetDrillSetList().GetNumberOfSets() && !_input.IsBandSelecting())
    {
        _model.SetEventsDirty(false);
        _nextTallySet = 1;
        return;
    }
    _model.BuildTalliesForSet(_nextTallySet, true);
    ++_nextTallySet;
    Repaint(false, false);
    // Idle events stop when nothing else happens, so more are requested until the pass is done.
    // One set per event keeps the window responsive in a long drill.
    event.RequestMore();
}

// ---------------------------------------------------------------- focus

namespace
{
// The subset's state before an edit, as an undo step; null when the
// subset is not in the drill.
std::unique_ptr<UndoAction> SubsetBefore(const Subset* subset)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    // The subset is found by its address and not by its contents, so an equal copy does not match.
    // Sets count from 1 but subsets from 0, and the undo step is given both numbers.
    for (int set = 1; set <= sets.GetNumberOfSets(); ++set)
    {
        DrillSet* drillSet = sets.GetDrillSetAt(set);
        for (int index = 0; index < drillSet->GetNumberOfSubsets(); ++index)
            if (drillSet->GetSubset(index) == subset)
                return std::make_unique<UASubsetChange>(*drillSet->GetSubset(index), set, index);
    }
    return nullptr;
}

// The focus names are part of the drill: a new choice is an undo step of
// the subset that owns the focus, and the field shows it, as in the set
// properties tool.
void ChooseFocus(PerformerFocus& focus, int selector, const wxString& name)
{
    const bool primary = selector == PerformerFocus::kPrimarySelector;
    // An id that is neither selector changes nothing, and choosing the name already set returns
    // below, so neither leaves an empty undo step.
    if (!primary && selector != PerformerFocus::kSecondarySelector)
        return;
    if (name == (primary ? focus.GetFocus1() : focus.GetFocus2()))
        return;
    // The step has to be made before SetFocusPerformer: made after it, the step would hold the new
    // name and undoing would change nothing.
    std::unique_ptr<UndoAction> step = SubsetBefore(focus.GetSubset());
    focus.SetFocusPerformer(selector, name);
    FinishEdit(std::move(step), Shown::Drawing);
}
} // namespace


void PanelTimeline::OnFocus1(wxCommandEvent& event)
{
    auto* focus = static_cast<PerformerFocus*>(event.GetClientData());
    if (!focus)
        return;
    // The chooser is 200 pixels high, so moving up by 200 puts its lower edge at row 54 of the
    // strip. With the strip's top at screen row 700, it covers 554 to 754.
    const wxPoint at = _timeline->ClientToScreen(wxPoint(focus->GetLeft(), 54)) - wxPoint(0, 200);
    // The chooser is not deleted here, as it destroys itself after it is dismissed. The event id
    // becomes the list's id, from which OnListBoxFocus later knows which focus to change.
    auto* chooser = new FocusChooser(this, event.GetId(), focus);
    chooser->Position(at, wxSize(0, 0));
    chooser->Popup(chooser->GetList());
    wxLogStatus("PanelTimeline::OnFocus1 SetFocus()");
    // The list needs the keyboard focus, because losing it is what closes the chooser.
    chooser->GetList()->SetFocus();
}

void PanelTimeline::OnListBoxFocus(MyListBox& list)
{
    // The cast gives null for a list that sits in another kind of window, and then no focus is
    // changed.
    auto* chooser = dynamic_cast<FocusChooser*>(list.GetParent());
    if (chooser && chooser->GetFocus() && list.GetSelection() != wxNOT_FOUND)
        ChooseFocus(*chooser->GetFocus(), list.GetId(), list.GetStringSelection());
    // The choice is read first because this call may close the chooser. If the ignored loss is
    // still unused, this call uses it up, and the SetFocus below takes the focus from the list and
    // so closes the window. The list can still be used in between, since the chooser's destruction
    // is only queued.
    list.FocusLost();
    wxLogStatus("PanelTimeline::OnListBoxFocus SetFocus()");
    SetFocus();
    _model.UpdatePlaybackRange();
}

// ---------------------------------------------------------------- music

void PanelTimeline::RecordSetLocations()
{
    // The clock lives on the stack, which is long enough because the overload returns only after
    // the modal dialog has ended. Without loaded music no dialog opens.
    MediaCtrlClock music;
    if (DrillMediaCtrl::GetInstance()->IsLoaded())
        RecordSetLocations(music);
}

void PanelTimeline::RecordSetLocations(MusicClock& music)
{
    // The times are taken before the dialog exists, so whatever it changes from its construction
    // on belongs to the step.
    const TimelineModel::MusicTimes before = _model.GetMusicTimes();
    {
        // The inner block destroys the dialog before the times are read again, so anything its
        // destructor still changes is included.
        DialogSyncMusic dialog(this, _model, music, wxID_ANY, _("Record Set Locations"), wxDefaultPosition,
                               wxSize(1200, 250), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
        dialog.CentreOnParent(wxBOTH);
        dialog.ShowModal();
    }
    // One undo step gives back all the run changed: times and tempi; the
    // windows hear of the run as of its undo.
    const TimelineModel::MusicTimes after = _model.GetMusicTimes();
    // A run that changed nothing adds no undo step.
    if (after != before)
        FinishEdit(std::make_unique<UAAddSetTime>(&_model, before, after), Shown::Structure);
}
