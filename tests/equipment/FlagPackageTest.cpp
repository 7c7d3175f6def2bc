// Flags and their packages: what a saved flag reads back as in both overlay
// states, the cloth's texture at each scale and its shape as alpha, entries
// in any order, damaged packages refused whole, saves that keep the old package, and the cloth's
// textures made at their first bind.
#include <gtest/gtest.h>

#include "EquipmentTestSupport.h"
#include "app/ContentFolders.h"
#include "equipment/Flag.h"
#include "support/DiskCalls.h"
#include "support/GlCanvas.h"
#include "support/LogCapture.h"
#include "support/ZipFiles.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace equipmenttest;

namespace
{
// A texture whose left half is red and right half blue, so that scaling
// shows where each half went.
wxImage Halves()
{
    wxImage image = Filled(100, 50, 255, 0, 0);
    image.SetRGB(wxRect(50, 0, 50, 50), 0, 0, 255);
    return image;
}

// A shape whose left half has no red (but full green and blue).
wxImage Shape()
{
    wxImage image = Filled(64, 32, 255, 0, 0);
    image.SetRGB(wxRect(0, 0, 32, 32), 0, 255, 255);
    return image;
}

void PaintFlag(Flag& flag, bool overlay)
{
    flag.SetName("Sunrise");
    flag.SetCreator("Ann");
    flag.SetTexture(Halves());
    flag.SetShape(Shape());
    flag.SetBanner(Filled(300, 100, 1, 2, 3));
    flag.SetFlagColour(wxColour(10, 20, 30));
    flag.SetOpacity(128);
    flag.SetColourOverlay(overlay);
    flag.SetPoleColour(wxColour(200, 100, 50));
}

class FlagPackageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _folder = PackageFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        _path = _folder / "Sunrise.flag";
    }

    void SavePainted(bool overlay = true)
    {
        Flag flag;
        PaintFlag(flag, overlay);
        ASSERT_TRUE(flag.SaveFlag(wxFileName(_path.string())));
    }

    std::string Entry(const std::string& name) const
    {
        for (const auto& [entry, bytes] : testsupport::ReadZip(_path.string()))
            if (entry == name)
                return bytes;
        return std::string();
    }

    ScopedKindModels _models;
    fs::path _folder;
    fs::path _path;
};

TEST_F(FlagPackageTest, SavedFlagReadsBackInBothOverlayStates)
{
    for (const bool overlay : {true, false})
    {
        SCOPED_TRACE(overlay ? "overlay" : "no overlay");
        SavePainted(overlay);
        EXPECT_EQ(testsupport::ZipEntryNames(_path.string()),
                  (std::vector<std::string>{"Flag.flg", "Flag.xrf", "Pole.xrf", "Texture.png", "Shape.png",
                                            "Banner.png"}));
        const std::string profile = Entry("Flag.flg");
        EXPECT_NE(profile.find("<SCALEX>1.000000</SCALEX>"), std::string::npos) << profile;
        EXPECT_NE(profile.find(overlay ? "<COLOUR_OVERLAY>1<" : "<COLOUR_OVERLAY>0<"), std::string::npos);
        EXPECT_EQ(profile.find("EDITABLE"), std::string::npos);
        EXPECT_NE(profile.find("<FLAG_COLOUR>10 20 30 255<"), std::string::npos) << profile;
        // The cloth is the flag colour with the overlay on, else white; the
        // opacity is its alpha either way.
        const std::string cloth = Entry("Flag.xrf");
        const std::string colour = overlay ? "10 20 30 128" : "255 255 255 128";
        for (const char* element : {"AMBIENT", "DIFFUSE", "SPECULAR"})
            EXPECT_NE(cloth.find(std::string("<") + element + ">" + colour + "<"), std::string::npos) << cloth;
        EXPECT_NE(Entry("Pole.xrf").find("<DIFFUSE>200 100 50 255<"), std::string::npos);

        Flag read;
        ASSERT_TRUE(read.LoadFlag(wxFileName(_path.string()), true));
        EXPECT_TRUE(read.IsLoaded());
        EXPECT_TRUE(read.IsProfileLoaded());
        EXPECT_TRUE(read.IsEditable());
        EXPECT_EQ(read.GetName(), "Sunrise");
        EXPECT_EQ(read.GetCreator(), "Ann");
        EXPECT_EQ(read.GetColourOverlay(), overlay);
        EXPECT_EQ(read.GetFlagColour(), wxColour(10, 20, 30)) << "the chosen colour is kept either way";
        EXPECT_EQ(read.GetOpacity(), 128);
        EXPECT_EQ(read.GetPoleColour(), wxColour(200, 100, 50));
        EXPECT_EQ(read.GetTexture().GetSize(), wxSize(512, 512));
        EXPECT_EQ(read.GetShape().GetSize(), wxSize(64, 32));
        EXPECT_EQ(read.GetBanner().GetSize(), wxSize(300, 100));
        CalCoreModel* sally = _models->GetCoreModel("Sally");
        ASSERT_GE(read.GetFlagMaterialId(), 0);
        EXPECT_EQ(sally->getCoreMaterial(read.GetFlagMaterialId()), read.GetFlagMaterial().get());
        EXPECT_EQ(read.GetFlagMaterial()->getDiffuseColor().alpha, 128);
        ASSERT_GE(read.GetPoleMaterialId(), 0);
        EXPECT_EQ(sally->getCoreMaterial(read.GetPoleMaterialId()), read.GetPoleMaterial().get());
    }
    // Without images the cloth still gets its textures; the pole is
    // registered once however often the flag is read.
    Flag bare;
    ASSERT_TRUE(bare.LoadFlag(wxFileName(_path.string()), false));
    const int pole = bare.GetPoleMaterialId();
    ASSERT_TRUE(bare.LoadFlag(wxFileName(_path.string()), false));
    EXPECT_EQ(bare.GetPoleMaterialId(), pole);
    EXPECT_FALSE(bare.GetTexture().IsOk());
    EXPECT_FALSE(bare.GetBanner().IsOk());
    ASSERT_NE(bare.GetMapTexture(0), nullptr);
    EXPECT_EQ(bare.GetMapTexture(0)->GetPixels().width, 512);
    ASSERT_NE(bare.GetMapTexture(1), nullptr);
    EXPECT_EQ(bare.GetMapTexture(1)->GetPixels().format, TexturePixels::Format::Alpha);
}

