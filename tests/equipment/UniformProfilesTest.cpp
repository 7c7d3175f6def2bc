// The uniform profiles of a model kind: reading a profile, listing the
// kind's folder with unique names written back atomically, and profiles that
// must not be read.
#include <gtest/gtest.h>

#include "app/ContentFolders.h"
#include "equipment/LoadedUniforms.h"
#include "equipment/UniformProfiles.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace
{
// The first map is the texture and the second the alpha picture; the tests rely on that order.
// Neither picture is created, since a profile's record only holds their paths.
const std::string kMaterial = "<MATERIAL VERSION=\"1000\" NUMMAPS=\"2\">\n"
                              "  <AMBIENT>1 1 1 255</AMBIENT>\n"
                              "  <MAP>Shirt.png</MAP>\n"
                              "  <MAP>ShirtAlpha.tga</MAP>\n"
                              "</MATERIAL>\n";

// Works in the folder that UniformProfiles itself reads for the kind "James", so files written
// here are found by both the single-file reader and the list.
class UniformProfilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _folder = fs::path(GetUniformFolderPath("James", false).utf8_string());
        // Clears the whole folder of the kind, since a profile left by another test would appear
        // in the list and could take a name first.
        fs::remove_all(_folder);
        fs::create_directories(_folder / "Blue");
        testsupport::WriteBytes(_folder / "Blue" / "Shirt_material.xrf", kMaterial);
    }

    void Write(const std::string& name, const std::string& text) { testsupport::WriteBytes(_folder / name, text); }
    std::string Read(const std::string& name) const { return testsupport::ReadBytes(_folder / name); }

    // The text given as end follows the last line feed, so it starts a line of its own. It needs
    // its own line feed to be read.
    static std::string Profile(const std::string& name, const std::string& end = "")
    {
        return "# Stridera uniform\nDirectory = Blue/\nName = " + name + "\nCreator = Ann\n" + end;
    }

    // Joins the name in memory with the file name, in the order of the list, so one comparison
    // checks names, files and order together.
    std::vector<std::string> Listed(const UniformProfiles& profiles) const
    {
        std::vector<std::string> names;
        for (const auto& profile : profiles.GetProfiles())
            names.push_back(profile->GetName().utf8_string() + "=" + profile->GetProfileFileName().utf8_string());
        return names;
    }

    fs::path _folder;
};

TEST_F(UniformProfilesTest, ProfileRecordSaysWhatTheFileHolds)
{
    // Each line tries one liberty of the format: a comment, empty and blank lines, a blank after
    // the name, a value that is only a Windows line end, and "=" with no blanks or with tabs
    // around it.
    Write("Blue.uni", "# comment\n\n \t\nDirectory = Blue/\nName = Blue \nCreator =\r\nLogo=Banner.jpg\n"
                      "3\t=\tShirt_material.xrf\n4001 = Missing_material.xrf\nEditable = false\n"
                      "Preview = Preview.jpg");
    const std::unique_ptr<Uniform> record = UniformProfiles::LoadUniformProfile(wxFileName((_folder / "Blue.uni").string()));
    ASSERT_TRUE(record);
    // The blank at the end of the name is part of it and is kept, while the carriage return after
    // "Creator =" is not taken as a value.
    EXPECT_EQ(record->GetName(), "Blue ");
    EXPECT_EQ(record->GetCreator(), "");
    EXPECT_EQ(record->GetLogo(), "Banner.jpg");
    // The last line has no line feed: it is not read.
    EXPECT_EQ(record->GetPreview(), "");
    EXPECT_EQ(record->GetDirectory(), "Blue/");
    // The folder is where the profile lies; the directory is the text from the file, relative to
    // that folder.
    EXPECT_EQ(record->GetFolder(), wxString(_folder.string()));
    EXPECT_EQ(record->GetProfileFileName(), "Blue.uni");
    EXPECT_EQ(record->GetId(), -1);
    // Only the part whose material exists; the editable line names no file.
    ASSERT_EQ(record->GetParts().size(), 1u);
    const UniformPart& part = record->GetParts().at(3);
    EXPECT_EQ(part.GetMaterialFile(), "Shirt_material.xrf");
    EXPECT_EQ(part.GetMaterialIndex(), 0);
    EXPECT_EQ(part.GetDefaultMaterialIndex(), 0);
    EXPECT_EQ(part.GetTextureFile().GetFullPath(), wxString((_folder / "Blue" / "Shirt.png").string()));
    EXPECT_EQ(part.GetAlphaFile().GetFullPath(), wxString((_folder / "Blue" / "ShirtAlpha.tga").string()));
}

