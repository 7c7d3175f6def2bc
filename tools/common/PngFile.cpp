/*
 * Writes an 8-bit PNG through libpng, asking the caller for each line from the top, so the whole
 * image need not be in memory.
 */
#include "PngFile.h"

#include <png.h>

#include <cstdio>

namespace resources
{
bool WritePng(const std::filesystem::path& path, int width, int height, int channels, const PngRowFiller& fillRow)
{
    std::filesystem::create_directories(path.parent_path());
    FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, which ends the call with false.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One buffer serves all lines and still holds the previous one, so the filler must set every
    // byte.
    std::vector<unsigned char> row(static_cast<size_t>(width) * channels);
    for (int y = 0; y < height; ++y)
    {
        fillRow(y, row);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}
} // namespace resources
