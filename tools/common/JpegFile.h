#pragma once
// The one JPEG writer of the resource generators: RGB rows top first, a
// fixed quality, so a build writes the same bytes every time.

#include <filesystem>
#include <vector>

namespace resources
{
// Writes the RGB pixels (width × height × 3 bytes), making its folder first;
// false when it cannot be written.
bool WriteJpeg(const std::filesystem::path& path, int width, int height, const std::vector<unsigned char>& rgb);
} // namespace resources
