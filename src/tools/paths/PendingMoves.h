#pragma once
// The pending change of the tools that move a line of performers into the
// current set or subset while the user works (follow the leader, rotate
// path): one composite undo action recorded before the first change. Accept
// hands it to the undo stack; dropping it any other way undoes it, so the
// drill is as it was before the start, shown where the undo of the paths
// shows it (at the start of the subset before).

#include <memory>

class PerformerGroup;
class UAMultipleUndos;

class PendingMoves
{
public:
    PendingMoves();
    // Undoes a change still pending.
    ~PendingMoves();
    PendingMoves(const PendingMoves&) = delete;
    PendingMoves& operator=(const PendingMoves&) = delete;

    // Records the state of the group's paths into (set, subset) and of their
    // dots there; a performer without the subset gets it at the count.
    // Undoes and replaces a change still pending, staying at the position
    // shown.
    void Start(const PerformerGroup& group, int set, int subset, int count);
    bool IsPending() const { return _action != nullptr; }
    // The pending change becomes one step of the undo stack.
    void Accept();
    // The drill goes back to its state before the start.
    void Cancel();

private:
    std::unique_ptr<UAMultipleUndos> _action;
};
