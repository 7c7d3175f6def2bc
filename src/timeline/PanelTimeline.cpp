/*
 * Builds the timeline panel: playback buttons, edit buttons, toggles and event labels on the left,
 * and the Timeline strip filling the rest. Handlers pass each toggle's change to the model, the
 * performer list or the media control, and the panel acts as the model's view, so repaint and size
 * requests come back through it. For some toggles the model holds the state and the button copies
 * it, while for others the button's own value is the state. The model is given its view before the
 * controls are created, so the strip may still be null when a view method runs.
 */
#include "timeline/PanelTimeline.h"

#include "frame/ButtonImages.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/DrillMediaCtrl.h"
#include "timeline/Timeline.h"
#include "timeline/ZoomButton.h"
#include "tools/framework/mySkinSliderHorz.h"
#include "tools/framework/myStaticText.h"
#include "tools/framework/myToggleButton.h"
#include "tools/framework/myToggleButton2State.h"

#include <wx/bmpbuttn.h>
#include <wx/dcbuffer.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

namespace
{
// Shared by the small buttons and toggles so that the rows line up; the play button alone is
// wider, at 50 by 18.
const wxSize kControlSize(25, 18);

// An image file of the toggles, or an empty bitmap when it is missing.
wxBitmap ToggleImage(const wxString& path)
{
    // The paths are relative, so they resolve against the working directory. A misspelt name gives
    // an empty bitmap and not an error, so the base names below must match the files letter for
    // letter.
    return wxFileName::FileExists(path) ? ButtonImages::LoadGif(path) : wxBitmap();
}
} // namespace

// Only the toggles and the slider are handled here. The buttons made with plain numeric ids have
// no entry, so their command events go on up the parent chain. The slider entry takes any id: a
// second slider placed on this panel would also change the volume.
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
wxEND_EVENT_TABLE()

PanelTimeline::PanelTimeline(wxWindow* parent)
    : ToolPanel(parent, false, false), _input(_model, GetDrillSetList())
{
    SetName("PanelTimeline");
    // Must come before CreateControls returns control to anything that repaints: from here on the
    // model can reach the panel, and the null checks on the strip cover the time until it exists.
    _model.SetView(this);
    CreateControls();
}

PanelTimeline::~PanelTimeline()
{
    // Detaches the panel while it is still whole, so that the model can't call a view that is
    // being torn down.
    _model.SetView(nullptr);
}

myToggleButton* PanelTimeline::prv_MakeToggle(int id, const wxString& base, const wxString& tooltip, bool value)
{
    auto* toggle = new myToggleButton(this, id, wxDefaultPosition, kControlSize, wxBORDER_NONE);
    toggle->SetBitmap(ToggleImage(base + "_off.gif"));
    toggle->SetBitmapCurrent(ToggleImage(base + "_on.gif"));
    toggle->SetBitmapPressed(ToggleImage(base + "_over.gif"));
    // The disabled image is optional. It is set only when it loaded, so a toggle without one isn't
    // handed an empty bitmap.
    if (const wxBitmap disabled = ToggleImage(base + "_disabled.gif"); disabled.IsOk())
        toggle->SetBitmapDisabled(disabled);
    toggle->SetToolTip(tooltip);
    toggle->SetValue(value);
    return toggle;
}

// Works like prv_MakeToggle but for buttons that hold no value. The hover suffix is a parameter
// because the image sets differ: some files end in "_click" and others in "_on".
wxBitmapButton* PanelTimeline::prv_MakeButton(int id, const wxString& base, const wxString& hover,
                                              const wxString& tooltip)
{
    auto* button = new wxBitmapButton(this, id, ToggleImage(base + "_off.gif"), wxDefaultPosition, kControlSize,
                                      wxBORDER_NONE);
    button->SetBitmapCurrent(ToggleImage(base + hover + ".gif"));
    button->SetBitmapPressed(ToggleImage(base + "_over.gif"));
    button->SetToolTip(tooltip);
    return button;
}

