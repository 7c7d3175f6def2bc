/*
 * Holds the settings of a capture and applies them to the field view through the host. The
 * constructor saves the canvas size first, because SetCaptureSize and SetViewPoint can change it
 * and RestoreCanvasSize puts it back. SetViewPoint builds on the chosen size: it sets the view
 * mode, applies the size again and only then works out the zoom and places the camera.
 */
#include "tools/view/RenderCapture.h"

#include "app/ContentFolders.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "tools/view/ViewToolHost.h"
#include "view/Camera.h"
#include "view/Gui.h"

#include <wx/filename.h>
#include <wx/window.h>

#include <algorithm>

RenderCapture::RenderCapture(ViewToolHost& host) : _host(host)
{
    if (const wxWindow* canvas = _host.GetFieldCanvas())
        _savedCanvasSize = canvas->GetClientSize();
    CopyPlaybackRange();
    _location = srd::misc::GetUserDocumentsDir(true);
}

void RenderCapture::SetCaptureRange(int id)
{
    // The id is stored even when it names neither range below; the span then stays as it was.
    _captureRange = id;
    if (id == kWholeProduction)
    {
        _range.SetStart(DrillTime(1, 0, 0));
        _range.SetEnd(DrillTime(GetDrillSetList().GetNumberOfSets(), 0, 0));
    }
    else if (id == kPlaybackRange)
        CopyPlaybackRange();
}

void RenderCapture::CopyPlaybackRange()
{
    const TimelineModel* timeline = GetDrillSetList().GetTimelineModel();
    if (!timeline)
        return;
    _range.SetStart(timeline->GetPlaybackRange().GetStart());
    _range.SetEnd(timeline->GetPlaybackRange().GetEnd());
}

wxSize RenderCapture::PixelsOf(int id)
{
    switch (id)
    {
    case k800x600:
        return wxSize(800, 600);
    case k1280x720:
        return wxSize(1280, 720);
    case k1920x1080:
        return wxSize(1920, 1080);
    default:
        return wxDefaultSize;
    }
}

void RenderCapture::SetCaptureSize(int id)
{
    _captureSize = id;
    const wxSize pixels = PixelsOf(id);
    wxWindow* canvas = _host.GetFieldCanvas();
    // wxDefaultSize marks a choice that must not resize the canvas.
    if (pixels == wxDefaultSize || !canvas)
        return;
    canvas->SetClientSize(pixels);
    _host.UpdateDisplay();
}

float RenderCapture::WholeCanvasZoom(float width, float depth, float gridAcross, float gridAlong, int pixelsWide,
                                     int pixelsHigh)
{
    // Feet per pixel in each direction, with a grid distance added at both ends; the larger one
    // wins so that both directions fit. A canvas of 160 by 80 with grids of 10 in 1800 by 500
    // pixels gives 0.1 and 0.2, so the zoom is 0.02. The lower bound of 1 pixel prevents a
    // division by zero.
    const float across = (width + 2.0f * gridAcross) / static_cast<float>(std::max(pixelsWide, 1));
    const float along = (depth + 2.0f * gridAlong) / static_cast<float>(std::max(pixelsHigh, 1));
    return std::max(across, along) / 10.0f;
}

void RenderCapture::SetViewPoint(int id)
{
    const VECTOR3 origin(0.0f, 0.0f, 0.0f);
    int mode = Camera::kModePerspective;
    VECTOR3 location = origin;
    switch (id)
    {
    case k2DWholeCanvas:
        mode = Camera::kModeTop;
        break;
    case k3DLowBox:
        location = VECTOR3(0.0f, -15.71f, 14.14f);
        break;
    case k3DHighBox:
        location = VECTOR3(0.0f, -21.49f, 21.62f);
        break;
    default:
        return; // the current view stays
    }
    _host.SetViewMode(mode, false);
    // Has to come before the zoom is computed, which reads the canvas's client size.
    SetCaptureSize(_captureSize);
    Gui& gui = *GetGui();
    Camera& camera = *gui.GetCamera();
    if (id == k2DWholeCanvas)
    {
        const wxWindow* canvas = _host.GetFieldCanvas();
        const wxSize pixels = canvas ? canvas->GetClientSize() : wxSize(1, 1);
        const std::pair<float, float> grid = gui.GetMajorDistances();
        camera.SetOrthoZoom(WholeCanvasZoom(gui.GetCanvasWidth(), gui.GetCanvasDepth(), grid.first, grid.second,
                                            pixels.x, pixels.y));
    }
    camera.SetLocationAndFocus(location, origin);
    _host.UpdateDisplay();
}

wxString RenderCapture::ShortenFolder(const wxString& folder)
{
    const wxFileName name = wxFileName::DirName(folder);
    const wxArrayString& dirs = name.GetDirs();
    // Three folders or more are shortened: C:/a/b/c becomes C/.../c on Windows, as GetVolume
    // leaves out the colon.
    if (dirs.size() <= 2)
        return folder;
    return name.GetVolume() + "/.../" + dirs.Last();
}

void RenderCapture::RestoreCanvasSize()
{
    wxWindow* canvas = _host.GetFieldCanvas();
    // wxDefaultSize means that no canvas existed at construction, so there is no size to restore.
    if (canvas && _savedCanvasSize != wxDefaultSize)
        canvas->SetClientSize(_savedCanvasSize);
}
