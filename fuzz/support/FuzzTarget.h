#pragma once
// Shared by every fuzz target. A target defines
//     extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
// and reads the bytes through the program's own reader. The toolkit is set up
// once, before the first input, by the support library.

#include "core/Archives.h"

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// The text an archive writer produces.
template <class Write> std::string Saved(Write write)
{
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        write(archive);
    }
    return out.str();
}

// What the program saved from an input must load again and save to the same
// bytes: readThenSave(archive) reads the saved text back and returns what it
// saves in turn. Anything else is a fault, reported by stopping the run.
template <class ReadThenSave> void CheckResave(const std::string& saved, ReadThenSave readThenSave)
{
    std::string again;
    try
    {
        std::istringstream in(saved);
        srd::archive::InputArchive archive(in);
        again = readThenSave(archive);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "fuzz: what was saved does not load again: %s\n%s\n", error.what(), saved.c_str());
        std::abort();
    }
    if (again != saved)
    {
        std::fprintf(stderr, "fuzz: saving again gives other bytes:\n%s\n%s\n", saved.c_str(), again.c_str());
        std::abort();
    }
}

} // namespace fuzzsupport
