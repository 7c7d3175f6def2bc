// The field view's canvas: its life, the frame and its passes, keys and size.
// The mouse side is in GL_WindowMouse.cpp.
#include "view/GL_Window.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "core/InputState.h"
#include "core/SeamSlot.h"
#include "core/ToolIds.h"
#include "frame/DrillFrame.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/ToolSingleton.h"
#include "view/Camera.h"
#include "view/GLBitmapFont.h"
#include "view/Gui.h"
#include "view/PanelMain.h"
#include "view/StrideraSelection.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/translation.h>

#include <algorithm>
#include <chrono>
#include <vector>

int GL_Window::s_pendingRefreshes = 0;

wxBEGIN_EVENT_TABLE(GL_Window, wxGLCanvas)
    EVT_IDLE(GL_Window::prv_OnIdle)
    EVT_MOUSE_EVENTS(GL_Window::prv_OnMouseEvent)
    EVT_LEAVE_WINDOW(GL_Window::prv_OnMouseLeave)
    EVT_LEFT_DOWN(GL_Window::prv_OnLeftDown)
    EVT_RIGHT_DOWN(GL_Window::prv_OnOtherDown)
    EVT_LEFT_UP(GL_Window::prv_OnMouseUp)
    EVT_RIGHT_UP(GL_Window::prv_OnMouseUp)
    EVT_MIDDLE_DOWN(GL_Window::prv_OnOtherDown)
    EVT_MIDDLE_UP(GL_Window::prv_OnMouseUp)
    EVT_MOTION(GL_Window::prv_OnMotion)
    EVT_MOUSEWHEEL(GL_Window::prv_OnWheel)
    EVT_CHAR_HOOK(GL_Window::prv_OnCharHook)
    EVT_KEY_UP(GL_Window::prv_OnKeyUp)
    EVT_SIZE(GL_Window::prv_OnSize)
    EVT_MOUSE_CAPTURE_LOST(GL_Window::prv_OnCaptureLost)
    EVT_ERASE_BACKGROUND(GL_Window::prv_OnEraseBackground)
    EVT_PAINT(GL_Window::prv_OnPaint)
wxEND_EVENT_TABLE()

GL_Window::GL_Window(wxWindow* parent, const wxGLAttributes& attributes, wxWindowID id, const wxPoint& position,
                     const wxSize& size, long style, const wxString& name)
    : wxGLCanvas(parent, attributes, id, position, size, style, name)
{
    wxLogStatus("GL_Window::GL_Window");
    SetBackgroundColour(wxTheColourDatabase->Find("DARK GREY"));
    // The scene owns the camera; every part of the program reaches it there.
    _camera = GetGui()->GetCamera();
    // Keeps the translated undo labels with the view; never shown.
    _editMenu = std::make_unique<wxMenu>();
    _editMenu->Append(wxID_UNDO, _("Undo\tCtrl-z"), _("Undo Last Action"));
    _editMenu->Append(wxID_REDO, _("Redo\tCtrl-y"), _("Redo Action"));
    _frameTimer.SetOwner(this);
    Bind(wxEVT_TIMER, &GL_Window::prv_OnFrameTimer, this, _frameTimer.GetId());
}

GL_Window::~GL_Window()
{
    // The camera outlives the canvas in the scene; it must no longer load
    // matrices into a context that is gone.
    if (Gui::Exists())
        _camera->SetGlAttached(false);
}

wxGLAttributes GL_Window::MakeAttributes()
{
    wxGLAttributes attributes;
    // No alpha bits are asked: the X visuals of depth 24 have none, and a
    // context for a visual with alpha fails there; nothing draws with
    // destination alpha.
    attributes.PlatformDefaults().RGBA().MinRGBA(8, 8, 8, 0).DoubleBuffer().Depth(24).EndList();
    return attributes;
}

