#include "app/ContentFolders.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <optional>

#include "core/SingletonRegistry.h"

namespace
{
const char* const kHomeVariable = "STRIDERA_HOME";

wxString WithSeparator(const wxString& folder, bool withSeparator)
{
    if (!withSeparator || folder.EndsWith(wxFILE_SEP_PATH))
        return folder;
    return folder + wxFILE_SEP_PATH;
}

std::optional<wxString>& DocumentsCache()
{
    static std::optional<wxString> cache;
    return cache;
}

void RememberDocumentsDir(const wxString& folder)
{
    DocumentsCache() = folder;
    // Tests switch STRIDERA_HOME between cases; the reset lets them.
    SingletonRegistry::Register(
        "srd::misc::GetSrdDocumentsDir", [] { DocumentsCache().reset(); },
        [] { DocumentsCache().reset(); });
}
} // namespace

namespace srd::misc
{
wxString GetUserDocumentsDir(bool withSeparator)
{
    wxString home;
    if (wxGetEnv(kHomeVariable, &home) && !home.empty())
        return WithSeparator(home + wxFILE_SEP_PATH + "Documents", withSeparator);

    wxString documents = wxStandardPaths::Get().GetDocumentsDir();
    if (documents.empty())
        documents = wxFileName::GetHomeDir() + wxFILE_SEP_PATH + "Documents";
    return WithSeparator(documents, withSeparator);
}

wxString GetSrdDocumentsDir(bool withSeparator)
{
    if (DocumentsCache())
        return WithSeparator(*DocumentsCache(), withSeparator);

    const wxString folder = GetUserDocumentsDir(true) + "Stridera";
    if (wxDirExists(folder) || wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL))
    {
        RememberDocumentsDir(folder);
        return WithSeparator(folder, withSeparator);
    }
    wxLogWarning("srd::misc::GetSrdDocumentsDir: Making directory %s failed.", folder);
    return GetUserDocumentsDir(withSeparator);
}

wxString GetResourcesDir(bool withSeparator)
{
    const wxFileName executable(wxStandardPaths::Get().GetExecutablePath());
    return WithSeparator(executable.GetPath(), withSeparator);
}
} // namespace srd::misc
