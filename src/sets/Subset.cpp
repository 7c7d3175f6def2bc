#include "sets/Subset.h"

#include <wx/log.h>

Subset::~Subset()
{
    wxLogDebug("Subset::~Subset");
}
