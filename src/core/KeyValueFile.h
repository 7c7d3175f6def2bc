#pragma once
// The "key = value" text files of the models and uniforms (model
// configurations, parts lists, uniform profiles), read line by line as
// their readers have always read them:
// - lines end at LF; a CR before it is kept in the line and ends the value,
//   so files with CR LF and with LF ends read alike; a last line without LF
//   is not read;
// - a line of only blanks and tabs, or whose first other character is CR or
//   NUL, is blank; one whose first other character is "#" is a comment;
// - otherwise the key runs up to the first blank, "=", tab or CR, the next
//   character other than blanks and tabs must be "=", and the value runs
//   from the first character after it that is not a blank or tab up to the
//   CR or the end of the line: blanks at its end are part of it, and a line
//   that ends right after "=" has the empty value.
// Lines are numbered from 1, blank and comment lines included.

#include <fstream>
#include <string>

class KeyValueFile
{
public:
    enum class Result
    {
        Entry,
        End,
        SyntaxError,
        ReadError,
    };

    explicit KeyValueFile(const std::string& path);

    bool IsOpen() const { return _opened; }
    // Moves to the next entry. At a syntax error the line number is the
    // offending line's.
    Result Next();
    const std::string& Key() const { return _key; }
    const std::string& Value() const { return _value; }
    int Line() const { return _line; }

private:
    std::ifstream _in;
    bool _opened;
    std::string _text;
    std::string _key;
    std::string _value;
    int _line = 0;
};
