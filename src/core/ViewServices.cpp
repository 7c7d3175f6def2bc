#include "core/ViewServices.h"

#include <wx/log.h>

namespace
{
ViewServices* s_installed = nullptr;
}

ViewServices& ViewServices::Get()
{
    if (!s_installed)
    {
        // The program and the tests install the scene first thing; a
        // document that finds none draws nothing, which must not pass unseen.
        wxLogWarning("ViewServices::Get no field scene is installed; the drill is not drawn");
        s_installed = &Quiet();
    }
    return *s_installed;
}

ViewServices& ViewServices::Install(ViewServices& face)
{
    ViewServices* previous = s_installed ? s_installed : &Quiet();
    s_installed = &face;
    return *previous;
}
