#pragma once
// The render-to-video tool without its panel: the span to capture, the
// capture size (the field view's drawing area is set to exactly that many
// pixels), the standard view points and the output folder. Nothing is
// rendered: the program writes no video.

#include "core/DrillTimeRange.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

class ViewToolHost;

class RenderCapture
{
public:
    // Capture ranges.
    static constexpr int kWholeProduction = 1000;
    static constexpr int kPlaybackRange = 1001;
    // Capture sizes.
    static constexpr int kCurrentFrame = 1002;
    static constexpr int k800x600 = 1004;
    static constexpr int k1280x720 = 1005;
    static constexpr int k1920x1080 = 1006;
    // View points.
    static constexpr int kCurrentView = 1007;
    static constexpr int k2DWholeCanvas = 1008;
    static constexpr int k3DLowBox = 1010;
    static constexpr int k3DHighBox = 1011;

    // Remembers the field view's size, takes the playback range as the span
    // and the documents folder as the output folder.
    explicit RenderCapture(ViewToolHost& host);

    void SetCaptureRange(int id);
    int GetCaptureRange() const { return _captureRange; }
    // The span becomes the timeline's current playback range.
    void CopyPlaybackRange();
    const DrillTimeRange& GetRange() const { return _range; }

    // Sizes the field view for the capture; "Current Frame" keeps its size.
    void SetCaptureSize(int id);
    int GetCaptureSize() const { return _captureSize; }
    // The pixels of a capture size; wxDefaultSize for "Current Frame".
    static wxSize PixelsOf(int id);

    void SetViewPoint(int id);
    // The top view's zoom that fits the canvas with a margin of one major
    // grid distance on every side into the pixels (all lengths in feet).
    static float WholeCanvasZoom(float width, float depth, float gridAcross, float gridAlong, int pixelsWide,
                                 int pixelsHigh);

    const wxString& GetLocation() const { return _location; }
    void SetLocation(const wxString& folder) { _location = folder; }
    // The folder as the panel shows it: "<volume>/.../<last folder>" below
    // two levels, otherwise the whole path.
    static wxString ShortenFolder(const wxString& folder);

    // The field view gets back the size it had when the tool opened.
    void RestoreCanvasSize();
    wxSize GetSavedCanvasSize() const { return _savedCanvasSize; }

private:
    ViewToolHost& _host;
    DrillTimeRange _range;
    int _captureRange = kPlaybackRange;
    int _captureSize = kCurrentFrame;
    wxSize _savedCanvasSize = wxDefaultSize;
    wxString _location;
};
