// The uniform package and the unique zip entries it is written with: entry
// names and order, each file once, what is left out and why, and a package
// that cannot be written leaving the old one.
#include <gtest/gtest.h>

#include "equipment/AddUniqueFileToZip.h"
#include "equipment/Uniform.h"
#include "equipment/UniformImport.h"
#include "equipment/UniformProfiles.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/ZipFiles.h"

#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

namespace
{
// Builds a small uniform on disk, exports it as a package and compares the zip's entries with the
// files it was made from. The set-up writes the profile, two materials and their images and loads
// the profile; a test then changes files or the loaded uniform and calls Export, which writes the
// package and returns the entry names in their stored order. Materials come from the function
// below, so a test decides which two images one names. The last test works on the zip helper
// alone, whose calls share one set of names.
std::string MaterialNaming(const std::string& first, const std::string& second)
{
    return "<MATERIAL VERSION=\"1000\" NUMMAPS=\"2\">\n  <MAP>" + first + "</MAP>\n  <MAP>" + second +
           "</MAP>\n</MATERIAL>\n";
}

// The uniform shares files on purpose: parts 3 and 4002 wear the same material, and the pants
// material names Pants.png twice. An export that did not drop repeats would show them.
class UniformExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _kind = fs::path(GetUniformFolderPath("James", false).utf8_string());
        // Clears what an earlier test left in the kind's folder. remove_all does not follow links,
        // so the target of a linked folder is left alone.
        fs::remove_all(_kind);
        _blue = _kind / "Blue";
        testsupport::WriteBytes(_blue / "Banner.jpg", "logo");
        testsupport::WriteBytes(_blue / "Preview.jpg", "preview");
        testsupport::WriteBytes(_blue / "Shirt_material.xrf", MaterialNaming("Shirt.png", "ShirtAlpha.tga"));
        testsupport::WriteBytes(_blue / "Pants_material.xrf", MaterialNaming("Pants.png", "Pants.png"));
        // Each image holds its own name as content, so an entry's bytes tell which file was
        // packed.
        for (const char* image : {"Shirt.png", "ShirtAlpha.tga", "Pants.png"})
            testsupport::WriteBytes(_blue / image, image);
        testsupport::WriteBytes(_kind / "Blue.uni", "Directory = Blue/\nName = Blue\nLogo = Banner.jpg\n"
                                                    "Preview = Preview.jpg\n3 = Shirt_material.xrf\n"
                                                    "4001 = Pants_material.xrf\n4002 = Shirt_material.xrf\n");
        _uniform = UniformProfiles::LoadUniformProfile(wxFileName((_kind / "Blue.uni").string()));
        ASSERT_TRUE(_uniform);
        _target = fs::path(testsupport::TempFolder("exports")) / "Blue.uniform";
        fs::remove(_target);
    }

    // An export that fails is reported, but the names are still read, so the test goes on and
    // compares whatever the target holds.
    Names Export() const
    {
        EXPECT_TRUE(_uniform->ExportUniform(wxFileName(_target.string()), "James"));
        return testsupport::ZipEntryNames(_target.string());
    }

    fs::path _kind;
    fs::path _blue;
    fs::path _target;
    std::unique_ptr<Uniform> _uniform;
};

TEST_F(UniformExportTest, PackageHoldsTheProfileAndEachFileItNeedsOnceInOrder)
{
    // The order is profile, logo, preview, then each material followed by its images. Parts 3 and
    // 4001 give the five last entries; part 4002 repeats the shirt's material and adds none.
    const Names expected = {"Uniforms/James/Blue.uni",
                            "Uniforms/James/Blue/Banner.jpg",
                            "Uniforms/James/Blue/Preview.jpg",
                            "Uniforms/James/Blue/Shirt_material.xrf",
                            "Uniforms/James/Blue/Shirt.png",
                            "Uniforms/James/Blue/ShirtAlpha.tga",
                            "Uniforms/James/Blue/Pants_material.xrf",
                            "Uniforms/James/Blue/Pants.png"};
    EXPECT_EQ(Export(), expected);
    const auto entries = testsupport::ReadZip(_target.string());
    EXPECT_EQ(entries[0].second, testsupport::ReadBytes(_kind / "Blue.uni"));
    EXPECT_EQ(entries[4].second, "Shirt.png");

    // An existing package is replaced, and read-only sources are read.
    fs::permissions(_blue / "Shirt.png", fs::perms::owner_read, fs::perm_options::replace);
    // The old content is not a zip at all, so reading the expected names back shows that it was
    // replaced and not added to.
    testsupport::WriteBytes(_target, "old");
    EXPECT_EQ(Export(), expected);
    // Gives the write permission back, so later set-ups can remove and rewrite the file.
    fs::permissions(_blue / "Shirt.png", fs::perms::owner_all, fs::perm_options::replace);
}

