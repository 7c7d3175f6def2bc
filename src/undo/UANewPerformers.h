#pragma once
// Performers added to the production, each group of them standing as one
// bull pen form. Undo takes them out of the bull pen and the production;
// redo puts the same performers back (names, tags, metadata and events
// kept), each group again as a bull pen form, in the order they came.

#include "undo/UndoAction.h"

#include <boost/shared_ptr.hpp>

#include <memory>
#include <vector>

class Performer;

class UANewPerformers : public UndoAction
{
public:
    // The performers of the list from that index on, grouped by the bull
    // pen form they stand on in set 1 (in the order the forms first come).
    static std::unique_ptr<UANewPerformers> AddedFrom(int firstIndex);

    explicit UANewPerformers(std::vector<std::vector<boost::shared_ptr<Performer>>> groups);
    void HandleUndo() override;

    int GetCount() const;

private:
    void prv_Remove();
    void prv_Restore();

    std::vector<std::vector<boost::shared_ptr<Performer>>> _groups;
    bool _present = true;
};
