#pragma once
// Hiding or showing performers; `show` states what the next call does.

#include <string>
#include <vector>

#include "undo/UndoAction.h"

class PerformerGroup;

class UAHide : public UndoAction
{
public:
    UAHide(const PerformerGroup& group, bool show);
    void HandleUndo() override;

private:
    std::vector<std::string> _names;
    bool _show;
};
