// The material document of drums, flags and uniforms: what a drum writes
// reads back the same and loads in the character-model library; colour
// strings, map counts, element names and damaged documents.
#include <gtest/gtest.h>

#include "equipment/Drum.h"
#include "equipment/EquipmentXml.h"
#include "equipment/MaterialXml.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

#include <cal3d/coremodel.h>
#include <cal3d/coreskeleton.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <cfloat>
#include <clocale>
#include <string>

namespace
{
// A document that fails to load marks the test as failed through EXPECT_TRUE, printing its text,
// yet the function still returns. Callers then go on with whatever the document holds, so the
// first failure reported is the one to look at.
wxXmlDocument Parse(const std::string& text)
{
    wxXmlDocument document;
    wxMemoryInputStream in(text.data(), text.size());
    EXPECT_TRUE(EquipmentXml::Load(in, document)) << text;
    return document;
}

// Saves with an indent of two spaces per level. The exact-text comparison further down depends on
// that number.
std::string Text(const wxXmlDocument& document)
{
    wxStringOutputStream out;
    document.Save(out, 2);
    return std::string(out.GetString().utf8_str());
}

// Colours are compared as "red green blue alpha" text, so a failed expectation prints all four
// channels at once.
std::string Colour(const CalCoreMaterial::Color& c)
{
    return std::string(MaterialXml::ColourString(c).utf8_str());
}

// The channels of the ambient and diffuse colours all differ, so a swapped channel shows up in a
// comparison. The shininess 12.5 is exact in binary, so writing and reading it loses nothing to
// rounding.
CalCoreMaterialPtr Painted()
{
    CalCoreMaterialPtr material = MaterialXml::NewMaterial();
    material->setAmbientColor({1, 2, 3, 4});
    material->setDiffuseColor({10, 128, 250, 255});
    material->setSpecularColor({0, 0, 0, 128});
    material->setShininess(12.5f);
    return material;
}

// A document of the drum form around the given elements.
std::string Document(const std::string& body, const std::string& attributes = "VERSION=\"1000\" NUMMAPS=\"1\"")
{
    // The attributes argument replaces the default ones as a whole: a caller that passes only
    // VERSION gets a document without NUMMAPS.
    return "<?xml version=\"1\" encoding=\"UTF-8\"?>\n<MATERIAL " + attributes + ">" + body + "</MATERIAL>\n";
}

// Each drum is written by one object and read by a fresh one, so nothing can pass between them
// except the text.
TEST(MaterialDocument, DrumWrittenAndReadBackKeepsColoursShininessAndItsMaps)
{
    const struct
    {
        const char* drum;
        std::vector<std::string> maps;
    } rows[] = {{"Snare", {"Texture.png"}},
                {"Tenor", {"Texture.png", "TDrumAlpha.tga"}},
                {"Bass", {"Texture.png"}},
                {"Cymbals", {"Texture.png"}}};
    for (const auto& row : rows)
    {
        Drum written(row.drum);
        written.SetCoreMaterial(Painted());
        const std::string text = Text(written.GetXmlDocumentMaterial());
        // The count written is 1 for the tenor too, although two maps are expected when it is read
        // back: its alpha map comes from the drum that reads, not from the document.
        EXPECT_NE(text.find("NUMMAPS=\"1\""), std::string::npos) << row.drum;

        Drum read(row.drum);
        CalCoreMaterialPtr material = MaterialXml::NewMaterial();
        ASSERT_TRUE(read.ParseXmlDocumentMaterial(Parse(text), material)) << row.drum;
        EXPECT_EQ(Colour(material->getAmbientColor()), "1 2 3 4");
        EXPECT_EQ(Colour(material->getDiffuseColor()), "10 128 250 255");
        EXPECT_EQ(Colour(material->getSpecularColor()), "0 0 0 128");
        EXPECT_FLOAT_EQ(material->getShininess(), 12.5f);
        std::vector<std::string> maps;
        for (int i = 0; i < material->getMapCount(); ++i)
        {
            maps.push_back(material->getMapFilename(i));
            // Reading only names the maps. No texture may be attached to them yet, so their user
            // data has to be null.
            EXPECT_EQ(material->getMapUserData(i), nullptr);
        }
        EXPECT_EQ(maps, row.maps) << row.drum;
    }
}

// A locale with a decimal comma while it lives (the test set-up installs it).
class CommaLocale
{
public:
    // Calling setlocale with a null name only asks for the current one. The answer is copied into
    // a string because the next setlocale call may overwrite the buffer it points to. The second
    // call returns null when the locale is not installed, which leaves _set false.
    CommaLocale() : _saved(std::setlocale(LC_NUMERIC, nullptr)) { _set = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"); }
    // Runs when a test leaves early through a failed ASSERT as well, so the comma does not leak
    // into the tests that follow.
    ~CommaLocale() { std::setlocale(LC_NUMERIC, _saved.c_str()); }
    bool IsSet() const { return _set; }

private:
    std::string _saved;
    bool _set = false;
};

TEST(MaterialDocument, WrittenInTheOneFormWhateverTheLocale)
{
    // A decimal comma must neither be written nor stop an old file reading.
    CommaLocale comma;
    // Without the locale the numbers would be written with a point anyway and the test would prove
    // nothing, so its absence is a failure.
    ASSERT_TRUE(comma.IsSet());

    Drum drum("Snare");
    drum.SetCoreMaterial(Painted());
    const std::string text = Text(drum.GetXmlDocumentMaterial());
    EXPECT_EQ(text, "<?xml version=\"1\" encoding=\"UTF-8\"?>\n"
                    "<MATERIAL VERSION=\"1000\" NUMMAPS=\"1\">\n"
                    "  <AMBIENT>1 2 3 4</AMBIENT>\n"
                    "  <DIFFUSE>10 128 250 255</DIFFUSE>\n"
                    "  <SPECULAR>0 0 0 128</SPECULAR>\n"
                    "  <SHININESS>12.500000</SHININESS>\n"
                    "  <MAP>Texture.png</MAP>\n"
                    "</MATERIAL>\n");
    // Still under the comma locale: the point and the comma form must both give 0.25, so neither
    // reading may depend on the current locale.
    for (const char* shininess : {"0.25", "0,25"})
    {
        CalCoreMaterialPtr material = MaterialXml::NewMaterial();
        drum.ParseXmlDocumentMaterial(Parse(Document(std::string("<SHININESS>") + shininess + "</SHININESS>")),
                                      material);
        EXPECT_FLOAT_EQ(material->getShininess(), 0.25f) << shininess;
    }
}

// The largest float is about 3.4e38, so 1e39 is held at FLT_MAX while 3.4e38 passes as it is. The
// value 0.000001 is the smallest step that six decimals can show, as in the written form
// 12.500000, and it must not be saved as zero.
TEST(MaterialDocument, AShininessIsReadAsAFloatHoldsItAndSavedAlikeAgain)
{
    const struct
    {
        const char* shininess;
        float read;
    } rows[] = {
        // Past the largest float: held at it, and the drum is read.
        {"1e39", FLT_MAX},
        {"-1e39", -FLT_MAX},
        {"3.4e38", 3.4e38f},
        {"0.000001", 0.000001f},
        // Text that is no number says nothing.
        {"shiny", 3.0f},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.shininess);
        Drum drum("Snare");
        CalCoreMaterialPtr material = MaterialXml::NewMaterial();
        // A starting value that no number in the table equals. The "shiny" row expects it back,
        // which shows that unreadable text leaves the material alone.
        material->setShininess(3.0f);
        const std::string text = Document(std::string("<SHININESS>") + row.shininess + "</SHININESS>");
        ASSERT_TRUE(drum.ParseXmlDocumentMaterial(Parse(text), material));
        EXPECT_FLOAT_EQ(material->getShininess(), row.read);
        // Saved, read and saved again: the same document.
        drum.SetCoreMaterial(material);
        const std::string saved = Text(drum.GetXmlDocumentMaterial());
        Drum again("Snare");
        CalCoreMaterialPtr reread = MaterialXml::NewMaterial();
        ASSERT_TRUE(again.ParseXmlDocumentMaterial(Parse(saved), reread));
        EXPECT_FLOAT_EQ(reread->getShininess(), row.read);
        again.SetCoreMaterial(reread);
        // EXPECT_FLOAT_EQ allows a few units in the last place. Comparing the two saved texts is
        // stricter and catches a value that drifts a little with every save.
        EXPECT_EQ(Text(again.GetXmlDocumentMaterial()), saved);
    }
}

// The name logged is that of a node's first child: "text" for AMBIENT, SPECULAR for WRAP. A first
// child that is an element opens a new list, hence the second "starting", and that list is
// finished before OTHER is reached.
TEST(MaterialDocument, ReadingLogsEachListAndEachNodeWithItsFirstChild)
{
    Drum drum("Snare");
    CalCoreMaterialPtr material = MaterialXml::NewMaterial();
    testsupport::LogCapture log;
    drum.ParseXmlDocumentMaterial(
        Parse(Document("<AMBIENT>1 2 3 4</AMBIENT><WRAP><SPECULAR>5 6 7 8</SPECULAR></WRAP><OTHER>x</OTHER>")),
        material);
    // The root's children, then those of WRAP's first child.
    EXPECT_EQ(log.Messages(wxLOG_Status), "Drum::ReadXmlNodeMaterial starting\n"
                                          "Drum::ReadXmlNodeMaterial name: text, content: 1 2 3 4\n"
                                          "Drum::ReadXmlNodeMaterial name: SPECULAR, content: \n"
                                          "Drum::ReadXmlNodeMaterial starting\n"
                                          "Drum::ReadXmlNodeMaterial name: text, content: 5 6 7 8\n"
                                          "Drum::ReadXmlNodeMaterial name: text, content: x\n");
    EXPECT_EQ(Colour(material->getSpecularColor()), "5 6 7 8");
}

TEST(MaterialDocument, WhatTheProgramWritesLoadsInTheCharacterModelLibrary)
{
    Drum drum("Tenor");
    drum.SetCoreMaterial(Painted());
    // The name has to end in "xrf", since the library chooses between its XML and its binary
    // reader by the ending.
    const std::string path = testsupport::TempFolder("materials") + "/drum.xrf";
    testsupport::WriteBytes(path, Text(drum.GetXmlDocumentMaterial()));

    CalCoreModel model("dummy");
    // The library loads nothing into a model without a skeleton.
    CalCoreSkeletonPtr skeleton(new CalCoreSkeleton);
    model.setCoreSkeleton(skeleton.get());
    const int id = model.loadCoreMaterial(path);
    // A negative id means the load failed, and the lines below would then use a material that does
    // not exist, so the test stops here.
    ASSERT_GE(id, 0);
    CalCoreMaterial* loaded = model.getCoreMaterial(id);
    EXPECT_EQ(Colour(loaded->getAmbientColor()), "1 2 3 4");
    EXPECT_EQ(Colour(loaded->getDiffuseColor()), "10 128 250 255");
    EXPECT_EQ(Colour(loaded->getSpecularColor()), "0 0 0 128");
    EXPECT_FLOAT_EQ(loaded->getShininess(), 12.5f);
    // The library takes the maps from the file alone, so the tenor has one here, against two when
    // a Drum reads the same text.
    ASSERT_EQ(loaded->getMapCount(), 1);
    EXPECT_EQ(loaded->getMapFilename(0), "Texture.png");
}

// Exactly four whole numbers with single spaces between them are accepted, and spaces at either
// end are tolerated. By the low eight bits, 300 becomes 300 - 256 = 44, -1 becomes 255, 511
// becomes 255 and -256 becomes 0.
TEST(MaterialDocument, ColourStrings)
{
    const struct
    {
        const char* text;
        const char* read; // null: refused
    } rows[] = {
        {"128 128 128 255", "128 128 128 255"},
        {"10 20 30 40", "10 20 30 40"},
        // Out of range: each channel keeps the low eight bits of its value.
        {"300 0 -1 255", "44 0 255 255"},
        {"256 511 -256 -1", "0 255 0 255"},
        // Beyond a long: held at the largest long, whose low byte is 255.
        {"99999999999999999999 0 0 0", "255 0 0 0"},
        {" 1 2 3 4 ", "1 2 3 4"},
        {"1 2 3", nullptr},
        {"1  2 3 4", nullptr},
        {"1 2 3 4 5", nullptr},
        {"a b c d", nullptr},
        {"1.5 2 3 4", nullptr},
        {"", nullptr},
    };
    for (const auto& row : rows)
    {
        // The sevens show that a refused string changes no channel, not even the leading ones that
        // could be read, as in "1 2 3" or "1 2 3 4 5".
        CalCoreMaterial::Color colour{7, 7, 7, 7};
        const bool read = MaterialXml::ParseColourString(row.text, colour);
        EXPECT_EQ(read, row.read != nullptr) << row.text;
        EXPECT_EQ(Colour(colour), row.read ? row.read : "7 7 7 7") << row.text;
    }
}

TEST(MaterialDocument, MapCountComesFromTheDocumentOrStays)
{
    // Every call makes a new material but keeps the drum it is given. Since the map count lives in
    // the drum, the order of the calls below matters.
    const auto mapsOf = [](Drum& drum, const std::string& attributes) {
        CalCoreMaterialPtr material = MaterialXml::NewMaterial();
        drum.ParseXmlDocumentMaterial(Parse(Document("<MAP>Texture.png</MAP>", attributes)), material);
        std::vector<std::string> maps;
        for (int i = 0; i < material->getMapCount(); ++i)
            maps.push_back(material->getMapFilename(i));
        return maps;
    };
    Drum snare("Snare");
    // A new snare has a count of zero, so the MAP element alone adds nothing. The same attributes
    // give one map three lines further on, because the drum by then remembers the 1.
    EXPECT_EQ(mapsOf(snare, "VERSION=\"1000\""), std::vector<std::string>{});
    // With a count of three, the second place takes the fixed alpha name and the third stays
    // empty, though the document holds a single MAP.
    EXPECT_EQ(mapsOf(snare, "NUMMAPS=\"3\""), (std::vector<std::string>{"Texture.png", "TDrumAlpha.tga", ""}));
    EXPECT_EQ(mapsOf(snare, "NUMMAPS=\"1\""), std::vector<std::string>{"Texture.png"});
    EXPECT_EQ(mapsOf(snare, "VERSION=\"1000\""), std::vector<std::string>{"Texture.png"});
    // A count that is no number, or one no drum can have, keeps the last.
    EXPECT_EQ(mapsOf(snare, "NUMMAPS=\"x\""), std::vector<std::string>{"Texture.png"});
    EXPECT_EQ(snare.GetNumMaps(), 1);
    // The maps returned are ignored; only the count matters. It goes from 1 to the limit kMaxMaps,
    // which keeps a huge number in a file from asking for that many maps.
    mapsOf(snare, "NUMMAPS=\"2000000000\"");
    EXPECT_EQ(snare.GetNumMaps(), MaterialXml::kMaxMaps);
    // A separate drum, because the snare now carries the limit as its count. The tenor has its two
    // maps even when the document says zero.
    Drum tenor("Tenor");
    EXPECT_EQ(mapsOf(tenor, "NUMMAPS=\"0\"").size(), 2u);
}

// Only a wrong root makes the reader return false. Inside a MATERIAL root, anything unreadable is
// passed over and the result is still true, so true does not mean that a value was found.
TEST(MaterialDocument, DamagedOrForeignDocumentsChangeNothingTheyCannotRead)
{
    const struct
    {
        const char* what;
        std::string text;
        bool accepted;
        const char* ambient;
    } rows[] = {
        {"other root", "<MATERIALS NUMMAPS=\"1\"><AMBIENT>1 1 1 1</AMBIENT></MATERIALS>", false, "7 7 7 7"},
        {"names are case-sensitive", Document("<ambient>1 1 1 1</ambient>"), true, "7 7 7 7"},
        {"an element without text is absent", Document("<AMBIENT/><DIFFUSE><X/></DIFFUSE><MAP/>"), true, "7 7 7 7"},
        {"a colour that is no colour", Document("<AMBIENT>red</AMBIENT>"), true, "7 7 7 7"},
        {"nested under an element with content", Document("<WRAP><AMBIENT>5 6 7 8</AMBIENT></WRAP>"), true,
         "5 6 7 8"},
        {"CDATA text", Document("<AMBIENT><![CDATA[9 9 9 9]]></AMBIENT>"), true, "9 9 9 9"},
    };
    for (const auto& row : rows)
    {
        Drum drum("Snare");
        CalCoreMaterialPtr material = MaterialXml::NewMaterial();
        // Ambient and shininess start with values that no row contains, so a row that expects them
        // back proves that nothing was written over them.
        material->setAmbientColor({7, 7, 7, 7});
        material->setShininess(3.0f);
        EXPECT_EQ(drum.ParseXmlDocumentMaterial(Parse(row.text), material), row.accepted) << row.what;
        EXPECT_EQ(Colour(material->getAmbientColor()), row.ambient) << row.what;
        EXPECT_FLOAT_EQ(material->getShininess(), 3.0f) << row.what;
        // The rows announce one map in NUMMAPS, but none has a MAP with text, and the count alone
        // must not create an entry.
        EXPECT_EQ(material->getMapCount(), 0) << row.what;
    }
    // Text that is no XML, a document too large to be a material, and one
    // nested deeper than any material, are refused or left unsearched.
    wxXmlDocument document;
    wxMemoryInputStream notXml("MATERIAL", 8);
    EXPECT_FALSE(EquipmentXml::Load(notXml, document));
    // The spaces alone fill the limit, so the tags around them push the document just past it. It
    // is otherwise well formed, which leaves size as the only reason to refuse it. The string must
    // outlive the stream, which reads from its buffer.
    const std::string huge = Document(std::string(EquipmentXml::kMaxDocumentBytes, ' '));
    wxMemoryInputStream large(huge.data(), huge.size());
    EXPECT_FALSE(EquipmentXml::Load(large, document));
    // A hundred A elements, each beginning with a B so that its first child is an element, with
    // the colour in the innermost one. The document loads and is accepted, but the search stops
    // before that depth and ambient keeps its sevens.
    std::string deep;
    for (int i = 0; i < 100; ++i)
        deep += "<A><B>x</B>";
    deep += "<AMBIENT>1 1 1 1</AMBIENT>";
    for (int i = 0; i < 100; ++i)
        deep += "</A>";
    Drum drum("Snare");
    CalCoreMaterialPtr material = MaterialXml::NewMaterial();
    material->setAmbientColor({7, 7, 7, 7});
    EXPECT_TRUE(drum.ParseXmlDocumentMaterial(Parse(Document(deep)), material));
    EXPECT_EQ(Colour(material->getAmbientColor()), "7 7 7 7");
}

// The log shows the numbers as parsed, 300 and -1, while the material receives them cut to a byte,
// 44 and 255. The log therefore still tells what the file said.
TEST(MaterialDocument, DrumColourIsLoggedAsWrittenAndAsRead)
{
    Drum drum("Snare");
    CalCoreMaterialPtr material = Painted();
    testsupport::LogCapture log;
    drum.ParseColourString("300 0 -1 255", "DIFFUSE", material);
    EXPECT_EQ(Colour(material->getDiffuseColor()), "44 0 255 255");
    EXPECT_TRUE(log.Contains("Drum::ParseColourString", wxLOG_Warning));
    EXPECT_TRUE(log.Contains("Drum::ParseColourString Colour: 300 0 -1 255, label: DIFFUSE", wxLOG_Warning));
    EXPECT_TRUE(
        log.Contains("Drum::ParseColourString Colour after being Parsed: (300, 0, -1, 255)", wxLOG_Message));
    // Looking for single messages would not notice an extra one, so the number of warnings is
    // fixed at two. The parsed values are logged at the message level and do not count.
    EXPECT_EQ(log.Count(wxLOG_Warning), 2) << log.Messages(wxLOG_Warning);
}

// The colour text is valid, so the label is the only reason to refuse it. An unknown label must
// not fall back to ambient, which keeps its painted 1 2 3 4.
TEST(MaterialDocument, UnknownColourLabelIsReported)
{
    Drum drum("Bass");
    CalCoreMaterialPtr material = Painted();
    testsupport::LogCapture log;
    drum.ParseColourString("1 1 1 1", "EMISSIVE", material);
    EXPECT_TRUE(log.Contains("Drum::ParseColourString Unknown label type: EMISSIVE", wxLOG_Warning));
    EXPECT_EQ(Colour(material->getAmbientColor()), "1 2 3 4");
}
} // namespace
