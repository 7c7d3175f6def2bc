/*
 * Compresses an RGB image held in memory with libjpeg, one scanline at a time, until the library's
 * own row counter reaches the height.
 */
#include "JpegFile.h"

#include <jpeglib.h>

#include <cstdio>

namespace resources
{
bool WriteJpeg(const std::filesystem::path& path, int width, int height, const std::vector<unsigned char>& rgb)
{
    std::filesystem::create_directories(path.parent_path());
    FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = static_cast<JDIMENSION>(width);
    jpeg.image_height = static_cast<JDIMENSION>(height);
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it has to be set first.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 85, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height)
    {
        // At width 100, scanline 2 starts at byte 600.
        JSAMPROW row = const_cast<unsigned char*>(&rgb[static_cast<size_t>(jpeg.next_scanline) * width * 3u]);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // Closing flushes buffered bytes, so a full disk may only show here.
    return std::fclose(file) == 0;
}
} // namespace resources
