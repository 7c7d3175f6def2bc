/*
 * Restores, offers and activates the interface language. Load reads the saved identifier, checks
 * it against the folders found by GetInstalledLanguages and activates it; a choice by the user
 * arrives at the same prv_CreateLocale through AskUserForLanguage. Save writes back the language
 * of the active wxLocale, which this object owns. The list of languages travels as two parallel
 * arrays, so names and identifiers have to be kept in step.
 */
#include "app/wxTranslationHelper.h"

#include <wx/config.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <clocale>

#include "app/ContentFolders.h"
#include "app/Misc.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"

namespace
{
const char* const kLanguageKey = "wxTranslation_Language";
// Means that no choice was made. It differs from wxLANGUAGE_DEFAULT, which is a real choice that
// can be stored.
const long kNoLanguage = wxLANGUAGE_UNKNOWN;
} // namespace

wxTranslationHelper::wxTranslationHelper(Stridera* /*app*/, const wxString& translationsDir)
    : _translationsDir(translationsDir)
{
    Load();
}

wxTranslationHelper::~wxTranslationHelper()
{
    Save(false);
}

wxString wxTranslationHelper::prv_TranslationsDir() const
{
    if (!_translationsDir.empty())
        return _translationsDir;
    return srd::misc::GetResourcesDir(true) + "Translations";
}

bool wxTranslationHelper::Load()
{
    long language = kNoLanguage;
    srd::misc::OpenConfigStore(GetCatalogName())->Read(kLanguageKey, &language, kNoLanguage);
    if (language == kNoLanguage)
        return false;

    wxArrayString names;
    wxArrayLong identifiers;
    GetInstalledLanguages(names, identifiers);
    // A language whose folder or catalogues have been removed is not activated, and no locale is
    // created.
    if (identifiers.Index(language) == wxNOT_FOUND)
        return false;
    prv_CreateLocale(static_cast<int>(language));
    return true;
}

void wxTranslationHelper::Save(bool reset)
{
    long language = kNoLanguage;
    if (!reset && _locale)
        language = _locale->GetLanguage();
    std::unique_ptr<wxConfigBase> store = srd::misc::OpenConfigStore(GetCatalogName());
    store->Write(kLanguageKey, language);
    store->Flush();
}

void wxTranslationHelper::GetInstalledLanguages(wxArrayString& names, wxArrayLong& identifiers)
{
    names.Clear();
    identifiers.Clear();
    const wxString folder = prv_TranslationsDir();
    wxLogInfo("wxTranslationHelper: Resources Dir = \"%s\"", srd::misc::GetResourcesDir(true));

    // The name is empty when the toolkit cannot tell the system's language; the Default entry is
    // then left out.
    const wxString defaultName = wxLocale::GetLanguageName(wxLANGUAGE_DEFAULT);
    if (!defaultName.empty())
    {
        wxLogInfo("wxTranslationHelper: Default Language = \"%s\"", defaultName);
        names.Add(_("Default"));
        identifiers.Add(wxLANGUAGE_DEFAULT);
    }

    wxLogInfo("wxTranslationHelper: Directory found = \"%s\"", folder);
    // Without the folder, Default is the only language that can be offered.
    if (!wxDirExists(folder))
        return;
    wxDir dir(folder);
    wxString name;
    for (bool found = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); found; found = dir.GetNext(&name))
    {
        wxLogInfo("wxTranslationHelper: Directory found = \"%s\"", name);
        // The folder's name is looked up in the toolkit's language table, so "fr" is recognised
        // while a folder of any other name is passed over.
        const wxLanguageInfo* info = wxLocale::FindLanguageInfo(name);
        if (!info)
        {
            wxLogInfo("wxTranslationHelper: No language info found for directory: \"%s\"", name);
            continue;
        }
        wxLogInfo("wxTranslationHelper: Language info found for \"%s\": %s", name, info->Description);

        const wxString languageDir = folder + wxFILE_SEP_PATH + name;
        wxLogInfo("wxTranslationHelper: Checking for MO files in: \"%s\"", languageDir);
        // A folder without catalogues would offer a language that translates nothing.
        if (!wxDir::FindFirst(languageDir, "*.mo", wxDIR_FILES).empty())
        {
            wxLogInfo("wxTranslationHelper: MO files found, adding language: \"%s\"", info->Description);
            names.Add(info->Description);
            identifiers.Add(info->Language);
        }
        else
        {
            wxLogInfo("wxTranslationHelper: No MO files found in: \"%s\"", languageDir);
        }
    }
}

bool wxTranslationHelper::AskUserForLanguage(wxArrayString& names, wxArrayLong& identifiers)
{
    // The choice is an index into `names` that is then used on `identifiers`, so both need the
    // same length.
    if (names.GetCount() != identifiers.GetCount())
        return false;
    const int choice = SeamSlot<UserPrompts>::Get().ChooseOne(_("Select the language"), _("Language"), names);
    // A negative index means that nothing was chosen; the active language then stays as it is.
    if (choice < 0 || static_cast<size_t>(choice) >= identifiers.GetCount())
        return false;
    return CreateLocale(static_cast<int>(identifiers[choice]));
}

bool wxTranslationHelper::CreateLocale(int language)
{
    prv_CreateLocale(language);
    return true;
}

// The order matters: Init sets the whole C locale, so the numeric part is put back to "C" only
// after it, and the lookup folder has to be known before catalogues are added.
void wxTranslationHelper::prv_CreateLocale(int language)
{
    // The old locale goes before the new one is made, because a wxLocale's destructor puts back
    // the locale that was current before it and would undo the new one.
    _locale.reset();
    _locale = std::make_unique<wxLocale>();
    {
        // A language whose system locale is not installed still gets its
        // catalogues; the toolkit's complaint goes to the log only.
        _locale->Init(language, wxLOCALE_LOAD_DEFAULT);
    }
    const wxString folder = prv_TranslationsDir();
    _locale->AddCatalogLookupPathPrefix(folder);
    wxLogTrace("wxTranslationHelper", "wxTranslationHelper: Path Prefix = \"%s\"", srd::misc::GetResourcesDir());

    wxString languageDir = folder;
    if (const wxLanguageInfo* info = wxLocale::GetLanguageInfo(language))
        languageDir += wxFILE_SEP_PATH + info->CanonicalName;
    // With "fr_FR" the folder Translations/fr_FR is tried first, then Translations/fr. If neither
    // exists, the locale stays active but no catalogue is added here.
    if (!wxDirExists(languageDir))
    {
        // The folder may carry the short name ("fr" for "fr_FR").
        if (const wxLanguageInfo* info = wxLocale::GetLanguageInfo(language))
            languageDir = folder + wxFILE_SEP_PATH + info->CanonicalName.BeforeFirst('_');
    }
    if (wxDirExists(languageDir))
    {
        wxDir dir(languageDir);
        wxString file;
        for (bool found = dir.GetFirst(&file, "*.mo", wxDIR_FILES); found; found = dir.GetNext(&file))
        {
            // AddCatalog expects the name without its extension: "Stridera.mo" is added as
            // "Stridera".
            const wxString catalog = wxFileName(file).GetName();
            _locale->AddCatalog(catalog);
            wxLogTrace("wxTranslationHelper", "wxTranslationHelper: Catalog Name = \"%s\"", catalog);
        }
    }
    // Numbers in files and on screen are always written with a point,
    // whatever the language.
    std::setlocale(LC_NUMERIC, "C");
    _language = language;
}
