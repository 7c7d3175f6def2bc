/*
 * Walks the content folders by kind, makes those that are missing and fills them from each source
 * root in turn. Whether a folder was there before decides if its shipped files are looked at
 * again, and a single file is copied only when nothing has its name in the destination. A failure
 * is logged and the run goes on with the next file or folder.
 */
#include "app/ContentMigration.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "app/ContentFolders.h"

#include <filesystem>
#include <system_error>

namespace
{
// Folders whose shipped files are restored whenever they are missing.
bool IsAlwaysCopied(const wxString& name)
{
    return name == "Uniforms" || name == "Flags" || name == "Drums";
}
} // namespace

void ContentMigration::Run(const wxArrayString& sourceRoots)
{
    for (const wxString& name : srd::misc::ContentFolderNames())
    {
        const wxString destination = srd::misc::GetSrdDocumentsSubDir(name, true);
        wxLogDebug("Stridera::MoveContentDirectories: checking dir=%s", destination);
        if (wxDirExists(destination))
        {
            wxLogDebug("Stridera::MoveContentDirectories: Directory already exists.");
            // For the other kinds an existing folder is left alone, so a shipped drill the user
            // deleted does not come back at the next start.
            if (!IsAlwaysCopied(name))
                continue;
        }
        else
        {
            wxLogDebug("Stridera::MoveContentDirectories: Making the directory...");
            if (!wxFileName::Mkdir(destination, 0777, wxPATH_MKDIR_FULL))
            {
                wxLogError("Stridera::MoveContentDirectories: Directory could not be created!");
                continue;
            }
        }
        // The order of the roots matters: when two hold the same file, the first one's copy is in
        // place by the time the second is walked, and it stays.
        for (const wxString& root : sourceRoots)
        {
            const wxString source = root + name;
            if (!wxDirExists(source))
            {
                wxLogDebug("Stridera::MoveContentDirectories: Old directory doesn't exist! %s", source);
                continue;
            }
            prv_CopyMissingFiles(source, destination);
        }
    }

    const wxString markers = srd::misc::GetSrdPerformerMarkersDir();
    // This folder is not among ContentFolderNames, so the loop above does not make it.
    if (!wxDirExists(markers))
        wxFileName::Mkdir(markers, 0777);
}

void ContentMigration::prv_CopyMissingFiles(const wxString& sourceDir, const wxString& destinationDir)
{
    // One walk of the tree, and copies the system makes without passing the
    // bytes through the program: a first start copies every shipped uniform.
    namespace fs = std::filesystem;
    // The paths go over as UTF-8, so names with accents do not depend on the locale.
    const fs::path source = fs::u8path(sourceDir.ToUTF8().data());
    const fs::path destination = fs::u8path(destinationDir.ToUTF8().data());
    std::error_code error;
    for (fs::recursive_directory_iterator entry(source, error), end; !error && entry != end; entry.increment(error))
    {
        // With the source "/app/Flags", the entry "/app/Flags/red/a.png" becomes "red/a.png" under
        // the destination.
        const fs::path target = destination / entry->path().lexically_relative(source);
        // Folders come into being with the files in them.
        std::error_code failed;
        // The status of the link itself is asked for, so a symbolic link whose target is gone
        // still counts as present and is not replaced.
        if (entry->is_directory(failed) || fs::exists(fs::symlink_status(target, failed)))
            continue;
        fs::create_directories(target.parent_path(), failed);
        if (!failed)
            fs::copy_file(entry->path(), target, fs::copy_options::skip_existing, failed);
        if (failed)
            wxLogWarning("ContentMigration: %s could not be copied: %s", wxString::FromUTF8(target.u8string()),
                         failed.message());
    }
}
