// Drum sets and their packages: what a saved set reads back as, with and
// without its images; the drums' materials on the male kind's model and
// their textures; damaged packages refused whole; saves that keep the old
// package; lookups, profiles and unloading.
#include <gtest/gtest.h>

#include "EquipmentTestSupport.h"
#include "app/ContentFolders.h"
#include "equipment/Drum.h"
#include "equipment/DrumSet.h"
#include "equipment/EquipmentXml.h"
#include "support/GlCanvas.h"
#include "support/LogCapture.h"
#include "support/ZipFiles.h"

#include <wx/mstream.h>

#include <cfloat>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace equipmenttest;

namespace
{
// Encodes the image in memory, so a test can put the PNG bytes straight into a package entry or
// cut and alter them first.
std::string Png(const wxImage& image)
{
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    // CopyTo writes into memory the caller already owns, so the string is given its full length
    // before the copy; reserving alone would not do.
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// A set whose drums differ in colour, shininess and texture.
void Paint(DrumSet& set)
{
    set.SetName("Brass Line");
    set.SetCreator("Ann");
    // The shade climbs by 40 from drum to drum (40, 80, 120 and so on) and goes into the red of
    // the material, the red of the texture and, divided by four, the shininess: 10 for the first,
    // 20 for the second. Two drums swapped on reading would therefore show.
    // SavedSetReadsBackWithItsImages repeats the same steps, so the two must change together.
    unsigned char shade = 40;
    for (const char* type : kDrumTypes)
    {
        Drum* drum = set.GetDrum(type);
        CalCoreMaterialPtr material = MaterialXml::NewMaterial();
        material->setDiffuseColor({shade, 20, 200, 255});
        material->setShininess(shade / 4.0f);
        drum->SetCoreMaterial(material);
        // The picture is 8 by 8, while the reading tests expect 512 by 512, so the scaling is
        // covered too. Being of one colour, it has the same pixels at either size.
        drum->SetTexture(Filled(8, 8, shade, 100, 10));
        shade = static_cast<unsigned char>(shade + 40);
    }
    // A save needs a banner: FailedSavesKeepTheOldPackage shows that a painted set with its banner
    // emptied is not saved.
    set.SetBanner(Filled(300, 100, 1, 2, 3));
}

class DrumSetPackageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The running test's name picks the folder, so the files of one test are kept apart from
        // those of the next. It can be asked for here because a test is already under way when
        // SetUp runs.
        _folder = PackageFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        _path = _folder / "Set.drum";
    }

    // The package of a painted set.
    void SavePainted()
    {
        DrumSet set;
        Paint(set);
        // A failed ASSERT returns from this helper alone, not from the test that called it. The
        // set is gone once the helper returns, so what a test reads afterwards comes from the
        // file.
        ASSERT_TRUE(set.SaveDrumSet(wxFileName(_path.string())));
    }

    // The drum sets put their materials on these models. The sets are locals of the test bodies,
    // so they are destroyed before this member, and the models outlast them.
    ScopedKindModels _models;
    fs::path _folder;
    fs::path _path;
};

