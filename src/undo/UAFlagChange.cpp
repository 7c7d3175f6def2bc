/*
 * Swaps the held FlagInfo with the flag's own, copying the live one before it is overwritten.
 */
#include "undo/UAFlagChange.h"

#include "equipment/Flag.h"

UAFlagChange::UAFlagChange(Flag* flag) : _flag(flag), _info(flag ? FlagInfo(*flag) : FlagInfo()) {}

void UAFlagChange::HandleUndo()
{
    if (!_flag)
        return;
    FlagInfo live(*_flag);
    _info.ApplyTo(*_flag);
    _info = live;
}
