#pragma once
// The major and minor grid lines of one axis of the canvas, handed out one
// by one to whoever draws them, the labels of the major lines, and the
// readable position of a coordinate relative to the nearest major line
// (for example "2.50 Inside 'C' Stage Left").
//
// Axis 0 is the depth (lines parallel to the width, at positions along y),
// axis 1 the width (lines at positions along x). Positions are field units
// from the centre of the canvas.

#include <wx/string.h>

#include <vector>

class CanvasModel;

class CanvasGridIterator
{
public:
    CanvasGridIterator(const CanvasModel* canvas, int axis);

    // Recomputes the steps, the band and both line lists, then Reset.
    void Recalculate();
    // Rewinds both cursors; the lines stay.
    void Reset();
    bool HasNext() const;
    // Advances, then returns the major line at the cursor (the first line,
    // which lies beyond the band, is never handed out).
    float GetNext();
    bool HasNextSmall() const;
    float GetNextSmall();
    // The same in canvas-image pixels (100 per field unit; y grows towards
    // the front).
    double GetNextInImage();
    double GetNextSmallInImage();
    float GetFirst() const { return _start; }
    // Appends the label of the current major line unless it lies outside
    // the canvas.
    void GetGridMarkerPruned(wxString& text) const;
    // Appends the label of a label index.
    void GetGridMarker(int index, wxString& text) const;
    // Appends the position text of a coordinate on this axis.
    void GetHumanReadable(float position, wxString& text, bool shortForm) const;

    const std::vector<float>& GetBigLines() const { return _bigLines; }
    const std::vector<float>& GetSmallLines() const { return _smallLines; }
    float GetBigStep() const { return _bigStep; }
    float GetSmallStep() const { return _smallStep; }
    float GetHighest() const { return _highest; }
    int GetMarkerOffset() const { return _markerOffset; }

private:
    float prv_GetGridOrigin() const;
    float prv_FirstLine() const;
    // More than `most` lines `step` apart would fill the band.
    bool prv_TooMany(float step, double most) const;
    void prv_CalculateBigValues();
    void prv_CalculateSmallValues();
    double prv_ToImage(float position) const;

    const CanvasModel* _canvas;
    int _axis;
    int _pairIndex;
    int _currentBig = 0;
    int _currentSmall = 0;
    std::vector<float> _bigLines;
    std::vector<float> _smallLines;
    float _bigStep = 0.0f;
    float _smallStep = 0.0f;
    float _highest = 0.0f;
    float _start = 0.0f;
    bool _firstSmall = true;
    int _markerOffset = 0;
};
