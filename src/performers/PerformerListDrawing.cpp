// Drawing the ensemble: in OpenGL for the field view (render and selection
// passes, under pick names) and on device contexts for printed pages.
#include "performers/PerformerList.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "app/Misc.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "tools/framework/ToolSingleton.h"
#include "view/Gui.h"

#include <GL/gl.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/log.h>

#include <algorithm>

namespace
{
constexpr unsigned int kRender = 0x1C00; // GL_RENDER
constexpr unsigned int kSelect = 0x1C02; // GL_SELECT
// Half the side of a performer marker in field units (a 64-pixel image).
constexpr float kMarkerHalf = 0.140625f;

bool ShowsGroups()
{
    const DisplaySettings* settings = GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
    return settings && settings->GetShowGroups();
}
} // namespace

VECTOR4 PerformerListSingleton::GetSelectionColour(int index, int count)
{
    const float a = static_cast<float>(index) / static_cast<float>(count + count / 4 + 1);
    return VECTOR4(1.0f, a, a, 1.0f);
}

VECTOR4 PerformerListSingleton::GetStepSizeColour(float stepSize)
{
    if (stepSize >= 0.25f)
        return VECTOR4(1.0f, 1.0f - (std::min(stepSize, 0.375f) - 0.25f) / 0.125f, 0.3f, 1.0f);
    const float g = stepSize / 0.25f;
    return VECTOR4(0.75f - 0.2f * g, 0.75f - 0.2f * g, 0.4f * g + 0.6f, 1.0f);
}

void PerformerListSingleton::DrawAllPerformersCallback(PerformerListSingleton* list, int)
{
    list->DrawAllPerformers(kRender, -1, -1);
}

void PerformerListSingleton::DrawAllPerformers(unsigned int, int set, int subset)
{
    // Delayed count events wait on the beat interval while the drill plays.
    if (!_isPlaying)
        _beatInterval = 0;
    const unsigned int pass = set == -2 ? kSelect : kRender;
    if (set == -2)
        set = -1;
    (void)pass;
    glPushName(1081);
    if (ShowsGroups())
        DrawGroups(pass);
    if (ToolSingleton::GetInstance()->GetToolMode() == 1101 && _selection->GetCount() > 1 && _showWidgets)
    {
        glLoadName(909);
        _expandWidget.Draw(pass);
        glLoadName(902);
        _rotateWidget.Draw(pass, true);
    }
    if (_hidePerformersKey)
    {
        glPopName();
        return;
    }
    glLoadName(200);
    glPushName(0);
    for (size_t i = 0; i < _performers.size(); ++i)
    {
        glLoadName(static_cast<GLuint>(i));
        if (!_performers[i])
        {
            wxLogError("PLS::DrawAllPerformers performer doesn't exist!: %i", static_cast<int>(i));
            continue;
        }
        if (_performers[i]->IsShown())
            prv_DrawPerformerGL(*_performers[i]);
    }
    glPopName();
    glPopName();
}

void PerformerListSingleton::prv_DrawPerformerGL(const Performer& performer) const
{
    if (performer.HasProp() ? !drawProps : false)
        return;
    // The 2D marker: a square of the performer's colour centred on its dot.
    const VECTOR3 p = performer.GetPosition();
    const wxColour& colour = performer.GetColour();
    glColor4ub(colour.Red(), colour.Green(), colour.Blue(), 255);
    glBegin(GL_QUADS);
    glVertex3f(p.x - kMarkerHalf, p.y + kMarkerHalf, p.z);
    glVertex3f(p.x - kMarkerHalf, p.y - kMarkerHalf, p.z);
    glVertex3f(p.x + kMarkerHalf, p.y - kMarkerHalf, p.z);
    glVertex3f(p.x + kMarkerHalf, p.y + kMarkerHalf, p.z);
    glEnd();
}

void PerformerListSingleton::DrawGroups(unsigned int)
{
    float z = 0.7f;
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    const Subset* current = GetDrillSetList().GetSubset(set, subset);
    const std::vector<Group*> lists[2] = {_performerGroups.GetGroupList(),
                                          current ? current->GetPerformerGroups().GetGroupList()
                                                  : std::vector<Group*>()};
    glPushName(0);
    for (int i = 0; i < 2; ++i)
    {
        glLoadName(i);
        glPushName(0);
        for (size_t j = 0; j < lists[i].size(); ++j)
        {
            const Group* group = lists[i][j];
            if (!group || group->GetName() == "SELECTION2" || group->GetName() == "COPY")
                continue;
            auto last = group->GetPerformerAt(0);
            if (!last)
            {
                wxLogError("PLS::DrawGroups: Performer doesn't exist");
                continue;
            }
            glLoadName(static_cast<GLuint>(j));
            z -= 0.05f;
            const VECTOR4 colour = group->GetColour();
            glColor4f(colour.r, colour.g, colour.b, colour.a);
            glPushMatrix();
            glLoadIdentity();
            glLineWidth(_highlightedGroup[0] == i && _highlightedGroup[1] == static_cast<short>(j) ? 8.0f : 4.0f);
            glPushName(0);
            for (int k = 0; k + 1 < group->GetCount(); ++k)
            {
                auto next = group->GetPerformerAt(k + 1);
                if (!next)
                {
                    wxLogError("PLS::DrawGroups: Performer doesn't exist");
                    continue;
                }
                glLoadName(k);
                const VECTOR3 a = last->GetPosition();
                const VECTOR3 b = next->GetPosition();
                glBegin(GL_LINES);
                glVertex3f(a.x, a.y, z);
                glVertex3f(b.x, b.y, z);
                glEnd();
                last = next;
            }
            glPopName();
            glPopMatrix();
        }
        glPopName();
    }
    glPopName();
}

