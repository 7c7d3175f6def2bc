#pragma once
// The shipped drum sets, flags and uniforms in the test's content folder.

#include "app/ContentFolders.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/FlagSingleton.h"

#include <filesystem>

namespace testsupport
{
// Copies them from the build folder the tests run in, as the program's start
// copies them into the user's content folder; the registries read them anew.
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
} // namespace testsupport
