#pragma once
// Keys under which a document keeps what it learnt of a text: the font's
// description, the linear part of the transformation the text is laid out
// under (its translation changes neither the shapes nor the measures) and
// the text.

#include <wx/font.h>
#include <wx/string.h>

#include <array>
#include <string>
#include <unordered_map>

class TextKeys
{
public:
    // The transformation's xx, yx, xy and yy.
    using Linear = std::array<double, 4>;

    // The key of the text in the font under the transformation; with
    // `lines`, the font's underline and strikethrough are part of it (they
    // change what is drawn, not what is measured).
    std::string Of(const wxFont& font, const Linear& linear, const wxString& text, bool lines = false);

private:
    struct KnownFont
    {
        wxFont font;
        std::string description;
    };

    const std::string& prv_Description(const wxFont& font);

    // A font's description by its data, which the held font keeps from
    // being freed or changed (a change to a shared font copies its data).
    std::unordered_map<const wxObjectRefData*, KnownFont> _fonts;
};
