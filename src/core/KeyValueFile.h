#pragma once
// The "key = value" text files of the character models and their uniforms
// (model configurations, parts lists, uniform profiles), read as bytes
// without line-end translation and split at line feeds:
// - a line of only blanks and tabs, or whose first other character is a
//   line feed, carriage return or NUL, is blank; one whose first such
//   character is "#" is a comment; both are skipped but counted;
// - any other line is an entry: the key runs up to the first blank, "=",
//   tab or line end; then, after blanks and tabs, an "=" must follow; the
//   value runs from the first character after it that is not a blank or tab
//   up to the line end (a carriage return ends it too); blanks at its end
//   are kept;
// - a last line without a line feed is not read.
// Lines are numbered from 1. Files are outside input: their size is capped.

#include <wx/string.h>

#include <string>
#include <vector>

class KeyValueFile
{
public:
    static constexpr size_t kMaxBytes = 1 << 20;

    struct Entry
    {
        int line = 0;
        std::string key;
        std::string value;
    };

    enum class Status
    {
        kOk,
        kCannotOpen,
        // Unreadable, or larger than kMaxBytes.
        kReadError,
        // An entry without "=" after its key, at GetErrorLine().
        kSyntaxError
    };

    enum class LineKind
    {
        kSkipped,
        kEntry,
        kInvalid
    };

    // Reads every entry of the file, or stops at the first invalid one,
    // keeping the entries before it.
    Status Read(const wxString& path);
    // The same for bytes already read.
    Status Parse(const std::string& bytes);

    const std::vector<Entry>& GetEntries() const { return _entries; }
    // Drops the entries: the file is wrong at that line (a rule of the file's
    // own kind). Returns kSyntaxError.
    Status Refuse(int line);
    int GetErrorLine() const { return _errorLine; }

    // One line without its line feed.
    static LineKind ParseLine(const char* begin, const char* end, std::string& key, std::string& value);

private:
    std::vector<Entry> _entries;
    int _errorLine = 0;
};
