#pragma once
// The read-outs of the performer selection under the tool panel, kept to
// the drill: the number selected, whichever way the selection changed, and
// the figures of a handle drag only while the selection they measured is
// still the one selected.

#include <string>
#include <vector>

class PerformerGroup;

class SelectionReadout
{
public:
    // When the selection is not the one last seen: writes its count and
    // drops the figures of a drag of the one before.
    void Update();

private:
    // Whether the selection (null: none) holds the names seen, in order.
    bool prv_IsSeen(const PerformerGroup* selection) const;

    std::vector<std::string> _seen;
    bool _shown = false;
};
