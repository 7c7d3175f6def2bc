// Uniform packages unpacked into a content folder: the answers to the
// overwrite question, the profile taken, folder entries, and hostile
// packages refused whole with nothing written anywhere.
#include <gtest/gtest.h>

#include "equipment/UniformImport.h"
#include "support/TestFiles.h"
#include "support/ZipFiles.h"

#include <wx/filename.h>

#include <sys/stat.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Answer = UniformImport::Answer;

// A zip written byte by byte, as a hostile program could: any name, unix
// file type and permission bits, and a declared size that need not be true.
struct RawEntry
{
    // The name is written to the zip exactly as given, so it may hold "..", backslashes or a
    // leading slash. A name ending in "/" makes a folder entry.
    std::string name;
    std::string data;
    // Octal, as stat reports it: 0100644 is a regular file its owner may write. The tests pass
    // 040777 for a folder and 0120777 for a link.
    std::uint32_t mode = 0100644;
    // All ones means that no size was given, and RawZip then declares the true length of the data.
    // Any other value is declared as it stands.
    std::uint64_t declared = ~std::uint64_t(0);
};

// The header of a TGA of that kind and size; of kind 0, of a raw texture.
std::string MapHeader(int kind, std::uint32_t width, std::uint32_t height)
{
    // Only the header is made and no pixel follows it, so a few bytes can claim a picture of any
    // size the fields hold.
    std::string header;
    if (kind == 0)
    {
        // Each value takes four bytes, lowest first: a width of 8193, which is 0x2001, becomes 01
        // 20 00 00. The whole header is 12 bytes.
        for (std::uint32_t value : {width, height, 4u})
            for (int i = 0; i < 4; ++i)
                header += static_cast<char>((value >> (8 * i)) & 0xFF);
        return header;
    }
    // A TGA header is 18 bytes. The fields left at zero say that there is no image id and no
    // colour map.
    header.assign(18, '\0');
    header[2] = static_cast<char>(kind);
    for (int i = 0; i < 2; ++i)
    {
        // Width and height have 16 bits each, lowest byte first: 16384, which is 0x4000, becomes
        // 00 40. A side above 65535 would lose its upper bits here.
        header[12 + i] = static_cast<char>((width >> (8 * i)) & 0xFF);
        header[14 + i] = static_cast<char>((height >> (8 * i)) & 0xFF);
    }
    header[16] = 32;
    return header;
}

// The checksum that zip uses, worked out bit by bit without a table. It starts from all ones and
// is inverted at the end; a reader compares it with the data it unpacks, so it has to be exact.
std::uint32_t Crc32(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    // Taken as unsigned so that a byte above 0x7F is not sign-extended and does not disturb the
    // upper bits of the sum.
    for (const unsigned char byte : bytes)
    {
        crc ^= byte;
        // The mask is all ones when the lowest bit is set and zero otherwise, so the polynomial is
        // applied just for the bits that need it, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Zip numbers are stored lowest byte first on every machine, so they are shifted out and not
// copied from memory. Bits above the sixteenth are dropped.
void Put16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Lays out a zip in its three parts: a local header with data for each entry, the central
// directory, and the end record. The directory is gathered in a second string during the same
// loop, because it has to come after the last entry's data.
std::string RawZip(const std::vector<RawEntry>& entries)
{
    std::string out, central;
    for (const RawEntry& entry : entries)
    {
        // Taken before anything of this entry is written, since the central directory must point
        // at the start of the local header.
        const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
        // The field has 32 bits. The 2 GB used below, 0x80000000, still fits; 4 GB would wrap to
        // 0.
        const std::uint32_t size = static_cast<std::uint32_t>(
            entry.declared == ~std::uint64_t(0) ? entry.data.size() : entry.declared);
        // Summed over the real data even when the declared size is untrue, so the size is the only
        // thing wrong with such an entry.
        const std::uint32_t crc = Crc32(entry.data);
        // Stored, dated 1 January 1980.
        const auto common = [&](std::string& header) {
            // These 26 bytes are the same in the local header and in the central one, from the
            // version needed to the length of the extra field. One writer for both keeps the two
            // from disagreeing.
            Put16(header, 20);
            Put16(header, 0);
            Put16(header, 0);
            Put16(header, 0);
            Put16(header, 0x21);
            Put32(header, crc);
            // Written twice, as packed and as unpacked size, which are equal for a stored entry.
            Put32(header, size);
            Put32(header, size);
            Put16(header, static_cast<std::uint32_t>(entry.name.size()));
            Put16(header, 0);
        };
        Put32(out, 0x04034b50);
        common(out);
        out += entry.name;
        out += entry.data;
        Put32(central, 0x02014b50);
        // The upper byte names Unix as the system that made the entry. Without it a reader need
        // not take the upper half of the attributes below as a Unix mode.
        Put16(central, (3u << 8) | 20u);
        common(central);
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0);
        // The Unix mode sits in the upper 16 bits of the external attributes: a link's 0120777,
        // which is 0xA1FF, is stored as 0xA1FF0000.
        Put32(central, entry.mode << 16);
        Put32(central, offset);
        central += entry.name;
    }
    // Read before the directory is appended, while the length of the output is still the place
    // where the directory starts.
    const std::uint32_t centralOffset = static_cast<std::uint32_t>(out.size());
    out += central;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    // The count is written twice, for this disk and for the whole archive. They are equal because
    // the archive has one part.
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    Put32(out, static_cast<std::uint32_t>(central.size()));
    Put32(out, centralOffset);
    Put16(out, 0);
    return out;
}

// Every file, folder and link below the folder, relative to it, in order.
std::vector<std::string> Listing(const fs::path& folder)
{
    // A folder that does not exist gives the same empty list as an empty one. A test that must
    // tell them apart lists the parent.
    std::vector<std::string> listing;
    if (!fs::exists(folder))
        return listing;
    // The iterator does not descend into linked folders by default, so what lies behind a link is
    // not listed as if it were inside.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        listing.push_back(fs::relative(entry.path(), folder).generic_string() +
                          (entry.is_symlink() ? " -> link" : ""));
    // The order of a directory walk is not specified; sorting lets the tests compare whole lists.
    std::sort(listing.begin(), listing.end());
    return listing;
}

