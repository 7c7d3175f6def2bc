/*
 * Numbers the actions from 1 upward as they are constructed.
 */
#include "undo/UndoAction.h"

namespace
{
std::uint64_t s_lastSerial = 0;
}

UndoAction::UndoAction(const wxString& name) : _name(name), _serial(++s_lastSerial) {}
