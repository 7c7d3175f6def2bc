#include "files/WeightedProgress.h"

#include <algorithm>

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