// Gives each test an empty content folder two levels below a root of its own. A file that climbs
// out of the content folder by one or two levels still lands below the root, where a listing can
// find it.
class UniformPackageImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Removing the folder first clears what an earlier run left, which would otherwise raise
        // questions about existing files.
        root = fs::path(testsupport::TempFolder("UniformImport"));
        fs::remove_all(root);
        documents = root / "home" / "Documents";
        fs::create_directories(documents);
        package = root / "in.uniform";
    }

    // Runs one import with scripted answers. Each question is noted in asked and takes the next
    // answer from the front of the queue. The profile is replaced on every call, while asked keeps
    // growing until a test clears it.
    UniformImport::Result Import(bool ask = true)
    {
        UniformImport import(wxString::FromUTF8(documents.string()), [this](const wxString& target) {
            asked.push_back(fs::relative(fs::path(target.utf8_string()), documents).generic_string());
            // With the script used up, a question counts as closed, so an unexpected one shows in
            // asked and leaves its file as it was.
            if (answers.empty())
                return Answer::Closed;
            const Answer next = answers.front();
            answers.pop_front();
            return next;
        });
        const UniformImport::Result result = import.Import(wxString::FromUTF8(package.string()), ask);
        // Read while the importer still exists, as it is local to this call.
        profile = import.GetProfile().utf8_string();
        return result;
    }

    void WritePackage(const testsupport::ZipEntryList& entries) { testsupport::WriteZip(package, entries); }
    // For what an ordinary zip writer would not produce: false sizes, links and chosen
    // permissions. Plain packages go through WritePackage.
    void WriteRaw(const std::vector<RawEntry>& entries) { testsupport::WriteBytes(package, RawZip(entries)); }
    std::string Read(const std::string& relative) const { return testsupport::ReadBytes(documents / relative); }

    fs::path root, documents, package;
    std::deque<Answer> answers;
    std::vector<std::string> asked;
    // The full path of the profile the last import took, or empty when it took none.
    std::string profile;
};

// A material the character-model library reads, told apart by its mark.
std::string Material(const std::string& mark)
{
    // The mark is put behind the digit of the shininess, so it has to be digits for the material
    // to stay readable: "3" gives a shininess of 13, and an empty mark gives 1.
    return "<MATERIAL VERSION=\"1000\" NUMMAPS=\"0\"><AMBIENT>1 1 1 1</AMBIENT><DIFFUSE>1 1 1 1</DIFFUSE>"
           "<SPECULAR>1 1 1 1</SPECULAR><SHININESS>1" +
           mark + "</SHININESS></MATERIAL>";
}

// A uniform's package; the mark tells one copy of its files from another.
testsupport::ZipEntryList Blue(const std::string& mark = "")
{
    // The order matters to the tests: questions come in the order of the entries, with the profile
    // first, then the picture, then the material.
    return {{"Uniforms/James/Blue.uni", "profile" + mark},
            {"Uniforms/James/Blue/ShirtFront.png", "shirt" + mark},
            {"Uniforms/James/Blue/ShirtFront_material.xrf", Material(mark)}};
}