TEST_F(DrumSetPackageTest, SavedSetReadsBackWithItsImages)
{
    SavePainted();
    // The order counts as well as the names. Other tests pick entries by position: 0 is the
    // profile, 1 the snare, 4 the cymbals, and the banner is last, where pop_back finds it.
    EXPECT_EQ(testsupport::ZipEntryNames(_path.string()),
              (std::vector<std::string>{"DrumSet.drm", "Snare.zip", "Tenor.zip", "Bass.zip", "Cymbals.zip",
                                        "Banner.png"}));
    const auto entries = testsupport::ReadZip(_path.string());
    // A drum is a zip within the zip, holding its material and then its texture.
    EXPECT_EQ(testsupport::ReadZipBytes(entries[1].second).size(), 2u);

    DrumSet read;
    ASSERT_TRUE(read.LoadDrumSet(wxFileName(_path.string()), true));
    EXPECT_TRUE(read.IsLoaded());
    EXPECT_TRUE(read.IsProfileLoaded());
    EXPECT_EQ(read.GetName(), "Brass Line");
    EXPECT_EQ(read.GetCreator(), "Ann");
    EXPECT_EQ(read.GetFileName().GetFullPath(), wxString(_path.string()));
    EXPECT_EQ(read.GetBanner().GetSize(), wxSize(300, 100));
    CalCoreModel* james = _models->GetCoreModel("James");
    unsigned char shade = 40;
    for (const char* type : kDrumTypes)
    {
        SCOPED_TRACE(type);
        const Drum* drum = read.GetDrum(type);
        const CalCoreMaterialPtr material = drum->GetCoreMaterial();
        ASSERT_TRUE(material);
        EXPECT_EQ(material->getDiffuseColor().red, shade);
        EXPECT_FLOAT_EQ(material->getShininess(), shade / 4.0f);
        EXPECT_EQ(drum->GetTexture().GetSize(), wxSize(512, 512));
        // The colour is packed as red, green and blue from the top byte down. For the first drum
        // that is 40, 100 and 10, or 0x28640A.
        EXPECT_EQ(ColourAt(drum->GetTexture(), 3, 3), (long(shade) << 16) | (100 << 8) | 10);
        // A drum whose material is on no model has the id -1. This has to stop the test, because
        // the next line looks the material up by that id.
        ASSERT_GE(drum->GetCoreMaterialId(), 0);
        // Pointers are compared: the model must hold the drum's own material, not an equal copy,
        // so that a change to one is a change to the other.
        EXPECT_EQ(james->getCoreMaterial(drum->GetCoreMaterialId()), material.get());
        const TextureSlot* colour = drum->GetMapTexture(0);
        ASSERT_NE(colour, nullptr);
        EXPECT_EQ(colour->GetPixels().format, TexturePixels::Format::Rgb);
        EXPECT_EQ(SlotPixel(*colour, 0, 0), (long(shade) << 16) | (100 << 8) | 10);
        // Only the tenor has an alpha map, from the program's own image.
        const bool tenor = std::string(type) == "Tenor";
        EXPECT_EQ(material->getMapCount(), tenor ? 2 : 1);
        const TextureSlot* alpha = drum->GetMapTexture(1);
        EXPECT_EQ(alpha != nullptr, tenor);
        // The check above does not stop the test, so the pointer may be null here even for the
        // tenor.
        if (alpha)
        {
            EXPECT_EQ(alpha->GetPixels().format, TexturePixels::Format::Alpha);
            EXPECT_EQ(alpha->GetPixels().width, 512);
            EXPECT_EQ(SlotPixel(*alpha, 100, 100), 255);
        }
        shade = static_cast<unsigned char>(shade + 40);
    }
}

TEST_F(DrumSetPackageTest, ReadWithoutImagesKeepsOnlyTextures)
{
    SavePainted();
    DrumSet read;
    ASSERT_TRUE(read.LoadDrumSet(wxFileName(_path.string()), false));
    EXPECT_FALSE(read.GetBanner().IsOk());
    for (const char* type : kDrumTypes)
    {
        EXPECT_FALSE(read.GetDrum(type)->GetTexture().IsOk()) << type;
        // The pictures are dropped but the pixels for drawing remain in the map slots, so a set
        // read this way can still be shown. Showing its banner or its textures as images needs a
        // read with true.
        ASSERT_NE(read.GetDrum(type)->GetMapTexture(0), nullptr) << type;
        EXPECT_EQ(read.GetDrum(type)->GetMapTexture(0)->GetPixels().width, 512) << type;
    }
}

