// Reading model configuration files into core models: the line rules, each
// row checked by what was loaded and what was logged; the texture of every
// material map by its file's kind; numbers read alike under any locale.
#include "core/TextureSlot.h"
#include "models/CalCoreModelLoader.h"
#include "models/MaterialTextures.h"
#include "support/LogCapture.h"
#include "support/RecordingTextureUploader.h"
#include "support/ScopedSeam.h"
#include "support/TestFiles.h"

#include <cal3d/coreanimation.h>
#include <cal3d/corebone.h>
#include <cal3d/corekeyframe.h>
#include <cal3d/corematerial.h>
#include <cal3d/coremodel.h>
#include <cal3d/coreskeleton.h>
#include <cal3d/coretrack.h>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{
using testsupport::LogCapture;

// Loads small configuration files and compares the resulting models and log messages with what the
// lines should give. Config writes a text to a temporary file, the loader turns its path into a
// core model, and Counts reduces that model to numbers a table row can hold. The texture tests
// build tiny TGA and RAW files byte by byte and read back the decoded pixels, and the last one
// swaps the uploader to see when textures reach it. Data files are named by relative paths, so the
// working folder matters.
struct Loaded
{
    bool model;
    int meshes;
    int materials;
};

// A failed load gives a null model, told here as false and zeros, so that failing rows compare
// like the others.
Loaded Counts(const CoreModelPtr& model)
{
    if (!model)
        return {false, 0, 0};
    return {true, model->getCoreMeshCount(), model->getCoreMaterialCount()};
}

// The name becomes the file name, so it must be one the file system takes. The .cfg ending is part
// of messages the table expects.
std::string Config(const std::string& name, const std::string& text)
{
    const std::string path = testsupport::TempFolder("configs") + "/" + name + ".cfg";
    testsupport::WriteBytes(path, text);
    return path;
}

const std::string kMarker = "path = data/LowPolyMarker/\nskeleton = marker.xsf\n";

struct Row
{
    const char* name;
    std::string text;
    Loaded expected;
    // Text of the line logged at the level, empty for none.
    std::string logged;
    // Looked at just when a text is expected; otherwise neither warnings nor errors may appear.
    wxLogLevel level;
};

TEST(ModelConfiguration, ReadsItsLinesByTheRules)
{
    const Row rows[] = {
        {"last line without line feed", kMarker + "mesh = marker_mesh.xmf", {true, 0, 0}, "", wxLOG_Warning},
        {"LF ends", kMarker + "mesh = marker_mesh.xmf\nmaterial = marker_material.xrf\n", {true, 1, 1}, "",
         wxLOG_Warning},
        {"CR LF ends", "path = data/LowPolyMarker/\r\nskeleton = marker.xsf\r\n\r\nmesh = marker_mesh.xmf\r\n",
         {true, 1, 0}, "", wxLOG_Warning},
        {"no blanks around =", "path=data/LowPolyMarker/\nskeleton=marker.xsf\nmesh=marker_mesh.xmf\n", {true, 1, 0}, "",
         wxLOG_Warning},
        {"tabs and blanks around =", "path \t=\t data/LowPolyMarker/\nskeleton\t= marker.xsf\n", {true, 0, 0}, "",
         wxLOG_Warning},
        {"key without =", kMarker + "mesh marker_mesh.xmf\n", {false, 0, 0}, ".cfg, (3): Invalid syntax",
         wxLOG_Warning},
        {"key then a comment sign", kMarker + "mesh # marker_mesh.xmf\n", {false, 0, 0}, ".cfg, (3): Invalid syntax",
         wxLOG_Warning},
        {"# after a value", kMarker + "scale = 2 # doubled\n", {true, 0, 0}, "", wxLOG_Warning},
        {"wrong case", kMarker + "Mesh = marker_mesh.xmf\n", {false, 0, 0}, "Invalid syntax in file", wxLOG_Error},
        {"line numbers count comments and blanks",
         "# marker\n\n   # indented\npath = data/LowPolyMarker/\nvolume = 3\n", {false, 0, 0}, ".cfg (5)",
         wxLOG_Error},
        {"mesh before skeleton", "path = data/LowPolyMarker/\nmesh = marker_mesh.xmf\nskeleton = marker.xsf\n",
         {false, 0, 0}, "CalError Code4", wxLOG_Error},
        {"blanks ending a value are part of it", kMarker + "mesh = marker_mesh.xmf  \n", {false, 0, 0},
         "CalError Code4", wxLOG_Error},
        {"no path: from the working folder", "skeleton = data/LowPolyMarker/marker.xsf\n", {true, 0, 0}, "",
         wxLOG_Warning},
        {"no skeleton", "path = data/LowPolyMarker/\n", {false, 0, 0}, "names no skeleton", wxLOG_Warning},
        {"scale not a number", kMarker + "scale = large\n", {true, 0, 0}, "", wxLOG_Warning},
        {"missing file", "", {false, 0, 0}, "Failed to open model configuration file", wxLOG_Warning},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        std::string path = Config(row.name, row.text);
        // The row with no text stands for a missing file: the added ending turns the path into one
        // that was not written.
        if (row.text.empty())
            path += ".none";
        LogCapture log;
        const CoreModelPtr model = CalCoreModelLoader().LoadCalCoreModel(path);
        const Loaded loaded = Counts(model);
        EXPECT_EQ(row.expected.model, loaded.model);
        EXPECT_EQ(row.expected.meshes, loaded.meshes);
        EXPECT_EQ(row.expected.materials, loaded.materials);
        if (row.logged.empty())
            EXPECT_EQ(0, log.Count(wxLOG_Warning) + log.Count(wxLOG_Error));
        else
            EXPECT_TRUE(log.Contains(row.logged, row.level));
        // The library's error is told in three lines: code, line and file.
        if (row.logged.rfind("CalError", 0) == 0)
        {
            const std::string errors = log.Messages(wxLOG_Error);
            size_t lines = 0;
            // Each search begins one character past the last hit, so a message is counted once.
            for (size_t at = errors.find(" CalError "); at != std::string::npos; at = errors.find(" CalError ", at + 1))
                ++lines;
            EXPECT_EQ(3u, lines) << errors;
        }
    }
}

