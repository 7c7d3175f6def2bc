#pragma once
// The settings of the prop a performer carries, single or composite. A
// record of a replacement (a prop read from a file) puts the whole prop back,
// whatever kind the live one is.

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
    // Keeps the prop itself, to be exchanged whole with the carrier's.
    UAChangeProp(const std::string& performerName, std::unique_ptr<PropBase> replaced);
    ~UAChangeProp() override;
    void HandleUndo() override;

private:
    std::string _performerName;
    std::unique_ptr<Prop> _prop;
    std::unique_ptr<PropMulti> _multiProp;
    std::unique_ptr<PropBase> _replaced;
};