TEST_F(UniformExportTest, MissingFilesAreReportedAndLeftOut)
{
    _uniform->SetLogo("");
    fs::remove(_blue / "Preview.jpg");
    fs::remove(_blue / "Pants_material.xrf");
    // The material breaks off before its closing tags. It is packed as a file, but no image is
    // taken from it, although Shirt.png lies beside it.
    testsupport::WriteBytes(_blue / "Shirt_material.xrf", "<MATERIAL><MAP>Shirt.png");
    testsupport::LogCapture log;
    EXPECT_EQ(Export(), (Names{"Uniforms/James/Blue.uni", "Uniforms/James/Blue/Shirt_material.xrf"}));
    const std::string folder = (_blue / "").string();
    EXPECT_TRUE(log.Contains("Uniform::ExportUniform: logo banner file '" + folder + "' doesn't exist", wxLOG_Error));
    EXPECT_TRUE(log.Contains("Uniform::ExportUniform: Preview file '" + folder + "Preview.jpg' doesn't exist",
                             wxLOG_Error));
    EXPECT_TRUE(log.Contains("material file '" + folder + "Pants_material.xrf' doesn't exist", wxLOG_Error));
}

TEST_F(UniformExportTest, NamesThatLeaveTheUniformsFolderAreNotFollowed)
{
    // The file exists one folder above the uniform's, so it is left out because of its name and
    // not because it is missing.
    testsupport::WriteBytes(_kind / "Secret.txt", "secret");
    _uniform->SetLogo("../Secret.txt");
    testsupport::WriteBytes(_blue / "Shirt_material.xrf", MaterialNaming("../Secret.txt", "Shirt.png"));
    const Names names = Export();
    for (const std::string& name : names)
        EXPECT_EQ(name.find(".."), std::string::npos) << name;
    // The usual eight entries less the logo, which was refused, and ShirtAlpha.tga, which no
    // material names any more. The shirt's second image is still packed after its first was
    // refused.
    EXPECT_EQ(names.size(), 6u);

    // A directory that climbs out, or an unsafe kind, writes nothing.
    _uniform->SetDirectory("../../Blue/");
    EXPECT_FALSE(_uniform->ExportUniform(wxFileName(_target.string()), "James"));
    _uniform->SetDirectory("Blue/");
    EXPECT_FALSE(_uniform->ExportUniform(wxFileName(_target.string()), "../James"));
    // Both refusals come before the target is touched: the package from the first export is still
    // there with the same names.
    EXPECT_EQ(testsupport::ZipEntryNames(_target.string()), names);
}

