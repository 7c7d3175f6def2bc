#include "view/CanvasGridIterator.h"

#include "app/GlobalSettings.h"
#include "view/CanvasModel.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kWidthAxis = 1;
// The most lines of each kind one axis hands out. A 10000 ft canvas with
// major lines a foot apart in 100 divisions stays within them; a grid finer
// than that could not be told apart on any screen or page and would only
// flood the drawing, so its lines are left out.
constexpr double kMaxMajorLines = 20000.0;
constexpr double kMaxMinorLines = 1000000.0;
// The first line is walked to from the grid origin step by step only from
// nearby; from farther away it is reached by one jump first.
constexpr double kMaxWalkSteps = 64.0;
// A position more major steps than this from the first line has no label
// index (an int would not hold it): only a grid too fine to draw gets there.
constexpr float kMaxLineIndex = 1.0e9f;

void LogPastEnd(const char* where, int current, float highest)
{
    wxLogError("%s Current(%d) is higher than highest(%f)", where, current, static_cast<double>(highest));
}

// Letters counted like spreadsheet columns: 0 A, 25 Z, 26 AA, 701 ZZ, 702 AAA.
wxString LetterLabel(int index)
{
    long n = std::labs(static_cast<long>(index)) + 1;
    wxString label;
    while (n > 0)
    {
        --n;
        label.Prepend(wxUniChar(static_cast<int>('A' + n % 26)));
        n /= 26;
    }
    return label;
}
} // namespace

CanvasGridIterator::CanvasGridIterator(const CanvasModel* canvas, int axis)
    : _canvas(canvas)
    , _axis(axis)
    , _pairIndex(axis == 0 ? 1 : 0)
{
}

float CanvasGridIterator::prv_GetGridOrigin() const
{
    return _canvas->_gridAlign[_pairIndex] * _canvas->_canvasScale;
}

void CanvasGridIterator::Recalculate()
{
    const int k = _pairIndex;
    const float scale = _canvas->_canvasScale;
    _bigStep = _canvas->_majorDistance[k] * 0.1f * scale;
    const int divisions = _canvas->_minorDivisions[k];
    _smallStep = divisions > 0 ? _bigStep / static_cast<float>(divisions) : 0.0f;
    _highest = _canvas->_canvasHalfSize[k] * scale + _bigStep;
    _markerOffset = 0;
    _bigLines.clear();
    _smallLines.clear();
    if (!(_bigStep > 0.0f) || !std::isfinite(_highest))
    {
        Reset();
        return;
    }
    _start = prv_FirstLine();
    if (prv_TooMany(_bigStep, kMaxMajorLines))
    {
        wxLogStatus("CanvasGridIterator::Recalculate: lines %g feet apart are too many to draw",
                    static_cast<double>(_bigStep) * 10.0);
        Reset();
        return;
    }
    prv_CalculateBigValues();
    prv_CalculateSmallValues();

    const CanvasGridNumberingSide& side = _canvas->_gridNumbering.GetSide(_axis);
    if (side.center)
        _markerOffset = static_cast<int>(std::lround(_start / _bigStep));
    else
        _markerOffset = std::fabs(_start) >= _highest + _bigStep - _smallStep ? -2 : -1;
    Reset();
}

// The lattice line origin + n * step just below -_highest.
float CanvasGridIterator::prv_FirstLine() const
{
    float value = prv_GetGridOrigin();
    // Walking from far away would take too long, or never arrive where a
    // step is lost in the float's precision.
    const double away = (-static_cast<double>(_highest) - value) / static_cast<double>(_bigStep);
    if (std::fabs(away) > kMaxWalkSteps)
        value = static_cast<float>(value + std::trunc(away) * static_cast<double>(_bigStep));
    int steps = 0;
    const int most = static_cast<int>(2.0 * kMaxWalkSteps);
    if (-_highest > value)
        while (-_highest - _bigStep >= value && ++steps < most)
            value += _bigStep;
    else
        while (value >= -_highest && ++steps < most)
            value -= _bigStep;
    return value;
}

bool CanvasGridIterator::prv_TooMany(float step, double most) const
{
    return 2.0 * static_cast<double>(_highest) / static_cast<double>(step) > most;
}

void CanvasGridIterator::prv_CalculateBigValues()
{
    _bigLines.reserve(static_cast<unsigned>(_highest * 2.0f / _bigStep));
    for (float p = _start; _highest >= p; p += _bigStep)
        _bigLines.push_back(p);
}

void CanvasGridIterator::prv_CalculateSmallValues()
{
    if (_bigLines.size() < 2)
    {
        wxLogError("%s Not enough big lines", "CanvasGridIterator::prv_CalculateSmallValues:");
        return;
    }
    // Without divisions there are no minor lines; too many are left out.
    if (!(_smallStep > 0.0f) || prv_TooMany(_smallStep, kMaxMinorLines))
        return;
    _smallLines.reserve(static_cast<unsigned>(_highest * 2.0f / _smallStep));
    for (std::size_t i = 0; i < _bigLines.size(); ++i)
    {
        const float end = i + 1 < _bigLines.size() ? _bigLines[i + 1] : _highest + _smallStep;
        for (float v = _bigLines[i] + _smallStep; end > v; v += _smallStep)
            if (!(std::fabs(v) > _highest))
                _smallLines.push_back(v);
    }
}

void CanvasGridIterator::Reset()
{
    _currentBig = 0;
    _currentSmall = 0;
    _firstSmall = true;
}

