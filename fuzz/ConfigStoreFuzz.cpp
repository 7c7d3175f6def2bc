// The configuration stores: the service store (the time of the last
// notification seen, the folders kept for the start's clearing) and the
// language store, each read from a file of any content as the program reads
// them at start. What the program stores back must read again as it was
// stored and store to the same bytes; the folders read are absolute paths,
// each once, no more than are kept.
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

#include "app/ContentFolders.h"
#include "app/FolderLedger.h"
#include "app/Misc.h"
#include "app/wxTranslationHelper.h"

#include <wx/filename.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <vector>

namespace
{
const char* const kServiceStore = "StrideraV2";
const char* const kNotificationKey = "lastNotificationTimestamp";

std::string StoreBytes(const wxString& appName)
{
    std::string bytes;
    srd::archive::ReadFileBytes(srd::misc::GetConfigFilePath(appName), bytes);
    return bytes;
}

void WriteStore(const wxString& appName, const uint8_t* data, size_t size)
{
    const wxFileName file(srd::misc::GetConfigFilePath(appName));
    wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::ofstream(file.GetFullPath().utf8_string(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The service client reads the time and stores it again once it has shown
// what is newer.
void ServiceStore()
{
    const wxString stamp = srd::misc::ReadConfigValue(kNotificationKey);
    srd::misc::WriteConfigValue(kNotificationKey, stamp);
    const std::string saved = StoreBytes(kServiceStore);
    if (srd::misc::ReadConfigValue(kNotificationKey) != stamp)
        fuzzsupport::Fail("the stored time reads back otherwise", saved);
    srd::misc::WriteConfigValue(kNotificationKey, stamp);
    const std::string again = StoreBytes(kServiceStore);
    if (again != saved)
        fuzzsupport::FailMismatch(saved, again);
}

// The start reads the folders where writes began, to clear them.
void FolderLedgerStore()
{
    const std::vector<wxString> folders = FolderLedger::Read();
    if (folders.size() > FolderLedger::kMostFolders)
        fuzzsupport::Fail("more folders read than are kept", StoreBytes(kServiceStore));
    for (std::size_t i = 0; i < folders.size(); ++i)
        if (!folders[i].StartsWith("/") || folders[i].Contains("\n") ||
            std::find(folders.begin(), folders.begin() + static_cast<std::ptrdiff_t>(i), folders[i]) !=
                folders.begin() + static_cast<std::ptrdiff_t>(i))
            fuzzsupport::Fail("a folder read is not an absolute path kept once", StoreBytes(kServiceStore));
}

// The language helper reads the language at start and stores it at exit;
// no language is installed in the target's empty translations folder.
void LanguageStore()
{
    static const wxString noTranslations = wxFileName::GetTempDir() + "/stridera-fuzz-no-translations";
    const wxString catalog = wxTranslationHelper::GetCatalogName();
    {
        wxTranslationHelper helper(nullptr, noTranslations);
    }
    const std::string saved = StoreBytes(catalog);
    {
        wxTranslationHelper helper(nullptr, noTranslations);
    }
    const std::string again = StoreBytes(catalog);
    if (again != saved)
        fuzzsupport::FailMismatch(saved, again);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::ResetSingletons();
    WriteStore(kServiceStore, data, size);
    WriteStore(wxTranslationHelper::GetCatalogName(), data, size);
    FolderLedgerStore();
    ServiceStore();
    LanguageStore();
    return 0;
}
