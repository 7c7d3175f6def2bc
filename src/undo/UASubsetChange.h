#pragma once
// The content of one subset (its page: forms, text boxes, arrows, marks and
// its groups), kept as a private copy and exchanged with the live subset.
// The groups are kept as records: a group object outside the document would
// share the performers and take their group names away when dropped.

#include <memory>
#include <vector>

#include "undo/GroupRecord.h"
#include "undo/UndoAction.h"

class Subset;

class UASubsetChange : public UndoAction
{
public:
    UASubsetChange(const Subset& subset, int set, int index);
    ~UASubsetChange() override;
    void HandleUndo() override;

private:
    // A copy of the subset without groups, and its groups as records.
    static std::unique_ptr<Subset> prv_Copy(const Subset& subset, std::vector<GroupRecord>& groups);

    std::unique_ptr<Subset> _subsetCopy;
    std::vector<GroupRecord> _groups;
    int _set;
    int _subset;
};