TEST_F(FlagPackageTest, ScaleZoomsTheTextureFromItsTopLeftCorner)
{
    Flag unloaded;
    unloaded.SetTexture(Halves());
    EXPECT_EQ(unloaded.GetTexture().GetSize(), wxSize(512, 512));
    unloaded.SetScale(0.0f, -2.0f);
    EXPECT_FLOAT_EQ(unloaded.GetScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(unloaded.GetScaleY(), 1.0f);
    unloaded.SetScale(0.5f, 1.0f);
    EXPECT_EQ(unloaded.GetMapTexture(0), nullptr) << "a flag not loaded makes no texture";

    SavePainted();
    Flag flag;
    ASSERT_TRUE(flag.LoadFlag(wxFileName(_path.string()), true));
    const long red = 0xff0000, blue = 0x0000ff;
    const struct
    {
        float x, y;
        // Pixels (x, y) and the colour each holds; -1 for the fill, -2 for
        // anything but the fill.
        std::vector<std::array<long, 3>> pixels;
    } rows[] = {
        {1.0f, 1.0f, {{10, 10, red}, {500, 500, blue}}},
        // Squeezed into the left half: both halves there, the right the fill.
        {0.5f, 1.0f, {{10, 10, red}, {200, 10, blue}, {400, 10, -1}}},
        // The top-left quarter enlarged over the whole texture.
        {2.0f, 2.0f, {{10, 10, red}, {400, 400, red}}},
        {0.25f, 0.25f, {{10, 10, red}, {100, 10, blue}, {200, 200, -1}}},
        // Too small to show a pixel: still one pixel, never none.
        {0.0001f, 0.0001f, {{0, 0, -2}, {10, 10, -1}}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.x << " x " << row.y);
        flag.SetScale(row.x, row.y);
        const TextureSlot* slot = flag.GetMapTexture(0);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->GetPixels().width, 512);
        EXPECT_EQ(slot->GetPixels().height, 512);
        const long fill = SlotPixel(*slot, 511, 511);
        for (const auto& [x, y, colour] : row.pixels)
            if (colour == -2)
                EXPECT_NE(SlotPixel(*slot, int(x), int(y)), fill) << x << ", " << y;
            else
                EXPECT_EQ(SlotPixel(*slot, int(x), int(y)), colour == -1 ? fill : colour) << x << ", " << y;
    }
    // Clearing whitens the texture and puts the scale back.
    flag.ClearTexture();
    EXPECT_FLOAT_EQ(flag.GetScaleX(), 1.0f);
    EXPECT_EQ(ColourAt(flag.GetTexture(), 400, 10), 0xffffff);
    EXPECT_EQ(SlotPixel(*flag.GetMapTexture(0), 10, 10), 0xffffff);

    // Only the shape's red channel becomes the cloth's alpha.
    const TextureSlot* alpha = flag.GetMapTexture(1);
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->GetPixels().format, TexturePixels::Format::Alpha);
    EXPECT_EQ(SlotPixel(*alpha, 5, 5), 0);
    EXPECT_EQ(SlotPixel(*alpha, 40, 5), 255);
}

