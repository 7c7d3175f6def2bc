#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include <string>
#include <utility>
#include <vector>

#include "core/FontPersistence.h"
#include "support/GtkLog.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"

namespace
{
// Fonts the test display has (fonts-dejavu-core).
const char* const kSans = "DejaVu Sans";
const char* const kSerif = "DejaVu Serif";

std::string EmittedJson(const wxFont& font)
{
    rapidjson::Document document(rapidjson::kObjectType);
    EmitFontToJsonRapid(font, document, document.GetAllocator());
    return testsupport::JsonText(document);
}

wxFont Imported(const std::string& json, wxFont font = wxFont())
{
    rapidjson::Document document = testsupport::ParseJson(json);
    ImportFontFromJsonRapid(document, font);
    return font;
}

wxFont SerifFont()
{
    return wxFont(wxFontInfo(11).FaceName(kSerif));
}

// Counts the toolkit's failed assertions while it lives.
class AssertCount
{
public:
    AssertCount() : _previous(wxSetAssertHandler(&AssertCount::Handler)) { Failed() = 0; }
    ~AssertCount() { wxSetAssertHandler(_previous); }
    int Count() const { return Failed(); }

private:
    static int& Failed()
    {
        static int failed = 0;
        return failed;
    }
    static void Handler(const wxString&, int, const wxString&, const wxString&, const wxString&) { ++Failed(); }
    wxAssertHandler_t _previous;
};
} // namespace

TEST(FontJson, WritesTheMembersInOrder)
{
    const wxFont bold(wxFontInfo(12).FaceName(kSans).Family(wxFONTFAMILY_SWISS).Bold());
    EXPECT_EQ(EmittedJson(bold),
              R"({"faceName":"DejaVu Sans","family":"Swiss","size":12,"style":"normal","weight":700})");

    const wxFont italic(wxFontInfo(10.6).FaceName(kSerif).Italic());
    EXPECT_EQ(EmittedJson(italic),
              R"({"faceName":"DejaVu Serif","family":"Roman","size":11,"style":"italic","weight":400})");

    EXPECT_EQ(EmittedJson(wxFont()), "{}"); // not valid: nothing written
}

TEST(FontJson, FamilyAndStyleNames)
{
    const struct
    {
        wxFontFamily family;
        const char* written;
        wxFontFamily read;
    } families[] = {
        {wxFONTFAMILY_DEFAULT, "Roman", wxFONTFAMILY_ROMAN},
        {wxFONTFAMILY_DECORATIVE, "Decorative", wxFONTFAMILY_DECORATIVE},
        {wxFONTFAMILY_ROMAN, "Roman", wxFONTFAMILY_ROMAN},
        {wxFONTFAMILY_SCRIPT, "Script", wxFONTFAMILY_SCRIPT},
        {wxFONTFAMILY_SWISS, "Swiss", wxFONTFAMILY_SWISS},
        {wxFONTFAMILY_MODERN, "Modern", wxFONTFAMILY_MODERN},
        {wxFONTFAMILY_TELETYPE, "Teletype", wxFONTFAMILY_TELETYPE},
    };
    for (const auto& f : families)
    {
        EXPECT_STREQ(FontFamilyToJsonName(f.family), f.written);
        EXPECT_EQ(FontFamilyFromJsonName(f.written), f.read);
    }
    EXPECT_EQ(FontFamilyFromJsonName("Fantasy"), wxFONTFAMILY_ROMAN);

    EXPECT_STREQ(FontStyleToJsonName(wxFONTSTYLE_NORMAL), "normal");
    EXPECT_STREQ(FontStyleToJsonName(wxFONTSTYLE_ITALIC), "italic");
    EXPECT_STREQ(FontStyleToJsonName(wxFONTSTYLE_SLANT), "slant");
    EXPECT_STREQ(FontStyleToJsonName(wxFONTSTYLE_MAX), "normal");
    EXPECT_EQ(FontStyleFromJsonName("slant"), wxFONTSTYLE_SLANT);
    EXPECT_EQ(FontStyleFromJsonName("Italic"), wxFONTSTYLE_NORMAL);
}

