#pragma once
// A folder of its own for a benchmark program's files, made on first use
// and removed with everything in it when the program ends, so that runs
// leave nothing behind in the system's temporary folder.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace benchsupport
{
class BenchTempFolder
{
public:
    // The folder's path, without a trailing separator.
    static const std::string& Path()
    {
        static const BenchTempFolder folder;
        return folder._path;
    }

    BenchTempFolder(const BenchTempFolder&) = delete;
    BenchTempFolder& operator=(const BenchTempFolder&) = delete;

private:
    BenchTempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "stridera-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            _path = pattern;
    }

    ~BenchTempFolder()
    {
        std::error_code ignored;
        if (!_path.empty())
            std::filesystem::remove_all(_path, ignored);
    }

    std::string _path;
};
} // namespace benchsupport
