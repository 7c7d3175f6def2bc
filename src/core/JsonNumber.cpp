/*
 * Takes whole numbers out of parsed JSON values and renders values as text for messages. The range
 * check builds on the plain whole-number check, and both write their output only on success, so a
 * caller's earlier value survives a refusal.
 */
#include "core/JsonNumber.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace srd::json
{
namespace
{
// Doubles hold every whole number up to 2^53 exactly.
constexpr double kLargestExact = 9007199254740992.0;
// A message names at most this much of a value.
constexpr size_t kShownCharacters = 40;
} // namespace

bool WholeNumber(const rapidjson::Value& value, long long& whole)
{
    if (value.IsInt64())
    {
        whole = value.GetInt64();
        return true;
    }
    // An integer above the signed 64-bit maximum is of neither kind and is refused here.
    if (!value.IsDouble())
        return false;
    const double number = value.GetDouble();
    // The bound also keeps the cast below in range: 16.0 passes, 16.5 and 1e300 do not.
    if (!std::isfinite(number) || std::fabs(number) > kLargestExact || std::trunc(number) != number)
        return false;
    whole = static_cast<long long>(number);
    return true;
}

bool WholeNumberIn(const rapidjson::Value& value, int low, int high, int& number)
{
    long long whole = 0;
    // Compared before narrowing, since 4294967296 cast to int first could pass as 0.
    if (!WholeNumber(value, whole) || whole < low || whole > high)
        return false;
    number = static_cast<int>(whole);
    return true;
}

wxString Written(const rapidjson::Value& value)
{
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    value.Accept(writer);
    const wxString written = wxString::FromUTF8(text.GetString(), text.GetSize());
    return written.length() > kShownCharacters ? written.Left(kShownCharacters) + "..." : written;
}
} // namespace srd::json
