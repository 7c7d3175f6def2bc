#pragma once
// One line of the export dialog's check list: what it stands for, what the
// export acts on, and the texts shown for it.

#include <wx/string.h>

struct ExportItem
{
    enum Kind
    {
        kCanvas = 0,
        kProp = 1,
        kFlag = 2,
        kDrumSet = 3,
        kMusic = 4,
        kUniformJames = 5,
        kUniformSally = 6,
        kProduction = 7
    };

    int kind = kProduction;
    // A full path (canvas, music) or a name (performer, flag, drum set,
    // uniform, production).
    wxString value;
    wxString label;
    wxString help;
    // The current segment's index for the production line, 0 otherwise.
    int index = 0;
};
