#pragma once
// What the performer tool tests share: the shipped drum sets, flags and
// uniforms in the test's content folder, and ensemble files, each person an
// entry of the form the ensemble writer gives, by type ("musician" or
// "guard") and instrument, named and tagged after their place in the file.

#include "support/ShippedContent.h"

#include <wx/string.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace ensembletest
{
using testsupport::CopyShippedContent;

struct Section
{
    const char* type;
    const char* instrument;
    int people;
};

// Writes the ensemble to the path; the people are numbered from 1 in order.
inline bool WriteEnsemble(const std::string& path, const std::vector<Section>& sections)
{
    std::string text = "{\n  \"type\": \"StrideraEnsemble\",\n  \"performers\": [";
    int id = 0;
    for (const Section& section : sections)
        for (int i = 0; i < section.people; ++i)
        {
            ++id;
            text += std::string(id > 1 ? "," : "") + "\n    {\"type\": \"" + section.type + "\", \"id\": \"" +
                    std::to_string(id) + "\", \"name\": \"Person " + std::to_string(id) + "\", \"tag\": \"" +
                    section.instrument + std::to_string(i + 1) + "\", \"instrument\": \"" + section.instrument +
                    "\", \"chair\": \"1st\", \"marker\": \"X3\"}";
        }
    text += "\n  ]\n}\n";
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}
} // namespace ensembletest