float RootHeight(const CoreModelPtr& model)
{
    // Needs a model with a skeleton. The height of bone 0 grows with the scale, so this one number
    // tells which factor was applied.
    return model->getCoreSkeleton()->getCoreBone(0)->getTranslation().z;
}

TEST(ModelConfiguration, ScalesOnceByTheLastScaleRead)
{
    // The root stands at 95 unscaled. Scale 3 read before the skeleton and 2 after it give 95 * 2
    // = 190, not 285 or 570, so the factors do not multiply and the last one wins. A scale that is
    // not a number counts as 0.
    const std::string lower = "path = data/LowerBody/\nskeleton = lower.xsf\n";
    EXPECT_FLOAT_EQ(95.0f, RootHeight(CalCoreModelLoader().LoadCalCoreModel(Config("unscaled", lower))));
    EXPECT_FLOAT_EQ(190.0f,
                    RootHeight(CalCoreModelLoader().LoadCalCoreModel(Config("twice", "scale = 3\n" + lower + "scale = 2 # x\n"))));
    EXPECT_FLOAT_EQ(0.0f, RootHeight(CalCoreModelLoader().LoadCalCoreModel(Config("zero", lower + "scale = big\n"))));
}

TEST(ModelConfiguration, MapsTakeThePathInForceAtTheEnd)
{
    // The material is read from the folder of its line; its map from the
    // folder of the last path line.
    const std::string material = kMarker + "path = bitmaps/Equipment/\nmaterial = drum_material.xrf\n";
    LogCapture log;
    CoreModelPtr found = CalCoreModelLoader().LoadCalCoreModel(Config("map found", material));
    ASSERT_TRUE(found);
    TextureSlot* texture = MaterialTextures::GetMapTexture(*found->getCoreMaterial(0), 0);
    ASSERT_NE(nullptr, texture);
    EXPECT_TRUE(texture->HasPixels());
    EXPECT_EQ("bitmaps/Equipment/", found->getCoreMaterial(0)->getFilename());

    // The extra path line comes after the material, which therefore still loads, but its map is
    // now sought as data/drum.png. The slot exists all the same, without pixels.
    CoreModelPtr moved = CalCoreModelLoader().LoadCalCoreModel(Config("map moved", material + "path = data/\n"));
    ASSERT_TRUE(moved);
    ASSERT_EQ(1, moved->getCoreMaterialCount());
    texture = MaterialTextures::GetMapTexture(*moved->getCoreMaterial(0), 0);
    ASSERT_NE(nullptr, texture);
    EXPECT_FALSE(texture->HasPixels());
    EXPECT_TRUE(log.Contains("IMAGE data/drum.png Does Not Exist"));
}

