#pragma once
// The OpenGL canvas of the field view. It draws one frame as a fixed sequence
// of passes (sky box and field, selection shape, performer overlays, forms,
// the current tool, the draw functions of the performer list, the props and
// the edge strips), and turns the mouse into camera moves, pane toggles,
// input for the current tool and picks. A pick draws the scene again in GL
// selection mode around the pointer (FieldPicker) and hands the names of the
// winning hit to the owner of its category.

#include "core/Vector.h"
#include "view/FramePacer.h"

#include <wx/glcanvas.h>
#include <wx/timer.h>

#include <cstddef>
#include <memory>
#include <vector>

class Camera;
class DrillSet;
class GLBitmapFont;
class PanelMain;
class wxMenu;

class GL_Window : public wxGLCanvas
{
public:
    // Categories of picks: the first GL name of every hit record.
    static constexpr int kHitNone = -1;
    static constexpr int kHitConsumed = 0;
    static constexpr int kHitForm = 203;
    static constexpr int kHitPerformer = 204;
    static constexpr int kHitTool = 800;
    static constexpr int kHitGroup = 1082;
    // How near to the window's edge a left press toggles the frame's panes.
    static constexpr int kEdgeZone = 7;

    GL_Window(wxWindow* parent, const wxGLAttributes& attributes, wxWindowID id = wxID_ANY,
              const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(800, 600),
              long style = wxCLIP_CHILDREN | wxBORDER_NONE, const wxString& name = "myGLCanvas");
    ~GL_Window() override;

    // The display attributes the main panel creates the canvas with: RGBA
    // with 8 bits for red, green and blue, double buffered, a 24-bit depth
    // buffer.
    static wxGLAttributes MakeAttributes();

    // GL-side set-up once the canvas is shown: a compatibility context, the
    // GL state, the font, the viewport. The parent is the main panel.
    void Initialize();
    bool IsInitialized() const { return _context != nullptr; }
    // False, with a warning, while the canvas is not shown on screen.
    bool SetCurrentContext();
    // Draws one frame and shows it; nothing without a context or while the
    // main panel shows the printed page.
    void display();
    // Draws the frame into the back buffer without showing it; false when
    // nothing was drawn (as display). SwapBuffers shows it.
    bool DrawFrame();
    void DrawCurrentTool(unsigned int renderMode);
    // The strip of the edge zone under the pointer.
    void DrawEdgeMarkers(unsigned int renderMode);
    void CameraFollowPerformer();
    void AutoFitCamera();
    // The whole field in view, with the performers wherever they stand (the
    // bull pen lies beyond the field's edge).
    void FitCameraToDrill();
    void SetCameraMode(int mode);
    Camera& GetCamera() { return *_camera; }
    GLBitmapFont* GetFont() const { return _font.get(); }

    // ---- Mouse input and picking
    // Where the ray under the window point meets the ground; (0, 0, 0) when
    // it does not descend to it.
    VECTOR3 GetFieldPoint(int x, int y) const;
    // Positive amounts zoom in; x or y negative zooms about the view centre.
    void Zoom(float amount, int x, int y);
    // Forgets the category of the last pick and of the hover.
    void ResetHitState();
    // Forgets the object being dragged (its performers were deleted).
    void ResetDragTarget() { ResetHitState(); }
    int GetHitType() const { return _hitType; }
    int GetHoverType() const { return _hoverType; }
    // The click and hover dispatch of a selection buffer of hit records
    // (name count, minimum and maximum depth, names); a negative count is a
    // buffer that overflowed.
    void processHits(int count, const unsigned int* buffer, std::size_t bufferSize);
    void processHoverHits(int count, const unsigned int* buffer, std::size_t bufferSize);

    // The edge zone of a window point: the panes a left press there toggles
    // (128 timeline, 64 toolbars, 16 left panel, 240 all), 0 for none.
    static int EdgeZoneAt(int x, int y, int width, int height);
    // The edge strip drawn for a pointer at (x, y) in a view of W x H
    // pixels: 0 none, 1 bottom, 2 top, 3 left, 4 right.
    static int EdgeStripAt(int x, int y, int width, int height);

    // Frames requested by camera drags and not drawn yet.
    static int GetPendingRefreshes() { return s_pendingRefreshes; }
    // While the drill plays, a timer asks for one frame per refresh of the
    // display; stopped, the view does nothing until an event asks.
    bool IsPacingPlayback() const { return _frameTimer.IsRunning(); }

private:
    void prv_OnIdle(wxIdleEvent& event);
    void prv_OnFrameTimer(wxTimerEvent& event);
    // Milliseconds of the steady clock.
    static double prv_Now();
    void prv_OnMouseEvent(wxMouseEvent& event);
    void prv_OnMouseLeave(wxMouseEvent& event);
    void prv_OnLeftDown(wxMouseEvent& event);
    void prv_OnOtherDown(wxMouseEvent& event);
    void prv_OnMouseUp(wxMouseEvent& event);
    void prv_OnMotion(wxMouseEvent& event);
    void prv_OnWheel(wxMouseEvent& event);
    void prv_OnCharHook(wxKeyEvent& event);
    void prv_OnKeyUp(wxKeyEvent& event);
    void prv_OnSize(wxSizeEvent& event);
    void prv_OnCaptureLost(wxMouseCaptureLostEvent& event);
    void prv_OnEraseBackground(wxEraseEvent& event);
    void prv_OnPaint(wxPaintEvent& event);

    void prv_ApplySize();
    void prv_Capture();
    void prv_Release();
    // The passes of a pick, under the category names.
    void prv_SelectionPasses();
    // A pick at the window point, dispatched as a click or as a hover.
    void prv_Pick(int x, int y, bool hover);
    void prv_DispatchHit(const std::vector<int>& names);
    // False when the press ends there without a frame.
    bool prv_EmptyClick();
    // True when a frame should show the change.
    bool prv_HoverDispatch(int count, const unsigned int* buffer, std::size_t bufferSize);
    void prv_LeftDrag(const VECTOR3& point, const VECTOR3& previous);
    // True when the selection joined the highlighted form.
    bool prv_DropOntoForm(DrillSet& set);
    // The props are drawn last unless they lie below the drill.
    void prv_DrawScenePasses(bool playing, bool props);
    bool prv_DrawsOverlays() const;
    bool prv_DrawsSceneryBelow() const;
    bool prv_IsPlaying() const;

    Camera* _camera = nullptr;
    PanelMain* _panelMain = nullptr;
    std::unique_ptr<wxGLContext> _context;
    std::unique_ptr<GLBitmapFont> _font;
    std::unique_ptr<wxMenu> _editMenu;
    int _hitType = kHitNone;
    // Whether the pointer moved over the view since it last left it: what
    // it hovered is drawn until it leaves.
    bool _pointerInside = false;
    int _hoverType = kHitNone;
    // The button whose press began the gesture; only its release goes on to
    // the tool and the performers.
    int _pressButton = wxMOUSE_BTN_NONE;
    // The last pointer position in the window, for the edge strips.
    wxPoint _pointer{-1, -1};
    wxTimer _frameTimer;
    FramePacer _pacer;

    static int s_pendingRefreshes;

    wxDECLARE_EVENT_TABLE();
};
