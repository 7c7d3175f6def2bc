#pragma once
// The content of one subset (its page: forms, text boxes, arrows, marks),
// kept as a private copy and exchanged with the live subset.

#include <memory>

#include "undo/UndoAction.h"

class Subset;

class UASubsetChange : public UndoAction
{
public:
    UASubsetChange(const Subset& subset, int set, int index);
    ~UASubsetChange() override;
    void HandleUndo() override;

private:
    std::unique_ptr<Subset> _subsetCopy;
    int _set;
    int _subset;
};