TEST_F(FlagPackageTest, DamagedPackagesAreRefusedWholeAndChangeNothing)
{
    SavePainted();
    const testsupport::ZipEntryList good = testsupport::ReadZip(_path.string());
    const auto without = [&good](const std::string& name) {
        testsupport::ZipEntryList entries;
        for (const auto& entry : good)
            if (entry.first != name)
                entries.push_back(entry);
        return entries;
    };
    const auto replaced = [&good](const std::string& name, const std::string& bytes) {
        testsupport::ZipEntryList entries = good;
        for (auto& entry : entries)
            if (entry.first == name)
                entry.second = bytes;
        return entries;
    };
    std::string cloth = good[1].second;
    // The map's partner element removed: a MAP is the material's last element.
    cloth.erase(cloth.find("<MAP_ALPHA>"), cloth.find("</MAP_ALPHA>") + 12 - cloth.find("<MAP_ALPHA>"));
    const struct
    {
        const char* what;
        testsupport::ZipEntryList entries;
    } rows[] = {
        {"a cloth material without a root", replaced("Flag.xrf", "<?xml version=\"1.0\"?>")},
        {"a cloth material of another root", replaced("Flag.xrf", "<FLAG/>")},
        {"a material element last", replaced("Flag.xrf", cloth)},
        {"a profile that is no XML", replaced("Flag.flg", "<FLAG NAME=")},
        {"a pole that is no XML", replaced("Pole.xrf", "<MATERIAL")},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const fs::path path = _folder / "Damaged.flag";
        testsupport::WriteZip(path, row.entries);
        const std::string bytes = testsupport::ReadBytes(path);
        Flag flag;
        flag.SetName("Kept");
        flag.LoadPoleMaterial();
        const int materials = _models->MaterialsOf("Sally");
        testsupport::LogCapture log;
        EXPECT_FALSE(flag.LoadFlag(wxFileName(path.string()), true));
        EXPECT_GT(log.Count(wxLOG_Error), 0);
        EXPECT_FALSE(flag.IsLoaded());
        EXPECT_EQ(flag.GetName(), "Kept");
        EXPECT_FALSE(flag.GetFlagMaterial());
        EXPECT_FALSE(flag.GetTexture().IsOk());
        EXPECT_EQ(_models->MaterialsOf("Sally"), materials);
        EXPECT_EQ(testsupport::ReadBytes(path), bytes);
    }
    testsupport::WriteBytes(_folder / "Text.flag", "just text");
    Flag text;
    testsupport::LogCapture log;
    EXPECT_FALSE(text.LoadFlag(wxFileName((_folder / "Text.flag").string()), false));
    EXPECT_FALSE(text.LoadFlag(wxFileName((_folder / "Missing.flag").string()), false));
    EXPECT_FALSE(text.IsLoaded());
}

TEST_F(FlagPackageTest, APackageWithoutAClothMaterialLoadsOnAPlainCloth)
{
    SavePainted();
    testsupport::ZipEntryList entries;
    for (const auto& entry : testsupport::ReadZip(_path.string()))
        if (entry.first != "Flag.xrf")
            entries.push_back(entry);
    const fs::path path = _folder / "Plain.flag";
    testsupport::WriteZip(path, entries);
    Flag flag;
    const int materials = _models->MaterialsOf("Sally");
    testsupport::LogCapture log;
    EXPECT_TRUE(flag.LoadFlag(wxFileName(path.string()), true));
    EXPECT_EQ(0, log.Count(wxLOG_Error));
    EXPECT_TRUE(flag.IsLoaded());
    ASSERT_TRUE(flag.GetFlagMaterial());
    // The pictures are read, but a cloth without maps has none to carry them.
    EXPECT_EQ(0, flag.GetFlagMaterial()->getMapCount());
    EXPECT_EQ(nullptr, flag.GetMapTexture(0));
    EXPECT_TRUE(flag.GetTexture().IsOk());
    // The cloth and the pole registered on the guard.
    EXPECT_EQ(_models->MaterialsOf("Sally"), materials + 2);
    EXPECT_GE(flag.GetFlagMaterialId(), 0);
}

