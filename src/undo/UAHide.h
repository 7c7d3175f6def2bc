#pragma once
// Hiding performers or showing them again. The action keeps the names of the
// performers and whether they were hidden; each call flips their shown flag.

#include "undo/UndoAction.h"

#include <string>
#include <vector>

class PerformerGroup;

class UAHide : public UndoAction
{
public:
    // hidden: the change hid the performers of the group (else it showed them).
    UAHide(const PerformerGroup& group, bool hidden);

    void HandleUndo() override;
    const std::vector<std::string>& GetNames() const { return _names; }
    bool IsHidden() const { return _hidden; }

private:
    std::vector<std::string> _names;
    bool _hidden;
};
