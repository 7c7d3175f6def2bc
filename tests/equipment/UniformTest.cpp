// The uniform record: lookups that add a part and those that must not, the
// default material, copying the profile, and the image files a material
// document names.
#include <gtest/gtest.h>

#include "equipment/EquipmentXml.h"
#include "equipment/MaterialXml.h"
#include "equipment/Uniform.h"
#include "support/LogCapture.h"

#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <string>

namespace
{
// Checks which rules a Uniform keeps for its part map and how a material document fills one part.
// Some lookups insert a missing part and others leave the map alone, so the order of calls before
// a size check matters. A part holds its default material apart from the one it wears. The
// document tests load short XML texts with EquipmentXml::Load, hand them to
// ParseXmlDocumentMaterial and read the resulting texture and alpha paths.
TEST(UniformRecord, LookupsOfAMissingPartAddOnlyWhereTheyMust)
{
    Uniform uniform;
    EXPECT_EQ(uniform.GetMaterialIndex(4001), -1);
    EXPECT_FALSE(uniform.HasMaterial(4001));
    EXPECT_TRUE(uniform.GetParts().empty());

    // Unlike the two lookups above, this query inserts part 7, so asking it changes what a later
    // walk over GetParts sees.
    EXPECT_TRUE(uniform.IsDefaultMaterial(7));
    EXPECT_EQ(uniform.GetParts().count(7), 1u);
    UniformPart& added = uniform.GetPart(8);
    EXPECT_EQ(added.GetMaterialIndex(), -1);
    EXPECT_EQ(added.GetDefaultMaterialIndex(), -1);
    EXPECT_EQ(uniform.GetParts().size(), 2u);
}

TEST(UniformRecord, APartIsItsOwnDefaultUntilItWearsAnotherMaterial)
{
    Uniform uniform;
    // The last argument true makes this material the part's default as well as the one worn.
    uniform.GetPart(3).SetMaterial("Shirt_material.xrf", 4, true);
    EXPECT_TRUE(uniform.IsDefaultMaterial(3));
    EXPECT_TRUE(uniform.HasMaterial(3));
    // With false just the worn material changes: index 9 is worn while the default file stays the
    // shirt's.
    uniform.GetPart(3).SetMaterial("Red_material.xrf", 9, false);
    EXPECT_FALSE(uniform.IsDefaultMaterial(3));
    EXPECT_EQ(uniform.GetPart(3).GetDefaultMaterialFile(), "Shirt_material.xrf");
    EXPECT_EQ(uniform.GetMaterialIndex(3), 9);
    uniform.GetPart(3).SetMaterial("", -1, false);
    EXPECT_FALSE(uniform.HasMaterial(3));
}

TEST(UniformRecord, PartIdByMaterialFileIsTheSmallestExactMatch)
{
    Uniform uniform;
    uniform.GetPart(4010).SetMaterial("Pants_material.xrf", 1, true);
    // Added after 4010 with the same file, so 12 wins by its smaller id and not by insertion. Part
    // 5 is smaller still, but its file name differs in case.
    uniform.GetPart(12).SetMaterial("Pants_material.xrf", 2, true);
    uniform.GetPart(5).SetMaterial("pants_material.xrf", 3, true);
    EXPECT_EQ(uniform.GetPartIdByMaterialFile("Pants_material.xrf"), 12);
    EXPECT_EQ(uniform.GetPartIdByMaterialFile("Hat_material.xrf"), -1);
}

TEST(UniformRecord, CopyProfileKeepsPartsAccessoriesIdAndEditable)
{
    Uniform source;
    source.SetName("Blue");
    source.SetCreator("Ann");
    source.SetDirectory("Blue/");
    source.SetFolder("/u/James");
    source.SetFileName("Blue.uni");
    source.SetLogo("Banner.jpg");
    source.SetPreview("Preview.jpg");
    source.SetId(4);
    source.AddAccessory("shako_mesh.xmf");
    source.GetPart(1).SetMaterial("a.xrf", 0, true);

    // Id, accessory and part differ from the source's, so copying or merging them would show
    // below.
    Uniform target;
    target.SetId(9);
    target.SetEditable(false);
    target.AddAccessory("plume_mesh.xmf");
    target.GetPart(2).SetMaterial("b.xrf", 5, true);
    target.CopyProfile(source);
    EXPECT_EQ(target.GetName(), "Blue");
    EXPECT_EQ(target.GetCreator(), "Ann");
    // The path joins folder and file name; the material folder joins folder and directory.
    EXPECT_EQ(target.GetFileName().GetFullPath(), "/u/James/Blue.uni");
    EXPECT_EQ(target.GetMaterialFolder(), "/u/James/Blue/");
    EXPECT_EQ(target.GetLogo(), "Banner.jpg");
    EXPECT_EQ(target.GetPreview(), "Preview.jpg");
    EXPECT_EQ(target.GetId(), 9);
    EXPECT_FALSE(target.IsEditable());
    EXPECT_EQ(target.GetAccessories(), std::vector<wxString>{"plume_mesh.xmf"});
    EXPECT_EQ(target.GetParts().size(), 1u);
    EXPECT_EQ(target.GetParts().count(2), 1u);
}

wxXmlDocument Material(const std::string& attributes, const std::string& body)
{
    const std::string text = "<MATERIAL " + attributes + ">" + body + "</MATERIAL>";
    wxXmlDocument document;
    // The stream reads from the string's own buffer without copying it, so text has to outlive the
    // load.
    wxMemoryInputStream in(text.data(), text.size());
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function must return
    // a document.
    EXPECT_TRUE(EquipmentXml::Load(in, document));
    return document;
}

TEST(UniformRecord, MaterialDocumentNamesTheImagesInTheUniformsFolder)
{
    const std::string maps = "<AMBIENT>1 1 1 1</AMBIENT><MAP>a.png</MAP><MAP>b.png</MAP><MAP>c.png</MAP>";
    // NUMMAPS limits how many MAP elements count, and a missing count reads as none. A refused or
    // empty name leaves its own place empty and the next does not move up: an empty MAP followed
    // by b.png gives no texture and b.png as alpha.
    const struct
    {
        const char* what;
        std::string attributes;
        std::string body;
        const char* texture;
        const char* alpha;
    } rows[] = {
        {"two maps", "VERSION=\"1000\" NUMMAPS=\"2\"", maps, "F/Blue/a.png", "F/Blue/b.png"},
        {"one map", "NUMMAPS=\"1\"", maps, "F/Blue/a.png", ""},
        {"three maps keep the second as alpha", "NUMMAPS=\"3\"", maps, "F/Blue/a.png", "F/Blue/b.png"},
        {"no maps", "NUMMAPS=\"0\"", maps, "", ""},
        {"no count", "VERSION=\"1000\"", maps, "", ""},
        {"more maps than elements", "NUMMAPS=\"2\"", "<MAP>a.png</MAP>", "F/Blue/a.png", ""},
        {"a name that leaves the folder", "NUMMAPS=\"2\"", "<MAP>../../a.png</MAP><MAP>/etc/b.png</MAP>", "", ""},
        {"names in a folder below", "NUMMAPS=\"2\"", "<MAP>textures/a.png</MAP><MAP>maps\\b.png</MAP>",
         "F/Blue/textures/a.png", "F/Blue/maps/b.png"},
        {"a folder below that climbs out", "NUMMAPS=\"2\"", "<MAP>textures/../../a.png</MAP><MAP>b.png</MAP>", "",
         "F/Blue/b.png"},
        {"a map without text", "NUMMAPS=\"2\"", "<AMBIENT>1 1 1 1</AMBIENT><MAP/><MAP>b.png</MAP>", "",
         "F/Blue/b.png"},
    };
    Uniform uniform;
    uniform.SetFolder("F");
    uniform.SetDirectory("Blue/");
    for (const auto& row : rows)
    {
        // A fresh part for each row, so a path set by an earlier row cannot pass for this one's.
        UniformPart part;
        EXPECT_TRUE(uniform.ParseXmlDocumentMaterial(Material(row.attributes, row.body), part)) << row.what;
        EXPECT_EQ(part.GetTextureFile().GetFullPath(), row.texture) << row.what;
        EXPECT_EQ(part.GetAlphaFile().GetFullPath(), row.alpha) << row.what;
    }
}

TEST(UniformRecord, MaterialDocumentThatIsNoMaterialOrHasABadCount)
{
    Uniform uniform;
    uniform.SetFolder("F");
    uniform.SetDirectory("Blue/");
    wxXmlDocument other;
    // One letter too many in the root name; the count and the map are valid, so the root alone
    // causes the refusal.
    const std::string text = "<MATERIALS NUMMAPS=\"1\"><MAP>a.png</MAP></MATERIALS>";
    wxMemoryInputStream in(text.data(), text.size());
    ASSERT_TRUE(EquipmentXml::Load(in, other));
    UniformPart untouched;
    untouched.SetTextureFilePath(wxFileName("kept.png"));
    EXPECT_FALSE(uniform.ParseXmlDocumentMaterial(other, untouched));
    EXPECT_EQ(untouched.GetTextureFile().GetFullPath(), "kept.png");

    testsupport::LogCapture log;
    UniformPart counted;
    // A count that is not a number is no refusal: the call returns true, logs one error and sets
    // no texture.
    EXPECT_TRUE(uniform.ParseXmlDocumentMaterial(Material("NUMMAPS=\"x\"", "<MAP>a.png</MAP>"), counted));
    EXPECT_EQ(log.Count(wxLOG_Error), 1);
    EXPECT_TRUE(log.Contains("Uniform::ParseXmlDocumentMaterial - NUMMAPS attribute is not a valid number"));
    EXPECT_FALSE(counted.GetTextureFile().IsOk());
}
} // namespace
