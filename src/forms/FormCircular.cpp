/*
 * Does the spacing work shared by round forms: it builds evenly spaced vertices around a centre
 * and walks along their sides to set dots at equal distances. Either the dot count or the interval
 * is held, and the derived class works out the other in SetNumDots or SetInterval. Derived classes
 * call BuildVertices first and WalkDots after, since the walk measures the vertices it finds.
 */
#include "forms/FormCircular.h"

#include "core/Archives.h"
#include "forms/FormArchive.h"
#include "forms/FormJson.h"

#include <rapidjson/document.h>
#include <wx/log.h>

#include <GL/gl.h>

#include <cmath>

FormCircular::FormCircular(int type) : Form(type) {}

void FormCircular::ApplyLook(const FormLook& look)
{
    _lineColour = look.colour;
    _lineWidth = look.width;
}

void FormCircular::SetLock(int id, bool value)
{
    _locks.Set(id, value, true);
}

void FormCircular::SetDefined(bool defined)
{
    // Set before the vertices are calculated, because a circle skips that step while undefined.
    _isDefined = defined;
    MarkSelected();
    ApplyLook(GetDefinedLook());
    CalculateCircleVertices();
    MoveAllPerformers();
    UpdateWidgets(true);
}

void FormCircular::SetNumOfVertices(int n)
{
    _numOfVertices = formspacing::ClampCount(n, "numVertices");
    CalculateCircleVertices();
    // A new vertex count changes the perimeter even at the same radius: at radius 1, four sides
    // measure 5.66 and six measure 6. The spacing is therefore reworked.
    ApplyLockRule();
    MoveAllPerformers();
}

void FormCircular::ApplyLockRule()
{
    // The count lock is tested first, so it wins when both are locked: the interval is then
    // recomputed. Otherwise the interval stays and the count follows.
    if (_locks.numDots)
        SetNumDots(GetDotCount());
    else
        SetInterval(_interval);
}

void FormCircular::RemoveEmptyDots()
{
    Form::RemoveEmptyDots();
    // Spreads the remaining dots, counted after the base class has removed the empty ones.
    SetNumDots(GetDotCount());
    MoveAllPerformers();
}

float FormCircular::GetSegmentLength() const
{
    if (_vertexList.size() < 2)
        return 0.0f;
    // One side stands for the rest, as BuildVertices spaces the vertices evenly.
    return Vector2Length(*_vertexList[1] - *_vertexList[0]);
}

void FormCircular::BuildVertices(const VECTOR2& centre, const VECTOR2& startPoint, double step)
{
    ClearVertices();
    // Vector2Angle gives degrees; the factor is pi / 180.
    const float start = Vector2Angle(startPoint - centre) * 0.01745329251f;
    const float r = Vector2Length(startPoint - centre);
    const float stepF = static_cast<float>(step);
    for (int i = 0; i < _numOfVertices; ++i)
    {
        // A zero radius still yields the full number of vertices, so the list length keeps
        // matching _numOfVertices.
        if (r == 0.0f)
        {
            _vertexList.push_back(std::make_unique<VECTOR2>());
            continue;
        }
        const float a = stepF * static_cast<float>(i) + start;
        // With centre (1, 1), radius 2, start 0 and a quarter-turn step, the first two vertices
        // are (3, 1) and (1, 3): counter-clockwise.
        _vertexList.push_back(std::make_unique<VECTOR2>(VECTOR2(r * std::cos(a), r * std::sin(a)) + centre));
    }
}

bool FormCircular::WalkDots(bool closed, const char* warning)
{
    const int count = static_cast<int>(_vertexList.size());
    if (count < 2)
    {
        // The caller's text is used as the format and must hold exactly one %zu.
        wxLogWarning(warning, static_cast<size_t>(count));
        return false;
    }
    const float seg = GetSegmentLength();
    const float step = static_cast<float>(static_cast<double>(_interval) * formspacing::kStepSize);
    const int last = count - 1;
    for (int i = 0; i < _numDots; ++i)
    {
        // Multiplied afresh for each dot, so rounding errors do not add up along the walk.
        float d = step * static_cast<float>(i);
        int k = 0;
        if (seg > 0.0f && d > seg)
        {
            // As many whole segments as lie strictly before the distance.
            k = static_cast<int>(std::ceil(d / seg)) - 1;
            // What is left is the distance into side k. With sides of 2, a distance of 5 gives k =
            // 2 and leaves 1, halfway along; a distance of 4 gives k = 1 and leaves 2, the end of
            // that side.
            d -= static_cast<float>(k) * seg;
            // Rounding in the division can leave slightly more than one side, so the walk moves on
            // once more.
            if (d > seg)
            {
                ++k;
                d -= seg;
            }
        }
        // Past the last vertex's side there is nowhere to put this dot, and later dots lie further
        // still.
        if (k >= count)
            break;
        // A zero side length is handled first because d / seg needs a divisor. From the last
        // vertex a closed form runs on to vertex 0, while an open one stops there.
        VECTOR2 position;
        const VECTOR2& from = *_vertexList[k];
        if (seg == 0.0f)
            position = closed ? from + VECTOR2(1.0f, 1.0f) : from;
        else if (k == last && !closed)
            position = from;
        else
            position = from + (*_vertexList[k == last ? 0 : k + 1] - from) * (d / seg);
        PlaceDot(i, VECTOR3(position));
    }
    TrimDots(_numDots);
    return true;
}

