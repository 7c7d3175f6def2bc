#pragma once
// The program reads its images by paths relative to the folder it lies in
// (bitmaps/...). A benchmark that draws what the program draws makes that
// folder its working folder, wherever it was started from: the build folder
// holds the program and its generated images, one level above the
// benchmarks. Without the images the benchmark would draw less than the
// program does (no markers, no labels, a plain field), so it says so and
// stops instead.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace benchsupport
{
inline bool HoldsResources(const std::filesystem::path& folder)
{
    std::error_code ignored;
    for (const char* part : {"bitmaps/Markers", "bitmaps/Grass", "bitmaps/FieldNumbers", "bitmaps/Skybox"})
        if (!std::filesystem::is_directory(folder / part, ignored))
            return false;
    return true;
}

inline void UseResourceFolder()
{
    static const bool found = [] {
        std::error_code error;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        if (!error)
            for (std::filesystem::path folder = program.parent_path(); !folder.empty();
                 folder = folder.parent_path())
            {
                if (HoldsResources(folder))
                {
                    std::filesystem::current_path(folder, error);
                    return !error;
                }
                if (folder == folder.root_path())
                    break;
            }
        return false;
    }();
    if (!found)
    {
        std::fprintf(stderr, "bench: the program's images (bitmaps/) are not in the benchmark's folder or any "
                             "folder above it; build them first (scripts/build)\n");
        std::exit(2);
    }
}
} // namespace benchsupport