TEST_F(UniformExportTest, ADirectoryOfSeveralFoldersOrTheKindsOwnFolderIsStoredWhereItLies)
{
    // Each row gives a directory as a profile may write it, the folder it means and the prefix its
    // entries get. Backslashes become slashes, a missing slash at the end is added and "." parts
    // are dropped, so "./Blue/." is stored like "Blue/".
    const struct
    {
        const char* directory;
        fs::path folder;
        std::string prefix;
    } rows[] = {
        {"Blue/Textures/", _blue / "Textures", "Uniforms/James/Blue/Textures/"},
        {"Blue\\Deep", _blue / "Deep", "Uniforms/James/Blue/Deep/"},
        {".", _kind, "Uniforms/James/"},
        {"./Blue/.", _blue, "Uniforms/James/Blue/"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.directory);
        // The files are copied into the row's folder, except where that is the source folder
        // itself, as copying a file onto itself is an error.
        fs::create_directories(row.folder);
        for (const char* file : {"Banner.jpg", "Preview.jpg", "Shirt_material.xrf", "Shirt.png", "ShirtAlpha.tga",
                                 "Pants_material.xrf", "Pants.png"})
            if (row.folder != _blue)
                fs::copy_file(_blue / file, row.folder / file, fs::copy_options::overwrite_existing);
        _uniform->SetDirectory(row.directory);
        const Names names = Export();
        // The profile keeps its place in the kind's folder whatever the directory says; the prefix
        // applies to the files it names.
        Names expected = {"Uniforms/James/Blue.uni"};
        for (const char* file : {"Banner.jpg", "Preview.jpg", "Shirt_material.xrf", "Shirt.png", "ShirtAlpha.tga",
                                 "Pants_material.xrf", "Pants.png"})
            expected.push_back(row.prefix + file);
        EXPECT_EQ(names, expected);
        // Every entry is one the uniform import puts into the kind's folder.
        for (const std::string& name : names)
            EXPECT_FALSE(UniformImport::TargetOf("/documents", wxString::FromUTF8(name), false).empty()) << name;
    }
    // A "." kept in the entry names would have the import refuse the whole
    // package.
    EXPECT_TRUE(UniformImport::TargetOf("/documents", "Uniforms/James/./Banner.jpg", false).empty());
}

TEST_F(UniformExportTest, NamesInFoldersOfTheUniformsFolderKeepTheirFolder)
{
    // These files share their names with others in the uniform's folder but differ in content, so
    // an entry's bytes show which of the two was packed.
    testsupport::WriteBytes(_blue / "art" / "Banner.jpg", "art logo");
    testsupport::WriteBytes(_blue / "textures" / "Shirt.png", "textured shirt");
    _uniform->SetLogo("art/Banner.jpg");
    // The second image is found beside the material, not in the folder the
    // first one named; a name written with a backslash is the same name.
    testsupport::WriteBytes(_blue / "Shirt_material.xrf", MaterialNaming("textures/Shirt.png", "ShirtAlpha.tga"));
    // With a backslash this is the image the shirt's material already brought in, so it must not
    // appear a second time.
    testsupport::WriteBytes(_blue / "Pants_material.xrf", MaterialNaming("textures\\Shirt.png", "Pants.png"));
    EXPECT_EQ(Export(), (Names{"Uniforms/James/Blue.uni", "Uniforms/James/Blue/art/Banner.jpg",
                               "Uniforms/James/Blue/Preview.jpg", "Uniforms/James/Blue/Shirt_material.xrf",
                               "Uniforms/James/Blue/textures/Shirt.png", "Uniforms/James/Blue/ShirtAlpha.tga",
                               "Uniforms/James/Blue/Pants_material.xrf", "Uniforms/James/Blue/Pants.png"}));
    EXPECT_EQ(testsupport::ReadZip(_target.string())[4].second, "textured shirt");

    // A material in a folder keeps it, and its images are found beside it.
    testsupport::WriteBytes(_blue / "mats" / "Shirt_material.xrf", MaterialNaming("Shirt.png", "Shirt.png"));
    // A third Shirt.png, beside the moved material. The textures folder's one is still packed too,
    // now after the pants material, which is the first left to name it.
    testsupport::WriteBytes(_blue / "mats" / "Shirt.png", "folder shirt");
    for (int id : {3, 4002})
        _uniform->GetPart(id).SetMaterial("mats/Shirt_material.xrf", 0, true);
    EXPECT_EQ(Export(), (Names{"Uniforms/James/Blue.uni", "Uniforms/James/Blue/art/Banner.jpg",
                               "Uniforms/James/Blue/Preview.jpg", "Uniforms/James/Blue/mats/Shirt_material.xrf",
                               "Uniforms/James/Blue/mats/Shirt.png", "Uniforms/James/Blue/Pants_material.xrf",
                               "Uniforms/James/Blue/textures/Shirt.png", "Uniforms/James/Blue/Pants.png"}));
    // Puts both parts back on the first material, which is rewritten below with the refused names.
    for (int id : {3, 4002})
        _uniform->GetPart(id).SetMaterial("Shirt_material.xrf", 0, true);

    // A folder of the uniform's that is a link to elsewhere is not followed,
    // nor is an absolute name.
    const fs::path elsewhere = fs::path(testsupport::TempFolder("exports")) / "elsewhere";
    // The secret exists and can be read through the link, so a check of the written name alone
    // would let linked/Secret.png in.
    testsupport::WriteBytes(elsewhere / "Secret.png", "secret");
    fs::create_directory_symlink(elsewhere, _blue / "linked");
    testsupport::WriteBytes(_blue / "Shirt_material.xrf",
                            MaterialNaming("linked/Secret.png", (elsewhere / "Secret.png").string()));
    testsupport::LogCapture log;
    const Names names = Export();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Uniforms/James/Blue/linked/Secret.png"), 0);
    // The profile, logo, preview, two materials, textures/Shirt.png and Pants.png remain; both
    // images of the shirt's material were refused.
    EXPECT_EQ(names.size(), 7u);
    // Each refused name is told for each of the two parts wearing it.
    EXPECT_EQ(log.Count(wxLOG_Warning), 4) << log.Messages(wxLOG_Warning);
}

