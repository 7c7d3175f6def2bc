#pragma once
// The settings of the prop a performer carries, single or composite.

#include <memory>
#include <string>

#include "undo/UndoAction.h"

class Prop;
class PropBase;
class PropMulti;

class UAChangeProp : public UndoAction
{
public:
    UAChangeProp(const std::string& performerName, const PropBase& prop);
    ~UAChangeProp() override;
    void HandleUndo() override;

private:
    std::string _performerName;
    std::unique_ptr<Prop> _prop;
    std::unique_ptr<PropMulti> _multiProp;
};
