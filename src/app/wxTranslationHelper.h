#pragma once
// The interface language: finds the installed languages in the Translations
// folder beside the executable (one sub-folder per language, named as the
// toolkit's language table names it, holding ".mo" catalogues), lets the user
// choose one, activates it with every catalogue of its folder, and keeps the
// choice in the configuration store between runs.

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

#include <memory>

class Stridera;
class wxLocale;

class wxTranslationHelper
{
public:
    // Activates the saved language, if it is still installed. The folder is
    // the Translations folder beside the executable unless one is given.
    explicit wxTranslationHelper(Stridera* app, const wxString& translationsDir = wxString());
    // Saves the current language.
    ~wxTranslationHelper();

    // True when a saved language was found installed and made active.
    bool Load();
    // Stores the current language (or none, with `reset` or without a locale).
    void Save(bool reset = false);

    // The installed languages: descriptions and language identifiers.
    void GetInstalledLanguages(wxArrayString& names, wxArrayLong& identifiers);
    // Lets the user choose one of the languages; true when one was chosen,
    // which is then active.
    bool AskUserForLanguage(wxArrayString& names, wxArrayLong& identifiers);
    // Makes the language active.
    bool CreateLocale(int language);

    wxLocale* GetLocale() { return _locale.get(); }
    static wxString GetCatalogName() { return "Stridera"; }

private:
    void prv_CreateLocale(int language);
    wxString prv_TranslationsDir() const;

    std::unique_ptr<wxLocale> _locale;
    // The toolkit's numbering: 0 the system's default, 1 none chosen.
    int _language = 1;
    wxString _translationsDir;
};
