#pragma once
// The compact JSON writer documents are written with, into memory, and the
// way a value built in memory goes through it.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <stdexcept>

using JsonTextWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Thrown when a value holds what JSON cannot express (a number that is not
// finite).
class JsonValueError : public std::runtime_error
{
public:
    JsonValueError() : std::runtime_error("The production holds a value that JSON cannot express") {}
};

// Writes the value through the writer; throws JsonValueError when it cannot.
inline void WriteJsonValue(const rapidjson::Value& value, JsonTextWriter& writer)
{
    if (!value.Accept(writer))
        throw JsonValueError();
}
