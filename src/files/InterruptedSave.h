#pragma once
// What a save of a drill leaves when the program is stopped (killed, a
// power cut) after the new drill was written whole beside its file but
// before it took the file's name: the temporary file of AtomicFile
// ("<drill>.<six letters>.tmp"). Such a copy is newer than the drill and
// reads whole; one cut short while it was written does not, and is never
// offered. The copies go at the drill's next successful save.

#include <wx/string.h>

class InterruptedSave
{
public:
    // The newest temporary copy beside the drill file that is newer than
    // it (or the drill file is missing) and reads whole as a drill; empty
    // when there is none.
    static wxString FindNewerDrill(const wxString& drillPath);
    // Whether the file reads whole as a drill of a version this program
    // reads; the open production is not touched.
    static bool ReadsWhole(const wxString& path);
};
