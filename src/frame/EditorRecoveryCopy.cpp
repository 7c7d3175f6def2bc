#include "frame/EditorRecoveryCopy.h"

#include "app/RecoveryNote.h"

#include <wx/filefn.h>
#include <wx/filename.h>

namespace
{
const char* const kNoteName = "editor.note";

wxString NotePath(const wxString& folder)
{
    return folder + wxFileName::GetPathSeparator() + kNoteName;
}
} // namespace

wxString EditorRecoveryCopy::FolderOf(const wxString& drillCopy)
{
    return drillCopy + ".editor";
}

bool EditorRecoveryCopy::Write(const wxString& drillCopy, int tool, const wxString& item,
                               const std::function<bool(const wxString& folder)>& write)
{
    const wxString folder = FolderOf(drillCopy);
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    if (!write(folder))
        return false;
    RecoveryNote note;
    note.Set("tool", wxString::Format("%d", tool));
    note.Set("item", item);
    return note.Write(NotePath(folder));
}

std::optional<EditorRecoveryCopy::Note> EditorRecoveryCopy::Read(const wxString& drillCopy)
{
    const wxString folder = FolderOf(drillCopy);
    RecoveryNote read;
    long tool = 0;
    if (!wxFileExists(NotePath(folder)) || !read.Read(NotePath(folder)) || !read.Get("tool").ToLong(&tool))
        return std::nullopt;
    return Note{static_cast<int>(tool), read.Get("item"), folder};
}

void EditorRecoveryCopy::Remove(const wxString& drillCopy)
{
    const wxString folder = FolderOf(drillCopy);
    if (wxDirExists(folder))
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}
