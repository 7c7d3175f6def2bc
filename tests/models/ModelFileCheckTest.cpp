// Character model files checked before Cal3D reads them: every shipped
// skeleton, animation, mesh and material passes; damaged copies of them
// (which Cal3D reads through null pointers, indexes its tables with, or
// allocates for before reading) are refused, and the model loader makes no
// model of them instead of crashing.
#include "models/CalCoreModelLoader.h"
#include "models/ModelFileCheck.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cal3d/corematerial.h>
#include <cal3d/coremodel.h>
#include <cal3d/coreskeleton.h>
#include <cal3d/saver.h>

#include <wx/log.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <regex>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// These three files belong together: the cases below edit exact strings found in them, so a change
// to their contents can leave a pattern without a match.
const char* const kShippedSkeleton = "data/Male01/upper.xsf";
const char* const kShippedAnimation = "data/Male01/attention.xaf";
const char* const kShippedMesh = "data/Male01/cymbalLeft18_mesh.xmf";
// The skeleton announces NUMBONES="16", so its bones are numbered 0 to 15. Animations and meshes
// are checked against this count, which puts a bone 99 out of range.
constexpr int kShippedBones = 16;

// The shipped file with the first match of the pattern replaced, written
// beside the other damaged files under the name.
std::string DamagedCopy(const char* shipped, const std::string& pattern, const std::string& replacement,
                        const std::string& name)
{
    const std::string text = testsupport::ReadBytes(fs::path(shipped));
    // The pattern is a regular expression and just its first match is replaced, so one element is
    // damaged and later ones like it stay as shipped.
    const std::string damaged = std::regex_replace(text, std::regex(pattern), replacement,
                                                   std::regex_constants::format_first_only);
    // A pattern that matches nothing would hand the sound file to the caller, whose refusal would
    // then fail for a misleading reason. The failure here names the pattern instead.
    EXPECT_NE(damaged, text) << pattern;
    const std::string path = testsupport::TempFolder("damaged models") + "/" + name;
    testsupport::WriteBytes(path, damaged);
    return path;
}
// A material in the XML form with these colours, shininess and maps.
std::string XmlMaterial(const std::string& root, const std::string& colour, const std::string& shininess,
                        const std::string& maps)
{
    // One colour text serves all three elements, so a bad colour damages each of them alike. The
    // root is given as an open tag, since the closing tag is added here; the maps go between the
    // shininess and that tag.
    return root + "\n<AMBIENT>" + colour + "</AMBIENT>\n<DIFFUSE>" + colour + "</DIFFUSE>\n<SPECULAR>" + colour +
           "</SPECULAR>\n<SHININESS>" + shininess + "</SHININESS>\n" + maps + "</MATERIAL>\n";
}

// The low byte goes first whatever the machine's own byte order: 1000 is 0x3E8 and becomes E8 03
// 00 00.
std::string Little32(std::uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A material in the binary form: mark, version, three colours, shininess,
// map count and the names as given (each a length, then its bytes).
std::string BinaryMaterial(std::uint32_t version, float shininess, std::uint32_t count,
                           const std::vector<std::string>& names)
{
    std::uint32_t bits = 0;
    // Copying the bits keeps the float's exact pattern, infinity included, where a conversion to
    // an integer would lose it. 12.5 has the bits 0x41480000 and is written 00 00 48 41.
    std::memcpy(&bits, &shininess, sizeof bits);
    // The length 4 is needed to keep the NUL of the mark, as a plain literal would end before it.
    // Mark, version, twelve colour bytes, shininess and count make 28 bytes; a file cut to 10
    // bytes therefore ends inside the first colour.
    std::string bytes = std::string("CRF\0", 4) + Little32(version) + std::string(12, '\x40') + Little32(bits) +
                        Little32(count);
    // The count is written as given and is not compared with the names, so a case can announce two
    // maps and hold one. A name's length is its whole size: {"a.png", 6} includes the closing NUL,
    // while plain "a.png" gives 5 bytes without it.
    for (const std::string& name : names)
        bytes += Little32(static_cast<std::uint32_t>(name.size())) + name;
    return bytes;
}

// One model is shared by the tests that load materials, so the ids it hands out depend on what was
// loaded before. Callers use the id returned to them and expect no fixed number.
CalCoreModel& MaterialModel()
{
    static CalCoreModel model("materials");
    // The library loads nothing into a model without a skeleton.
    static CalCoreSkeletonPtr skeleton = [] {
        // The skeleton is made and attached on the first call, before the model is returned to
        // anyone. It has no bones, as materials need none.
        CalCoreSkeletonPtr made(new CalCoreSkeleton);
        model.setCoreSkeleton(made.get());
        return made;
    }();
    return model;
}

std::string MaterialFile(const std::string& name, const std::string& bytes)
{
    // The same name gives the same path, so a later case replaces the file of an earlier one.
    // Files needed side by side must have names of their own.
    const std::string path = testsupport::TempFolder("materials") + "/" + name;
    testsupport::WriteBytes(path, bytes);
    return path;
}
} // namespace