TEST_F(UniformProfilesTest, ProfilesThatAreNotRead)
{
    // "Blue/../../Other/" starts with a folder that exists, goes back to the kind's folder and
    // then above it, so looking at the start of the path would not be enough.
    const struct
    {
        const char* what;
        std::string text;
    } rows[] = {
        {"a key without \"=\"", "Directory = Blue/\nName\n"},
        {"a directory that climbs out", "Directory = ../Other/\n"},
        {"a directory that climbs out below", "Directory = Blue/../../Other/\n"},
        {"an absolute directory", "Directory = /tmp/\n"},
    };
    for (const auto& row : rows)
    {
        Write("Bad.uni", row.text);
        EXPECT_FALSE(UniformProfiles::LoadUniformProfile(wxFileName((_folder / "Bad.uni").string()))) << row.what;
        UniformProfiles profiles("James");
        // Listing a profile and wearing it are separate readers of the same file, and both have to
        // turn it down.
        EXPECT_FALSE(LoadedUniforms("James", profiles).LoadUniform(wxFileName((_folder / "Bad.uni").string())))
            << row.what;
    }
    // A file that does not exist gives a null record, as an unreadable profile does.
    EXPECT_FALSE(UniformProfiles::LoadUniformProfile(wxFileName((_folder / "None.uni").string())));
}

TEST_F(UniformProfilesTest, ADirectoryOfSeveralFoldersOrTheProfilesOwnFolderIsRead)
{
    // The folder each spelling must lead to. A backslash counts as a separator, the last separator
    // may be left out, and "." is the folder of the profile itself.
    const struct
    {
        const char* directory;
        fs::path folder;
    } rows[] = {
        {"Blue/Deep/", _folder / "Blue" / "Deep"},
        {"Blue\\Deep", _folder / "Blue" / "Deep"},
        {".", _folder},
        {"./Blue", _folder / "Blue"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.directory);
        // Every row has its material in the folder meant, so part 3 is found only if the directory
        // was resolved correctly.
        testsupport::WriteBytes(row.folder / "Shirt_material.xrf", kMaterial);
        Write("Deep.uni", std::string("Directory = ") + row.directory + "\nName = Deep\n3 = Shirt_material.xrf\n");
        UniformProfiles profiles("James");
        profiles.LoadUniformProfiles();
        const Uniform* record = profiles.GetUniformProfileByName("Deep");
        ASSERT_TRUE(record);
        // The directory keeps the spelling of the file, backslash included, while the material
        // folder is the resolved path and ends in a separator.
        EXPECT_EQ(record->GetDirectory(), row.directory);
        EXPECT_EQ(record->GetMaterialFolder(), wxString((row.folder / "").string()));
        // Asserted before the lookup below, because at() throws when the part is not there.
        ASSERT_EQ(record->GetParts().count(3), 1u);
        EXPECT_EQ(record->GetParts().at(3).GetTextureFile().GetFullPath(),
                  wxString((row.folder / "Shirt.png").string()));
        // And it is worn.
        EXPECT_TRUE(LoadedUniforms("James", profiles).LoadUniform(wxFileName((_folder / "Deep.uni").string())));
    }
}

// The profile list takes the lines in any order; a uniform is loaded only
// from a profile whose directory comes first.
TEST_F(UniformProfilesTest, LinesBeforeTheDirectoryAreReadForTheList)
{
    // Until the directory is read the material folder is empty: a body part
    // named before it is looked for in the working folder.
    const fs::path work = testsupport::TempFolder("uniform-working-folder");
    testsupport::WriteBytes(work / "Early_material.xrf", kMaterial);
    // Part 3 is found in the working folder. Part 4 is not, although Blue has that material,
    // because the directory comes later. Part 5 follows the directory and is found in Blue. Naming
    // the directory a second time does no harm.
    Write("Early.uni", "Name = Early\n3 = Early_material.xrf\n4 = Shirt_material.xrf\nDirectory = Blue/\n"
                       "5 = Shirt_material.xrf\nDirectory = Blue/\n");
    // The working folder belongs to the whole process. It is put back before the next assertion,
    // as a failed one would leave the test and let later tests run in the wrong folder.
    const wxString before = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(wxString(work.string())));
    const auto record = UniformProfiles::LoadUniformProfile(wxFileName((_folder / "Early.uni").string()));
    wxSetWorkingDirectory(before);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetName(), "Early");
    EXPECT_EQ(record->GetDirectory(), "Blue/");
    EXPECT_EQ(record->GetParts().count(3), 1u);
    EXPECT_EQ(record->GetParts().at(3).GetMaterialFile(), "Early_material.xrf");
    EXPECT_EQ(record->GetParts().count(4), 0u) << "not in the working folder";
    EXPECT_EQ(record->GetParts().count(5), 1u);

    // A profile of no lines, or of comments only, is listed without a name.
    for (const std::string text : {std::string(), std::string("# a profile with no entries\n")})
    {
        Write("Empty.uni", text);
        const auto empty = UniformProfiles::LoadUniformProfile(wxFileName((_folder / "Empty.uni").string()));
        ASSERT_TRUE(empty);
        EXPECT_EQ(empty->GetName(), "");
    }

    UniformProfiles profiles("James");
    testsupport::LogCapture log;
    // Both were read for the list above, but neither can be worn: one has other lines before its
    // directory and the other has no directory at all.
    for (const char* file : {"Early.uni", "Empty.uni"})
        EXPECT_FALSE(LoadedUniforms("James", profiles).LoadUniform(wxFileName((_folder / file).string()))) << file;
}

