#pragma once
// What a save leaves when the program is stopped (killed, a power cut)
// after the new file was written whole beside its file but before it took
// the file's name: a temporary copy of AtomicFile ("<file>.<six
// letters>.tmp"). Such a copy is newer than the file and reads whole; one
// cut short while it was written does not, and is never offered, nor is one
// that another running window is still writing. The copies go at the file's
// next successful save, and those cut short also at the program's next
// start.

#include <wx/string.h>

#include <functional>

class InterruptedSave
{
public:
    // Whether the file reads whole as the kind of file the copies are of.
    using ReadsWholeAs = std::function<bool(const wxString& path)>;

    // The newest copy that a stopped save left beside the file (its links
    // followed) that is newer than it (or the file is missing) and reads
    // whole; empty when there is none.
    static wxString FindNewerCopy(const wxString& path, const ReadsWholeAs& readsWhole);
    // The same for a drill file.
    static wxString FindNewerDrill(const wxString& drillPath);
    // Whether the file reads whole as a drill of a version this program
    // reads; the open production is not touched.
    static bool ReadsWhole(const wxString& path);
    // At the start: removes the copies cut short while they were written
    // (that no running writer holds) from the folders the program writes
    // into: the content folder and its folders (the autosaved copies among
    // them), the settings' folders, the folders of the recent drills, and
    // the other folders a write began in (FolderLedger).
    static void RemovePartialCopies();
};