TEST(ModelFileCheck, PassesEveryShippedSkeletonAnimationAndMesh)
{
    // Counts the files that reached a check, so that a folder without model files fails the test
    // instead of passing it with nothing done.
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator("data"))
    {
        const std::string path = entry.path().string();
        const std::string extension = entry.path().extension().string();
        std::string reason;
        if (extension == ".xsf")
            EXPECT_TRUE(ModelFileCheck::Skeleton(path, reason)) << path << ": " << reason;
        else if (extension == ".xaf")
            EXPECT_TRUE(ModelFileCheck::Animation(path, 4096, reason)) << path << ": " << reason;
        else if (extension == ".xmf")
            EXPECT_TRUE(ModelFileCheck::Mesh(path, 4096, reason)) << path << ": " << reason;
        else
            continue;
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no model files under data/";
}

TEST(ModelFileCheck, RefusesDamagedCopiesAndTheLoaderMakesNoModelOfThem)
{
    // The values index the shipped paths, the copies' names and the files of the configuration
    // below, so the order here must match the order in those arrays.
    enum Kind
    {
        kSkeleton,
        kAnimation,
        kMesh
    };
    const struct
    {
        const char* what;
        Kind kind;
        const char* pattern;
        // An empty replacement removes the matched text, which is how a bone loses its name and a
        // vertex its position.
        const char* replacement;
    } cases[] = {
        {"a parent past the bones", kSkeleton, "<PARENTID>0</PARENTID>", "<PARENTID>99</PARENTID>"},
        {"a child past the bones", kSkeleton, "<CHILDID>1</CHILDID>", "<CHILDID>77</CHILDID>"},
        {"a child whose parent is another bone", kSkeleton, "<CHILDID>1</CHILDID>", "<CHILDID>3</CHILDID>"},
        {"a bone that is its own ancestor", kSkeleton, "<PARENTID>-1</PARENTID>", "<PARENTID>1</PARENTID>"},
        {"a bone without a name", kSkeleton, "NAME=\"Hips\"", ""},
        {"a translation without text", kSkeleton, "<TRANSLATION>0 0 95</TRANSLATION>", "<TRANSLATION></TRANSLATION>"},
        {"more bones announced than held", kSkeleton, "NUMBONES=\"16\"", "NUMBONES=\"17\""},
        {"a track of a bone past the bones", kAnimation, "BONEID=\"0\"", "BONEID=\"99\""},
        {"a track without keyframes", kAnimation, "NUMKEYFRAMES=\"2\"", "NUMKEYFRAMES=\"0\""},
        {"a rotation of three numbers", kAnimation, "<ROTATION>0 0 0 1</ROTATION>", "<ROTATION>0 0 0</ROTATION>"},
        {"an influence of a bone past the bones", kMesh, "<INFLUENCE ID=\"14\">", "<INFLUENCE ID=\"99\">"},
        {"a face of a vertex past the vertices", kMesh, "VERTEXID=\"0 1 16\"", "VERTEXID=\"0 1 9999\""},
        {"fewer vertices announced than held", kMesh, "NUMVERTICES=\"111\"", "NUMVERTICES=\"5\""},
        {"a vertex without its position", kMesh, "<POS>19 0 80</POS>", ""},
        {"its root element broken", kMesh, "<MESH", "MESH"},
    };
    const char* const shipped[] = {kShippedSkeleton, kShippedAnimation, kShippedMesh};
    // The copies keep the extensions of the shipped files, so that a refusal comes from the
    // contents and not from the name.
    const char* const names[] = {"upper.xsf", "attention.xaf", "cymbalLeft18_mesh.xmf"};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = DamagedCopy(shipped[c.kind], c.pattern, c.replacement, names[c.kind]);
        std::string reason;
        const bool passed = c.kind == kSkeleton ? ModelFileCheck::Skeleton(path, reason)
                            : c.kind == kAnimation ? ModelFileCheck::Animation(path, kShippedBones, reason)
                                                   : ModelFileCheck::Mesh(path, kShippedBones, reason);
        EXPECT_FALSE(passed);
        // A refusal must also say why; the reason starts empty for each case, so text found here
        // was set by this check.
        EXPECT_FALSE(reason.empty());

        // The shipped files but the damaged one, through a configuration.
        std::string files[] = {kShippedSkeleton, kShippedAnimation, kShippedMesh};
        // Only the file of the case's kind is swapped for the damaged copy. The loader meets the
        // same damage as the direct check, beside two shipped files.
        files[c.kind] = path;
        const std::string config = testsupport::TempFolder("damaged models") + "/model.cfg";
        testsupport::WriteBytes(config, "skeleton = " + files[0] + "\nanimation = " + files[1] +
                                            "\nmesh = " + files[2] + "\n");
        // Silences the wx log until the end of this pass of the loop, as the refusals are
        // expected.
        wxLogNull quiet;
        EXPECT_FALSE(CalCoreModelLoader().LoadCalCoreModel(config));
    }

    // The binary forms are not read.
    std::string reason;
    const std::string binary = testsupport::TempFolder("damaged models") + "/upper.csf";
    // The copy holds the sound XML skeleton and differs in its name alone, so this refusal rests
    // on the .csf extension.
    fs::copy_file(kShippedSkeleton, binary, fs::copy_options::overwrite_existing);
    EXPECT_FALSE(ModelFileCheck::Skeleton(binary, reason));
}

