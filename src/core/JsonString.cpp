#include "core/JsonString.h"

#include <algorithm>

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