TEST(FontJson, RoundTrip)
{
    const wxFont original(wxFontInfo(17).FaceName(kSerif).Slant().Light());
    const wxFont copy = Imported(EmittedJson(original));
    ASSERT_TRUE(copy.IsOk());
    EXPECT_EQ(copy.GetFaceName(), kSerif);
    EXPECT_EQ(copy.GetPointSize(), 17);
    EXPECT_EQ(copy.GetStyle(), wxFONTSTYLE_SLANT);
    EXPECT_EQ(copy.GetNumericWeight(), 300);
}

TEST(FontJson, FamilyIsUsedOnlyWithoutAUsableFaceName)
{
    // No valid font before the family step: the family is set.
    const wxFont modern = Imported(R"({"family":"Modern","size":14.7})");
    ASSERT_TRUE(modern.IsOk());
    EXPECT_EQ(modern.GetPointSize(), 14);
    // The toolkit here maps the modern family to its monospace face and reports it as teletype.
    EXPECT_TRUE(modern.GetFamily() == wxFONTFAMILY_MODERN || modern.GetFamily() == wxFONTFAMILY_TELETYPE);

    // A valid font keeps its face.
    const wxFont serif = Imported(R"({"family":"Modern","size":14.7})", SerifFont());
    EXPECT_EQ(serif.GetFaceName(), kSerif);
    EXPECT_EQ(serif.GetPointSize(), 14);

    // A face name the system does not have falls back to the family.
    const wxFont unknown = Imported(R"({"faceName":"No Such Face 4711","family":"Swiss","size":9})", SerifFont());
    ASSERT_TRUE(unknown.IsOk());
    EXPECT_EQ(unknown.GetFamily(), wxFONTFAMILY_SWISS);
    EXPECT_EQ(unknown.GetPointSize(), 9);
}

TEST(FontJson, MembersOfTheWrongKindChangeNothing)
{
    wxFont font = Imported(R"({"weight":0})", SerifFont());
    EXPECT_EQ(font.GetNumericWeight(), 400);
    font.SetNumericWeight(700);
    font = Imported(R"({"faceName":5,"size":"12","style":3,"weight":"300","family":[]})", font);
    EXPECT_EQ(font.GetFaceName(), kSerif);
    EXPECT_EQ(font.GetPointSize(), 11);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(font.GetNumericWeight(), 700);

    font = Imported(R"({"style":"oblique","weight":600.9})", font);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(font.GetNumericWeight(), 600);

    // Huge weights end at 1000; a weight far below int's range is invalid,
    // not cast.
    EXPECT_EQ(Imported(R"({"weight":1e300})", font).GetNumericWeight(), 1000);
    EXPECT_EQ(Imported(R"({"weight":-1e300})", font).GetNumericWeight(), 400);
}

// Every size the toolkit draws is taken, truncated; sizes it cannot draw
// leave the size as it was.
TEST(FontJson, SizesTheToolkitDrawsAreTaken)
{
    const struct
    {
        const char* json;
        int points;
    } cases[] = {
        {R"({"size":2000})", 2000},      {R"({"size":1000.9})", 1000}, {R"({"size":49151.5})", 49151},
        {R"({"size":1})", 1},            {R"({"size":0.5})", 11},      {R"({"size":0})", 11},
        {R"({"size":-4})", 11},          {R"({"size":49152})", 11},    {R"({"size":3000000})", 11},
        {R"({"size":1e300})", 11},
    };
    for (const auto& c : cases)
    {
        const testsupport::LogCapture log;
        EXPECT_EQ(Imported(c.json, SerifFont()).GetPointSize(), c.points) << c.json;
        EXPECT_EQ(log.Contains("ImportFontFromJsonRapid - Invalid size", wxLOG_Warning), c.points == 11) << c.json;
    }
}