TEST_F(DrumSetPackageTest, TexturesBecomeGlTexturesAtTheirFirstBind)
{
    SavePainted();
    DrumSet read;
    ASSERT_TRUE(read.LoadDrumSet(wxFileName(_path.string()), false));
    Drum* tenor = read.GetDrum("Tenor");
    // Reading makes no GL texture, which is why a set can be loaded before any GL context exists.
    EXPECT_FALSE(tenor->GetMapTexture(0)->IsMade());
    testsupport::GlCanvas canvas;
    ASSERT_TRUE(canvas.IsCurrent());
    const struct
    {
        int map;
        GLint format;
    } maps[] = {{0, GL_RGB}, {1, GL_ALPHA}};
    for (const auto& m : maps)
    {
        // Asking for the name is what makes the texture, so the canvas must be current by now.
        // Name 0 would mean that none was made.
        const unsigned name = tenor->GetMapTexture(m.map)->GetName();
        ASSERT_NE(name, 0u) << m.map;
        glBindTexture(GL_TEXTURE_2D, name);
        // A failed GL query leaves its output as it was, so zeros here turn such a failure into a
        // mismatch below.
        GLint format = 0, width = 0, height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        EXPECT_EQ(format, m.format) << m.map;
        EXPECT_EQ(width, 512);
        EXPECT_EQ(height, 512);
    }
    // The debug lines name each texture made and each deleted, with the
    // number of the deletion: 1 the alpha texture replaced, 2 the colour
    // texture replaced, 3 both released at the unload.
    wxLog::SetLogLevel(wxLOG_Debug);
    testsupport::LogCapture log;
    const auto logged = [&log](const std::string& text, wxLogLevel level) {
        EXPECT_TRUE(log.Contains(text, level)) << text << "\n" << log.Messages(level);
    };
    // Both old names are noted before the replacement, since afterwards the slots answer with the
    // new ones.
    const unsigned replacedColour = tenor->GetMapTexture(0)->GetName();
    const unsigned replacedAlpha = tenor->GetMapTexture(1)->GetName();
    tenor->SetTexture(wxImage(8, 8));
    ASSERT_TRUE(tenor->LoadTextureAlpha(wxFileName("bitmaps/Equipment/TDrumAlpha.tga")));
    // These calls also make the new textures, so they have to come before the checks for the
    // glGenTextures lines.
    const unsigned colour = tenor->GetMapTexture(0)->GetName();
    const unsigned alpha = tenor->GetMapTexture(1)->GetName();
    logged("glDeleteTextures2 " + std::to_string(replacedColour), wxLOG_Debug);
    logged("glDeleteTextures1 " + std::to_string(replacedAlpha), wxLOG_Debug);
    logged("glGenTextures " + std::to_string(colour), wxLOG_Debug);
    logged("Drum::CreateGLTexture Texture created successfully: " + std::to_string(colour), wxLOG_Status);
    logged("glGenTextures " + std::to_string(alpha), wxLOG_Debug);

    // Unloading takes the material off the model and its textures away.
    const int id = tenor->GetCoreMaterialId();
    const unsigned texture = tenor->GetMapTexture(0)->GetName();
    EXPECT_TRUE(read.Unload());
    EXPECT_EQ(_models->GetCoreModel("James")->getCoreMaterial(id), nullptr);
    EXPECT_FALSE(glIsTexture(texture));
    logged("glDeleteTextures3 " + std::to_string(colour), wxLOG_Debug);
    logged("glDeleteTextures3 " + std::to_string(alpha), wxLOG_Debug);
    // The log level belongs to the whole process, so it is set back for the tests that run after
    // this one.
    wxLog::SetLogLevel(wxLOG_Info);
    // The drum object belongs to the set and outlives the unload; the pointer taken at the start
    // still works, and only what the drum held is gone.
    EXPECT_EQ(tenor->GetCoreMaterialId(), -1);
    EXPECT_FALSE(tenor->GetCoreMaterial());
}

TEST_F(DrumSetPackageTest, BannerComesFromTheProgramWhenThePackageHasNone)
{
    SavePainted();
    testsupport::ZipEntryList entries = testsupport::ReadZip(_path.string());
    // Drops Banner.png, the last entry of a saved set, and leaves the drums and the profile as
    // they were.
    entries.pop_back();
    testsupport::WriteZip(_path, entries);
    DrumSet withImages;
    ASSERT_TRUE(withImages.LoadDrumSet(wxFileName(_path.string()), true));
    // The painted banner was 300 by 100, so this size shows that the picture came from elsewhere.
    EXPECT_EQ(withImages.GetBanner().GetSize(), wxSize(512, 256));
    DrumSet without;
    ASSERT_TRUE(without.LoadDrumSet(wxFileName(_path.string()), false));
    EXPECT_FALSE(without.GetBanner().IsOk());
}

TEST_F(DrumSetPackageTest, ABannerFileThatDoesNotDecodeLeavesTheSetWithoutOne)
{
    DrumSet set;
    set.SetBanner(Filled(4, 4, 1, 2, 3));
    // A missing file changes nothing; one that is no picture takes the
    // banner away.
    EXPECT_FALSE(set.LoadBanner(wxFileName((_folder / "None.png").string())));
    EXPECT_TRUE(set.GetBanner().IsOk());
    testsupport::WriteBytes(_folder / "Broken.png", "not a picture");
    EXPECT_FALSE(set.LoadBanner(wxFileName((_folder / "Broken.png").string())));
    EXPECT_FALSE(set.GetBanner().IsOk());
    testsupport::WriteBytes(_folder / "Banner.png", Png(Filled(1024, 1024, 4, 5, 6)));
    EXPECT_TRUE(set.LoadBanner(wxFileName((_folder / "Banner.png").string())));
    // LoadBanner brings a picture to 512 by 256 whatever its shape, here from a square one.
    // SetBanner keeps the size it is given.
    EXPECT_EQ(set.GetBanner().GetSize(), wxSize(512, 256));
}

