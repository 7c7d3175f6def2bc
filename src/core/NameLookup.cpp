#include "core/NameLookup.h"

unsigned NewNameLookupGeneration()
{
    // The scene, its markers and models live on the main thread.
    static unsigned last = 0;
    return ++last;
}
