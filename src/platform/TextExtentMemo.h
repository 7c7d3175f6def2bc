#pragma once
// Text extents measured once per distinct text: a document draws the same
// numbers, labels and headings again and again, and each measure lays the
// text out anew. An extent is kept under the font's description, the linear
// part of the transformation the text is measured under (its translation
// does not change a measure) and the text.

#include <wx/defs.h>
#include <wx/font.h>
#include <wx/string.h>

#include <array>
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
    // The transformation's xx, yx, xy and yy.
    using Linear = std::array<double, 4>;

    // The extent kept for the text, or the one `measure()` gives, kept.
    template <class Measure>
    const Extent& Get(const wxFont& font, const Linear& linear, const wxString& text, Measure&& measure)
    {
        const std::string key = prv_Key(font, linear, text);
        auto found = _extents.find(key);
        if (found == _extents.end())
            found = _extents.emplace(key, measure()).first;
        return found->second;
    }

private:
    struct KnownFont
    {
        wxFont font;
        std::string description;
    };

    std::string prv_Key(const wxFont& font, const Linear& linear, const wxString& text);
    const std::string& prv_Description(const wxFont& font);

    // A font's description by its data, which the held font keeps from
    // being freed or changed (a change to a shared font copies its data).
    std::unordered_map<const wxObjectRefData*, KnownFont> _fonts;
    std::unordered_map<std::string, Extent> _extents;
};