TEST_F(UniformProfilesTest, MaterialsThatAreNotFollowedOrDoNotParse)
{
    fs::create_directories(_folder / "Other");
    // The material does exist, so part 3 can only be left out because its path climbs out of the
    // uniform's folder.
    testsupport::WriteBytes(_folder / "Other" / "Shirt_material.xrf", kMaterial);
    // Cut off within its first tag, so it is present on disk but does not parse as XML.
    testsupport::WriteBytes(_folder / "Blue" / "Broken_material.xrf", "<MATERIAL");
    Write("Blue.uni", "Directory = Blue/\n3 = ../Other/Shirt_material.xrf\n5 = Broken_material.xrf\n");
    testsupport::LogCapture log;
    const auto record = UniformProfiles::LoadUniformProfile(wxFileName((_folder / "Blue.uni").string()));
    ASSERT_TRUE(record);
    // The two faults end differently: the part whose path climbs out is dropped, while the part
    // whose material does not parse stays, with its file name but without pictures.
    ASSERT_EQ(record->GetParts().size(), 1u);
    const UniformPart& broken = record->GetParts().at(5);
    EXPECT_EQ(broken.GetMaterialFile(), "Broken_material.xrf");
    EXPECT_EQ(broken.GetMaterialIndex(), 0);
    EXPECT_FALSE(broken.GetTextureFile().IsOk());
    EXPECT_TRUE(log.Contains("ModelGroup::LoadUniformProfile - Error Loading material document:", wxLOG_Error));
}

TEST_F(UniformProfilesTest, MaterialsAndImagesInAFolderBelowTheUniformsFolderAreRead)
{
    fs::create_directories(_folder / "Blue" / "materials");
    // Tells apart the two folders a map could be relative to: the material lies in "materials",
    // but its maps are looked for from Blue.
    testsupport::WriteBytes(_folder / "Blue" / "materials" / "Pants_material.xrf",
                            "<MATERIAL VERSION=\"1000\" NUMMAPS=\"2\">\n  <MAP>textures/Pants.png</MAP>\n"
                            "  <MAP>Pants.tga</MAP>\n</MATERIAL>\n");
    // The same material is named with both kinds of slash, and the two parts must lead to the same
    // pictures.
    Write("Blue.uni", "Directory = Blue/\n4001 = materials/Pants_material.xrf\n5 = materials\\Pants_material.xrf\n");
    const auto record = UniformProfiles::LoadUniformProfile(wxFileName((_folder / "Blue.uni").string()));
    ASSERT_TRUE(record);
    ASSERT_EQ(record->GetParts().size(), 2u);
    const UniformPart& pants = record->GetParts().at(4001);
    EXPECT_EQ(pants.GetMaterialFile(), "materials/Pants_material.xrf");
    // The result is Blue/textures/Pants.png and not Blue/materials/textures/Pants.png.
    EXPECT_EQ(pants.GetTextureFile().GetFullPath(), wxString((_folder / "Blue" / "textures" / "Pants.png").string()));
    EXPECT_EQ(pants.GetAlphaFile().GetFullPath(), wxString((_folder / "Blue" / "Pants.tga").string()));
    EXPECT_EQ(record->GetParts().at(5).GetAlphaFile().GetFullPath(), pants.GetAlphaFile().GetFullPath());
}