void GL_Window::Initialize()
{
    _panelMain = dynamic_cast<PanelMain*>(GetParent());
    _font.reset();
    _context.reset();
    // The toolkit's plain context is a compatibility context on GLX (the
    // fixed-function drawing needs one). A request for a profile and version
    // goes through a temporary context that fails on some X visuals, so it
    // is not made.
    _context = std::make_unique<wxGLContext>(this);
    SetCurrentContext();
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    wxLogStatus("GL_Window::Initialize GL version %s", version ? version : "unknown");

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glClearColor(0.2f, 0.2f, 0.3f, 0.0f);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    _font = std::make_unique<GLBitmapFont>();

    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    const GLfloat lightPosition[] = {0.0f, -6.0f, 12.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
    const GLfloat ambient[] = {0.8f, 0.8f, 0.8f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);

    _camera->SetGlAttached(true);
    prv_ApplySize();
}

bool GL_Window::SetCurrentContext()
{
    if (!_context || !IsShownOnScreen())
    {
        wxLogWarning("GL_Window::SetCurrentContext Cannot set hidden GLContext as current");
        return false;
    }
    return SetCurrent(*_context);
}

bool GL_Window::prv_IsPlaying() const
{
    return PerformerListSingleton::GetInstance()->IsPlaying();
}

bool GL_Window::prv_DrawsOverlays() const
{
    // The canvas editor's view (display mode 703) and the equipment editors'
    // view (camera mode 704) show no drill over the field; nor does any
    // view while the drill has no set (before the start's first drill, or
    // while a file is read in): the performers' pass asks for the current
    // set, and an empty set list, asked for one, makes one and tells it as
    // an error.
    if (GetDrillSetList().GetNumberOfSets() == 0)
        return false;
    return _camera->GetMode() != Camera::kModePerspectiveFast &&
           (!_panelMain || _panelMain->GetDisplayMode() != PanelMain::kTopViewPlain);
}

void GL_Window::display()
{
    if (DrawFrame())
        SwapBuffers();
}

bool GL_Window::DrawFrame()
{
    s_pendingRefreshes = std::max(0, s_pendingRefreshes - 1);
    if (!_context || !_panelMain || _panelMain->GetDisplayMode() == PanelMain::kPrintedPage)
        return false;
    if (!SetCurrentContext())
    {
        wxLogWarning("GL_Window::display could not set GLContext as current");
        return false;
    }
    glClear(GL_DEPTH_BUFFER_BIT);

    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    const bool playing = performers->IsPlaying();
    if (playing && !performers->IsFollowingPerformer())
    {
        const DisplaySettings* settings = GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
        if (settings && settings->GetAutoFitCamera())
            AutoFitCamera();
    }
    else if (!playing)
        _camera->ResetAutoFit();
    CameraFollowPerformer();

    const double scale = GetContentScaleFactor();
    const wxSize client = GetClientSize();
    glViewport(0, 0, static_cast<int>(client.x * scale), static_cast<int>(client.y * scale));
    _camera->SetProjection(false);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    glDisable(GL_DEPTH_TEST);
    const bool sceneryBelow = prv_DrawsSceneryBelow();
    if (_camera->GetMode() != Camera::kModePerspectiveFast)
    {
        GetGui()->DrawSkybox(GL_RENDER);
        if (sceneryBelow)
        {
            GetGui()->DrawProps(GL_RENDER);
            // What the drill draws next is never hidden by the scenery.
            glClear(GL_DEPTH_BUFFER_BIT);
            glDisable(GL_DEPTH_TEST);
        }
        GetGui()->DrawField();
    }
    glEnable(GL_DEPTH_TEST);
    prv_DrawScenePasses(playing, !sceneryBelow);
    DrawEdgeMarkers(GL_RENDER);
    return true;
}

// Looking straight down, the scenery lies beneath the drill: the stands
// beside the field would otherwise cover the bull pen's farther rows, which
// stand beyond the field's edge.
bool GL_Window::prv_DrawsSceneryBelow() const
{
    return _camera->GetMode() == Camera::kModeTop && prv_DrawsOverlays();
}

void GL_Window::prv_DrawScenePasses(bool playing, bool props)
{
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    DrillSetListSingleton& sets = GetDrillSetList();
    const bool overlays = prv_DrawsOverlays();
    if (overlays)
    {
        glDisable(GL_DEPTH_TEST);
        GetGui()->GetSelection()->Draw(GL_RENDER);
        glEnable(GL_DEPTH_TEST);
        performers->DrawLabels();
        if (!playing)
        {
            performers->DrawEventHighlights(GL_RENDER);
            performers->DrawSelectionGroup(GL_RENDER);
            sets.DrawForms(GL_RENDER);
        }
        sets.DrawFocusMarkers(GL_RENDER);
        performers->DrawPathHistory(GL_RENDER);
    }
    DrawCurrentTool(GL_RENDER);
    if (overlays)
    {
        // The performers themselves: "DrawAllPerformers" while stopped,
        // "update" while playing, and the form rubber band.
        performers->RunDrawFunctions(-1);
        glEnable(GL_DEPTH_TEST);
        if (props)
            GetGui()->DrawProps(GL_RENDER);
    }
}

void GL_Window::DrawCurrentTool(unsigned int renderMode)
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    if (tools->IsToolActive())
        tools->DrawTool(renderMode);
}

