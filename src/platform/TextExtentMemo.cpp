/*
 * Builds lookup keys from a font's description, the raw bytes of the linear transformation and the
 * UTF-8 text.
 */
#include "platform/TextExtentMemo.h"

#include <cstring>

std::string TextExtentMemo::prv_Key(const wxFont& font, const Linear& linear, const wxString& text)
{
    const std::string& description = prv_Description(font);
    const wxScopedCharBuffer utf8 = text.utf8_str();
    std::string key;
    key.reserve(description.size() + 1 + sizeof(Linear) + utf8.length());
    key.append(description);
    // The zero byte ends the description, whose length varies; the matrix bytes after it have a
    // fixed size, so the text needs no mark of its own.
    key.push_back('\0');
    char bytes[sizeof(Linear)];
    std::memcpy(bytes, linear.data(), sizeof bytes);
    key.append(bytes, sizeof bytes);
    key.append(utf8.data(), utf8.length());
    return key;
}

const std::string& TextExtentMemo::prv_Description(const wxFont& font)
{
    auto found = _fonts.find(font.GetRefData());
    if (found == _fonts.end())
        found = _fonts.emplace(font.GetRefData(), KnownFont{font, std::string(font.GetNativeFontInfoDesc().utf8_str())})
                    .first;
    return found->second.description;
}