TEST_F(UniformPackageImport, AsksAboutEachExistingFileUntilYesToAll)
{
    WritePackage(Blue());
    ASSERT_EQ(Import(), UniformImport::Result::kImported);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Read("Uniforms/James/Blue/ShirtFront.png"), "shirt");
    EXPECT_EQ(profile, (documents / "Uniforms/James/Blue.uni").string());

    const auto renew = [&](const std::string& mark) { WritePackage(Blue(mark)); };
    // Yes replaces the file asked about; No ends the import there.
    renew("2");
    // Yes goes to the profile and No to the picture. The material comes after the No, so it is
    // neither asked about nor written, and the profile already replaced stays replaced.
    answers = {Answer::Yes, Answer::No};
    EXPECT_EQ(Import(), UniformImport::Result::kStopped);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(Read("Uniforms/James/Blue.uni"), "profile2");
    EXPECT_EQ(Read("Uniforms/James/Blue/ShirtFront.png"), "shirt");
    EXPECT_EQ(Read("Uniforms/James/Blue/ShirtFront_material.xrf"), Material(""));

    // A question closed keeps its file; Yes To All asks no more.
    renew("3");
    asked.clear();
    // Closed goes to the profile, which stays at "profile2" from the round before. Yes To All goes
    // to the picture and also covers the material, so there are two questions for three files.
    answers = {Answer::Closed, Answer::YesToAll};
    EXPECT_EQ(Import(), UniformImport::Result::kImported);
    EXPECT_EQ((std::vector<std::string>{"Uniforms/James/Blue.uni", "Uniforms/James/Blue/ShirtFront.png"}), asked);
    EXPECT_EQ(Read("Uniforms/James/Blue.uni"), "profile2");
    EXPECT_EQ(Read("Uniforms/James/Blue/ShirtFront.png"), "shirt3");
    EXPECT_EQ(Read("Uniforms/James/Blue/ShirtFront_material.xrf"), Material("3"));
    EXPECT_EQ(profile, "") << "no profile was written";

    // Without the question every file is replaced.
    renew("4");
    asked.clear();
    EXPECT_EQ(Import(false), UniformImport::Result::kImported);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Read("Uniforms/James/Blue.uni"), "profile4");
    // No temporary file is left beside the targets.
    EXPECT_EQ(Listing(documents), (std::vector<std::string>{"Uniforms", "Uniforms/James", "Uniforms/James/Blue",
                                                            "Uniforms/James/Blue.uni",
                                                            "Uniforms/James/Blue/ShirtFront.png",
                                                            "Uniforms/James/Blue/ShirtFront_material.xrf"}));
}

TEST_F(UniformPackageImport, TakesTheFirstProfileWithALowerCaseExtension)
{
    struct Case
    {
        testsupport::ZipEntryList entries;
        std::string profile;
    };
    // The first case has no lower-case extension and yields no profile. The second passes over
    // Blue.UNI and stops at Red. The third shows that first means the order in the package, not
    // the alphabet: Gold comes before Red.
    const Case cases[] = {
        {{{"Uniforms/James/Blue.UNI", "a"}}, ""},
        {{{"Uniforms/James/Blue.UNI", "a"}, {"Uniforms/James/Red.uni", "b"}, {"Uniforms/Sally/Gold.uni", "c"}},
         "Uniforms/James/Red.uni"},
        {{{"Uniforms/Sally/Gold.uni", "c"}, {"Uniforms/James/Red.uni", "b"}}, "Uniforms/Sally/Gold.uni"},
    };
    for (const Case& c : cases)
    {
        // Emptied for every case, because a file left from the one before would raise a question,
        // and with no answers set it would be kept instead of written.
        fs::remove_all(documents);
        fs::create_directories(documents);
        WritePackage(c.entries);
        EXPECT_EQ(Import(), UniformImport::Result::kImported);
        EXPECT_EQ(profile, c.profile.empty() ? "" : (documents / c.profile).string());
        for (const auto& [name, bytes] : c.entries)
            EXPECT_EQ(Read(name), bytes) << name << ": every file is written";
    }
}