int GL_Window::EdgeStripAt(int x, int y, int width, int height)
{
    const bool across = x >= 2 && x <= width - 2;
    if (y >= height - kEdgeZone && y <= height - 2 && across)
        return 1;
    if (y >= 2 && y <= kEdgeZone && across)
        return 2;
    const bool along = y >= 2 && y <= height - 1;
    if (along && x >= 2 && x <= kEdgeZone)
        return 3;
    if (along && x >= width - kEdgeZone && x <= width - 2)
        return 4;
    return 0;
}

void GL_Window::DrawEdgeMarkers(unsigned int)
{
    const double scale = _camera->GetContentScale();
    const wxSize client = GetClientSize();
    const int w = static_cast<int>(client.x * scale);
    const int h = static_cast<int>(client.y * scale);
    const int strip = EdgeStripAt(_pointer.x, _pointer.y, w, h);
    if (strip == 0)
        return;
    const bool horizontal = strip <= 2;
    const int bytesPerRow = horizontal ? w / 8 + 1 : 1;
    const int rows = horizontal ? kEdgeZone : h;
    const std::vector<GLubyte> bits(static_cast<std::size_t>(bytesPerRow) * rows, 0xFF);
    const int rasterX = strip == 4 ? w - kEdgeZone : 0;
    const int rasterY = strip == 2 ? h - kEdgeZone : 0;

    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(0, w, 0, h);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor4f(0.0f, 0.0f, 0.8f, 0.5f);
    glRasterPos2i(rasterX, rasterY);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBitmap(horizontal ? w : 8, rows, 0.0f, 0.0f, 0.0f, 0.0f, bits.data());
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

void GL_Window::CameraFollowPerformer()
{
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    if (performers->GetNumberOfPerformers() <= 0 || !performers->IsFollowingPerformer())
        return;
    const auto performer = performers->GetPerformerByName(performers->GetFollowedPerformerName());
    if (!performer)
    {
        wxLogError("GL_Window::CameraFollowPerformer: Performer doesn't exist");
        return;
    }
    if (SeamSlot<InputState>::Get().IsLeftButtonDown())
        return;
    VECTOR3 position = performer->GetPosition();
    position.y -= 0.25f;
    _camera->MoveFocusTo(position);
}

void GL_Window::AutoFitCamera()
{
    // Not while a button drags the view.
    if (SeamSlot<InputState>::Get().IsLeftOrMiddleButtonDown())
        return;
    const wxSize size = GetClientSize();
    _camera->AutoFit(*PerformerListSingleton::GetInstance(), size.x, size.y);
}

void GL_Window::FitCameraToDrill()
{
    const float halfWidth = GetGui()->GetCanvasWidth() / 20.0f;
    const float halfDepth = GetGui()->GetCanvasDepth() / 20.0f;
    VECTOR3 min(-halfWidth, -halfDepth, 0.0f), max(halfWidth, halfDepth, 0.0f);
    VECTOR3 low, high;
    if (PerformerListSingleton::GetInstance()->GetPerformerBounds(low, high, false))
    {
        min = VECTOR3(std::min(min.x, low.x), std::min(min.y, low.y), 0.0f);
        max = VECTOR3(std::max(max.x, high.x), std::max(max.y, high.y), 0.0f);
    }
    _camera->FitBounds(min, max);
}

void GL_Window::SetCameraMode(int mode)
{
    _camera->SetMode(mode);
}

double GL_Window::prv_Now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Playback starts the beat of frames: every other event handled in the
// meantime keeps its turn, and the processor rests between frames.
void GL_Window::prv_OnIdle(wxIdleEvent&)
{
    if (!prv_IsPlaying() || _frameTimer.IsRunning())
        return;
    const int display = wxDisplay::GetFromWindow(this);
    const int refresh = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetCurrentMode().refresh;
    _pacer = FramePacer(refresh);
    const double now = prv_Now();
    _pacer.Start(now);
    _frameTimer.StartOnce(_pacer.GetDelayAfter(now));
}

void GL_Window::prv_OnFrameTimer(wxTimerEvent&)
{
    if (!prv_IsPlaying())
        return;
    if (_panelMain)
        _panelMain->UpdateDisplay();
    // Playback may have ended with that frame.
    if (prv_IsPlaying())
        _frameTimer.StartOnce(_pacer.GetDelayAfter(prv_Now()));
}

void GL_Window::prv_OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key != WXK_DELETE && key != WXK_BACK)
    {
        event.Skip();
        Refresh(false);
        return;
    }
    ToolSingleton* tools = ToolSingleton::GetInstance();
    tools->SetTool(toolid::kWelcome);
    switch (tools->GetToolMode())
    {
    case ToolSingleton::kFormSelection:
        ResetHitState();
        GetDrillSetList().DeleteSelectedForms();
        break;
    case ToolSingleton::kPerformerSelection:
        // Backspace deletes the selected performers (the frame asks first);
        // Delete goes on to the toolkit's key handling.
        if (key == WXK_BACK && GetDrillFrame() && wxGetTopLevelParent(this) == GetDrillFrame())
            GetDrillFrame()->DeleteSelectedPerformers();
        else
            event.Skip();
        break;
    default:
        break;
    }
    Refresh(false);
}

void GL_Window::prv_OnKeyUp(wxKeyEvent&)
{
    display();
}

void GL_Window::prv_OnSize(wxSizeEvent&)
{
    prv_ApplySize();
}

void GL_Window::prv_ApplySize()
{
    // Only the camera's state follows here; the next frame loads it into GL
    // with the context current.
    const bool attached = _context != nullptr;
    _camera->SetGlAttached(false);
    const wxSize size = GetClientSize();
    _camera->SetViewport(size.x, size.y);
    _camera->SetContentScale(GetContentScaleFactor());
    _camera->SetProjection(false);
    _camera->SetGlAttached(attached);
}

void GL_Window::prv_OnCaptureLost(wxMouseCaptureLostEvent&)
{
    prv_Release();
}

void GL_Window::prv_OnEraseBackground(wxEraseEvent& event)
{
    event.Skip();
}

void GL_Window::prv_OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // The main panel sets the views up once the canvas is first shown: a
    // context needs a window on screen.
    if (!_context)
        if (auto* panel = dynamic_cast<PanelMain*>(GetParent()); panel && !panel->IsInitialized() && IsShownOnScreen())
            panel->Initialize();
    display();
}