TEST(ModelConfiguration, KeyframeTimesReadAlikeUnderADecimalCommaLocale)
{
    // Copied into a string, because the next setlocale call may overwrite the buffer the pointer
    // leads to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // A null result means the locale could not be set and nothing was changed, so skipping leaves
    // nothing to restore.
    if (!std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no decimal-comma locale installed";
    const CoreModelPtr model = CalCoreModelLoader().LoadCalCoreModel("data/Male01Bottom.cfg");
    // Restored before the first assertion, which could leave the test early and pass the comma on
    // to later tests.
    std::setlocale(LC_NUMERIC, previous.c_str());
    ASSERT_TRUE(model);
    CalCoreAnimation* walk = model->getCoreAnimation(3);
    EXPECT_FLOAT_EQ(1.0f, walk->getDuration());
    CalCoreTrack* track = walk->getCoreTrack(1);
    ASSERT_NE(nullptr, track);
    // 0.0625 is 1/16 and exact in binary. Under a decimal comma a plain strtod stops at the dot
    // and would give 0.
    EXPECT_FLOAT_EQ(0.0625f, track->getCoreKeyframe(1)->getTime());
}

// ---- Textures of material maps

std::string TgaFile(int type, int bits, const std::string& pixels)
{
    // An 18-byte TGA header for an image 2 pixels wide and 1 high: byte 2 holds the image type,
    // bytes 12 and 14 the low halves of width and height, byte 16 the bits per pixel. Colour
    // pixels follow in blue, green, red order, so 01 02 03 is expected back as 03 02 01.
    std::string h(18, '\0');
    h[2] = static_cast<char>(type);
    h[12] = 2;
    h[14] = 1;
    h[16] = static_cast<char>(bits);
    h[17] = 0x20;
    return h + pixels;
}

std::string RawFile(int width, int depth, const std::string& pixels)
{
    // The width is split over two bytes, low byte first. 200 is above 127, so a loader that took
    // the low byte as signed would get -56 instead.
    std::string h(12, '\0');
    h[0] = static_cast<char>(width & 0xFF);
    h[1] = static_cast<char>(width >> 8);
    h[4] = 1;
    h[8] = static_cast<char>(depth);
    return h + pixels;
}

TEST(ModelTextures, TakeTheirPathFromTheExtension)
{
    const std::string folder = testsupport::TempFolder("maps");
    testsupport::WriteBytes(folder + "/colour.TGA", TgaFile(2, 24, "\x01\x02\x03\x04\x05\x06"));
    testsupport::WriteBytes(folder + "/alpha.tga", TgaFile(2, 32, "\x01\x02\x03\x04\x05\x06\x07\x08"));
    testsupport::WriteBytes(folder + "/grey.tga", TgaFile(3, 8, "\x10\x20"));
    testsupport::WriteBytes(folder + "/wide.image.raw", RawFile(200, 3, std::string(600, 'a')));
    testsupport::WriteBytes(folder + "/four.raw", RawFile(2, 4, "abcdefgh"));
    testsupport::WriteBytes(folder + "/one.raw", RawFile(2, 1, "\x10\x20"));
    testsupport::WriteBytes(folder + "/two.raw", RawFile(2, 2, "\x30\x31\x40\x41"));
    // Overwriting is allowed because a copy from an earlier run may still lie there, and copy_file
    // would otherwise throw.
    std::filesystem::copy_file("bitmaps/Equipment/drum.png", folder + "/picture", 
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file("bitmaps/Equipment/drum.png", folder + "/picture.png",
                               std::filesystem::copy_options::overwrite_existing);
    CalCoreModelLoader loader;
    using Format = TexturePixels::Format;
    struct Case
    {
        const char* file;
        bool alpha;
        Format format;
        int width;
        // Built from a C string, so it ends at the first zero byte; the sample pixels therefore
        // hold no zeros. The rows for one.raw and two.raw give two pixels, to show the step from
        // one to the next: 30 31 40 41 yields 30 40.
        std::string first;  // the first pixel's bytes
    } cases[] = {
        // A 24-bit TGA becomes RGBA with alpha 255; a 32-bit one keeps its alpha.
        {"colour.TGA", false, Format::Rgba, 2, "\x03\x02\x01\xff"},
        {"alpha.tga", false, Format::Rgba, 2, "\x03\x02\x01\x04"},
        // As a transparency map: the red channel, or the grey.
        {"alpha.tga", true, Format::Alpha, 2, "\x03"},
        {"grey.tga", true, Format::Alpha, 2, "\x10"},
        {"grey.tga", false, Format::Rgb, 2, "\x10\x10\x10"},
        {"wide.image.raw", false, Format::Rgb, 200, "aaa"},
        {"four.raw", false, Format::Rgba, 2, "abcd"},
        {"four.raw", true, Format::Alpha, 2, "a"},
        // A transparency map of any depth: the first byte of each pixel.
        {"one.raw", true, Format::Alpha, 2, "\x10\x20"},
        {"two.raw", true, Format::Alpha, 2, "\x30\x40"},
        // No extension, or one of any other kind: an image of the toolkit's.
        {"picture", false, Format::Rgb, 512, "\xff\xff\xff"},
        {"picture.png", false, Format::Rgb, 512, "\xff\xff\xff"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.file) + (c.alpha ? " as alpha" : " as colour"));
        const std::string path = folder + "/" + c.file;
        const std::unique_ptr<TextureSlot> slot = c.alpha ? loader.LoadTextureAlpha(path) : loader.LoadTexture(path);
        ASSERT_NE(nullptr, slot);
        const TexturePixels& pixels = slot->GetPixels();
        EXPECT_EQ(c.format, pixels.format);
        EXPECT_EQ(c.width, pixels.width);
        EXPECT_EQ(c.first, std::string(pixels.bytes.begin(), pixels.bytes.begin() + c.first.size()));
    }

    // A colour texture of one byte a pixel is refused.
    EXPECT_EQ(nullptr, loader.LoadTexture(folder + "/one.raw"));

    // A picture is no transparency map; a missing file is logged.
    LogCapture log;
    EXPECT_EQ(nullptr, loader.LoadTextureAlpha(folder + "/picture.png"));
    // Checked before the missing files are tried, since those add warnings of their own to the
    // same capture.
    EXPECT_EQ(0, log.Count(wxLOG_Warning) + log.Count(wxLOG_Error));
    EXPECT_EQ(nullptr, loader.LoadTexture(folder + "/none.raw"));
    EXPECT_TRUE(log.Contains("Texture file '" + folder + "/none.raw'' not found.", wxLOG_Warning));
    EXPECT_EQ(nullptr, loader.LoadTexture(folder + "/none.tga"));
    EXPECT_TRUE(log.Contains("FAIL load tga: " + folder + "/none.tga", wxLOG_Warning));
    EXPECT_EQ(nullptr, loader.LoadTexture(folder + "/none.png"));
    EXPECT_TRUE(log.Contains("UNABLE TO LOAD Uniform Texture file", wxLOG_Warning));
}

TEST(ModelTextures, AreMadeOnlyWhenFirstBound)
{
    // Declared outside the block so that it outlives the model and can record the deletions made
    // when the model goes.
    testsupport::ScopedSeam<TextureUploader, testsupport::RecordingTextureUploader> uploader;
    {
        const CoreModelPtr model = CalCoreModelLoader().LoadCalCoreModel(
            Config("textured", kMarker + "path = bitmaps/Equipment/\nmaterial = guardFlag_material.xrf\n"));
        ASSERT_TRUE(model);
        EXPECT_TRUE(uploader->uploads.empty());
        CalCoreMaterial& material = *model->getCoreMaterial(0);
        TextureSlot* colour = MaterialTextures::GetMapTexture(material, 0);
        TextureSlot* shape = MaterialTextures::GetMapTexture(material, 1);
        ASSERT_TRUE(colour && shape);
        // Loading alone has uploaded nothing. The first GetName uploads the map, and the second
        // returns the same name without another upload.
        const unsigned name = colour->GetName();
        EXPECT_EQ(name, colour->GetName());
        ASSERT_EQ(1u, uploader->uploads.size());
        EXPECT_EQ(TexturePixels::Format::Rgb, uploader->uploads[0].format);
        // The second map has a slot of its own, so its first use adds an upload, this time in the
        // alpha format.
        shape->GetName();
        ASSERT_EQ(2u, uploader->uploads.size());
        EXPECT_EQ(TexturePixels::Format::Alpha, uploader->uploads[1].format);
    }
    // The model's deletion deletes the textures it made.
    EXPECT_EQ(2u, uploader->deleted.size());
}
} // namespace
