#pragma once
// What the JPEG library itself reads of a JPEG file, to hold the program's
// own reading of it (the picture decoder's size, JpegScans) to: the size its
// header gives, and the scans it starts with the coefficients each walks.
// The file is read as the toolkit's decoder reads it (warnings passed over,
// the first error ends the reading), in the colours the file holds, so that
// no colour conversion stops the library before it has read all it would.
// Used by the picture tests and the JPEG scans fuzz target.

#include "core/PictureBounds.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>

// The JPEG library's header needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace testsupport
{
struct JpegLibraryReading
{
    // The header was read up to the first scan.
    bool header = false;
    int width = 0;
    int height = 0;
    int scans = 0;
    long long coefficients = 0;
};

namespace jpeglibrary
{
struct Errors
{
    jpeg_error_mgr manager;
    std::jmp_buf stop;
};

inline void Stop(j_common_ptr jpeg)
{
    std::longjmp(reinterpret_cast<Errors*>(jpeg->err)->stop, 1);
}

inline void PassWarning(j_common_ptr, int)
{
}

inline void Quiet(j_common_ptr)
{
}

// The scan the library has just started: its band (all 64 coefficients in
// a sequential frame) in every block of its units.
inline long long ScanCoefficients(const jpeg_decompress_struct& jpeg)
{
    const long long band = jpeg.progressive_mode ? jpeg.Se - jpeg.Ss + 1 : DCTSIZE2;
    return static_cast<long long>(jpeg.MCUs_per_row) * jpeg.MCU_rows_in_scan * jpeg.blocks_in_MCU * band;
}

// Everything that may stop through the error handler: nothing here has a
// destructor for the jump to pass over.
inline void Read(jpeg_decompress_struct& jpeg, const std::string& bytes, int maxScans, long long maxCoefficients,
                 JpegLibraryReading& reading)
{
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    reading.header = true;
    reading.width = static_cast<int>(jpeg.image_width);
    reading.height = static_cast<int>(jpeg.image_height);
    // The scans are read only of a picture the program would decode; the
    // library holds all of its coefficients.
    if (!PictureBounds::Within(reading.width, reading.height))
        return;
    // Every scan taken in, as the decoder takes them in before its first
    // row, without the picture made from them.
    jpeg.buffered_image = TRUE;
    jpeg_start_decompress(&jpeg);
    for (int status = JPEG_REACHED_SOS; status != JPEG_REACHED_EOI && status != JPEG_SUSPENDED;
         status = jpeg_consume_input(&jpeg))
    {
        if (status != JPEG_REACHED_SOS)
            continue;
        ++reading.scans;
        reading.coefficients += ScanCoefficients(jpeg);
        if (reading.scans > maxScans || reading.coefficients > maxCoefficients)
            return;
    }
}
} // namespace jpeglibrary

// The library's reading of the bytes, stopped once it has started more than
// maxScans scans or walked more than maxCoefficients coefficients.
inline JpegLibraryReading ReadJpegAsLibrary(const std::string& bytes, int maxScans, long long maxCoefficients)
{
    JpegLibraryReading reading;
    jpeg_decompress_struct jpeg;
    jpeglibrary::Errors errors;
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpeglibrary::Stop;
    errors.manager.emit_message = jpeglibrary::PassWarning;
    errors.manager.output_message = jpeglibrary::Quiet;
    jpeg_create_decompress(&jpeg);
    if (setjmp(errors.stop) == 0)
        jpeglibrary::Read(jpeg, bytes, maxScans, maxCoefficients, reading);
    jpeg_destroy_decompress(&jpeg);
    return reading;
}
} // namespace testsupport