TEST_F(UniformExportTest, TargetThatCannotBeWrittenLeavesNothingBehind)
{
    testsupport::LogCapture log;
    // Neither folder on the way exists, so the file cannot be opened; the export must not create
    // them either.
    const fs::path missing = fs::path(testsupport::TempFolder("exports")) / "no" / "such" / "Blue.uniform";
    EXPECT_FALSE(_uniform->ExportUniform(wxFileName(missing.string()), "James"));
    EXPECT_TRUE(log.Contains("Uniform::ExportUniform: Couldn't open " + missing.string() + " for writing",
                             wxLOG_Error));
    EXPECT_FALSE(fs::exists(missing.parent_path()));

    // A relative target lands in the user's Uniforms folder.
    EXPECT_TRUE(_uniform->ExportUniform(wxFileName("James/Relative.uniform"), "James"));
    // The name began with James/, so the package lies beside Blue.uni in the kind's folder.
    EXPECT_TRUE(fs::exists(_kind / "Relative.uniform"));
}

TEST(UniqueZipEntries, EachNameIsWrittenOnceAndTriedOnce)
{
    const fs::path folder = testsupport::TempFolder("unique-zip");
    testsupport::WriteBytes(folder / "a.png", "A");
    const wxString zipPath = (folder / "out.zip").string();
    std::set<wxString> names;
    {
        // The inner block ends the streams before the zip is read back. The zip stream is
        // destroyed first, while the file stream it writes to still exists.
        wxFFileOutputStream file(zipPath, "wb");
        wxZipOutputStream zip(file);
        EXPECT_TRUE(AddUniqueFileToZip(zip, (folder / "a.png").string(), "Props/a.png", names));
        // The set is keyed by entry name and not by source, and it is shared by all the calls
        // here. The second call finds its name taken and writes nothing.
        EXPECT_FALSE(AddUniqueFileToZip(zip, (folder / "a.png").string(), "Props/a.png", names));
        // Letter case makes another name.
        EXPECT_TRUE(AddUniqueFileToZip(zip, (folder / "a.png").string(), "Props/A.png", names));
        // A source that cannot be opened is not tried again under its name,
        // even once it exists; nor is a folder taken for a file.
        EXPECT_EQ(AddFileToZipOnce(zip, (folder / "b.png").string(), "Props/b.png", names),
                  ZipFileAdded::kUnreadable);
        // The file can be read from now on, yet the next call answers duplicate: the failed try
        // already put the name into the set.
        testsupport::WriteBytes(folder / "b.png", "B");
        EXPECT_EQ(AddFileToZipOnce(zip, (folder / "b.png").string(), "Props/b.png", names),
                  ZipFileAdded::kDuplicate);
        EXPECT_EQ(AddFileToZipOnce(zip, folder.string(), "Props/folder", names), ZipFileAdded::kUnreadable);
        // Closing writes the zip's central directory, without which the entries could not be
        // listed.
        zip.Close();
    }
    // Two entries from six calls: the repeat, the unreadable source, its second try and the folder
    // left nothing in the zip, not even an empty entry.
    EXPECT_EQ(testsupport::ReadZip(zipPath),
              (testsupport::ZipEntryList{{"Props/a.png", "A"}, {"Props/A.png", "A"}}));
}
} // namespace