void PanelTimeline::CreateControls()
{
    // The strip is created first, as a child of this panel, and goes into its sizer only at the
    // end. The sizers arrange the windows, while the panel as parent destroys them.
    _timeline = new Timeline(this);
    auto* mainSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* transport = new wxBoxSizer(wxHORIZONTAL);
    // The ids in this row run 102, 101, 104, 100, 103 from left to right. They follow the command
    // and not the position, so moving a button must not renumber it.
    transport->Add(prv_MakeButton(102, "bitmaps/Playback/FristSet", "_click", _("Go To Start (Ctrl-Home)")));
    transport->Add(prv_MakeButton(101, "bitmaps/Playback/PrevSet", "_click", _("Previous Set") + " (Ctrl+[)"));
    _playButton = new myToggleButton2State(this, 104, ToggleImage("bitmaps/Playback/PlayOff_off.gif"),
                                           wxDefaultPosition, wxSize(50, 18), wxBORDER_NONE);
    _playButton->SetImages("bitmaps/Playback/PlayOff", "bitmaps/Playback/PlayOn");
    _playButton->SetValue(true);
    _playButton->SetToolTip(_("Play"));
    transport->Add(_playButton);
    transport->Add(prv_MakeButton(100, "bitmaps/Playback/NextSet", "_click", _("Next Set") + " (Ctrl+])"));
    transport->Add(prv_MakeButton(103, "bitmaps/Playback/LastSet", "_click", _("Go To End (Ctrl-End)")));

    auto* row1 = new wxBoxSizer(wxHORIZONTAL);
    _tortoiseToggle = prv_MakeToggle(kTortoise, "bitmaps/EventTools/Turtle", _("Tortoise Speed"), false);
    _hareToggle = prv_MakeToggle(kHare, "bitmaps/EventTools/Bunny", _("Hare Speed"), false);
    _loopToggle = prv_MakeToggle(kLoop, "bitmaps/EventTools/Loop", _("Loop Playback"), false);
    // Starts on and has no counterpart in the model: IsAdjustFollowing reads the button itself.
    _adjustFollowingToggle =
        prv_MakeToggle(kAdjustFollowing, "bitmaps/EventTools/AllignFollowing", _("Adjust all Following Sets"), true);
    _snapToggle = prv_MakeToggle(kSnapToCount, "bitmaps/EventTools/Snap", _("Snap to Count Toggle"), false);
    _lockToggle = prv_MakeToggle(kLockTimeline, "bitmaps/EventTools/LockSets", _("Lock Timeline"), true);
    for (wxWindow* w : std::initializer_list<wxWindow*>{_tortoiseToggle, _hareToggle, _loopToggle,
                                                        _adjustFollowingToggle, _snapToggle, _lockToggle})
        row1->Add(w);

    auto* row2 = new wxBoxSizer(wxHORIZONTAL);
    row2->Add(prv_MakeButton(1214, "bitmaps/EventTools/Prepend", "_on", _("Prepend a Set")));
    row2->Add(prv_MakeButton(304, "bitmaps/EventTools/InsertSub", "_click", _("Create a Subset")));
    row2->Add(prv_MakeButton(300, "bitmaps/EventTools/AddSet", "_on", _("Add a New Set")));
    row2->Add(prv_MakeButton(301, "bitmaps/EventTools/DeleteSet", "_click", _("Delete Set or Subset")));
    auto* zoom = new ZoomButton(this, wxID_ANY, wxDefaultPosition, kControlSize, wxBORDER_NONE);
    zoom->SetBitmap(ToggleImage("bitmaps/EventTools/Zoom_off.gif"));
    zoom->SetBitmapCurrent(ToggleImage("bitmaps/EventTools/Zoom_click.gif"));
    zoom->SetBitmapPressed(ToggleImage("bitmaps/EventTools/Zoom_over.gif"));
    zoom->SetToolTip(_("L Zoom in, R Zoom out"));
    row2->Add(zoom);
    // No pointer to this toggle is kept, so its handler finds it again by the id of the event. The
    // same holds for the secondary focus toggle below.
    row2->Add(prv_MakeToggle(kPrimaryFocus, "bitmaps/EventTools/Primary", _("Primary Focus Toggle"), true));

    auto* row3 = new wxBoxSizer(wxHORIZONTAL);
    _eventEditorToggle = new myToggleButton2State(this, kEventEditor,
                                                  ToggleImage("bitmaps/EventTools/EventClose_off.gif"),
                                                  wxDefaultPosition, kControlSize, wxBORDER_NONE);
    _eventEditorToggle->SetImages("bitmaps/EventTools/EventClose", "bitmaps/EventTools/EventOpen");
    // True means collapsed, and GetPaneSize relies on that: it picks the collapsed height while
    // this value is true.
    _eventEditorToggle->SetValue(true);
    _eventEditorToggle->SetToolTip(_("Expand for Event Editor"));
    row3->Add(_eventEditorToggle);
    // The starting value is read from the model, so the button is right even if the metronome was
    // switched on before the panel was built.
    _metronomeToggle =
        prv_MakeToggle(kMetronome, "bitmaps/EventTools/Metro", _("Enable Metronome"), _model.IsMetronomeOn());
    row3->Add(_metronomeToggle);
    row3->Add(new wxStaticBitmap(this, wxID_ANY, ToggleImage("bitmaps/EventTools/VolLeft.gif")));
    _volume = new mySkinSliderHorz(this, wxID_ANY, 100, 100, wxDefaultPosition, wxSize(69, 18), wxBORDER_NONE);
    _volume->SetNormalImage(ToggleImage("bitmaps/EventTools/VolBG.gif").ConvertToImage());
    wxImage knob;
    if (knob.LoadFile("bitmaps/EventTools/VolSlider_off.png"))
        _volume->SetPressedImage(knob);
    if (knob.LoadFile("bitmaps/EventTools/VolSlider_click.png"))
        _volume->SetOverImage(knob);
    // The slider runs from 0 to 100 and starts at full volume; setting it here only places the
    // knob, as the media control gets a volume in OnVolume.
    _volume->SetValue(100);
    row3->Add(_volume);
    row3->Add(new wxStaticBitmap(this, wxID_ANY, ToggleImage("bitmaps/EventTools/VolRight.gif")));
    row3->Add(prv_MakeToggle(kSecondaryFocus, "bitmaps/EventTools/Secondary", _("Secondary Focus Toggle"), true));

    auto* tools = new wxBoxSizer(wxVERTICAL);
    tools->Add(row1);
    tools->Add(row2);
    tools->Add(row3);

    column->Add(transport, 0, wxEXPAND);
    column->Add(tools, 0, wxEXPAND);
    column->AddSpacer(4);
    // One text is needed for each element of _eventTypeLabels, in the order the rows appear, since
    // the loop below indexes this array by the size of the other.
    const char* labels[] = {"Upper Body Facings", "Equipment Change",   "Equipment Texture", "Instrument Events",
                            "Marching Technique", "Uniform Change",     "Lower Body Facing", "Lower Body Pose"};
    for (std::size_t i = 0; i < _eventTypeLabels.size(); ++i)
    {
        _eventTypeLabels[i] = new myStaticText(this, wxID_ANY, wxGetTranslation(labels[i]), wxDefaultPosition,
                                               wxSize(100, 18), wxALIGN_RIGHT);
        column->Add(_eventTypeLabels[i], 0, wxALIGN_RIGHT);
    }

    auto* stripSizer = new wxBoxSizer(wxVERTICAL);
    stripSizer->Add(_timeline, 0, wxEXPAND);
    // Proportion 0 keeps the button column at its own width, and proportion 1 gives the strip all
    // the width that is left.
    mainSizer->Add(column, 0);
    mainSizer->Add(stripSizer, 1, wxEXPAND);
    SetSizer(mainSizer);
    Layout();
}