// What the refused sizes and weights would do: text of no size is not
// drawn, text of 49152 points or more (65536 pixels at the screen's 96 dots
// an inch) is more than the glyph renderer can scale, and a weight above 1000
// stops the toolkit on an assertion wherever the font is used.
TEST(FontJson, RefusedSizesAndWeightsAreWhatTheToolkitCannotDraw)
{
    const auto drawn = [](const wxFont& font) {
        wxBitmap target(40, 40);
        wxMemoryDC dc(target);
        dc.SetFont(font);
        return dc.GetTextExtent("A");
    };
    wxFont font = SerifFont();
    font.SetPointSize(0);
    EXPECT_EQ(drawn(font), wxSize(0, 0));

    testsupport::GtkLog::Take();
    font.SetPointSize(49151);
    drawn(font);
    EXPECT_TRUE(testsupport::GtkLog::Take().empty());
    font.SetPointSize(49152);
    drawn(font);
    const std::vector<std::string> complaints = testsupport::GtkLog::Take();
    EXPECT_FALSE(complaints.empty());
    EXPECT_NE(testsupport::GtkLog::Lines(complaints).find("failed to create cairo scaled font"), std::string::npos);

    wxFont heavy = SerifFont();
    {
        const AssertCount asserts;
        heavy.SetNumericWeight(5000);
        drawn(heavy);
        EXPECT_GT(asserts.Count(), 0);
    }
    const AssertCount asserts;
    drawn(Imported(R"({"weight":5000})", SerifFont()));
    EXPECT_EQ(Imported(R"({"weight":5000})", SerifFont()).GetNumericWeight(), 1000);
    EXPECT_EQ(asserts.Count(), 0);
}

TEST(FontJson, AWeightBelowOneIsNamedAsTheWholeNumberItStandsFor)
{
    for (const auto& [json, named] : {std::pair<const char*, const char*>{R"({"weight":0.5})", "weight: 0,"},
                                      {R"({"weight":-3.7})", "weight: -3,"},
                                      {R"({"weight":-0.2})", "weight: 0,"}})
    {
        const testsupport::LogCapture log;
        EXPECT_EQ(Imported(json, SerifFont()).GetNumericWeight(), 400) << json;
        EXPECT_TRUE(log.Contains(std::string("ImportFontFromJsonRapid - Invalid numeric ") + named, wxLOG_Warning))
            << json << "\n" << log.Messages(wxLOG_Warning);
    }
}

TEST(ParseStringFontData, SizeAndFaceFromForeignDescriptions)
{
    const struct
    {
        const char* text;
        int size;
    } cases[] = {
        {"Helvetica;16;x", 16},
        {"Times-Bold-14", 22},   // the size text "Bold" does not convert
        {"size 300", 22},        // out of range
        {"Arial;12.5", 125},     // the dot is cleaned away
        {"12.5;", 12},           // nothing between the semicolons: first digit run
        {"Helvetica", 22},       // no digits at all
        {"0;-16;0;0;0;700;0;0;0;0;3;2;1;34;Arial", 16},
        {"", 22},
    };
    for (const auto& c : cases)
    {
        wxFont font = SerifFont();
        ParseStringFontData(c.text, font);
        EXPECT_TRUE(font.IsOk()) << c.text;
        EXPECT_EQ(font.GetPointSize(), c.size) << c.text;
        EXPECT_EQ(font.GetFaceName(), kSerif) << c.text; // only a property list names a face
    }
}