TEST_F(DrumSetPackageTest, DrumsWithoutTexturesSaveOnlyTheirMaterials)
{
    DrumSet set;
    set.SetName("Plain");
    // Needed for the save to succeed, though this test is about the drums.
    set.SetBanner(Filled(4, 4, 0, 0, 0));
    for (const char* type : kDrumTypes)
        set.GetDrum(type)->SetCoreMaterial(MaterialXml::NewMaterial());
    ASSERT_TRUE(set.SaveDrumSet(wxFileName(_path.string())));
    // A drum without a texture still gets its own zip, so the count stays at six: the profile,
    // four drums and the banner.
    EXPECT_EQ(testsupport::ZipEntryNames(_path.string()).size(), 6u);
    for (const auto& [name, bytes] : testsupport::ReadZip(_path.string()))
        if (name != "DrumSet.drm" && name != "Banner.png")
            EXPECT_EQ(testsupport::ReadZipBytes(bytes).size(), 1u) << name;
    DrumSet read;
    ASSERT_TRUE(read.LoadDrumSet(wxFileName(_path.string()), true));
    // Without a texture a drum's material stays off the model.
    EXPECT_EQ(read.GetDrum("Snare")->GetCoreMaterialId(), -1);
    EXPECT_TRUE(read.GetDrum("Snare")->GetCoreMaterial());
}

TEST_F(DrumSetPackageTest, DamagedPackagesAreRefusedWholeAndChangeNothing)
{
    SavePainted();
    const testsupport::ZipEntryList good = testsupport::ReadZip(_path.string());
    // The first entry of Snare.zip, its Drum.xrf, so the rows below can join a good material to a
    // bad texture.
    const std::string material = testsupport::ReadZipBytes(good[1].second)[0].second;
    const std::string texture = Png(Filled(4, 4, 9, 9, 9));
    const auto drumZip = [](const testsupport::ZipEntryList& entries) { return testsupport::ZipBytes(entries); };
    // Works on a copy, so each row differs from the good package in the snare alone.
    const auto withSnare = [&good](const std::string& snare) {
        testsupport::ZipEntryList entries = good;
        entries[1].second = snare;
        return entries;
    };
    // A PNG that says it is 5000 pixels wide.
    std::string huge = texture;
    huge[16] = 0;
    huge[17] = 0;
    huge[18] = 0x13;
    huge[19] = static_cast<char>(0x88);
    // The first row holds nothing but good parts in the wrong order: within a drum the material
    // must come before the texture, so a writer has to keep that order as well.
    const struct
    {
        const char* what;
        testsupport::ZipEntryList entries;
    } rows[] = {
        {"a texture before its material", withSnare(drumZip({{"Texture.png", texture}, {"Drum.xrf", material}}))},
        {"a drum without its material", withSnare(drumZip({{"Texture.png", texture}}))},
        {"a material that is no XML", withSnare(drumZip({{"Drum.xrf", "<MATERIAL"}, {"Texture.png", texture}}))},
        {"a texture that is no image", withSnare(drumZip({{"Drum.xrf", material}, {"Texture.png", "PNG?"}}))},
        {"a texture too large to read", withSnare(drumZip({{"Drum.xrf", material}, {"Texture.png", huge}}))},
        {"a drum that is no zip", withSnare("not a zip")},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const fs::path path = _folder / "Damaged.drum";
        testsupport::WriteZip(path, row.entries);
        const std::string bytes = testsupport::ReadBytes(path);
        DrumSet set;
        // The package's profile is intact, comes first and says "Brass Line". The name staying
        // "Kept" shows that nothing of the profile is applied until the drums have been read too.
        set.SetName("Kept");
        // Counted before the load, so that a material put on the model and left there by a refused
        // read would be noticed.
        const int materials = _models->MaterialsOf("James");
        testsupport::LogCapture log;
        EXPECT_FALSE(set.LoadDrumSet(wxFileName(path.string()), true));
        EXPECT_GT(log.Count(wxLOG_Error), 0);
        EXPECT_FALSE(set.IsLoaded());
        EXPECT_EQ(set.GetName(), "Kept");
        EXPECT_FALSE(set.GetDrum("Snare")->GetCoreMaterial());
        EXPECT_FALSE(set.GetDrum("Tenor")->GetCoreMaterial());
        EXPECT_EQ(_models->MaterialsOf("James"), materials);
        EXPECT_EQ(testsupport::ReadBytes(path), bytes);
    }
    // A file that is no package at all.
    testsupport::WriteBytes(_folder / "Text.drum", "just text");
    DrumSet text;
    EXPECT_FALSE(text.LoadDrumSet(wxFileName((_folder / "Text.drum").string()), false));
    EXPECT_FALSE(text.IsLoaded());
}