TEST(ModelFileCheck, PassesTheMaterialsCal3DReadsAndCal3DLoadsThem)
{
    int shipped = 0;
    for (const char* folder : {"data", "Uniforms", "bitmaps"})
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".xrf")
            {
                std::string reason;
                EXPECT_TRUE(ModelFileCheck::Material(entry.path().string(), reason))
                    << entry.path() << ": " << reason;
                ++shipped;
            }
    EXPECT_GT(shipped, 0) << "no materials under data/, Uniforms/ and bitmaps/";

    // What Cal3D itself writes, in both forms.
    CalCoreMaterialPtr written(new CalCoreMaterial);
    written->setDiffuseColor({10, 20, 30, 255});
    // 12.5 has an exact binary form and a short decimal one, so it comes back unchanged from both
    // the text and the binary files. The forms below all use it, which lets one comparison serve
    // them all.
    written->setShininess(12.5f);
    // Makes the two map slots first, because setMap fills a slot that exists and does not add one.
    written->reserve(2);
    written->setMap(0, CalCoreMaterial::Map{"Shirt.png", nullptr});
    written->setMap(1, CalCoreMaterial::Map{"ShirtAlpha.tga", nullptr});
    const std::string folder = testsupport::TempFolder("materials");
    // The saver picks the form by the extension: XML for .xrf, binary for .crf.
    ASSERT_TRUE(CalSaver::saveCoreMaterial(folder + "/saved.xrf", written.get()));
    ASSERT_TRUE(CalSaver::saveCoreMaterial(folder + "/saved.crf", written.get()));

    const std::string plain = XmlMaterial("<MATERIAL VERSION=\"1000\" NUMMAPS=\"1\">", "1 2 3 4", "12.5",
                                          "<MAP>Shirt.png</MAP>\n");
    std::string crlf;
    for (const char c : plain)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const struct
    {
        const char* what;
        std::string path;
        // The number of maps the loaded material must have, which shows that the map elements were
        // read and not just the colours and shininess.
        int maps;
    } forms[] = {
        {"Cal3D's XML", folder + "/saved.xrf", 2},
        {"Cal3D's binary", folder + "/saved.crf", 2},
        {"the program's form", MaterialFile("plain.XRF", plain), 1},
        {"with line ends of two bytes", MaterialFile("crlf.xrf", crlf), 1},
        {"after a declaration", MaterialFile("declared.xrf", "<?xml version=\"1.0\"?>\n" + plain), 1},
        {"the form of a header and a material",
         MaterialFile("header.xrf", "<HEADER MAGIC=\"XRF\" VERSION=\"910\" />\n" +
                                        XmlMaterial("<MATERIAL NUMMAPS=\"0\">", "1 2 3", "12.5", "")),
         0},
        {"binary under any other name", MaterialFile("binary.png", BinaryMaterial(1000, 12.5f, 1, {{"a.png", 6}})), 1},
    };
    for (const auto& form : forms)
    {
        SCOPED_TRACE(form.what);
        std::string reason;
        EXPECT_TRUE(ModelFileCheck::Material(form.path, reason)) << reason;
        const int id = ModelFileCheck::LoadMaterial(MaterialModel(), form.path);
        // Stops the test on a refused file, since the next lines use the id to fetch the material
        // and -1 would find none.
        ASSERT_GE(id, 0);
        EXPECT_FLOAT_EQ(MaterialModel().getCoreMaterial(id)->getShininess(), 12.5f);
        EXPECT_EQ(MaterialModel().getCoreMaterial(id)->getMapCount(), form.maps);
    }
}

