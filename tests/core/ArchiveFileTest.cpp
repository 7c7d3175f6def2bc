// Archive files are parsed where the system maps them, or read whole where it
// cannot: either way a file reads the same, and one cut short is refused.
#include "core/ArchiveFile.h"
#include "core/Archives.h"
#include "core/MappedFile.h"

#include "support/RoundTrip.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

namespace
{
const long kPage = sysconf(_SC_PAGESIZE);

wxString FileWith(const std::string& name, const std::string& bytes)
{
    const std::string path = testsupport::TempFolder("archive-file") + "/" + name;
    testsupport::WriteBytes(path, bytes);
    return wxString::FromUTF8(path);
}

// An archive of one string, padded so that the file has `size` bytes.
std::string ArchiveOfSize(std::size_t size)
{
    const std::size_t bare = testsupport::SaveArchive(std::string()).size();
    std::string text(size - bare, 'x');
    std::string bytes = testsupport::SaveArchive(text);
    // The length's digits take room too.
    while (bytes.size() > size)
    {
        text.pop_back();
        bytes = testsupport::SaveArchive(text);
    }
    return bytes;
}

srd::archive::FileRead ReadString(const wxString& path, std::string& text)
{
    return srd::archive::ReadArchiveFile(path, [&text](srd::archive::InputArchive& archive) { archive >> text; },
                                         "ArchiveFileTest");
}
} // namespace

TEST(ArchiveFileTest, MapsOnlyFilesWithAZeroAfterTheirLastByte)
{
    const struct
    {
        std::size_t size;
        bool mapped;
    } cases[] = {{0, false}, {100, true}, {static_cast<std::size_t>(kPage), false},
                 {static_cast<std::size_t>(kPage) + 1, true}, {3 * static_cast<std::size_t>(kPage), false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.size);
        std::string bytes(c.size, 'a');
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>('a' + i % 26);
        const MappedFile file(FileWith("bytes", bytes));
        ASSERT_EQ(file.IsMapped(), c.mapped);
        if (!c.mapped)
            continue;
        EXPECT_EQ(file.Bytes(), bytes);
        EXPECT_EQ(file.Bytes().data()[file.Bytes().size()], '\0');
    }
    EXPECT_FALSE(MappedFile(FileWith("missing", "") + ".gone").IsMapped());
}

TEST(ArchiveFileTest, MappedAndReadFilesReadAlike)
{
    for (const std::size_t size : {std::size_t(200), static_cast<std::size_t>(kPage), static_cast<std::size_t>(kPage) + 1})
    {
        SCOPED_TRACE(size);
        const std::string bytes = ArchiveOfSize(size);
        ASSERT_EQ(bytes.size(), size);
        std::string expected;
        testsupport::LoadArchive(bytes, expected);

        std::string text;
        EXPECT_TRUE(ReadString(FileWith("whole", bytes), text));
        EXPECT_EQ(text, expected);
        // The last character and the final line break gone: the string is
        // longer than what is left.
        EXPECT_FALSE(ReadString(FileWith("cut", bytes.substr(0, bytes.size() - 2)), text));
    }
    std::string text;
    EXPECT_EQ(ReadString(FileWith("gone", "") + ".missing", text).outcome, srd::archive::FileRead::Outcome::Unreadable);
    // A folder where the file should be: its size reads as the largest
    // offset there is, which no string can take.
    const wxString folder = wxString::FromUTF8(testsupport::TempFolder("archive-file-folder"));
    EXPECT_EQ(ReadString(folder, text).outcome, srd::archive::FileRead::Outcome::Unreadable);
    std::string bytes;
    EXPECT_FALSE(srd::archive::ReadFileBytes(folder, bytes));
}
