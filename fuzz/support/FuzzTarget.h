#pragma once
// Shared by every fuzz target. A target defines
//     extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
// and reads the bytes through the program's own reader. The toolkit is set up
// once, before the first input, by the support library.

#include "core/Archives.h"

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>

namespace fuzzsupport
{
// The input as text (readers of text formats take a string or a stream).
inline std::string AsText(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Runs read(archive) on a text archive of the text. A damaged archive is
// refused with an exception, which is what the program's readers catch.
template <class Read> void WithArchive(const std::string& text, Read read)
{
    try
    {
        std::istringstream in(text);
        srd::archive::InputArchive archive(in);
        read(archive);
    }
    catch (const std::exception&)
    {
    }
}

// Parses the text as JSON (as the program's readers do) and runs
// read(document) when it is JSON.
template <class Read> void WithJson(const std::string& text, Read read)
{
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError())
        return;
    try
    {
        read(document);
    }
    catch (const std::exception&)
    {
        // Some importers refuse a document without a required member by
        // throwing, which their callers catch.
    }
}

} // namespace fuzzsupport
