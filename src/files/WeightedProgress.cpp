/*
 * Turns the steps of a long operation into positions on the display. UpdateProgress and the
 * functions made by SpanReporter both go through SetProgress, the one place here that updates the
 * sink. When the sink answers false the cancel flag stays set, and later calls return before they
 * reach the sink.
 */
#include "files/WeightedProgress.h"

#include <algorithm>

#include <wx/intl.h>

WeightedProgress::WeightedProgress(ProgressSink& sink, std::vector<int> weights)
    : _sink(sink), _weights(std::move(weights))
{
}

bool WeightedProgress::SetProgress(int value, int upper, const wxString& message)
{
    if (_cancelled.load())
        return false;
    if (upper > 0)
        value = std::min(value, upper);
    value = std::min(value, kMaximum);
    if (!_sink.Update(value, message))
        _cancelled.store(true);
    return !_cancelled.load();
}

bool WeightedProgress::UpdateProgress(int index, const wxString& message)
{
    const int next = _current + GetWeight(index);
    _highest = std::max(_highest, next);
    const bool goOn = SetProgress(_highest, 0, message);
    _current = next;
    return goOn;
}

int WeightedProgress::GetWeight(int index) const
{
    return index >= 0 && index < static_cast<int>(_weights.size()) ? _weights[index] : 0;
}

void WeightedProgress::MoveTo(int position)
{
    _current = position;
    _highest = position;
}

std::function<bool(std::size_t, std::size_t, const wxString&)> WeightedProgress::SpanReporter(int start, int end,
                                                                                             const wxString& message)
{
    return [this, start, end, message](std::size_t i, std::size_t n, const wxString& text) {
        if (n < 1)
            return true;
        // From 200 to 500, item 1 of 4 shows 200 + 300 * 1 / 4 = 275. Neither _current nor
        // _highest follows, so the caller moves them when the span is done.
        const int value = start + static_cast<int>(static_cast<long long>(end - start) * i / n);
        const wxString shown = text.empty() ? message : message + _(" (") + text + _(")");
        const bool goOn = SetProgress(value, end, shown);
        _sink.Yield();
        return goOn;
    };
}
