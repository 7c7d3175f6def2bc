// Caption truncation, measured with every character 10 pixels wide; the
// mark of the cut in the interface language.
#include "frame/TruncateToWidth.h"

#include "../app/FreshHome.h"
#include "app/ContentFolders.h"
#include "app/wxTranslationHelper.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

TEST(TruncateToWidthTest, Cases)
{
    const auto measure = [](const wxString& text) { return static_cast<int>(text.length()) * 10; };
    const struct
    {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {
        {"Timeline", 80, "Timeline"},   // exactly as wide as the room
        {"Timeline", 79, "Time..."},    // the longest part that fits
        {"Timeline", 20, "..."},        // narrower than "..." alone
        {"", 0, ""},                    // empty text fits any room of 0 or more
        {"", -5, "..."},                // a caption bar narrower than its buttons
        {"T", 5, "..."},                // one character that does not fit
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncateToWidth(measure, c.text, c.width), c.expected) << c.text << " " << c.width;
}

// In another interface language the mark of the cut is that language's.
class TruncateToWidthTranslated : public FreshHome
{
};

TEST_F(TruncateToWidthTranslated, TheMarkOfTheCutIsTranslated)
{
    const wxString folder = srd::misc::GetUserDocumentsDir(true) + "Translations";
    wxFileName::Mkdir(folder + "/zh_CN", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(wxCopyFile(srd::misc::GetResourcesDir(true) + "Translations/zh_CN/Stridera.mo",
                           folder + "/zh_CN/Stridera.mo"))
        << "build the test_translations target";
    wxTranslationHelper helper(nullptr, folder);
    ASSERT_TRUE(helper.CreateLocale(wxLANGUAGE_CHINESE_SIMPLIFIED));
    const auto measure = [](const wxString& text) { return static_cast<int>(text.length()) * 10; };
    EXPECT_EQ(TruncateToWidth(measure, "Timeline", 79), wxString::FromUTF8("Timeli\xE2\x80\xA6"));
    EXPECT_EQ(TruncateToWidth(measure, "Timeline", 80), "Timeline");
}
