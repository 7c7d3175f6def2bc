#pragma once
// The progress of a long file operation in weighted steps: the 1000 of the
// display are shared out among the steps by their weights. It keeps the
// current position and the highest position shown, so the bar never moves
// back, and remembers a cancel: once the user cancelled, every later step
// answers false at once.

#include "files/ProgressSink.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

class WeightedProgress
{
public:
    static constexpr int kMaximum = 1000;

    WeightedProgress(ProgressSink& sink, std::vector<int> weights);

    // Shows the value, lowered to upper when upper is above 0 and to the
    // maximum; false once cancelled.
    bool SetProgress(int value, int upper, const wxString& message);
    // Moves on by the weight of the step and shows the highest position
    // reached; false once cancelled.
    bool UpdateProgress(int index, const wxString& message);

    // A report for a step that runs from start to end over n items: item i
    // of n is shown at its share of the span, with the item's own text (if
    // any) in brackets after the message, and the sink may handle events.
    // False once cancelled.
    std::function<bool(std::size_t, std::size_t, const wxString&)> SpanReporter(int start, int end,
                                                                               const wxString& message);

    int GetWeight(int index) const;
    int GetCurrent() const { return _current; }
    int GetHighest() const { return _highest; }
    // Sets both the current position and the highest shown.
    void MoveTo(int position);
    void RaiseHighest(int by) { _highest += by; }

    bool IsCancelled() const { return _cancelled.load(); }
    // The flag a worker reads while the interface thread updates the display.
    std::atomic<bool>* GetCancelFlag() { return &_cancelled; }
    ProgressSink& GetSink() { return _sink; }

private:
    ProgressSink& _sink;
    std::vector<int> _weights;
    int _current = 0;
    int _highest = 0;
    std::atomic<bool> _cancelled{false};
};
