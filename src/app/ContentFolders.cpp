/*
 * Works out the paths of the user's content, data and configuration folders and of the resources
 * beside the executable. The user folders ask GetHomeStandIn first and turn to the toolkit's
 * standard paths only when it has no answer. The content folder is created on first use and
 * cached, and the folder of each kind is built from it. The autosave suffix is the other state
 * kept for the run, and the check for unwritable folders goes past the cache.
 */
#include "app/ContentFolders.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/AtomicFile.h"
#include "core/FileFailure.h"
#include "core/SingletonRegistry.h"

namespace
{
const char* const kHomeVariable = "STRIDERA_HOME";

wxString WithSeparator(const wxString& folder, bool withSeparator)
{
    // A folder such as "/" already ends in the separator and must not get a second one.
    if (!withSeparator || folder.EndsWith(wxFILE_SEP_PATH))
        return folder;
    return folder + wxFILE_SEP_PATH;
}

// HOME when the toolkit's folders do not stand on it: the toolkit reads it
// in the C library's locale and takes the password database's home when a
// character does not convert.
std::optional<wxString> HomeTheToolkitMissed()
{
    const auto home = srd::misc::GetEnvironmentPath("HOME");
    // Both sides are built as folders without a file name, so "/home/a" and "/home/a/" compare as
    // equal.
    if (home && wxFileName(wxFileName::GetHomeDir(), wxString()) != wxFileName(*home, wxString()))
        return home;
    return std::nullopt;
}

std::optional<wxString>& DocumentsCache()
{
    static std::optional<wxString> cache;
    return cache;
}

// Why a file written in the folder does not take its bytes (a full disk, a
// quota used up); no failure when it does. A folder's permissions do not
// tell this: only a write finds it. The trial file is never put in place.
FileFailure TryWriting(const wxString& folder)
{
    // Room for the settings and the first lines of the log.
    const std::string bytes(16 * 1024, '\0');
    AtomicFile trial(folder + wxFILE_SEP_PATH + ".Stridera-write-check");
    if (!trial.Write(bytes.data(), bytes.size()))
        return FileFailure(folder, trial.GetError());
    trial.Discard();
    return FileFailure();
}

void RememberDocumentsDir(const wxString& folder)
{
    // Kept without a trailing separator; GetSrdDocumentsDir adds one for each call that wants it.
    DocumentsCache() = folder;
    // Tests switch STRIDERA_HOME between cases; the reset lets them.
    SingletonRegistry::Register(
        "srd::misc::GetSrdDocumentsDir", [] { DocumentsCache().reset(); },
        [] { DocumentsCache().reset(); });
}
} // namespace

namespace srd::misc
{
std::optional<wxString> GetEnvironmentPath(const char* name)
{
    const char* bytes = std::getenv(name);
    // A variable set to an empty text counts as not set, or the paths built on it would start at
    // the root of the file system.
    if (!bytes || !*bytes)
        return std::nullopt;
    return wxString(bytes, *wxConvFileName);
}

std::optional<wxString> GetHomeStandIn()
{
    if (auto home = GetEnvironmentPath(kHomeVariable))
        return home;
    return HomeTheToolkitMissed();
}

wxString GetHomeDir(bool withSeparator)
{
    if (const auto home = GetHomeStandIn())
        return WithSeparator(*home, withSeparator);
    return WithSeparator(wxFileName::GetHomeDir(), withSeparator);
}

wxString GetUserDocumentsDir(bool withSeparator)
{
    if (const auto home = GetHomeStandIn())
        return WithSeparator(*home + wxFILE_SEP_PATH + "Documents", withSeparator);

    wxString documents = wxStandardPaths::Get().GetDocumentsDir();
    if (documents.empty())
        documents = wxFileName::GetHomeDir() + wxFILE_SEP_PATH + "Documents";
    return WithSeparator(documents, withSeparator);
}

wxString GetSrdDocumentsDir(bool withSeparator)
{
    // A remembered folder is returned without another look at the disk, even if it was removed
    // since.
    if (DocumentsCache())
        return WithSeparator(*DocumentsCache(), withSeparator);

    const wxString folder = GetUserDocumentsDir(true) + "Stridera";
    // The full flag also makes missing parents, such as the documents folder itself.
    if (wxDirExists(folder) || wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL))
    {
        RememberDocumentsDir(folder);
        return WithSeparator(folder, withSeparator);
    }
    wxLogWarning("srd::misc::GetSrdDocumentsDir: Making directory %s failed.", folder);
    return GetUserDocumentsDir(withSeparator);
}

wxString GetSrdDocumentsSubDir(const wxString& name, bool withSeparator)
{
    return WithSeparator(GetSrdDocumentsDir(true) + name, withSeparator);
}

