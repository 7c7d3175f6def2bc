/*
 * Instantiates the archive export of PropBase, whose key its header declares.
 */
#include "equipment/PropBase.h"

#include "core/Archives.h"

STRIDERA_EXPORT_IMPLEMENT(PropBase)
