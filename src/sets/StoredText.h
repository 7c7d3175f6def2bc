#pragma once
// Small helpers shared by the set-structure classes for their texts in JSON
// and archives, and the bound on the counts they read.

#include "core/wxStringBoostSerialization.h"

#include <rapidjson/document.h>
#include <wx/string.h>

#include <string>

namespace srd::text
{
// Counts of one subset or set read from a file; real drills stay far below.
constexpr int kMaxCounts = 100000;

// Multi-line texts are archived with every line feed as character 15.
inline wxString ToStored(const wxString& text)
{
    wxString stored = text;
    stored.Replace("\n", wxString(wxUniChar(15)));
    return stored;
}

inline wxString FromStored(const wxString& stored)
{
    wxString text = stored;
    text.Replace(wxString(wxUniChar(15)), "\n");
    return text;
}

// Texts that the files store as narrow strings (no class information of
// their own), in UTF-8; read as UTF-8, else Windows-1252.
template <class Archive>
void SaveNarrow(Archive& ar, const wxString& text)
{
    const std::string bytes = srd::archive::TextToBytes(text);
    ar & bytes;
}

template <class Archive>
wxString LoadNarrow(Archive& ar)
{
    std::string bytes;
    ar & bytes;
    return srd::archive::BytesToText(bytes);
}

// A JSON string value as text.
inline wxString JsonText(const rapidjson::Value& value)
{
    return wxString::FromUTF8(value.GetString(), value.GetStringLength());
}

// Adds a string member in UTF-8.
inline void AddText(rapidjson::Value& object, const char* key, const wxString& text,
                    rapidjson::MemoryPoolAllocator<>& allocator)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    object.AddMember(rapidjson::Value(key, allocator), rapidjson::Value(bytes.data(), bytes.length(), allocator),
                     allocator);
}

// The member's text when it is present and a string.
inline bool FindString(const rapidjson::Value& object, const char* key, wxString& text)
{
    const auto member = object.FindMember(key);
    if (member == object.MemberEnd() || !member->value.IsString())
        return false;
    text = wxString::FromUTF8(member->value.GetString(), member->value.GetStringLength());
    return true;
}
} // namespace srd::text
