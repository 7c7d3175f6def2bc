#include "core/JsonString.h"

#include <algorithm>
#include <cstdint>

wxString WxStringOfJson(const rapidjson::Value& text)
{
    const char* bytes = text.GetString();
    const std::size_t length = text.GetStringLength();
    if (length == 0)
        return wxString();
    // The direct widening stops at a zero byte, which JSON text may hold.
    const bool plain = std::all_of(bytes, bytes + length, [](char c) {
        return c != '\0' && static_cast<unsigned char>(c) < 0x80;
    });
    return plain ? wxString::FromAscii(bytes, length) : wxString::FromUTF8(bytes, length);
}

rapidjson::Value JsonOfWxString(const wxString& text, rapidjson::MemoryPoolAllocator<>& allocator)
{
    const std::size_t length = text.length();
    char narrow[256];
    if (length <= sizeof narrow)
    {
        const wchar_t* wide = text.wc_str();
        std::size_t i = 0;
        for (; i < length && static_cast<std::uint32_t>(wide[i]) < 0x80; ++i)
            narrow[i] = static_cast<char>(wide[i]);
        if (i == length)
            return rapidjson::Value(narrow, static_cast<rapidjson::SizeType>(length), allocator);
    }
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return rapidjson::Value(utf8.data(), static_cast<rapidjson::SizeType>(utf8.length()), allocator);
}