void PerformerListSingleton::DrawSelectionGroup(unsigned int)
{
    if (_selection->IsEmpty())
        return;
    const int n = _selection->GetCount();
    glLineWidth(4.0f);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < n; ++i)
    {
        auto performer = _selection->GetPerformerAt(i);
        if (!performer)
        {
            wxLogError("PLS::DrawSelectionGroup Performer at selection %i does not exist", i);
            continue;
        }
        const VECTOR4 c = GetSelectionColour(i, n);
        glColor4f(c.r, c.g, c.b, c.a);
        const VECTOR3 p = performer->GetPosition();
        glVertex3f(p.x, p.y, p.z);
    }
    glEnd();
}

void PerformerListSingleton::DrawEventHighlights(unsigned int)
{
    glColor4f(0.0f, 1.0f, 1.0f, 1.0f);
    for (const auto& performer : _performers)
    {
        if (performer->GetSelectedEventCount() <= 0)
            continue;
        const VECTOR3 p = performer->GetPosition();
        glBegin(GL_LINE_LOOP);
        glVertex3f(p.x, p.y + 0.2f, 0.0f);
        glVertex3f(p.x + 0.2f, p.y, 0.0f);
        glVertex3f(p.x, p.y - 0.2f, 0.0f);
        glVertex3f(p.x - 0.2f, p.y, 0.0f);
        glEnd();
    }
}

void PerformerListSingleton::DrawSelectionSquare()
{
    glColor4f(1.0f, 0.7f, 0.7f, 1.0f);
    glLineWidth(3.0f);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(5, 0x5555);
    glBegin(GL_LINE_LOOP);
    glVertex3f(_selectionSquareStart.x, _selectionSquareStart.y, _selectionSquareStart.z);
    glVertex3f(_selectionSquareStart.x, _selectionSquareEnd.y, 0.0f);
    glVertex3f(_selectionSquareEnd.x, _selectionSquareEnd.y, _selectionSquareEnd.z);
    glVertex3f(_selectionSquareEnd.x, _selectionSquareStart.y, 0.0f);
    glEnd();
    glDisable(GL_LINE_STIPPLE);
}

void PerformerListSingleton::DrawAllPerformersOnDC(wxDC& dc, bool isPdf, int set, int subset, const wxRect* clip,
                                                   wxGraphicsContext*)
{
    if (!_isPlaying)
        _beatInterval = 0;
    if (subset == -1)
        subset = 0;
    if (set == -1)
        set = GetDrillSetList().GetCurrentSet(&subset);
    else
        GetDrillSetList().SetCurrentSetSubsetAndCount(set, subset, 0);
    dc.SetPen(wxPen(wxColour("Black"), 12, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxBLUE_BRUSH);
    wxFont font = _labelFont;
    if (isPdf)
        font.SetPointSize(font.GetPointSize() + 8);
    dc.SetFont(font);
    dc.SetTextForeground(*wxBLACK);
    std::vector<Performer*> order;
    for (bool props : {true, false})
        for (const auto& performer : _performers)
            if (performer->IsShown() && performer->HasSubset(set, subset) && performer->HasProp() == props)
                order.push_back(performer.get());
    for (Performer* performer : order)
    {
        if (clip)
        {
            const VECTOR3 p = performer->GetPositionAtCount(set, -1);
            if (!clip->Contains(wxPoint(static_cast<int>(p.x * 100.0f), static_cast<int>(p.y * 100.0f))))
                continue;
        }
        prv_DrawPerformerOnDC(dc, *performer, set, subset, isPdf);
    }
}

void PerformerListSingleton::prv_DrawPerformerOnDC(wxDC& dc, Performer& performer, int set, int subset, bool isPdf)
{
    const wxPoint centre = _canvasImageCentre;
    const VECTOR3 p = performer.GetPosition();
    const int x = static_cast<int>(p.x * 100.0f) + centre.x;
    const int y = static_cast<int>(p.y * -100.0f) + centre.y;
    const wxBitmap& marker = performer.GetMarkerBitmap();
    if (marker.IsOk() && !performer.HasProp())
    {
        const int w = marker.GetWidth();
        const int h = marker.GetHeight();
        // Tall markers (signs) stand above their dot.
        const wxPoint topLeft(x - w / 4, y - h / 4 + (h > 64 ? 16 : 0));
        wxMemoryDC memory;
        memory.SelectObjectAsSource(marker);
        dc.StretchBlit(topLeft.x, topLeft.y, w / 2, h / 2, &memory, 0, 0, w, h, wxCOPY, true);
        memory.SelectObject(wxNullBitmap);
    }
    dc.SetPen(wxPen(wxColour("DARK GREY"), 1));
    const wxString text = wxString::FromUTF8(performer.GetTag().c_str());
    wxCoord tw = 0, th = 0;
    dc.GetTextExtent(text, &tw, &th);
    const VECTOR2 o = performer.GetLabelOffset(set, subset);
    dc.SetTextBackground(wxColour(0, 0, 0, 0));
    srd::misc::DrawTextAt(dc, text,
                          wxPoint(static_cast<int>(x - (tw / 2 + o.x)), static_cast<int>(y + (o.y - th / 2))), isPdf);
    dc.DrawLine(x, y, static_cast<int>(x - 0.85f * o.x), static_cast<int>(y + 0.85f * o.y));
}
