#pragma once
// The sink of debug trace texts: one text buffer of the process that every
// call empties, so nothing appended outlives the expression that appended
// it. Trace points stay in the code at no cost to the log.

#include <ostream>

class VECTOR3;

std::ostream& DebugString();
// Appends the label, two blanks and a tab, then each component followed by
// ", ", then a line break.
void DebugPrintVector3(const char* label, const VECTOR3& vector);
