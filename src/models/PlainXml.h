#pragma once
// Whether a text is XML of the plain kind the character model files are,
// before the XML parser that Cal3D bundles reads it. That parser stops the
// program on an assertion where some texts end early (inside a
// declaration, say) and recurses once an element level, so it is handed
// only texts of this kind: an optional declaration first, then elements
// with quoted attributes (their values without "<", ">" or a lone "&") and
// text, the five named entities of XML, and nothing else (no NUL, comment,
// CDATA section, document type or other processing instruction); every
// element closed, in order, at most kMaxDepth deep; at least one element.

#include <cstddef>
#include <string>

class PlainXml
{
public:
    static constexpr std::size_t kMaxDepth = 8;

    // False, with why in `reason`, for any other text.
    static bool Check(const std::string& text, std::string& reason);
};
