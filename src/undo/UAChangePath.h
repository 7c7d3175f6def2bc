#pragma once
// The motion paths of performers for a whole set, with their positions at
// one subset. The action keeps private clones of the paths.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "core/Vector.h"
#include "undo/UndoAction.h"

class MotionObject;
class Performer;
class PerformerGroup;

class UAChangePath : public UndoAction
{
public:
    using PathList = std::vector<boost::shared_ptr<MotionObject>>;

    UAChangePath(int set, int subset, const PerformerGroup& group);
    void HandleUndo() override { HandleUndo(true); }
    // Without swap the captured state is put back and kept as it is.
    void HandleUndo(bool swap);

private:
    static PathList prv_ClonePaths(const Performer& performer, int set);
    static void prv_SetPaths(Performer& performer, int set, const PathList& paths);

    int _set;
    int _subset;
    std::vector<VECTOR3> _positions;
    std::vector<std::string> _names;
    std::vector<PathList> _paths;
};
