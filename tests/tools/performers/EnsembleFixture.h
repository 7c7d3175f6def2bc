#pragma once
// What the performer tool tests share: the shipped drum sets, flags and
// uniforms in the test's content folder, and ensemble files, each person an
// entry of the form the ensemble writer gives, by type ("musician" or
// "guard") and instrument, named and tagged after their place in the file.

#include "app/ContentFolders.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/FlagSingleton.h"

#include <wx/string.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace ensembletest
{
// The shipped drum sets, flags and uniforms, as the program's start copies
// them into the user's content folder; the registries read them anew.
inline void CopyShippedContent()
{
    namespace fs = std::filesystem;
    const fs::path content(srd::misc::GetSrdDocumentsDir().utf8_string());
    for (const char* folder : {"Flags", "Drums", "Uniforms"})
    {
        fs::remove_all(content / folder);
        fs::copy(fs::current_path() / folder, content / folder, fs::copy_options::recursive);
    }
    FlagSingleton::DestroyInstance();
    DrumSetSingleton::DestroyInstance();
}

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