TEST_F(UniformPackageImport, FolderEntriesPutFilesWhereTheyWouldBeWithoutThem)
{
    WritePackage(Blue());
    ASSERT_EQ(Import(), UniformImport::Result::kImported);
    // The listing of the package without folder entries is the yardstick for the second import.
    const std::vector<std::string> plain = Listing(documents);
    fs::remove_all(documents);
    fs::create_directories(documents);

    // Folder entries first, one of them open to everyone: its permissions
    // are not taken.
    WriteRaw({{"Uniforms/", "", 040777},
              {"Uniforms/James/", "", 040777},
              {"Uniforms/James/Blue/", "", 040777},
              {"Uniforms/James/Blue.uni", "profile"},
              {"Uniforms/James/Blue/ShirtFront.png", "shirt", 0100777},
              {"Uniforms/James/Blue/ShirtFront_material.xrf", Material("")},
              {"Uniforms/Sally/Empty/", "", 040755}});
    ASSERT_EQ(Import(), UniformImport::Result::kImported);
    std::vector<std::string> expected = plain;
    // The plain package has nothing for Sally. Her folder and the empty one in it exist only
    // because of the last folder entry, and they must be the only difference.
    for (const char* folder : {"Uniforms/Sally", "Uniforms/Sally/Empty"})
        expected.push_back(folder);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listing(documents), expected);
    struct stat folder, file;
    ASSERT_EQ(::stat((documents / "Uniforms/James/Blue").c_str(), &folder), 0);
    ASSERT_EQ(::stat((documents / "Uniforms/James/Blue/ShirtFront.png").c_str(), &file), 0);
    // The entry asked for 040777, which has this bit set; the created folder must not.
    EXPECT_EQ(folder.st_mode & 0002, 0u) << "not writable by everyone";
    EXPECT_EQ(file.st_mode & 0111, 0u) << "not made executable";
}

TEST_F(UniformPackageImport, RefusesAHostilePackageWholeAndWritesNothing)
{
    // An absolute path, yet inside the test's own root, so that a file written there would show in
    // the listing of the root.
    const std::string escape = (root / "escape.txt").string();
    struct Case
    {
        const char* label;
        RawEntry entry;
    };
    // From the content folder, "Uniforms/James/../../../escape.txt" goes down two levels and up
    // three, to "home/escape.txt". The huge picture has five bytes of data and declares
    // 2147483648. The raw map is 8193 pixels by 1, so it is one long side and not a large area
    // that is refused.
    const Case cases[] = {
        {"climbs out", {"Uniforms/James/../../../escape.txt", "x"}},
        {"climbs out with backslashes", {"Uniforms\\James\\..\\..\\..\\escape.txt", "x"}},
        {"absolute", {escape, "x"}},
        {"a drive", {"C:/escape.txt", "x"}},
        {"another content folder", {"Drills/escape.drl", "x"}},
        {"beside the kind folders", {"Uniforms/escape.txt", "x"}},
        {"a hidden kind folder", {"Uniforms/.hidden/escape.txt", "x"}},
        {"a link", {"Uniforms/James/Blue/Link.png", "../../../../escape.txt", 0120777}},
        {"2 GB", {"Uniforms/James/Blue/Huge.png", "small", 0100644, std::uint64_t(2) << 30}},
        // A few bytes of header, or kilobytes of run-length data, stand for
        // a gigabyte of pixels for every material that names the map.
        {"a map past the picture bound", {"Uniforms/James/Blue/Shirt.tga", MapHeader(10, 16384, 16384)}},
        {"a raw map past the picture bound", {"Uniforms/James/Blue/Shirt.raw", MapHeader(0, 8193, 1)}},
    };
    for (const Case& c : cases)
    {
        fs::remove_all(documents);
        fs::create_directories(documents);
        // A good entry first: it is not written either.
        WriteRaw({{"Uniforms/James/Blue.uni", "profile"}, c.entry, {"Uniforms/James/Blue/Last.png", "last"}});
        EXPECT_EQ(Import(false), UniformImport::Result::kRefused) << c.label;
        EXPECT_TRUE(Listing(documents).empty()) << c.label;
        // Covers everything outside the content folder too: apart from the package itself, only
        // the two folders made by SetUp may be there.
        EXPECT_EQ(Listing(root), (std::vector<std::string>{"home", "home/Documents", "in.uniform"})) << c.label;
        EXPECT_TRUE(profile.empty()) << c.label;
    }
}

