#pragma once
// The preferences the set list reads. The application copies them from the
// global settings; the values here are their defaults.

#include <wx/string.h>

struct SetListSettings
{
    // Stepping to the next or previous subset for count spans and dot sheets
    // skips halt subsets.
    bool mergeSubsetHalts = false;
    // During playback the timeline scrolls to the playhead on every change.
    bool autoScroll = true;
    // Forms are drawn.
    bool showForms = true;
    // Default folder of the forms-file dialogs; empty for the Forms folder
    // of the user's content folder.
    wxString formsFolder;
};
