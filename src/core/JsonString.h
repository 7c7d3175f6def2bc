#pragma once
// The toolkit string of a JSON string value. Most texts in our documents are
// short plain ASCII (names, kinds, styles): those are widened directly, where
// the toolkit's UTF-8 conversion costs a converter call and a second pass for
// each of them.

#include <rapidjson/document.h>
#include <wx/string.h>

wxString WxStringOfJson(const rapidjson::Value& text);