TEST(ModelFileCheck, RefusesMaterialsCal3DWouldReadThroughNothingOrAllocateForUnread)
{
    // The defaults make a material that passes, so a case spells out just the part it damages.
    // Arguments before that part must be repeated, as with a bad shininess after a good colour.
    const auto xml = [](const std::string& root, const std::string& colour = "1 2 3 4",
                        const std::string& shininess = "1", const std::string& maps = "") {
        return XmlMaterial(root, colour, shininess, maps);
    };
    const std::string root = "<MATERIAL VERSION=\"1000\">";
    std::string nineMaps, deep;
    for (int map = 0; map < 9; ++map)
        nineMaps += "<MAP>a.png</MAP>";
    // The tags are opened and not closed, so each one nests inside the last, 5000 deep.
    for (int i = 0; i < 5000; ++i)
        deep += "<MAP>";
    const std::string header = "<HEADER MAGIC=\"XRF\" VERSION=\"1000\"/>";
    const struct
    {
        const char* what;
        const char* name;
        // A std::string and not a plain pointer, because binary materials and the case with a NUL
        // hold zero bytes that would end a C string early. The name's extension matters too: XML
        // that passes as .xrf is refused as .crf.
        std::string bytes;
    } cases[] = {
        {"a header without MAGIC", "a.xrf", "<HEADER VERSION=\"1000\"/>\n" + xml("<MATERIAL>")},
        {"a header without VERSION", "a.xrf", "<HEADER MAGIC=\"XRF\"/>\n" + xml("<MATERIAL>")},
        {"a header of another kind", "a.xrf", "<HEADER MAGIC=\"XMF\" VERSION=\"1000\"/>" + xml("<MATERIAL>")},
        {"a header and nothing after it", "a.xrf", header},
        {"a material without VERSION", "a.xrf", xml("<MATERIAL NUMMAPS=\"0\">")},
        {"a version Cal3D does not read", "a.xrf", xml("<MATERIAL VERSION=\"600\">")},
        {"a version that is no whole number", "a.xrf", xml("<MATERIAL VERSION=\"1e3\">")},
        {"no colours", "a.xrf", root + "<SHININESS>1</SHININESS></MATERIAL>"},
        {"the colours out of order", "a.xrf",
         root + "<DIFFUSE>1 1 1 1</DIFFUSE><AMBIENT>1 1 1 1</AMBIENT><SPECULAR>1 1 1 1</SPECULAR>"
                "<SHININESS>1</SHININESS></MATERIAL>"},
        {"a colour without text", "a.xrf", xml(root, "")},
        {"a colour of two numbers", "a.xrf", xml(root, "1 2")},
        {"a colour of decimals", "a.xrf", xml(root, "0.5 0.5 0.5 1")},
        {"a shininess no float holds", "a.xrf", xml(root, "1 2 3 4", "1e39")},
        {"a map without text", "a.xrf", xml(root, "1 2 3 4", "1", "<MAP/>")},
        {"more maps than a material has", "a.xrf", xml(root, "1 2 3 4", "1", nineMaps)},
        {"an element after the material", "a.xrf", xml(root) + "<MATERIAL/>"},
        {"a byte-order mark", "a.xrf", "\xEF\xBB\xBF" + xml(root)},
        {"a NUL", "a.xrf", xml(root) + std::string(1, '\0')},
        {"nesting deeper than the parser's stack", "a.xrf", xml(root, "1 2 3 4", "1", deep)},
        {"empty", "a.xrf", ""},
        {"larger than a material", "a.xrf", xml(root) + std::string(70000, ' ')},
        {"a map count of 2^31 - 1", "a.crf", BinaryMaterial(1000, 1.0f, 0x7FFFFFFF, {})},
        {"more maps than a material has", "a.crf",
         BinaryMaterial(1000, 1.0f, 9, std::vector<std::string>(9, {"a", 2}))},
        {"a map name past the file's end", "a.crf", BinaryMaterial(1000, 1.0f, 1, {}) + Little32(0x7FFFFFF0) + "a"},
        {"a map name without its NUL", "a.crf", BinaryMaterial(1000, 1.0f, 1, {"a.png"})},
        {"a map name of no bytes", "a.crf", BinaryMaterial(1000, 1.0f, 1, {""})},
        {"fewer maps than announced", "a.crf", BinaryMaterial(1000, 1.0f, 2, {{"a", 2}})},
        {"bytes after the last map", "a.crf", BinaryMaterial(1000, 1.0f, 0, {}) + "x"},
        {"a shininess that is not finite", "a.crf",
         BinaryMaterial(1000, std::numeric_limits<float>::infinity(), 0, {})},
        {"a version Cal3D does not read", "a.crf", BinaryMaterial(1200, 1.0f, 0, {})},
        {"an XML material under a binary name", "a.crf", xml(root)},
        {"cut short", "a.crf", BinaryMaterial(1000, 1.0f, 0, {}).substr(0, 10)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string reason;
        // The bytes are checked in memory first and then again from a file, so both entry points
        // must refuse them. The reason is examined after the first check only, as its text would
        // still be there after the second.
        EXPECT_FALSE(ModelFileCheck::MaterialBytes(c.name, c.bytes, reason));
        EXPECT_FALSE(reason.empty());
        const std::string path = MaterialFile(c.name, c.bytes);
        EXPECT_FALSE(ModelFileCheck::Material(path, reason));
        wxLogNull quiet;
        // The loader must turn the file away by itself, with -1 in place of an id, even when its
        // caller has not run the check.
        EXPECT_EQ(ModelFileCheck::LoadMaterial(MaterialModel(), path), -1);
    }
    // A folder, and a name whose part before a NUL names a file.
    std::string reason;
    // The folder carries a material's extension, so the name alone does not give it away.
    fs::create_directories(testsupport::TempFolder("materials") + "/folder.xrf");
    EXPECT_FALSE(ModelFileCheck::Material(testsupport::TempFolder("materials") + "/folder.xrf", reason));
    // This also shows that the undamaged base of the XML cases passes, so their refusals come from
    // the damage.
    const std::string good = MaterialFile("good.xrf", xml(root));
    EXPECT_TRUE(ModelFileCheck::Material(good, reason)) << reason;
    // A C function given this name would stop at the NUL and open the good file just accepted. The
    // refusal must therefore come from the whole name.
    EXPECT_FALSE(ModelFileCheck::Material(good + std::string(1, '\0') + ".crf", reason));
}

TEST(ModelFileCheck, AConfigurationNamingAFileWithANulMakesNoModel)
{
    // Up to the NUL the skeleton's name is the folder "data/Male01", which
    // the XML parser would open as a file of endless length.
    const std::string config = testsupport::TempFolder("damaged models") + "/nul.cfg";
    // The explicit length carries the text past the NUL; without it the configuration would end at
    // "Male01" and the case would not be tested.
    testsupport::WriteBytes(config, std::string("path = data/\nskeleton = Male01\0.xsf\n", 37));
    wxLogNull quiet;
    EXPECT_FALSE(CalCoreModelLoader().LoadCalCoreModel(config));
    std::string reason;
    fs::create_directories(testsupport::TempFolder("damaged models") + "/folder.xsf");
    EXPECT_FALSE(ModelFileCheck::Skeleton(testsupport::TempFolder("damaged models") + "/folder.xsf", reason));
    // The exact reason is compared to show that the folder was recognised as one, and not refused
    // later as a skeleton that could not be parsed.
    EXPECT_EQ(reason, "it is not a file");
}
