#pragma once
// Whole numbers in JSON written by other programs: a count may come as 16 or
// as 16.0, and both mean sixteen. A fraction, a number too large to be
// exact, or a value that is no number is not a whole number.

#include <rapidjson/document.h>
#include <wx/string.h>

namespace srd::json
{
// The value as a whole number; false when it is not one.
bool WholeNumber(const rapidjson::Value& value, long long& whole);
// The same within [low, high]; the number is left as it was otherwise.
bool WholeNumberIn(const rapidjson::Value& value, int low, int high, int& number);
// The value as it is written in JSON, for the messages that name it; a
// long value is cut short.
wxString Written(const rapidjson::Value& value);
} // namespace srd::json
