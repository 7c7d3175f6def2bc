// The "key = value" line reader shared by model configurations, parts lists
// and uniform profiles: one table of lines and what each reads as.
#include <gtest/gtest.h>

#include "core/KeyValueFile.h"
#include "support/TestFiles.h"

#include <string>
#include <vector>

namespace
{
// Every entry as "line:key=value|", then how the reading ended.
std::string Read(const KeyValueFile& file, KeyValueFile::Status status)
{
    // Entries are listed whatever the status, so a row also shows what was kept before an error:
    // "1:a=1|syntax error at 2" has the first line but not the third.
    std::string read;
    for (const KeyValueFile::Entry& entry : file.GetEntries())
        read += std::to_string(entry.line) + ":" + entry.key + "=" + entry.value + "|";
    switch (status)
    {
    case KeyValueFile::Status::kOk:
        return read + "end";
    case KeyValueFile::Status::kSyntaxError:
        return read + "syntax error at " + std::to_string(file.GetErrorLine());
    case KeyValueFile::Status::kCannotOpen:
        return read + "not opened";
    case KeyValueFile::Status::kReadError:
        // Leaves the switch for the last return, which serves this status alone.
        break;
    }
    return read + "read error";
}

TEST(KeyValueFile, LinesAndWhatTheyRead)
{
    const struct
    {
        const char* what;
        // A std::string rather than a literal, so that a row can hold a NUL; that row passes its
        // length, 13, because the text would otherwise be empty.
        std::string text;
        const char* read;
    } rows[] = {
        {"spacing around the equals sign", "a = 1\nb=2\n\tc\t=\t3\n", "1:a=1|2:b=2|3:c=3|end"},
        {"a last line without a line feed", "a = 1\nb = 2", "1:a=1|end"},
        {"carriage returns end the value; a line of one is blank", "a = 1\r\n\r\nb = 2\r\n", "1:a=1|3:b=2|end"},
        {"comments and blanks count as lines", "# x\n\n   \n  # y = 2\na = 1\n", "5:a=1|end"},
        {"a hash after the value is part of it", "scale = 2 # two\n", "1:scale=2 # two|end"},
        {"blanks after the value are kept", "mesh = a.xmf  \n", "1:mesh=a.xmf  |end"},
        {"nothing after the equals sign", "a =\nb = \r\n", "1:a=|2:b=|end"},
        {"a key without equals sign", "a = 1\nb 2\nc = 3\n", "1:a=1|syntax error at 2"},
        {"a key followed by a comment sign", "a # = 1\n", "syntax error at 1"},
        {"a key alone", "Name\n", "syntax error at 1"},
        {"a NUL starts a blank line", std::string("\0a = 1\nb = 2\n", 13), "2:b=2|end"},
        {"keys keep their case", "Mesh = a\n", "1:Mesh=a|end"},
    };
    for (const auto& row : rows)
    {
        KeyValueFile file;
        // The file is passed by reference and Parse runs before the body of Read, so the entries
        // listed are those just parsed. Each row has a new file, so nothing carries over.
        EXPECT_EQ(Read(file, file.Parse(row.text)), row.read) << row.what;
    }
}

TEST(KeyValueFile, FilesThatCannotBeReadWhole)
{
    const std::string folder = testsupport::TempFolder("key-value");
    // One object serves all three reads. The last result lists a single entry and no error, so a
    // failed read must not spoil the next.
    KeyValueFile file;
    EXPECT_EQ(Read(file, file.Read(folder + "/missing.cfg")), "not opened");
    // One byte past the bound. The content is a single comment line, which is valid by itself, so
    // the error comes from the size.
    testsupport::WriteBytes(folder + "/large.cfg", std::string(KeyValueFile::kMaxBytes + 1, '#'));
    EXPECT_EQ(Read(file, file.Read(folder + "/large.cfg")), "read error");
    testsupport::WriteBytes(folder + "/small.cfg", "skeleton = a.xsf\n");
    EXPECT_EQ(Read(file, file.Read(folder + "/small.cfg")), "1:skeleton=a.xsf|end");
}
} // namespace