void FormCircular::DrawShape(unsigned int renderMode, bool closed)
{
    // Replaces the top of the name stack, so the caller must have pushed a name.
    glLoadName(kPickFormDots);
    // A round form draws its dots and its drop span's line smoothed. The
    // smoothing that was in force is put back afterwards, not switched off:
    // the field view smooths every line it draws after the forms too.
    const bool smooth = GetDotCount() > 0;
    if (smooth)
    {
        glPushAttrib(GL_ENABLE_BIT | GL_HINT_BIT);
        glEnable(GL_LINE_SMOOTH);
        glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    }
    DrawDots(renderMode, true);
    if (smooth)
        glPopAttrib();
    // The outline gets its own name, so that a pick can tell it from the dots.
    glLoadName(kPickFormBody);
    if (!_isDefined)
        return;
    glColor4f(_lineColour.r, _lineColour.g, _lineColour.b, _lineColour.a);
    glLineWidth(_lineWidth);
    glBegin(closed ? GL_LINE_LOOP : GL_LINE_STRIP);
    for (const auto& v : _vertexList)
        glVertex2f(v->x, v->y);
    glEnd();
}

void FormCircular::DrawWidgets(unsigned int)
{
    glPushName(0);
    glPopName();
}

void FormCircular::CopyCircularFrom(const FormCircular& other)
{
    // Settings only: the vertex list is not copied here.
    _interval = other._interval;
    _numDots = other._numDots;
    _numOfVertices = other._numOfVertices;
    _isDefined = other._isDefined;
    _locks = other._locks;
    _lineColour = other._lineColour;
    _lineWidth = other._lineWidth;
}

void FormCircular::EmitCircularJson(rapidjson::Value& value, JsonAllocator& allocator) const
{
    // JSON has no form for NaN or infinity, so the interval is made finite first.
    value.AddMember("interval", srd::archive::Finite(_interval, "Form::interval"), allocator);
    value.AddMember("numDots", _numDots, allocator);
    value.AddMember("numVertices", _numOfVertices, allocator);
    _locks.EmitJson(value, allocator, true);
}

void FormCircular::ImportCircularJson(const rapidjson::Value& value)
{
    // Read into a local, so that a missing or non-finite value leaves the present interval alone.
    float interval = _interval;
    if (formjson::ReadFloat(value, "interval", interval) && std::isfinite(interval))
        _interval = interval;
    int count = 0;
    if (formjson::ReadInt(value, "numDots", count))
        _numDots = formspacing::ClampCount(count, "numDots");
    if (formjson::ReadInt(value, "numVertices", count))
        _numOfVertices = formspacing::ClampCount(count, "numVertices");
    _locks.ImportJson(value, true);
}

void FormCircular::CheckLoadedFields(int numDots, int numOfVertices)
{
    _numDots = formspacing::ClampCount(numDots, "numDots");
    _numOfVertices = formspacing::ClampCount(numOfVertices, "numVertices");
    // The archive has already overwritten the interval by now, so a bad one becomes 0 instead of
    // falling back to the earlier value.
    if (!std::isfinite(_interval))
        _interval = 0.0f;
}

template <class Archive>
void FormCircular::SaveVertices(Archive& ar) const
{
    formarchive::SavePointers(ar, _vertexList);
}

template <class Archive>
void FormCircular::LoadVertices(Archive& ar)
{
    formarchive::LoadPointers(ar, _vertexList, "Form vertices", formspacing::kMaxCount);
}

// FormCircle.cpp uses these templates but cannot see their bodies, so they are instantiated here
// for both archives.
template void FormCircular::SaveVertices(srd::archive::OutputArchive&) const;
template void FormCircular::LoadVertices(srd::archive::InputArchive&);
