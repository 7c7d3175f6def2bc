#pragma once
// Helpers shared by the performer tests.

#include "performers/Performer.h"

#include <boost/make_shared.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport
{
inline boost::shared_ptr<Performer> MakeNamedPerformer(const std::string& name)
{
    auto performer = boost::make_shared<Performer>();
    performer->SetName(name);
    return performer;
}

// Writes a seed input for the fuzz target `target` when STRIDERA_WRITE_CORPUS
// names the fuzz corpus folder; the corpora are made by our own writers this
// way and committed.
inline void WriteCorpusSeed(const std::string& target, const std::string& file, const std::string& text)
{
    const char* root = std::getenv("STRIDERA_WRITE_CORPUS");
    if (!root || !*root)
        return;
    const std::filesystem::path folder = std::filesystem::path(root) / target;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / file, std::ios::binary) << text;
}
} // namespace testsupport

namespace testsupport
{
// The archive text with the class version of its top-level object (saved as
// an object, not through a pointer) raised to 99: a file from a newer program.
inline std::string WithNewerTopVersion(const std::string& text)
{
    // "22 serialization::archive <library> <tracking> <version> ..."
    size_t at = 0;
    for (int token = 0; token < 4; ++token)
        at = text.find(' ', at) + 1;
    const size_t end = text.find(' ', at);
    return text.substr(0, at) + "99" + text.substr(end);
}
} // namespace testsupport
