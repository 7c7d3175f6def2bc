/*
 * Turns the text of a key-value file into a list of numbered entries. Read gathers the bytes in
 * blocks and hands them to Parse, which cuts them at line feeds and lets ParseLine judge each
 * line. Both begin by dropping the entries and error line of an earlier run, so an object can be
 * reused and a failed open leaves it empty.
 */
#include "core/KeyValueFile.h"

#include <cstdio>
#include <cstring>

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

const char* SkipBlanks(const char* p, const char* end)
{
    while (p != end && IsBlank(*p))
        ++p;
    return p;
}
} // namespace

KeyValueFile::LineKind KeyValueFile::ParseLine(const char* begin, const char* end, std::string& key,
                                               std::string& value)
{
    const char* p = SkipBlanks(begin, end);
    if (p == end || *p == '\n' || *p == '\r' || *p == '\0' || *p == '#')
        return LineKind::kSkipped;
    const char* keyEnd = p;
    // strchr also matches the zero that ends its set, so a NUL byte ends the key too; the line is
    // then invalid, as a NUL is not "=".
    while (keyEnd != end && !std::strchr(" =\t\n\r", *keyEnd))
        ++keyEnd;
    const char* equals = SkipBlanks(keyEnd, end);
    if (equals == end || *equals != '=')
        return LineKind::kInvalid;
    const char* valueBegin = SkipBlanks(equals + 1, end);
    const char* valueEnd = valueBegin;
    while (valueEnd != end && *valueEnd != '\n' && *valueEnd != '\r')
        ++valueEnd;
    // Written only for an entry: a skipped or invalid line leaves the caller's strings as they
    // were.
    key.assign(p, keyEnd);
    value.assign(valueBegin, valueEnd);
    return LineKind::kEntry;
}

KeyValueFile::Status KeyValueFile::Read(const wxString& path)
{
    _entries.clear();
    _errorLine = 0;
    FILE* file = std::fopen(path.fn_str(), "rb");
    if (!file)
        return Status::kCannotOpen;
    std::string bytes;
    char buffer[16384];
    bool failed = false;
    while (true)
    {
        const size_t count = std::fread(buffer, 1, sizeof buffer, file);
        bytes.append(buffer, count);
        // Checked after each block, so an oversized file is given up at most one buffer past the
        // cap instead of being read whole.
        if (bytes.size() > kMaxBytes)
        {
            failed = true;
            break;
        }
        // A short count means either the end of the file or an error; only ferror tells them
        // apart.
        if (count < sizeof buffer)
        {
            failed = std::ferror(file) != 0;
            break;
        }
    }
    std::fclose(file);
    if (failed)
        return Status::kReadError;
    return Parse(bytes);
}

KeyValueFile::Status KeyValueFile::Parse(const std::string& bytes)
{
    _entries.clear();
    _errorLine = 0;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    int line = 1;
    while (p != end)
    {
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        // The last line counts only when a line feed ends it.
        if (!lineEnd)
            break;
        Entry entry;
        switch (ParseLine(p, lineEnd, entry.key, entry.value))
        {
        case LineKind::kInvalid:
            // The entries before it stay: readers that act line by line
            // act on them first.
            _errorLine = line;
            return Status::kSyntaxError;
        case LineKind::kEntry:
            entry.line = line;
            _entries.push_back(std::move(entry));
            break;
        case LineKind::kSkipped:
            break;
        }
        p = lineEnd + 1;
        ++line;
    }
    return Status::kOk;
}

KeyValueFile::Status KeyValueFile::Refuse(int line)
{
    _entries.clear();
    _errorLine = line;
    return Status::kSyntaxError;
}
