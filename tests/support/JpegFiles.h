#pragma once
// Writes JPEG files through the JPEG library for the picture tests and the
// picture decoder's fuzz seeds: sequential, or progressive in the library's
// usual progression of scans, as editors and cameras write them.

#include <wx/image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// The JPEG library's header needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace testsupport
{
// The picture as a JPEG of quality 90, colour (three components, each
// sampled at every pixel when `fullColour`, else the colour halved both
// ways) or grey, with a restart marker every `restartInterval` units when
// it is above 0; empty when the library fails.
inline std::string WriteJpeg(const wxImage& picture, bool progressive, bool grey = false, bool fullColour = false,
                             unsigned restartInterval = 0)
{
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = static_cast<JDIMENSION>(picture.GetWidth());
    jpeg.image_height = static_cast<JDIMENSION>(picture.GetHeight());
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 90, TRUE);
    if (grey)
        jpeg_set_colorspace(&jpeg, JCS_GRAYSCALE);
    if (fullColour)
        for (int c = 0; c < jpeg.num_components; ++c)
            jpeg.comp_info[c].h_samp_factor = jpeg.comp_info[c].v_samp_factor = 1;
    if (progressive)
        jpeg_simple_progression(&jpeg);
    jpeg.restart_interval = restartInterval;
    jpeg_start_compress(&jpeg, TRUE);
    const unsigned char* rgb = picture.GetData();
    while (jpeg.next_scanline < jpeg.image_height)
    {
        JSAMPROW row = const_cast<unsigned char*>(rgb + static_cast<std::size_t>(jpeg.next_scanline) *
                                                           static_cast<std::size_t>(picture.GetWidth()) * 3);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}
} // namespace testsupport
