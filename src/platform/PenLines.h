#pragma once
// Lines of one pen drawn together. On a graphics context every line drawn
// on its own is a path and a stroke of its own (in a PDF, an operation each
// in the file); the lines gathered here are stroked as one path, which draws
// the same. On other device contexts they are drawn one by one.
//
// The batch draws with the pen in effect when it is drawn: draw it (Flush)
// before the pen changes or anything else is drawn, so that what lies above
// what stays as it was. The batch draws what is left when it ends.

#include <wx/dc.h>
#include <wx/geometry.h>

#include <vector>

class PenLines
{
public:
    explicit PenLines(wxDC& dc) : _dc(dc) {}
    ~PenLines() { Flush(); }
    PenLines(const PenLines&) = delete;
    PenLines& operator=(const PenLines&) = delete;

    void Add(const wxPoint& from, const wxPoint& to);
    // Draws the lines gathered and starts anew.
    void Flush();

private:
    wxDC& _dc;
    std::vector<wxPoint2DDouble> _from;
    std::vector<wxPoint2DDouble> _to;
};
