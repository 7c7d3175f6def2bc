/*
 * Keeps one of two sibling views in use, the OpenGL field or the printed page, and routes set-up,
 * mode switches, playback and zoom to it. The constructor only builds the windows; Initialize
 * comes later, as it needs a shown window for the GL side. SetDisplayMode picks the window to show
 * and hands over to ApplyDisplayMode, which stores the mode, sets the camera and rebuilds what the
 * scene has drawn in advance. The stored mode is what redrawing and zooming branch on afterwards.
 */
#include "view/PanelMain.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "core/SeamSlot.h"
#include "frame/DrillFrame.h"
#include "performers/PerformerList.h"
#include "performers/PlaybackClock.h"
#include "print/DrillPanel.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/DrillMediaCtrl.h"
#include "tools/framework/ToolSingleton.h"
#include "view/Camera.h"
#include "view/GL_Window.h"
#include "view/Gui.h"

#include <wx/log.h>
#include <wx/sizer.h>

namespace
{
// Read before and after a mode switch, so that the sky box is rebuilt only when the code differs.
// Without display settings it counts as 0.
int CanvasTextureInForce()
{
    const DisplaySettings* settings = GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
    return settings ? settings->GetCanvasTexture() : 0;
}
} // namespace

PanelMain::PanelMain(wxWindow* parent)
    : wxPanel(parent, 208, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel")
{
    _sizer = new wxBoxSizer(wxHORIZONTAL);
    _glWindow = new GL_Window(this, GL_Window::MakeAttributes(), wxID_ANY, wxPoint(0, 0), wxSize(800, 600),
                              wxCLIP_CHILDREN | wxBORDER_NONE, "myGLCanvas");
    _drillPanel = new DrillPanel(this);
    PerformerListSingleton::GetInstance()->SetDrillPanel(_drillPanel);
    _drillPanel->Hide();
    // Both views get the same proportion. A sizer gives a hidden window no space, so the one shown
    // fills the panel.
    _sizer->Add(_glWindow, 1, wxEXPAND);
    _sizer->Add(_drillPanel, 1, wxEXPAND);
    SetSizer(_sizer);
}

void PanelMain::Initialize()
{
    wxLogStatus("PanelMain::Initialize");
    Show();
    // Shown before its GL side is set up, since a GL context can only be made current on a shown
    // window. The scene comes after it because it needs that context.
    _glWindow->Show();
    _glWindow->Initialize();
    GetGui()->Initialize();
    wxLogStatus("PanelMain::Initialize SetDisplayMode");
    ApplyDisplayMode(_displayMode);
    // The view opens on the whole field.
    _glWindow->FitCameraToDrill();
    // At the start the drill is made after the view; the new drill then sets this scale itself.
    if (GetDrillSetList().GetNumberOfSets() > 0)
    {
        DrillSet* first = GetDrillSetList().GetDrillSetAt(1);
        const double scale = GetGui()->GetNewDrillPrintScale();
        first->SetPrintUserScale(scale, scale);
        // The page is centred on an 800 x 600 surface; the origin it keeps
        // is the same at any size the view takes later.
        _drillPanel->SetDrillSet(1);
        _drillPanel->CalculatePageLayout(wxSize(800, 600));
        _drillPanel->CenterPage();
    }
    _initialized = true;
    wxLogStatus("PanelMain::Initialize Done.");
}

void PanelMain::ApplyDisplayMode(int mode)
{
    const int textureBefore = CanvasTextureInForce();
    bool cameraSet = true;
    switch (mode)
    {
    case kPerspective:
    case kPerspectivePlain:
        _displayMode = kPerspective;
        _glWindow->SetCameraMode(mode);
        break;
    case kPlaybackView:
    case kPrintedPage:
        _displayMode = mode;
        // Neither of these modes touches the camera, so the grid and the field are not rebuilt.
        cameraSet = false;
        break;
    default:
        // The plain top view keeps the top view's camera; the frame tests
        // the stored display mode for what it leaves out.
        _displayMode = mode;
        _glWindow->SetCameraMode(Camera::kModeTop);
        break;
    }
    // The mode may be applied before the GL side exists; then it is only stored, and Initialize
    // applies it again.
    if (cameraSet && _glWindow->IsInitialized() && _glWindow->SetCurrentContext())
    {
        GetGui()->CreateGrid();
        GetGui()->CreateField();
    }
    // The tools get the stored mode, so 704 reaches them as 701.
    ToolSingleton::GetInstance()->SetViewMode(_displayMode);
    if (CanvasTextureInForce() != textureBefore && _glWindow->IsInitialized() && _glWindow->SetCurrentContext())
        GetGui()->CreateSkyboxTextures();
}

void PanelMain::SetDisplayMode(int mode, Redraw redraw)
{
    const int modeBefore = _displayMode;
    // Going from 701 to 704 leaves the stored mode at 701, so the camera's mode is compared as
    // well.
    const int cameraBefore = _glWindow->GetCamera().GetMode();
    if (mode == kPrintedPage)
    {
        _glWindow->Hide();
        _drillPanel->Show();
    }
    else if (mode >= kPerspective && mode <= kPerspectivePlain)
    {
        _drillPanel->Hide();
        _glWindow->Show();
    }
    ApplyDisplayMode(mode);
    if (DrillFrame* frame = GetDrillFrame())
        frame->UpdateToggleToolbar();
    // Hiding and showing does not resize the views; the layout gives the space to the one now
    // shown.
    _sizer->Layout();
    if (redraw == Redraw::kNow)
        UpdateDisplay();
    else if (_displayMode != modeBefore || _glWindow->GetCamera().GetMode() != cameraBefore)
        prv_ShownView()->Refresh(false);
}

wxWindow* PanelMain::prv_ShownView() const
{
    return _displayMode == kPrintedPage ? static_cast<wxWindow*>(_drillPanel) : _glWindow;
}

void PanelMain::UpdateDisplay()
{
    // Looked up at each call: opening a file exchanges the list.
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    if (performers->IsPlaying())
    {
        // The playback view steps by a fixed 33 ms an update, so 30 updates make 990 ms however
        // long they take. Otherwise the music's position leads while it plays, which keeps the
        // performers with the sound, and the playback clock serves when it does not.
        DrillMediaCtrl* music = DrillMediaCtrl::GetInstance();
        if (_displayMode == kPlaybackView)
            _playbackTime += kPlaybackViewStep;
        else if (music->GetState() == DrillMediaCtrl::kPlaying)
            _playbackTime = music->Tell();
        else
            _playbackTime = SeamSlot<PlaybackClock>::Get().Now();
        performers->update(_playbackTime);
    }
    if (_displayMode == kPrintedPage)
        performers->RefreshPagePanel();
    else
    {
        // Refresh only marks the window; Update paints it before this returns.
        _glWindow->Refresh(false);
        _glWindow->Update();
    }
}

void PanelMain::Zoom(int amount)
{
    // The plain top view, 703, ignores zoom.
    if (_displayMode == kPrintedPage)
        _drillPanel->Zoom(amount);
    else if (_displayMode == kPerspective || _displayMode == kTopView || _displayMode == kPlaybackView)
        _glWindow->Zoom(static_cast<float>(amount), -1, -1);
}

void PanelMain::ResetDragTarget()
{
    _glWindow->ResetDragTarget();
}

void PanelMain::ClearFieldHover()
{
    _glWindow->ResetHitState();
}