TEST_F(UniformPackageImport, RefusesAPackageWhoseMaterialsTheCharacterModelLibraryCannotRead)
{
    // Read through a null pointer, and 2^31 - 1 maps reserved before one is
    // read.
    const std::string noMagic = "<HEADER VERSION=\"1000\"/>\n<MATERIAL NUMMAPS=\"0\"></MATERIAL>\n";
    // The length is given because the text holds zero bytes; without it the string would end after
    // "CRF". Its last four bytes are the count of maps, lowest byte first.
    const std::string billionMaps("CRF\0\xe8\x03\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x80\x3f\xff\xff\xff\x7f", 28);
    // Hides the fixture's field of the same name within this test. Its last line gives a picture's
    // name as the material of a part, so the extension alone does not tell which files are
    // materials.
    const std::string profile = "Directory = Evil/\nName = Evil\n1000\t=\tHead_material.xrf\n1001\t=\tShirt.png\n";
    const struct
    {
        const char* what;
        testsupport::ZipEntryList entries;
        // What the refusal must begin with: the offending file, and for a material known only
        // through a profile, that profile as well.
        const char* named;
    } cases[] = {
        {"a material its profile names",
         {{"Uniforms/James/Evil.uni", profile},
          {"Uniforms/James/Evil/Head_material.xrf", noMagic},
          {"Uniforms/James/Evil/Shirt.png", billionMaps}},
         "'Uniforms/James/Evil/Head_material.xrf'"},
        {"a picture's name its profile gives a material, its profile last",
         {{"Uniforms/James/Evil/Head_material.xrf", Material("")},
          {"Uniforms/James/Evil/Shirt.png", billionMaps},
          {"Uniforms/James/Evil.uni", profile}},
         "'Uniforms/James/Evil/Shirt.png', a material of 'Uniforms/James/Evil.uni'"},
        {"a material no profile of the package names",
         {{"Uniforms/James/Stridera/ShirtFront.CRF", billionMaps}},
         "'Uniforms/James/Stridera/ShirtFront.CRF'"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        fs::remove_all(documents);
        fs::create_directories(documents);
        WritePackage(c.entries);
        // Made here and not through Import, which does not hand out the refusal. No question is
        // asked with false below, so no callback is given.
        UniformImport import(wxString::FromUTF8(documents.string()), nullptr);
        EXPECT_EQ(import.Import(wxString::FromUTF8(package.string()), false), UniformImport::Result::kRefused);
        EXPECT_TRUE(import.GetRefusal().StartsWith(c.named)) << import.GetRefusal();
        EXPECT_TRUE(Listing(documents).empty());
    }
}

TEST_F(UniformPackageImport, RefusesToWriteThroughALinkLeadingOutOfTheKindFolder)
{
    const fs::path outside = root / "outside";
    fs::create_directories(outside);
    fs::create_directories(documents / "Uniforms/James");
    // Two kinds of link are tried: a folder link on the way to the target, and below it a link in
    // the place of the target file itself.
    fs::create_directory_symlink(outside, documents / "Uniforms/James/Blue");
    testsupport::WriteBytes(outside / "ShirtFront.png", "theirs");
    fs::create_symlink(outside / "ShirtFront.png", documents / "Uniforms/James/Shirt.uni");
    for (const char* name : {"Uniforms/James/Blue/ShirtFront.png", "Uniforms/James/Shirt.uni"})
    {
        // The profile before the linked target is harmless, and it must not be written either.
        // That also leaves the folder unchanged for the second round.
        WritePackage({{"Uniforms/James/Red.uni", "profile"}, {name, "mine"}});
        EXPECT_EQ(Import(false), UniformImport::Result::kRefused) << name;
        EXPECT_EQ(testsupport::ReadBytes(outside / "ShirtFront.png"), "theirs") << name;
        EXPECT_EQ(Listing(outside), std::vector<std::string>{"ShirtFront.png"}) << name;
        EXPECT_FALSE(fs::exists(documents / "Uniforms/James/Red.uni")) << name;
    }
}

TEST_F(UniformPackageImport, ADamagedPackageKeepsTheEntriesBeforeTheDamage)
{
    // SetUp only chooses the package's path, so at this point no file exists there.
    EXPECT_EQ(Import(), UniformImport::Result::kCannotOpen);
    // Unlike a refused package, this one has acceptable names and sizes. The damage shows only
    // when the second entry's data is read, after the first has been written.
    std::string bytes = RawZip({{"Uniforms/James/Blue.uni", "profile"}, {"Uniforms/James/Blue/A.png", "abcdef"}});
    // The second entry's data no longer matches its checksum.
    bytes[bytes.find("abcdef")] = 'X';
    testsupport::WriteBytes(package, bytes);
    EXPECT_EQ(Import(), UniformImport::Result::kUnreadable);
    EXPECT_EQ(Read("Uniforms/James/Blue.uni"), "profile");
    EXPECT_FALSE(fs::exists(documents / "Uniforms/James/Blue/A.png"));
    testsupport::WriteBytes(package, "not a zip at all");
    // Only the failure is fixed here, not which of the results reports it.
    EXPECT_NE(Import(), UniformImport::Result::kImported);
}
} // namespace
