#pragma once
// A burst of small edits of one thing (typing in a field, steps of a spin)
// kept as one undo step: the first edit of the burst records its action, the
// later ones only change the document, for as long as that action is still
// the newest of the document's undo stack and the edits are of the same
// thing. An undo, a redo or any other recorded edit in between ends it.

#include <cstdint>
#include <memory>
#include <string>

#include "undo/UndoAction.h"

class UndoBurst
{
public:
    // Whether an edit of `key` continues the burst.
    bool Continues(const std::string& key) const;
    // Hands the action of a burst's first edit to the undo stack and
    // remembers it as the burst's.
    void Begin(std::unique_ptr<UndoAction> action, const std::string& key);
    // The next edit begins a burst of its own.
    void End();

private:
    const UndoAction* _action = nullptr;
    std::uint64_t _serial = 0;
    std::string _key;
};