// Packages written by other programs put their entries in any order: the
// pictures and the profile after or before the materials load all the same.
TEST_F(FlagPackageTest, EntriesLoadInAnyOrder)
{
    {
        Flag flag;
        PaintFlag(flag, true);
        flag.SetScale(0.5f, 1.0f);
        ASSERT_TRUE(flag.SaveFlag(wxFileName(_path.string())));
    }
    testsupport::ZipEntryList reversed = testsupport::ReadZip(_path.string());
    std::reverse(reversed.begin(), reversed.end());
    ASSERT_EQ(reversed.front().first, "Banner.png");
    ASSERT_EQ(reversed.back().first, "Flag.flg");
    testsupport::WriteZip(_path, reversed);

    Flag read;
    testsupport::LogCapture log;
    ASSERT_TRUE(read.LoadFlag(wxFileName(_path.string()), true));
    EXPECT_EQ(log.Count(wxLOG_Error), 0);
    EXPECT_TRUE(read.IsLoaded());
    EXPECT_EQ(read.GetName(), "Sunrise");
    EXPECT_FLOAT_EQ(read.GetScaleX(), 0.5f);
    EXPECT_EQ(read.GetShape().GetSize(), wxSize(64, 32));
    EXPECT_EQ(read.GetBanner().GetSize(), wxSize(300, 100));
    // The texture squeezed into the left half by the scale read after it.
    const TextureSlot* colour = read.GetMapTexture(0);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(SlotPixel(*colour, 10, 10), 0xff0000);
    EXPECT_EQ(SlotPixel(*colour, 200, 10), 0x0000ff);
    EXPECT_EQ(SlotPixel(*colour, 400, 10), SlotPixel(*colour, 511, 511));
    const TextureSlot* alpha = read.GetMapTexture(1);
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(SlotPixel(*alpha, 5, 5), 0);
    EXPECT_EQ(SlotPixel(*alpha, 40, 5), 255);
}

TEST_F(FlagPackageTest, ProfileTextsAndEntriesThatAreNotRead)
{
    SavePainted();
    const testsupport::ZipEntryList good = testsupport::ReadZip(_path.string());
    const struct
    {
        const char* profile;
        bool editable;
        float scaleX;
    } rows[] = {
        {"<FLAG NAME=\"N\"><EDITABLE>false</EDITABLE><SCALEX>2.5</SCALEX></FLAG>", false, 2.5f},
        {"<FLAG NAME=\"N\"><EDITABLE>0</EDITABLE><SCALEX>0</SCALEX></FLAG>", false, 1.0f},
        {"<FLAG NAME=\"N\"><EDITABLE>False</EDITABLE><SCALEX>wide</SCALEX></FLAG>", true, 1.0f},
        {"<FLAG NAME=\"N\"><EDITABLE/><SCALEX>0,5</SCALEX></FLAG>", true, 1.0f},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.profile);
        testsupport::ZipEntryList entries = good;
        entries[0].second = row.profile;
        testsupport::WriteZip(_path, entries);
        Flag flag;
        ASSERT_TRUE(flag.LoadProfile(wxFileName(_path.string())));
        EXPECT_TRUE(flag.IsProfileLoaded());
        EXPECT_EQ(flag.IsEditable(), row.editable);
        EXPECT_FLOAT_EQ(flag.GetScaleX(), row.scaleX);
        EXPECT_EQ(flag.GetName(), "N");
    }
    // Entry names are matched exactly: lower-case ones are passed over, and
    // a package without a banner takes the program's.
    testsupport::ZipEntryList lower;
    for (const auto& [name, bytes] : good)
        if (name != "Banner.png")
            lower.push_back({name == "Flag.flg" ? "flag.flg" : name, bytes});
    testsupport::WriteZip(_path, lower);
    Flag flag;
    ASSERT_TRUE(flag.LoadProfile(wxFileName(_path.string())));
    EXPECT_FALSE(flag.IsProfileLoaded());
    ASSERT_TRUE(flag.LoadFlag(wxFileName(_path.string()), true));
    EXPECT_FALSE(flag.IsProfileLoaded());
    EXPECT_EQ(flag.GetBanner().GetSize(), wxSize(512, 256));
}