// A package lacking a drum reads with that drum unread, and saves without
// it: saved, read and saved again, the set is the same.
TEST_F(DrumSetPackageTest, ADrumThePackageLacksStaysUnreadAndIsNotSaved)
{
    SavePainted();
    const testsupport::ZipEntryList good = testsupport::ReadZip(_path.string());
    // In both rows the cymbals, entry 4, cannot be found by name. Unlike a damaged drum, a drum
    // that is absent or under a strange name does not fail the load.
    const struct
    {
        const char* what;
        testsupport::ZipEntryList entries;
    } rows[] = {
        {"a drum left out", {good[0], good[1], good[2], good[3], good[5]}},
        {"a drum's entry renamed", {good[0], good[1], good[2], good[3], {"Cym`als.zip", good[4].second}, good[5]}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        testsupport::WriteZip(_folder / "Lacking.drum", row.entries);
        DrumSet set;
        ASSERT_TRUE(set.LoadDrumSet(wxFileName((_folder / "Lacking.drum").string()), true));
        EXPECT_TRUE(set.IsLoaded());
        EXPECT_GE(set.GetDrum("Bass")->GetCoreMaterialId(), 0);
        EXPECT_FALSE(set.GetDrum("Cymbals")->GetCoreMaterial());
        EXPECT_EQ(set.GetDrum("Cymbals")->GetCoreMaterialId(), -1);

        const fs::path saved = _folder / "Saved.drum";
        // A drum without a material is passed over in the save, and the renamed entry of the
        // second row is not carried along either, so both rows give the same five entries.
        ASSERT_TRUE(set.SaveDrumSet(wxFileName(saved.string())));
        EXPECT_EQ(testsupport::ZipEntryNames(saved.string()),
                  (std::vector<std::string>{"DrumSet.drm", "Snare.zip", "Tenor.zip", "Bass.zip", "Banner.png"}));
        DrumSet again;
        ASSERT_TRUE(again.LoadDrumSet(wxFileName(saved.string()), true));
        EXPECT_FALSE(again.GetDrum("Cymbals")->GetCoreMaterial());
        EXPECT_EQ(again.GetDrum("Bass")->GetCoreMaterial()->getDiffuseColor().red,
                  set.GetDrum("Bass")->GetCoreMaterial()->getDiffuseColor().red);
        // Takes this row's materials off the model, which the rows share.
        set.Unload();
        again.Unload();
    }
}

// A shininess no float holds is held at the largest float, and the drum is
// read; saved, it reads back the same.
TEST_F(DrumSetPackageTest, AShininessNoFloatHoldsIsHeldAtTheLargestFloat)
{
    SavePainted();
    testsupport::ZipEntryList entries = testsupport::ReadZip(_path.string());
    testsupport::ZipEntryList snare = testsupport::ReadZipBytes(entries[1].second);
    // The match runs from the opening tag up to the next angle bracket, so the old number is
    // replaced and the closing tag stays. The largest float is about 3.4e38, which 1e39 exceeds.
    snare[0].second = std::regex_replace(snare[0].second, std::regex("<SHININESS>[^<]*"), "<SHININESS>1e39");
    entries[1].second = testsupport::ZipBytes(snare);
    testsupport::WriteZip(_path, entries);
    DrumSet set;
    ASSERT_TRUE(set.LoadDrumSet(wxFileName(_path.string()), true));
    EXPECT_FLOAT_EQ(set.GetDrum("Snare")->GetCoreMaterial()->getShininess(), FLT_MAX);
    EXPECT_GE(set.GetDrum("Snare")->GetCoreMaterialId(), 0);
    // Writes over the file the set was read from. The largest float must survive being written as
    // text and read again.
    ASSERT_TRUE(set.SaveDrumSet(wxFileName(_path.string())));
    DrumSet again;
    ASSERT_TRUE(again.LoadDrumSet(wxFileName(_path.string()), false));
    EXPECT_FLOAT_EQ(again.GetDrum("Snare")->GetCoreMaterial()->getShininess(), FLT_MAX);
    set.Unload();
    again.Unload();
}

TEST_F(DrumSetPackageTest, AProfileThatIsNoXmlIsNotTakenAndTheDrumsStillRead)
{
    SavePainted();
    const testsupport::ZipEntryList good = testsupport::ReadZip(_path.string());
    testsupport::ZipEntryList entries = good;
    // The profile breaks off inside its first attribute, while the drums' entries stay as saved.
    entries[0].second = "<DRUMSET NAME=";
    testsupport::WriteZip(_path, entries);
    DrumSet set;
    set.SetName("Kept");
    testsupport::LogCapture log;
    // The load succeeds although an error is logged. IsLoaded speaks for the drums and
    // IsProfileLoaded for the profile, so a caller that needs the name or the editable flag has to
    // ask the second.
    EXPECT_TRUE(set.LoadDrumSet(wxFileName(_path.string()), true));
    EXPECT_TRUE(log.Contains("Drumset XML format is bad.", wxLOG_Error));
    EXPECT_TRUE(set.IsLoaded());
    EXPECT_FALSE(set.IsProfileLoaded());
    EXPECT_EQ(set.GetName(), "Kept");
    EXPECT_TRUE(set.GetDrum("Snare")->GetCoreMaterial());
    EXPECT_TRUE(set.GetDrum("Cymbals")->GetCoreMaterial());
}

TEST_F(DrumSetPackageTest, WithoutTheMaleModelNothingIsLoaded)
{
    SavePainted();
    // Without the kind, and with the kind but not its upper-body model.
    const struct
    {
        // A pointer to a member, so one loop body can fill either set of names. The name is taken
        // out again at the end of each row, leaving the next row with its own lack alone.
        std::set<wxString> KindModels::*missing;
        const char* told;
        const char* notTold;
    } rows[] = {
        {&KindModels::absent, "Drum::LoadTexture modelGroup James doesn't exist", "Drum::LoadTexture Model doesn't"},
        {&KindModels::withoutModel, "Drum::LoadTexture Model doesn't exist", "modelGroup James"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.told);
        ((*_models).*row.missing).insert("James");
        DrumSet set;
        testsupport::LogCapture log;
        EXPECT_FALSE(set.LoadDrumSet(wxFileName(_path.string()), false));
        EXPECT_TRUE(log.Contains(row.told, wxLOG_Error));
        EXPECT_FALSE(log.Contains(row.notTold));
        EXPECT_FALSE(set.IsLoaded());
        EXPECT_FALSE(set.GetDrum("Bass")->GetCoreMaterial());
        ((*_models).*row.missing).clear();
    }
}

TEST_F(DrumSetPackageTest, FailedSavesKeepTheOldPackage)
{
    SavePainted();
    const std::string saved = testsupport::ReadBytes(_path);
    DrumSet set;
    Paint(set);
    // The empty banner makes the save fail though the name and drums are good, and the package
    // already at that path must stay byte for byte.
    set.SetBanner(wxImage());
    testsupport::LogCapture log;
    EXPECT_FALSE(set.SaveDrumSet(wxFileName(_path.string())));
    EXPECT_EQ(testsupport::ReadBytes(_path), saved);
    EXPECT_FALSE(set.SaveDrumSet(wxFileName((_folder / "no" / "such" / "Set.drum").string())));
    // Neither failed save leaves its path behind as the set's file name. The second also shows
    // that missing folders are not created.
    EXPECT_EQ(set.GetFileName().GetFullPath(), wxString());
    // Set.drum is the one file allowed here; a half-written or temporary file left by a failed
    // save would make the count two.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(_folder))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(DrumSetPackageTest, SaveWritesTheNameAsOneFileOfTheDrumsFolder)
{
    const fs::path drums(srd::misc::GetSrdDrumsDir(false).utf8_string());
    // Save has to work with the folder gone, and the count at the end relies on starting from
    // nothing.
    fs::remove_all(drums);
    DrumSet set;
    Paint(set);
    set.SetName("Blue/Gold");
    ASSERT_TRUE(set.Save());
    // A slash in the name becomes an underscore, so the name cannot lead into a subfolder.
    EXPECT_TRUE(fs::exists(drums / "Blue_Gold.drum"));
    set.SetName("../Escape");
    testsupport::LogCapture log;
    // A name that starts by climbing out of the folder is refused, not rewritten. The count below
    // shows that no altered form of it was written either.
    EXPECT_FALSE(set.Save());
    EXPECT_FALSE(fs::exists(drums.parent_path() / "Escape.drum"));
    EXPECT_EQ(std::distance(fs::directory_iterator(drums), fs::directory_iterator()), 1);
}

TEST_F(DrumSetPackageTest, ProfileReadAloneAndItsEditableFlag)
{
    SavePainted();
    const testsupport::ZipEntryList good = testsupport::ReadZip(_path.string());
    // Just "false" and "0" lock the set: the match minds case, and an empty element leaves it
    // editable. The last two rows show that a wrong root element or broken XML still counts as a
    // successful read, with the profile marked as not loaded.
    const struct
    {
        const char* profile;
        bool read;
        bool profileLoaded;
        bool editable;
    } rows[] = {
        {"<DRUMSET NAME=\"N\"><EDITABLE>false</EDITABLE></DRUMSET>", true, true, false},
        {"<DRUMSET NAME=\"N\"><EDITABLE>0</EDITABLE></DRUMSET>", true, true, false},
        {"<DRUMSET NAME=\"N\"><EDITABLE>False</EDITABLE></DRUMSET>", true, true, true},
        {"<DRUMSET NAME=\"N\"><EDITABLE/></DRUMSET>", true, true, true},
        {"<DRUMSETS NAME=\"N\"/>", true, false, true},
        {"<DRUMSET", true, false, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.profile);
        const fs::path path = _folder / "Profile.drum";
        // A damaged drum after the profile is never reached.
        testsupport::WriteZip(path, {{"DrumSet.drm", row.profile}, {"Snare.zip", "not a zip"}});
        DrumSet set;
        EXPECT_EQ(set.LoadProfile(wxFileName(path.string())), row.read);
        EXPECT_EQ(set.IsProfileLoaded(), row.profileLoaded);
        EXPECT_EQ(set.IsEditable(), row.editable);
        // The same file fails a full load because of its snare, which proves that LoadProfile
        // stopped before reaching it.
        EXPECT_FALSE(set.LoadDrumSet(wxFileName(path.string()), false));
    }
    // Other attributes are reported, one warning each.
    testsupport::WriteZip(_path, {{"DrumSet.drm", "<DRUMSET NAME=\"N\" A=\"1\" B=\"2\"/>"}});
    DrumSet set;
    testsupport::LogCapture log;
    EXPECT_TRUE(set.LoadProfile(wxFileName(_path.string())));
    // NAME is known and raises nothing; A and B raise one warning each, and the name is still
    // taken.
    EXPECT_EQ(log.Count(wxLOG_Warning), 2);
    EXPECT_TRUE(log.Contains("DrumSet::ParseXmlDocumentDrumSet Unknown attribute \"A\" with value \"1\""));
    EXPECT_EQ(set.GetName(), "N");
    // A package without a profile reads, not profile-loaded.
    testsupport::WriteZip(_path, {{"Banner.png", Png(Filled(2, 2, 0, 0, 0))}});
    DrumSet none;
    // True means that the package could be read, not that it held a profile; that is what
    // IsProfileLoaded tells.
    EXPECT_TRUE(none.LoadProfile(wxFileName(_path.string())));
    EXPECT_FALSE(none.IsProfileLoaded());
    // A package that cannot be opened is named by its file name.
    DrumSet gone;
    testsupport::LogCapture missing;
    EXPECT_FALSE(gone.LoadProfile(wxFileName((_folder / "Gone.drum").string())));
    EXPECT_TRUE(missing.Contains("Cannot open file 'Gone.drum'.", wxLOG_Error)) << missing.Messages(wxLOG_Error);
}

TEST_F(DrumSetPackageTest, UnloadingAndReadingTheOwnFileAgain)
{
    SavePainted();
    // The painted set under a profile that locks it.
    testsupport::ZipEntryList locked = testsupport::ReadZip(_path.string());
    locked[0] = {"DrumSet.drm", "<DRUMSET NAME=\"L\"><EDITABLE>false</EDITABLE></DRUMSET>"};
    testsupport::WriteZip(_folder / "Locked.drum", locked);
    DrumSet profileOnly;
    ASSERT_TRUE(profileOnly.LoadProfile(wxFileName((_folder / "Locked.drum").string())));
    // With nothing but the profile read there is nothing to unload: the call returns false and
    // leaves the profile and its lock alone.
    EXPECT_FALSE(profileOnly.Unload());
    EXPECT_TRUE(profileOnly.IsProfileLoaded());
    EXPECT_FALSE(profileOnly.IsEditable());

    DrumSet set;
    ASSERT_TRUE(set.LoadDrumSet(wxFileName((_folder / "Locked.drum").string()), false));
    EXPECT_FALSE(set.IsEditable());
    // After a full load the unload succeeds and clears the lock and the profile flag, yet the name
    // stays, so the set can still be told by it.
    EXPECT_TRUE(set.Unload());
    EXPECT_TRUE(set.IsEditable());
    EXPECT_FALSE(set.IsProfileLoaded());
    EXPECT_EQ(set.GetName(), "L");

    set.SetFileName(wxFileName(_path.string()));
    // Without an argument the set reads the file named by its own file name, here a different
    // package from the one it held before.
    EXPECT_TRUE(set.LoadDrumSet());
    fs::remove(_path);
    DrumSet gone;
    gone.SetFileName(wxFileName(_path.string()));
    testsupport::LogCapture log;
    EXPECT_FALSE(gone.LoadDrumSet());
    // A set whose own file is gone fails without a word in the log, unlike LoadProfile, which
    // reports a missing file as an error. The caller has to look at the result.
    EXPECT_EQ(log.Count(wxLOG_Error) + log.Count(wxLOG_Warning), 0);
}

TEST(DrumSetLookups, InstrumentCodesAndTextureFiles)
{
    DrumSet set;
    // The bass takes a run of codes, tried at 1810 and 1817 and just outside at 1809 and 1818. The
    // other drums have one code each in these rows.
    const struct
    {
        int code;
        const char* drum;
    } rows[] = {{1801, "Snare"}, {1802, "Tenor"}, {1810, "Bass"}, {1817, "Bass"}, {1820, "Cymbals"},
                {1809, nullptr}, {1818, nullptr}, {1819, nullptr}, {1800, nullptr}};
    for (const auto& row : rows)
    {
        testsupport::LogCapture log;
        Drum* drum = set.GetDrum(row.code);
        EXPECT_EQ(drum ? drum->GetName() : wxString(), row.drum ? row.drum : "") << row.code;
        // The warning must appear exactly when no drum is found, so a good code that logged it
        // would fail as well.
        EXPECT_EQ(log.Contains("DrumSet::GetDrum(enum) Illegal Drum Type: " + std::to_string(row.code), wxLOG_Warning),
                  row.drum == nullptr);
    }
    const fs::path folder = PackageFolder("lookups");
    // The capitals in the extension check that the picture is still recognised as a TGA.
    const fs::path image = folder / "wrap.TGA";
    Filled(1024, 1024, 10, 20, 30).SaveFile(wxString(image.string()), wxBITMAP_TYPE_TGA);
    EXPECT_TRUE(set.LoadTexture(wxFileName(image.string()), 1820));
    EXPECT_EQ(set.GetDrum("Cymbals")->GetTexture().GetSize(), wxSize(512, 512));
    testsupport::LogCapture log;
    EXPECT_FALSE(set.LoadTexture(wxFileName(image.string()), 1700));
    // Drum names are matched with their case, so "snare" does not find "Snare".
    EXPECT_FALSE(set.LoadTexture(wxFileName(image.string()), wxString("snare")));
    EXPECT_TRUE(log.Contains("DrumSet::LoadTexture Drum of type snare does not exist", wxLOG_Error));
    EXPECT_FALSE(set.LoadTexture(wxFileName((folder / "missing.png").string()), wxString("Bass")));
    EXPECT_TRUE(set.LoadBanner(wxFileName(image.string())));
    EXPECT_EQ(set.GetBanner().GetSize(), wxSize(512, 256));
    set.SetBanner(Filled(30, 20, 0, 0, 0));
    EXPECT_EQ(set.GetBanner().GetSize(), wxSize(30, 20));
    EXPECT_FALSE(set.LoadBanner(wxFileName((folder / "missing.png").string())));
    EXPECT_EQ(set.GetBanner().GetSize(), wxSize(30, 20));
}
} // namespace
