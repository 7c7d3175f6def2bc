#include "files/JsonPlainSpan.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace
{
// Deeper content is left to the parser.
constexpr std::size_t kMostDepth = 32;
// No number of this many digits or fewer is too large for the parser.
constexpr int kMostDigits = 18;

bool IsSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

const char* SkipSpace(const char* p)
{
    while (IsSpace(*p))
        ++p;
    return p;
}

// After the opening quote; the end of text is a zero byte, a control
// character too.
const char* StringEnd(const char* p)
{
    for (;; ++p)
    {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"')
            return p + 1;
        if (c == '\\' || c < 0x20)
            return nullptr;
    }
}

const char* NumberEnd(const char* p)
{
    if (*p == '-')
        ++p;
    int digits = 0;
    if (*p == '0')
    {
        ++p;
        digits = 1;
    }
    else if (IsDigit(*p))
    {
        for (; IsDigit(*p); ++p)
            ++digits;
    }
    else
    {
        return nullptr;
    }
    if (*p == '.')
    {
        ++p;
        if (!IsDigit(*p))
            return nullptr;
        for (; IsDigit(*p); ++p)
            ++digits;
    }
    if (*p == 'e' || *p == 'E' || digits > kMostDigits)
        return nullptr;
    return p;
}

const char* WordEnd(const char* p, const char* word)
{
    const std::size_t length = std::strlen(word);
    return std::strncmp(p, word, length) == 0 ? p + length : nullptr;
}

const char* ScalarEnd(const char* p)
{
    switch (*p)
    {
    case '"': return StringEnd(p + 1);
    case 't': return WordEnd(p, "true");
    case 'f': return WordEnd(p, "false");
    case 'n': return WordEnd(p, "null");
    default: return NumberEnd(p);
    }
}

char Closing(bool object)
{
    return object ? '}' : ']';
}

// A member's name and colon, up to its value.
const char* NameEnd(const char* p)
{
    if (*p != '"')
        return nullptr;
    p = StringEnd(p + 1);
    if (!p)
        return nullptr;
    p = SkipSpace(p);
    return *p == ':' ? SkipSpace(p + 1) : nullptr;
}
} // namespace

const char* JsonPlainSpan::Closer(const char* p, bool object, std::size_t depthLeft)
{
    // The open containers, innermost last: true for an object.
    std::array<bool, kMostDepth + 1> open{};
    const std::size_t most = std::min(depthLeft, kMostDepth) + 1;
    std::size_t depth = 1;
    open[0] = object;
    p = SkipSpace(p);
    if (*p == Closing(object))
        return p;
    while (true)
    {
        // Where a member or element begins.
        if (open[depth - 1] && !(p = NameEnd(p)))
            return nullptr;
        if (*p == '[' || *p == '{')
        {
            if (depth == most)
                return nullptr;
            open[depth++] = *p == '{';
            p = SkipSpace(p + 1);
            if (*p != Closing(open[depth - 1]))
                continue;
        }
        else
        {
            p = ScalarEnd(p);
            if (!p)
                return nullptr;
            p = SkipSpace(p);
        }
        // After a value: each closer ends a container, a comma goes on to
        // the next member or element.
        while (*p != ',')
        {
            if (*p != Closing(open[depth - 1]))
                return nullptr;
            if (--depth == 0)
                return p;
            p = SkipSpace(p + 1);
        }
        p = SkipSpace(p + 1);
    }
}