wxString GetSrdCanvasesDir(bool withSeparator) { return GetSrdDocumentsSubDir("Canvases", withSeparator); }
wxString GetSrdDrillsDir(bool withSeparator) { return GetSrdDocumentsSubDir("Drills", withSeparator); }
wxString GetSrdFlagsDir(bool withSeparator) { return GetSrdDocumentsSubDir("Flags", withSeparator); }
wxString GetSrdFormsDir(bool withSeparator) { return GetSrdDocumentsSubDir("Forms", withSeparator); }
wxString GetSrdDrumsDir(bool withSeparator) { return GetSrdDocumentsSubDir("Drums", withSeparator); }
wxString GetSrdMusicDir(bool withSeparator) { return GetSrdDocumentsSubDir("Music", withSeparator); }
wxString GetSrdPerformerMarkersDir(bool withSeparator)
{
    return GetSrdDocumentsSubDir("PerformerMarkers", withSeparator);
}
wxString GetSrdPropsDir(bool withSeparator) { return GetSrdDocumentsSubDir("Props", withSeparator); }
wxString GetSrdUniformsDir(bool withSeparator) { return GetSrdDocumentsSubDir("Uniforms", withSeparator); }

namespace
{
// Empty for the first run; "-<process id>" for a run beside it.
wxString& AutoSaveSuffix()
{
    static wxString suffix;
    return suffix;
}
} // namespace

wxString GetAutoSavePath()
{
    return GetSrdDrillsDir(true) + "__autoSave" + AutoSaveSuffix() + ".tmp";
}

void UseOwnAutoSaveFile(unsigned long processId)
{
    // A path fetched before this call still names "__autoSave.tmp", so the call belongs before the
    // first use of GetAutoSavePath.
    AutoSaveSuffix() = wxString::Format("-%lu", processId);
}

std::optional<unsigned long> AutoSaveProcessId(const wxString& fileName)
{
    wxString digits;
    // "__autoSave-4711.tmp" is cut to "4711.tmp" and then to "4711". The plain "__autoSave.tmp"
    // fails on the missing hyphen. Ten digits give at most 9999999999, which a 64-bit unsigned
    // long holds without overflow.
    if (!fileName.StartsWith("__autoSave-", &digits) || !digits.EndsWith(".tmp", &digits) || digits.empty() ||
        digits.length() > 10)
        return std::nullopt;
    unsigned long processId = 0;
    for (const wxUniChar c : digits)
    {
        if (c < '0' || c > '9')
            return std::nullopt;
        // For "47" the value goes from 0 to 4 and then to 4 * 10 + 7 = 47.
        processId = processId * 10 + (c.GetValue() - '0');
    }
    return processId;
}

wxString GetUserDataDir(bool withSeparator)
{
    if (const auto home = GetHomeStandIn())
        return WithSeparator(*home + "/.local/share/Stridera", withSeparator);
    return WithSeparator(wxStandardPaths::Get().GetUserDataDir(), withSeparator);
}

wxString GetConfigFilePath(const wxString& appName)
{
    wxString folder;
    if (const auto home = GetHomeStandIn())
        folder = *home + "/.config";
    else
        folder = wxStandardPaths::Get().GetUserConfigDir();
    return folder + "/Stridera/" + appName + ".conf";
}

const std::vector<wxString>& ContentFolderNames()
{
    static const std::vector<wxString> names = {"Canvases", "Drills", "Drums", "Flags",
                                                "Forms",    "Music",  "Props", "Uniforms"};
    return names;
}

std::vector<wxString> GetUnwritableUserFolders(wxString* reason)
{
    std::vector<wxString> unwritable;
    // Each failure is told together, once.
    wxLogNull quiet;
    // Built by hand and not with GetSrdDocumentsDir, which falls back to the plain documents
    // folder when the content folder cannot be made and so would hide the very failure looked for
    // here.
    const wxString content = GetUserDocumentsDir(true) + "Stridera";
    for (const wxString& folder : {content, GetUserDataDir(), wxFileName(GetConfigFilePath("Stridera")).GetPath()})
    {
        if (!wxDirExists(folder))
            wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        // The permissions are tested first; a trial write follows only where they allow one, so a
        // folder refused here adds no reason.
        if (!wxDirExists(folder) || !wxFileName::IsDirWritable(folder))
            unwritable.push_back(folder);
        else if (const FileFailure refused = TryWriting(folder); refused.IsSet())
        {
            unwritable.push_back(folder);
            // The first reason found is kept; a later folder that takes no file is still listed
            // but does not replace the text.
            if (reason && reason->empty())
                *reason = refused.Sentence();
        }
    }
    for (const wxString& name : ContentFolderNames())
    {
        const wxString folder = content + wxFILE_SEP_PATH + name;
        // These folders get the permission test only. A missing one is passed over, not reported.
        if (wxDirExists(folder) && !wxFileName::IsDirWritable(folder))
            unwritable.push_back(folder);
    }
    return unwritable;
}

wxString GetResourcesDir(bool withSeparator)
{
    const wxFileName executable(wxStandardPaths::Get().GetExecutablePath());
    return WithSeparator(executable.GetPath(), withSeparator);
}
} // namespace srd::misc
