#include "undo/UAInsertSetAtCount.h"

#include <wx/log.h>

#include "undo/UAConvertSetToSubset.h"
#include "undo/UACreateSubset.h"

UAInsertSetAtCount::UAInsertSetAtCount(int set, int subset, int count, bool convertFirst)
    : _createSubset(std::make_unique<UACreateSubset>(set, subset + 1, count, convertFirst)), _set(set),
      _subset(subset), _convertFirst(convertFirst)
{
}

UAInsertSetAtCount::~UAInsertSetAtCount() = default;

void UAInsertSetAtCount::CaptureConvert()
{
    _convert = std::make_unique<UAConvertSetToSubset>(_set + 1, _subset + 1, false, false, nullptr);
}

void UAInsertSetAtCount::HandleUndo()
{
    if (!_convert)
    {
        wxLogError("UAInsertSetAtCount::HandleUndo the set split was never recorded");
        Refuse();
        return;
    }
    // Each step flips its own state only when it changed the drill. When the
    // second is refused the first is taken back, so the drill is never left
    // half way and the action stays ready to try again.
    const bool convertFirst = _convertFirst;
    if (!prv_Step(convertFirst))
    {
        Refuse();
        return;
    }
    if (!prv_Step(!convertFirst))
    {
        prv_Step(convertFirst);
        Refuse();
        return;
    }
    _convertFirst = !_convertFirst;
}

bool UAInsertSetAtCount::prv_Step(bool convert)
{
    if (convert)
    {
        const bool toSet = _convert->IsToSet();
        _convert->HandleUndo();
        return _convert->IsToSet() != toSet;
    }
    const bool exists = _createSubset->Exists();
    _createSubset->HandleUndo();
    return _createSubset->Exists() != exists;
}