bool CanvasGridIterator::HasNext() const
{
    return static_cast<std::size_t>(_currentBig + 1) < _bigLines.size();
}

float CanvasGridIterator::GetNext()
{
    ++_currentBig;
    if (_currentBig < 0 || static_cast<std::size_t>(_currentBig) >= _bigLines.size())
    {
        LogPastEnd("CanvasGridIterator::GetNext:", _currentBig, _highest);
        return _bigLines.empty() ? 0.0f : _bigLines.back();
    }
    return _bigLines[static_cast<std::size_t>(_currentBig)];
}

bool CanvasGridIterator::HasNextSmall() const
{
    return static_cast<std::size_t>(_currentSmall + 1) < _smallLines.size();
}

float CanvasGridIterator::GetNextSmall()
{
    if (!_firstSmall)
        ++_currentSmall;
    if (_currentSmall < 0 || static_cast<std::size_t>(_currentSmall) >= _smallLines.size())
    {
        LogPastEnd("CanvasGridIterator::GetNextSmall:", _currentSmall, _highest);
        return 0.0f;
    }
    _firstSmall = false;
    return _smallLines[static_cast<std::size_t>(_currentSmall)];
}

double CanvasGridIterator::prv_ToImage(float position) const
{
    const std::pair<int, int> centre = _canvas->GetCanvasImageCenter();
    if (_axis == kWidthAxis)
        return static_cast<double>(position) * 100.0 + centre.first;
    return centre.second - static_cast<double>(position) * 100.0;
}

double CanvasGridIterator::GetNextInImage()
{
    return prv_ToImage(GetNext());
}

double CanvasGridIterator::GetNextSmallInImage()
{
    return prv_ToImage(GetNextSmall());
}

void CanvasGridIterator::GetGridMarker(int index, wxString& text) const
{
    const CanvasGridNumberingSide& side = _canvas->_gridNumbering.GetSide(_axis);
    if (side.type == CanvasGridNumberingSide::kLetters)
    {
        text << LetterLabel(index);
        return;
    }
    const long magnitude = std::labs(static_cast<long>(index) * side.increment);
    text << (side.startingValue + (side.ascending ? magnitude : -magnitude));
}

void CanvasGridIterator::GetGridMarkerPruned(wxString& text) const
{
    if (_currentBig < 0 || static_cast<std::size_t>(_currentBig) >= _bigLines.size())
    {
        wxLogError("CanvasGridIterator::GetGridMarkerPruned: _currentBig(%d) is bigger than the _bigLines vector.",
                   _currentBig);
        return;
    }
    const float edge = _canvas->_canvasHalfSize[_pairIndex] + _bigStep - _smallStep;
    if (std::fabs(_bigLines[static_cast<std::size_t>(_currentBig)]) >= edge)
        return;
    GetGridMarker(_markerOffset + _currentBig, text);
}

void CanvasGridIterator::GetHumanReadable(float position, wxString& text, bool shortForm) const
{
    const GlobalSettings* settings = GlobalSettings::GetInstance();
    wxString sideA, sideB, toward, away;
    if (_axis == kWidthAxis)
    {
        sideA = settings->GetDirectionLabel(GlobalSettings::kLabelStageRight, shortForm);
        sideB = settings->GetDirectionLabel(GlobalSettings::kLabelStageLeft, shortForm);
        toward = settings->GetDirectionLabel(GlobalSettings::kLabelInside, shortForm);
        away = settings->GetDirectionLabel(GlobalSettings::kLabelOutside, shortForm);
    }
    else
    {
        sideA = shortForm ? _("St.F") : _("Stage Front");
        sideB = shortForm ? _("St.B") : _("Stage Back");
        toward = settings->GetDirectionLabel(GlobalSettings::kLabelInFront, shortForm);
        away = settings->GetDirectionLabel(GlobalSettings::kLabelBehind, shortForm);
    }

    // The nearest major line; `up` when the position lies below it.
    int index = 0;
    float fraction = 0.0f;
    const float lines = _bigStep != 0.0f ? (position - _start) / _bigStep : 0.0f;
    if (std::fabs(lines) < kMaxLineIndex)
    {
        index = static_cast<int>(lines);
        fraction = lines - static_cast<float>(index);
    }
    bool up = false;
    if (fraction > 0.5f)
    {
        ++index;
        up = true;
    }
    wxString label;
    GetGridMarker(_markerOffset + index, label);

    wxString sideText;
    if (_canvas->_gridNumbering.GetSide(_axis).center)
    {
        const std::size_t centre = static_cast<std::size_t>(std::abs(_markerOffset));
        if (centre < _bigLines.size())
        {
            const bool onSideB = position > _bigLines[centre];
            sideText = onSideB ? sideB : sideA;
            if (_axis == kWidthAxis && !onSideB)
                up = !up;
        }
        else
            LogPastEnd("CanvasGridIterator::GetNext:", _currentBig, _highest);
    }

    // The distance to the line in minor steps, to the nearest quarter.
    float steps = 0.0f;
    const float quarter = _smallStep / 4.0f;
    if (quarter != 0.0f)
    {
        const float line = static_cast<float>(index) * _bigStep + _start;
        const float quarters = std::fabs((line - position) / quarter);
        const float whole = std::trunc(quarters);
        steps = whole / 4.0f + (quarters - whole > 0.5f ? 0.25f : 0.0f);
    }
    if (steps == 0.0f)
        text << "On";
    else
        text << wxString::Format("%4.2f", static_cast<double>(steps)) << ' ' << (up ? toward : away);
    text << " '" << label << "' " << sideText;
}
