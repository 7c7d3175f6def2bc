#pragma once
// Finds where the content of a JSON array or object ends without reading any
// of it into values: a parse that drops a large member whole (each set
// record's copy of its moves) steps over it several times faster than the
// parser would read it.
//
// Only content that the parser accepts as it stands is stepped over: strings
// without escapes or control characters, numbers without an exponent and of
// at most 18 digits, true, false and null, and arrays and objects of those,
// separated as JSON requires, without comments or trailing commas. For
// anything else the caller lets the parser read the content, which it then
// takes or refuses as it always did.

#include <cstddef>

class JsonPlainSpan
{
public:
    // The character that closes the container whose content starts at
    // `text` (just after its '[' or '{'), or null when the content is not
    // plain or nests more than `depthLeft` containers deep. `text` ends with a
    // zero byte.
    static const char* Closer(const char* text, bool object, std::size_t depthLeft);
};
