#pragma once
// An open equipment editor's unsaved edits, kept for a run that ends without
// closing as the production is kept in its autosaved copy: in a folder
// beside that copy ("<copy>.editor"), which the editor fills with the edited
// item and what it needs to put it back where it belongs, and a note in it
// that names the editor's tool and the item. Every file is replaced whole;
// the note is written after the item, so a folder without one holds
// nothing to offer.

#include <wx/string.h>

#include <functional>
#include <optional>

class EditorRecoveryCopy
{
public:
    struct Note
    {
        int tool = 0;
        wxString item;
        // The folder the editor filled.
        wxString folder;
    };

    // The folder kept beside the production's autosaved copy.
    static wxString FolderOf(const wxString& drillCopy);
    // Makes the folder, lets write fill it, then writes the note; false when
    // any of it failed.
    static bool Write(const wxString& drillCopy, int tool, const wxString& item,
                      const std::function<bool(const wxString& folder)>& write);
    // The note of the edits kept beside the copy; none without a folder or a
    // readable note.
    static std::optional<Note> Read(const wxString& drillCopy);
    // Removes the folder with everything in it.
    static void Remove(const wxString& drillCopy);
};
