#pragma once
// Toolkit strings to and from JSON string values. Most texts in our documents
// are short plain ASCII (names, kinds, styles): those are widened or narrowed
// directly, where the toolkit's UTF-8 conversion costs a converter call and a
// second pass for each of them.

#include <rapidjson/document.h>
#include <wx/string.h>

wxString WxStringOfJson(const rapidjson::Value& text);
// Sets `text` to WxStringOfJson(json) in place: the toolkit's strings have no
// moving assignment, so assigning the result would copy it once more.
void AssignJsonText(wxString& text, const rapidjson::Value& json);
// Whether the JSON string value holds the text, as WxStringOfJson(json) ==
// text, without making a toolkit string of the usual plain ASCII value.
bool JsonHoldsText(const rapidjson::Value& json, const wxString& text);
// A JSON string value holding the text as UTF-8, its bytes in the allocator.
rapidjson::Value JsonOfWxString(const wxString& text, rapidjson::MemoryPoolAllocator<>& allocator);
