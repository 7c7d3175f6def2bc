#pragma once
// The direction and length of one performer's label at one subset.

#include <string>

#include <boost/shared_ptr.hpp>

#include "core/Vector.h"
#include "undo/UndoAction.h"

class Performer;

class UAPerformerLabel : public UndoAction
{
public:
    UAPerformerLabel(const boost::shared_ptr<Performer>& performer, int set, int subset);
    void HandleUndo() override;

private:
    int _set;
    int _subset;
    VECTOR2 _labelDirection;
    float _labelLength;
    std::string _performerName;
};
