/*
 * Converts between JSON strings and toolkit strings, with a short way for plain ASCII and the
 * UTF-8 conversion for the rest. Reading and comparing test the bytes first; writing tests each
 * character while narrowing it and falls back when one does not fit. The JSON values passed in
 * must be strings.
 */
#include "core/JsonString.h"

#include <algorithm>
#include <cstdint>

namespace
{
// Text that each byte gives one character of, the same in ASCII and UTF-8.
// The direct widening stops at a zero byte, which JSON text may hold.
bool IsPlain(const char* bytes, std::size_t length)
{
    // The cast matters where char is signed: the byte 0xC3 would be negative there and pass as
    // below 0x80.
    return std::all_of(bytes, bytes + length,
                       [](char c) { return c != '\0' && static_cast<unsigned char>(c) < 0x80; });
}
} // namespace

wxString WxStringOfJson(const rapidjson::Value& text)
{
    wxString result;
    AssignJsonText(result, text);
    return result;
}

void AssignJsonText(wxString& text, const rapidjson::Value& json)
{
    const char* bytes = json.GetString();
    const std::size_t length = json.GetStringLength();
    if (length == 0)
    {
        text.clear();
        return;
    }
    if (!IsPlain(bytes, length))
    {
        text = wxString::FromUTF8(bytes, length);
        return;
    }
    // A short text is widened on the stack and copied into the string once.
    wchar_t wide[64];
    // 64 characters still fit the array; 65 take the toolkit's own widening.
    if (length > sizeof wide / sizeof wide[0])
    {
        text = wxString::FromAscii(bytes, length);
        return;
    }
    std::copy(bytes, bytes + length, wide);
    text.assign(wide, length);
}

bool JsonHoldsText(const rapidjson::Value& json, const wxString& text)
{
    const char* bytes = json.GetString();
    const std::size_t length = json.GetStringLength();
    if (!IsPlain(bytes, length))
        return WxStringOfJson(json) == text;
    // Plain bytes match characters one to one, so differing lengths settle the answer.
    if (text.length() != length)
        return false;
    const wchar_t* wide = text.wc_str();
    return std::equal(bytes, bytes + length, wide,
                      [](char c, wchar_t w) { return static_cast<std::uint32_t>(w) == static_cast<unsigned char>(c); });
}

rapidjson::Value JsonOfWxString(const wxString& text, rapidjson::MemoryPoolAllocator<>& allocator)
{
    const std::size_t length = text.length();
    char narrow[256];
    if (length <= sizeof narrow)
    {
        const wchar_t* wide = text.wc_str();
        // Stops at the first character outside ASCII: "Zé" ends with i at 1, not 2, and goes to
        // the UTF-8 path. A zero character passes, as the length is given explicitly.
        std::size_t i = 0;
        for (; i < length && static_cast<std::uint32_t>(wide[i]) < 0x80; ++i)
            narrow[i] = static_cast<char>(wide[i]);
        // The allocator makes this constructor copy the characters, so the value outlives the
        // local array.
        if (i == length)
            return rapidjson::Value(narrow, static_cast<rapidjson::SizeType>(length), allocator);
    }
    // The length here counts bytes, not characters: "é" is one character but two bytes.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return rapidjson::Value(utf8.data(), static_cast<rapidjson::SizeType>(utf8.length()), allocator);
}
