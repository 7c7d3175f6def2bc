#pragma once
// Performers deleted from the production with all they hold (their drill,
// props and count events). The action keeps the performers themselves: undo
// puts them back where they stood in the list, redo deletes them again.

#include "undo/UndoAction.h"

#include <boost/shared_ptr.hpp>

#include <vector>

class Performer;

class UADeletePerformers : public UndoAction
{
public:
    // Recorded before the performers are deleted; those not in the
    // production are left out.
    explicit UADeletePerformers(const std::vector<boost::shared_ptr<Performer>>& performers);
    void HandleUndo() override;

    int GetCount() const { return static_cast<int>(_entries.size()); }

private:
    struct Entry
    {
        int index;
        boost::shared_ptr<Performer> performer;
    };

    void prv_Restore();
    void prv_Delete();

    // In the order of the list.
    std::vector<Entry> _entries;
    // The recorded deletion left them out.
    bool _present = false;
};
