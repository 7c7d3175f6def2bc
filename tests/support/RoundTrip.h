#pragma once
// Helpers shared by the persistence tests: text-archive and JSON round trips.

#include "core/Archives.h"
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <sstream>
#include <string>

namespace testsupport
{
// Writes the object to a text archive under the given item name and returns the text.
template <class T>
std::string SaveArchive(const T& object)
{
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        archive << object;
    }
    return out.str();
}

// Reads an object back from the text of a text archive.
template <class T>
void LoadArchive(const std::string& text, T& object)
{
    std::istringstream in(text);
    srd::archive::InputArchive archive(in);
    archive >> object;
}

template <class T>
T ArchiveRoundTrip(const T& object)
{
    T copy;
    LoadArchive(SaveArchive(object), copy);
    return copy;
}

// Compact JSON text of a value.
inline std::string JsonText(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

// Parses JSON text; the document is empty (null) when the text is not JSON.
inline rapidjson::Document ParseJson(const std::string& text)
{
    rapidjson::Document document;
    document.Parse(text.c_str());
    if (document.HasParseError())
        document.SetNull();
    return document;
}
} // namespace testsupport
