/*
 * Checks how the interface language is offered, chosen, stored and restored, using a Translations
 * folder built anew for each test. A helper made on that folder lists the languages into two
 * parallel arrays, and a choice from them takes effect at once in wxWidgets' global translation
 * lookup. The stored value changes when the helper is destroyed, so tests end a helper's scope to
 * see it, and build a second helper to act as the next start.
 */
#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/config.h>
#include <wx/intl.h>

#include <cstdio>
#include <set>

#include "FreshHome.h"
#include "support/PromptsDouble.h"
#include "app/ContentFolders.h"
#include "app/Misc.h"
#include "app/wxTranslationHelper.h"

namespace
{
// A Translations folder with the shipped French catalogue, the Chinese test
// catalogue, a language folder without catalogues and a folder whose name is
// no language.
class TranslationHelperTest : public FreshHome
{
protected:
    void SetUp() override
    {
        // _home comes from the base class, so its set-up runs before the folder is placed under
        // it.
        FreshHome::SetUp();
        const wxString resources = srd::misc::GetResourcesDir(true);
        const wxString chinese = resources + "Translations/zh_CN/Stridera.mo";
        const wxString french = resources + "../Translations/fr/Stridera.mo";
        ASSERT_TRUE(wxFileExists(chinese) && wxFileExists(french))
            << "build the translations and test_translations targets";
        _folder = _home + "/Translations";
        Place(chinese, "zh_CN");
        Place(french, "fr");
        wxFileName::Mkdir(_folder + "/de", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        // This is a valid catalogue under a name that is no language, so only the name can keep it
        // from being offered.
        Place(french, "notalanguage");
    }

    void Place(const wxString& catalogue, const wxString& folder)
    {
        wxFileName::Mkdir(_folder + "/" + folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxCopyFile(catalogue, _folder + "/" + folder + "/Stridera.mo");
    }

    static long StoredLanguage()
    {
        // Read leaves the variable alone when the key is absent, so -2 means that nothing was
        // stored, as distinct from a stored wxLANGUAGE_UNKNOWN.
        long language = -2;
        srd::misc::OpenConfigStore("Stridera")->Read("wxTranslation_Language", &language);
        return language;
    }

    static wxString Chinese() { return wxString::FromUTF8("\xE5\x9C\xBA\xE6\x99\xAF\xEF\xBC\x9A"); }

    wxString _folder;
};
} // namespace

TEST_F(TranslationHelperTest, OnlyKnownLanguagesWithCataloguesAreOffered)
{
    wxTranslationHelper helper(nullptr, _folder);
    wxArrayString names;
    wxArrayLong identifiers;
    helper.GetInstalledLanguages(names, identifiers);
    ASSERT_EQ(names.size(), identifiers.size());
    const std::set<long> offered(identifiers.begin(), identifiers.end());
    EXPECT_EQ(offered, (std::set<long>{wxLANGUAGE_FRENCH, wxLANGUAGE_CHINESE_SIMPLIFIED}));

    // Any catalogue makes a language appear.
    wxCopyFile(_folder + "/fr/Stridera.mo", _folder + "/de/Other.mo");
    helper.GetInstalledLanguages(names, identifiers);
    EXPECT_NE(identifiers.Index(wxLANGUAGE_GERMAN), wxNOT_FOUND);
}

TEST_F(TranslationHelperTest, TheChosenLanguageIsStoredAndRestoredAtTheNextStart)
{
    {
        wxTranslationHelper helper(nullptr, _folder);
        EXPECT_EQ(helper.GetLocale(), nullptr);
        wxArrayString names;
        wxArrayLong identifiers;
        helper.GetInstalledLanguages(names, identifiers);
        // The answer is an index into the names shown; the arrays run in parallel, so the position
        // of the Chinese identifier also picks its name.
        const auto prompts = PromptsDouble::Install(wxNO, wxString(), identifiers.Index(wxLANGUAGE_CHINESE_SIMPLIFIED));
        EXPECT_TRUE(helper.AskUserForLanguage(names, identifiers));
        EXPECT_EQ(prompts->choices.at(0), names);
        EXPECT_EQ(wxGetTranslation("Set: "), Chinese());
        // The choice is written when the helper goes, at exit.
        EXPECT_EQ(StoredLanguage(), -2);
    }
    EXPECT_EQ(StoredLanguage(), wxLANGUAGE_CHINESE_SIMPLIFIED);
    // With the helper gone its locale goes too, and the lookup returns the source text.
    EXPECT_EQ(wxGetTranslation("Set: "), "Set: ");

    wxTranslationHelper next(nullptr, _folder);
    ASSERT_NE(next.GetLocale(), nullptr);
    EXPECT_EQ(next.GetLocale()->GetLanguage(), wxLANGUAGE_CHINESE_SIMPLIFIED);
    EXPECT_EQ(wxGetTranslation("Set: "), Chinese());
}

TEST_F(TranslationHelperTest, CancellingChangesNothing)
{
    wxTranslationHelper helper(nullptr, _folder);
    wxArrayString names;
    wxArrayLong identifiers;
    helper.GetInstalledLanguages(names, identifiers);
    PromptsDouble::Install(wxNO, wxString(), -1);
    EXPECT_FALSE(helper.AskUserForLanguage(names, identifiers));
    EXPECT_EQ(helper.GetLocale(), nullptr);
    // Now three identifiers stand against two names, so a position no longer pairs them and the
    // call must refuse.
    identifiers.Add(0);
    EXPECT_FALSE(helper.AskUserForLanguage(names, identifiers));
}

TEST_F(TranslationHelperTest, ALanguageNoLongerInstalledFallsBackToEnglish)
{
    {
        wxTranslationHelper helper(nullptr, _folder);
        helper.CreateLocale(wxLANGUAGE_FRENCH);
    }
    wxFileName::Rmdir(_folder + "/fr", wxPATH_RMDIR_RECURSIVE);
    {
        wxTranslationHelper helper(nullptr, _folder);
        EXPECT_EQ(helper.GetLocale(), nullptr);
    }
    // The second helper found no French folder and left this value when it went, replacing the
    // stored French.
    EXPECT_EQ(StoredLanguage(), wxLANGUAGE_UNKNOWN);
}

TEST_F(TranslationHelperTest, FrenchTranslatesButNumbersKeepTheirPoint)
{
    wxTranslationHelper helper(nullptr, _folder);
    helper.CreateLocale(wxLANGUAGE_FRENCH);
    EXPECT_EQ(wxGetTranslation("Stage Left"), wxString::FromUTF8("C\xC3\xB4t\xC3\xA9 jardin"));
    char text[32];
    // French writes 1,5 and snprintf follows the C library's numeric locale, so the point shows
    // that choosing French left number formatting alone.
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    EXPECT_STREQ(text, "1.5");
    EXPECT_EQ(wxString::Format("%.2f", 2.25), "2.25");
}
