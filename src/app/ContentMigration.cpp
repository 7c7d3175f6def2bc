#include "app/ContentMigration.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "app/ContentFolders.h"

namespace
{
const char* const kContentFolders[] = {"Canvases", "Drills", "Drums", "Flags", "Forms", "Music", "Props", "Uniforms"};

// Folders whose shipped files are restored whenever they are missing.
bool IsAlwaysCopied(const wxString& name)
{
    return name == "Uniforms" || name == "Flags" || name == "Drums";
}
} // namespace

void ContentMigration::Run(const wxArrayString& sourceRoots)
{
    for (const char* folderName : kContentFolders)
    {
        const wxString name(folderName);
        const wxString destination = srd::misc::GetSrdDocumentsSubDir(name, true);
        wxLogDebug("Stridera::MoveContentDirectories: checking dir=%s", destination);
        if (wxDirExists(destination))
        {
            wxLogDebug("Stridera::MoveContentDirectories: Directory already exists.");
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
    if (!wxDirExists(markers))
        wxFileName::Mkdir(markers, 0777);
}

void ContentMigration::prv_CopyMissingFiles(const wxString& sourceDir, const wxString& destinationDir)
{
    wxArrayString files;
    wxDir::GetAllFiles(sourceDir, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    for (const wxString& file : files)
    {
        wxString relative;
        if (!file.StartsWith(sourceDir + wxFILE_SEP_PATH, &relative))
            continue;
        const wxString target = destinationDir + relative;
        const wxString targetFolder = wxFileName(target).GetPath();
        if (!wxDirExists(targetFolder))
            wxFileName::Mkdir(targetFolder, 0777, wxPATH_MKDIR_FULL);
        if (wxFileName::Exists(target))
            continue;
        wxCopyFile(file, target, false);
    }
}