// ---------------------------------------------------------------- view

int PanelTimeline::GetStripWidth() const
{
    // The client width leaves out the strip's sunken border. The result is 0 until the strip
    // exists, so callers must not divide by it unchecked.
    return _timeline ? _timeline->GetClientSize().x : 0;
}

bool PanelTimeline::IsPanning() const
{
    // Asks for the live button state, as no mouse event is at hand here. The capture test ties the
    // pressed button to the strip, which captures the mouse in RightMouseDown.
    return _timeline && _timeline->HasCapture() && wxGetMouseState().RightIsDown();
}

void PanelTimeline::Repaint(bool erase, bool now)
{
    if (!_timeline)
        return;
    // Refresh only marks the strip as dirty and the paint follows from the event loop. Update
    // forces the paint before returning, which a caller needs when the picture must keep pace with
    // it.
    _timeline->Refresh(erase);
    if (now)
        _timeline->Update();
}

void PanelTimeline::RepaintBand(const wxRect& band)
{
    if (_timeline)
        _timeline->RefreshRect(band, false);
}

bool PanelTimeline::IsAdjustFollowing() const
{
    return _adjustFollowingToggle->GetValue();
}

wxSize PanelTimeline::GetPaneSize() const
{
    // Before the first layout the width can be 0, and 800 stands in for it.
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
    // The bitmap is drawn again one pixel lower each time, so the area is filled down to the
    // bottom edge whatever the bitmap's height. Each draw covers all but the top row of the one
    // before.
    for (int y = 45; y <= GetClientSize().y; ++y)
        dc.DrawBitmap(background, 0, y, false);
}

