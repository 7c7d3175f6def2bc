#pragma once
// Preferences of the set list's own. The preferences the user sets (merging
// halt subsets, auto scroll) are read from the global settings.

#include <wx/string.h>

struct SetListSettings
{
    // Forms are drawn.
    bool showForms = true;
    // Default folder of the forms-file dialogs; empty for the Forms folder
    // of the user's content folder.
    wxString formsFolder;
};
