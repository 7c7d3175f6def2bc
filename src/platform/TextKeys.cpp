/*
 * Joins a font's description, optional line marks, matrix bytes and the text into one byte string,
 * finding the description by the font's shared data so that it is built once for each.
 */
#include "platform/TextKeys.h"

#include <cstring>

std::string TextKeys::Of(const wxFont& font, const Linear& linear, const wxString& text, bool lines)
{
    const std::string& description = prv_Description(font);
    const wxScopedCharBuffer utf8 = text.utf8_str();
    std::string key;
    key.reserve(description.size() + 3 + sizeof(Linear) + utf8.length());
    key.append(description);
    key.push_back('\0');
    if (lines)
    {
        // Two marks in fixed places: underlined alone gives "u-", struck through alone "-s".
        key.push_back(font.GetUnderlined() ? 'u' : '-');
        key.push_back(font.GetStrikethrough() ? 's' : '-');
    }
    char bytes[sizeof(Linear)];
    // Matrices match bit for bit, so 0.0 and -0.0 make different keys.
    std::memcpy(bytes, linear.data(), sizeof bytes);
    key.append(bytes, sizeof bytes);
    key.append(utf8.data(), utf8.length());
    return key;
}

const std::string& TextKeys::prv_Description(const wxFont& font)
{
    auto found = _fonts.find(font.GetRefData());
    if (found == _fonts.end())
        found = _fonts.emplace(font.GetRefData(), KnownFont{font, std::string(font.GetNativeFontInfoDesc().utf8_str())})
                    .first;
    return found->second.description;
}
