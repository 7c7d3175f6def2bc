#pragma once
// Text extents measured once per distinct text: a document draws the same
// numbers, labels and headings again and again, and each measure lays the
// text out anew. An extent is kept under the text's key (TextKeys: the
// font, the linear part of the transformation, the text).

#include "platform/TextKeys.h"

#include <wx/defs.h>

#include <string>
#include <unordered_map>

class TextExtentMemo
{
public:
    struct Extent
    {
        wxCoord width = 0;
        wxCoord height = 0;
        wxCoord descent = 0;
        wxCoord leading = 0;
    };
    using Linear = TextKeys::Linear;

    // The extent kept for the text, or the one `measure()` gives, kept.
    template <class Measure>
    const Extent& Get(const wxFont& font, const Linear& linear, const wxString& text, Measure&& measure)
    {
        const std::string key = _keys.Of(font, linear, text);
        auto found = _extents.find(key);
        if (found == _extents.end())
            found = _extents.emplace(key, measure()).first;
        return found->second;
    }

private:
    TextKeys _keys;
    std::unordered_map<std::string, Extent> _extents;
};