TEST(ParseStringFontData, PropertyLists)
{
    const std::string plist = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                              "<key>NSFontFamilyAttribute</key><string>%FACE%</string>"
                              "<key>NSFontSizeAttribute</key><integer>18</integer>"
                              "</dict></plist>";
    auto withFace = [&](const std::string& face) {
        std::string text = plist;
        text.replace(text.find("%FACE%"), 6, face);
        return text;
    };

    wxFont font = SerifFont();
    ParseStringFontData(withFace(kSans), font);
    EXPECT_EQ(font.GetFaceName(), kSans);
    EXPECT_EQ(font.GetPointSize(), 18);

    // A face this system lacks: the default family, still a usable font.
    font = SerifFont();
    ParseStringFontData(withFace("Helvetica Neue Fantasy"), font);
    EXPECT_TRUE(font.IsOk());
    EXPECT_EQ(font.GetPointSize(), 18);

    // <real> wins over <integer>; the face comes from NSFontNameAttribute when there is no family.
    font = SerifFont();
    ParseStringFontData("<plist><key>NSFontSizeAttribute</key><real>9.0</real><integer>30</integer>"
                        "<key>NSFontNameAttribute</key><string>DejaVu Sans</string></plist>",
                        font);
    EXPECT_EQ(font.GetFaceName(), kSans);
    EXPECT_EQ(font.GetPointSize(), 90);
}

TEST(SetStringFontData, NativeDescriptionsApplyAndForeignOnesFallBack)
{
    const wxFont original(wxFontInfo(13).FaceName(kSans).Italic().Bold());
    wxFont font = SerifFont();
    SetStringFontData(original.GetNativeFontInfoDesc(), font);
    EXPECT_EQ(font, original);

    // Written on Windows: never taken for a face name here.
    font = SerifFont();
    SetStringFontData("1;12.000000;-16;0;0;0;700;0;0;0;0;3;2;1;34;Arial", font);
    EXPECT_EQ(font.GetFaceName(), kSerif);
    EXPECT_EQ(font.GetPointSize(), 22);
    font = SerifFont();
    SetStringFontData("0;-16;0;0;0;400;0;0;0;0;3;2;1;34;Arial", font);
    EXPECT_EQ(font.GetFaceName(), kSerif);
    EXPECT_EQ(font.GetPointSize(), 16);
}

TEST(FontArchive, RoundTrip)
{
    const wxFont original(wxFontInfo(14).FaceName(kSerif).Italic().Bold());
    const wxFont copy = testsupport::ArchiveRoundTrip(original);
    EXPECT_EQ(copy, original);
    EXPECT_EQ(copy.GetFaceName(), kSerif);
    EXPECT_EQ(copy.GetPointSize(), 14);
    EXPECT_EQ(copy.GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(copy.GetNumericWeight(), 700);

    // An invalid font is stored as an empty description and read back as a usable default.
    EXPECT_TRUE(testsupport::ArchiveRoundTrip(wxFont()).IsOk());
}

TEST(FontArchive, ForeignAndDamagedArchives)
{
    const std::string saved = testsupport::SaveArchive(SerifFont());
    const std::string description = SerifFont().GetNativeFontInfoDesc().ToStdString();
    const size_t at = saved.find(std::to_string(description.size()) + " " + description);
    ASSERT_NE(at, std::string::npos) << saved;

    // An archive written on Windows opens with the fallback parser.
    const std::string windows = "1;10.000000;-13;0;0;0;400;0;0;0;0;3;2;1;34;Arial";
    wxFont font = SerifFont();
    testsupport::LoadArchive(saved.substr(0, at) + std::to_string(windows.size()) + " " + windows, font);
    EXPECT_TRUE(font.IsOk());
    EXPECT_EQ(font.GetFaceName(), kSerif);

    // Truncated, with a broken length, from a newer version: refused with an exception.
    // The font's own class header ("0 0": tracking, version) precedes the text's.
    ASSERT_EQ(saved.substr(at - 8, 8), "0 0 0 0 ");
    EXPECT_ANY_THROW(testsupport::LoadArchive(saved.substr(0, at), font));
    EXPECT_ANY_THROW(testsupport::LoadArchive(saved.substr(0, at) + "x1 DejaVu", font));
    std::string newer = saved;
    newer.replace(at - 8, 4, "0 1 ");
    EXPECT_ANY_THROW(testsupport::LoadArchive(newer, font)) << newer;
}
