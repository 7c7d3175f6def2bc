#pragma once
// Files and folders for tests, below the harness's private home folder.

#include <wx/filename.h>
#include <wx/string.h>
#include <wx/utils.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport
{
// The project folder, which ctest names in STRIDERA_SOURCE_DIR (not compiled
// in, so that the compiler cache serves a clone in any folder).
inline std::filesystem::path SourceDir()
{
    const char* dir = std::getenv("STRIDERA_SOURCE_DIR");
    return std::filesystem::path(dir && *dir ? dir : ".");
}

// A folder of that name below STRIDERA_HOME, made if missing.
inline std::string TempFolder(const wxString& name)
{
    wxString home;
    wxGetEnv("STRIDERA_HOME", &home);
    const wxString folder = home + "/" + name;
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return std::string(folder.utf8_str());
}

// The file's bytes; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline std::string ReadBytes(const wxString& path)
{
    return ReadBytes(std::filesystem::path(path.utf8_string()));
}

// Writes the bytes over the file, making its folders first.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}
} // namespace testsupport
