/*
 * Collects line ends in two arrays, paired by index, until a flush hands both to one stroke call
 * or walks them in step.
 */
#include "platform/PenLines.h"

#include <wx/graphics.h>

void PenLines::Add(const wxPoint& from, const wxPoint& to)
{
    _from.emplace_back(from.x, from.y);
    _to.emplace_back(to.x, to.y);
}

void PenLines::Flush()
{
    if (_from.empty())
        return;
    if (wxGraphicsContext* context = _dc.GetGraphicsContext())
        context->StrokeLines(_from.size(), _from.data(), _to.data());
    else
        for (std::size_t i = 0; i < _from.size(); ++i)
            _dc.DrawLine(static_cast<wxCoord>(_from[i].m_x), static_cast<wxCoord>(_from[i].m_y),
                         static_cast<wxCoord>(_to[i].m_x), static_cast<wxCoord>(_to[i].m_y));
    // Without this, the destructor's flush would draw the same lines again.
    _from.clear();
    _to.clear();
}
