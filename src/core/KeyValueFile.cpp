#include "core/KeyValueFile.h"

namespace
{
bool IsBlankCharacter(char c)
{
    return c == ' ' || c == '\t';
}
} // namespace

KeyValueFile::KeyValueFile(const std::string& path) : _in(path, std::ios::binary), _opened(static_cast<bool>(_in)) {}

KeyValueFile::Result KeyValueFile::Next()
{
    while (true)
    {
        std::getline(_in, _text);
        // A last line without a line feed is not read.
        if (_in.eof())
            return Result::End;
        if (!_in)
            return Result::ReadError;
        ++_line;
        std::size_t at = 0;
        while (at < _text.size() && IsBlankCharacter(_text[at]))
            ++at;
        if (at == _text.size() || _text[at] == '\r' || _text[at] == '\0' || _text[at] == '#')
            continue;

        const std::size_t keyEnd = _text.find_first_of(" =\t\r", at);
        _key = _text.substr(at, keyEnd == std::string::npos ? std::string::npos : keyEnd - at);
        at = keyEnd == std::string::npos ? _text.size() : keyEnd;
        while (at < _text.size() && IsBlankCharacter(_text[at]))
            ++at;
        if (at == _text.size() || _text[at] != '=')
            return Result::SyntaxError;
        ++at;
        while (at < _text.size() && IsBlankCharacter(_text[at]))
            ++at;
        const std::size_t valueEnd = _text.find('\r', at);
        _value = _text.substr(at, valueEnd == std::string::npos ? std::string::npos : valueEnd - at);
        return Result::Entry;
    }
}