// ---------------------------------------------------------------- handlers

void PanelTimeline::prv_ReleaseToggleFocus(wxWindow* toggle)
{
    // Hands the keyboard focus back to the parent after a click, so that the next keystrokes don't
    // land on the toggle. Nothing happens if the focus is already elsewhere, or if the toggle is
    // null, as it can be after a failed FindWindow.
    if (toggle && FindFocus() == toggle && GetParent())
        GetParent()->SetFocus();
}

void PanelTimeline::OnTortoiseSpeed(wxCommandEvent&)
{
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    // The button has already flipped, so its value is the wish of the user. Modes are 1 for
    // tortoise, 2 for hare and 0 for neither. Going from hare to tortoise sets mode 1 and clears
    // the hare button, so the two are not left on together.
    if (_tortoiseToggle->GetValue())
    {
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
    // The mirror image of OnTortoiseSpeed; a change to the modes or to the clearing of the other
    // button has to be made in both.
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
    // The model is flipped and the button then set from it, so the button shows what the model
    // really holds. The snap, lock and metronome handlers follow the same pattern.
    _model.SetLoopPlayback(!_model.IsLooping());
    _loopToggle->SetValue(_model.IsLooping());
    prv_ReleaseToggleFocus(_loopToggle);
}

void PanelTimeline::OnAdjustFollowing(wxCommandEvent&)
{
    // Nothing to store: the button's value is read when a drag asks for it.
    prv_ReleaseToggleFocus(_adjustFollowingToggle);
}

// Snapping changes whole counts, which always carries the later sets along.
void PanelTimeline::OnSnapToCount(wxCommandEvent&)
{
    _model.SetSnapToCount(!_model.IsSnapToCount());
    if (_model.IsSnapToCount())
    {
        _adjustFollowingToggle->SetValue(true);
        // Disabled so that the user can't turn it off while snapping is on. Turning snapping off
        // enables it again but leaves it on, even if it was off before snapping began.
        _adjustFollowingToggle->Disable();
    }
    else
        _adjustFollowingToggle->Enable();
    _snapToggle->SetValue(_model.IsSnapToCount());
    prv_ReleaseToggleFocus(_snapToggle);
}

void PanelTimeline::OnLockTimeline(wxCommandEvent&)
{
    // The lock becomes true exactly when the timeline is unlocked, which is a flip written with
    // the opposite query. The button shows locked, hence the negation on the next line.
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
    // Index 0 is the primary focus and 1 the secondary.
    _model.SetFocusShown(0, !_model.IsFocusShown(0));
    prv_ReleaseToggleFocus(FindWindow(event.GetId()));
}

void PanelTimeline::OnSecondaryFocus(wxCommandEvent& event)
{
    _model.SetFocusShown(1, !_model.IsFocusShown(1));
    prv_ReleaseToggleFocus(FindWindow(event.GetId()));
}

// The click has already flipped the toggle's own value: true is collapsed.
void PanelTimeline::OnEventEditor(wxCommandEvent&)
{
    const int height = GetPaneSize().y;
    // Both the minimum and the actual height are set, on the strip and then on the panel. Without
    // the minimum, the next layout could give the old height back. A width of -1 leaves the
    // minimum width open, and the strip's size event rebuilds its background for the new height.
    _timeline->SetMinSize(wxSize(-1, height));
    _timeline->SetSize(wxSize(_timeline->GetSize().x, height));
    SetMinSize(wxSize(-1, height));
    SetSize(wxSize(GetSize().x, height));
    if (height == kExpandedHeight)
        Refresh(false);
    // The parent lays out its children again so that neighbouring windows make room or close the
    // gap.
    if (GetParent())
        GetParent()->Layout();
}

void PanelTimeline::OnVolume(wxCommandEvent& event)
{
    // Turns the slider's 0 to 100 into a fraction, so 75 becomes 0.75. The cast comes first
    // because an integer division would give 0 for everything below 100.
    DrillMediaCtrl::GetInstance()->SetVolume(static_cast<float>(event.GetInt()) / 100.0f);
}

void PanelTimeline::OnKeyDown(wxKeyEvent& event)
{
    // Skipping lets the default key handling go on as if there were no handler.
    event.Skip();
}