TEST_F(FlagPackageTest, FailedSavesKeepTheOldPackage)
{
    SavePainted();
    const std::string saved = testsupport::ReadBytes(_path);
    Flag flag;
    PaintFlag(flag, true);
    flag.SetBanner(wxImage());
    testsupport::LogCapture log;
    EXPECT_FALSE(flag.SaveFlag(wxFileName(_path.string())));
    EXPECT_EQ(testsupport::ReadBytes(_path), saved);
    PaintFlag(flag, true);
    EXPECT_FALSE(flag.SaveFlag(wxFileName((_folder / "no" / "such" / "Sunrise.flag").string())));
    EXPECT_EQ(std::distance(fs::directory_iterator(_folder), fs::directory_iterator()), 1);
    for (std::size_t room : {0, 500})
    {
        // A disk that fills at the start or within an entry fails the
        // write: the old package and nothing else stays.
        const testsupport::FullFolder full(_folder, room);
        EXPECT_FALSE(flag.SaveFlag(wxFileName(_path.string()))) << room;
    }
    EXPECT_EQ(testsupport::ReadBytes(_path), saved);
    EXPECT_EQ(std::distance(fs::directory_iterator(_folder), fs::directory_iterator()), 1);

    // Save names the file after the flag, inside the Flags folder only.
    const fs::path flags(srd::misc::GetSrdFlagsDir(false).utf8_string());
    fs::remove_all(flags);
    flag.SetName("Red/Gold");
    ASSERT_TRUE(flag.Save());
    EXPECT_TRUE(fs::exists(flags / "Red_Gold.flag"));
    flag.SetName("../Escape");
    EXPECT_FALSE(flag.Save());
    EXPECT_FALSE(fs::exists(flags.parent_path() / "Escape.flag"));
}

TEST_F(FlagPackageTest, ClothTexturesAreMadeAtTheirFirstBindAndReleased)
{
    SavePainted();
    Flag flag;
    ASSERT_TRUE(flag.LoadFlag(wxFileName(_path.string()), true));
    EXPECT_FALSE(flag.GetMapTexture(0)->IsMade());
    EXPECT_FALSE(flag.GetMapTexture(1)->IsMade());
    testsupport::GlCanvas canvas;
    ASSERT_TRUE(canvas.IsCurrent());
    const struct
    {
        int map;
        GLint format;
        int width, height;
    } maps[] = {{0, GL_RGB, 512, 512}, {1, GL_ALPHA, 64, 32}};
    for (const auto& m : maps)
    {
        const unsigned name = flag.GetMapTexture(m.map)->GetName();
        ASSERT_NE(name, 0u) << m.map;
        glBindTexture(GL_TEXTURE_2D, name);
        GLint format = 0, width = 0, height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        EXPECT_EQ(format, m.format) << m.map;
        EXPECT_EQ(width, m.width) << m.map;
        EXPECT_EQ(height, m.height) << m.map;
    }
    // A new shape or scale replaces the texture and deletes the old one;
    // the debug lines name each texture made and each deleted, with the
    // number of the deletion (4 for a new scale, 5 for an unload).
    wxLog::SetLogLevel(wxLOG_Debug);
    testsupport::LogCapture log;
    const unsigned shape = flag.GetMapTexture(1)->GetName();
    const unsigned texture = flag.GetMapTexture(0)->GetName();
    flag.SetShape(Filled(16, 16, 255, 0, 0));
    flag.SetScale(2.0f, 2.0f);
    EXPECT_FALSE(glIsTexture(shape));
    EXPECT_FALSE(glIsTexture(texture));
    EXPECT_EQ(flag.GetMapTexture(1)->GetPixels().width, 16);
    EXPECT_TRUE(log.Contains("glDeleteTextures4 " + std::to_string(texture), wxLOG_Debug)) << log.Messages(wxLOG_Debug);
    const unsigned scaled = flag.GetMapTexture(0)->GetName();
    EXPECT_TRUE(log.Contains("glGenTextures " + std::to_string(scaled), wxLOG_Debug)) << log.Messages(wxLOG_Debug);

    // Unloading takes both materials off the guard model.
    const int cloth = flag.GetFlagMaterialId();
    const int pole = flag.GetPoleMaterialId();
    const unsigned current = flag.GetMapTexture(1)->GetName();
    EXPECT_TRUE(flag.Unload());
    EXPECT_FALSE(flag.Unload());
    EXPECT_FALSE(glIsTexture(current));
    EXPECT_TRUE(log.Contains("glDeleteTextures5 " + std::to_string(current), wxLOG_Debug)) << log.Messages(wxLOG_Debug);
    EXPECT_TRUE(log.Contains("glDeleteTextures5 " + std::to_string(scaled), wxLOG_Debug)) << log.Messages(wxLOG_Debug);
    wxLog::SetLogLevel(wxLOG_Info);
    CalCoreModel* sally = _models->GetCoreModel("Sally");
    EXPECT_EQ(sally->getCoreMaterial(cloth), nullptr);
    EXPECT_EQ(sally->getCoreMaterial(pole), nullptr);
    EXPECT_EQ(flag.GetFlagMaterialId(), -1);
    EXPECT_EQ(flag.GetName(), "Sunrise");
    EXPECT_FALSE(flag.GetTexture().IsOk());
}
} // namespace
