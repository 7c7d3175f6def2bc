#include "undo/UAInsertSetAtCount.h"

#include <wx/log.h>

#include "undo/UAConvertSetToSubset.h"
#include "undo/UACreateSubset.h"

UAInsertSetAtCount::UAInsertSetAtCount(int set, int subset, int count, bool convertFirst)
    : _createSubset(std::make_unique<UACreateSubset>(set, subset + 1, count, convertFirst)), _set(set),
      _subset(subset), _count(count), _convertFirst(convertFirst)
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
        return;
    }
    if (_convertFirst)
    {
        _convert->HandleUndo();
        _createSubset->HandleUndo();
    }
    else
    {
        _createSubset->HandleUndo();
        _convert->HandleUndo();
    }
    _convertFirst = !_convertFirst;
}