TEST_F(UniformProfilesTest, SameNamesBecomeUniqueInMemoryAndInTheirFiles)
{
    // Three profiles claim the name Blue. The first by file name keeps it, and the later ones get
    // the lowest free number: B.uni becomes Blue(1) and C.uni Blue(2).
    Write("A.uni", Profile("Blue"));
    // Windows line ends and a name with no blank after "=".
    Write("B.uni", "Directory = Blue/\r\nName =Blue\r\nCreator = Bob\r\n");
    Write("C.uni", Profile("Blue", "# Name = Blue stays a comment\n"));
    Write("D.uni", Profile("Red"));
    UniformProfiles profiles("James");
    profiles.LoadUniformProfiles();
    EXPECT_EQ(Listed(profiles), (std::vector<std::string>{"Blue=A.uni", "Blue(1)=B.uni", "Blue(2)=C.uni", "Red=D.uni"}));
    EXPECT_EQ(Read("A.uni"), Profile("Blue"));
    // Only the line of the name is rewritten, with a blank on both sides of "=". The Windows line
    // ends and the other lines stay byte for byte.
    EXPECT_EQ(Read("B.uni"), "Directory = Blue/\r\nName = Blue(1)\r\nCreator = Bob\r\n");
    EXPECT_EQ(Read("C.uni"), Profile("Blue(2)", "# Name = Blue stays a comment\n"));
    // Nothing but the profiles themselves is left in the folder.
    int files = 0;
    // The folder Blue is not a regular file and is not counted, so a temporary file left by the
    // rewriting would make five.
    for (const auto& entry : fs::directory_iterator(_folder))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 4);

    // Read again, the names are already unique.
    profiles.LoadUniformProfiles();
    // Loading again replaces the list instead of adding to it, which would give eight, and Blue(1)
    // does not become a further numbered name.
    EXPECT_EQ(Listed(profiles).size(), 4u);
    EXPECT_EQ(Read("B.uni"), "Directory = Blue/\r\nName = Blue(1)\r\nCreator = Bob\r\n");
    EXPECT_EQ(profiles.GetUniformProfileByName("Blue(2)")->GetCreator(), "Ann");
    // The lookup minds upper and lower case and gives null for a name it does not know.
    EXPECT_EQ(profiles.GetUniformProfileByName("blue"), nullptr);
}

TEST_F(UniformProfilesTest, ListingPassesOverWhatIsNoProfile)
{
    // Of all that follows, this is the only one listed. The others have an upper-case extension, a
    // leading dot, another extension, a line without "=", or are a folder with a profile's
    // extension.
    Write("Blue.uni", Profile("Blue"));
    Write("Upper.UNI", Profile("Upper"));
    Write(".Hidden.uni", Profile("Hidden"));
    Write("Notes.txt", Profile("Notes"));
    Write("Bad.uni", "Directory = Blue/\nName\n");
    fs::create_directories(_folder / "Folder.uni");
    testsupport::LogCapture log;
    UniformProfiles profiles("James");
    profiles.LoadUniformProfiles();
    EXPECT_EQ(Listed(profiles), std::vector<std::string>{"Blue=Blue.uni"});
    // Only the broken profile is looked for in the log; it is left out of the list without
    // stopping the rest.
    EXPECT_TRUE(log.Contains("ModelGroup::LoadUniformProfiles uniform Bad.uni doesn't exist", wxLOG_Warning));

    // With the folder gone, loading must empty the list and not keep the profiles read before.
    fs::remove_all(_folder);
    profiles.LoadUniformProfiles();
    EXPECT_TRUE(profiles.GetProfiles().empty());
}

TEST_F(UniformProfilesTest, RenameWritesOnlyAProfileOfTheUniformsFolder)
{
    Write("A.uni", Profile("Blue"));
    // The file holds the name Blue, neither of the two given, so nothing is replaced and the call
    // reports failure.
    EXPECT_FALSE(UniformProfiles::RenameUniformInProfile(wxString((_folder / "A.uni").string()), "Green", "Red"));
    EXPECT_EQ(Read("A.uni"), Profile("Blue"));

    // A profile that is a link to a file elsewhere is not written through.
    const fs::path outside = fs::path(testsupport::TempFolder("elsewhere")) / "Outside.uni";
    testsupport::WriteBytes(outside, Profile("Blue"));
    fs::create_symlink(outside, _folder / "Link.uni");
    testsupport::LogCapture log;
    // Sorted after Link.uni, so it shows that the list goes on after the link could not be
    // rewritten.
    Write("Z.uni", Profile("Blue"));
    UniformProfiles profiles("James");
    profiles.LoadUniformProfiles();
    EXPECT_EQ(testsupport::ReadBytes(outside), Profile("Blue"));
    EXPECT_TRUE(log.Contains("ModelGroup::LoadUniformProfiles: Uniform Name Change in File did not work!"));
    // In memory the names are still unique: the link counts as Blue(1) although its file still
    // says Blue, and Z.uni moves on to Blue(2).
    EXPECT_EQ(Listed(profiles), (std::vector<std::string>{"Blue=A.uni", "Blue(1)=Link.uni", "Blue(2)=Z.uni"}));
    // Moving a new file over the link would leave the outside file alone as well, but would put a
    // regular file in the link's place; that must not happen either.
    EXPECT_TRUE(fs::is_symlink(_folder / "Link.uni"));
}
} // namespace
