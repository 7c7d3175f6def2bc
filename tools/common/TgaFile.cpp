/*
 * Writes an RGB image as a TGA: an 18-byte header, then the rows from the top. Rows go out either
 * pixel by pixel or through the run-length encoder, and both ways end in the same pixel writer.
 */
#include "TgaFile.h"

#include <algorithm>
#include <fstream>

namespace resources
{
namespace
{
// TGA stores blue first, so the RGB values 10, 20, 30 are written as 30, 20, 10.
void PutPixel(std::ofstream& out, const unsigned char* rgb)
{
    out.put(static_cast<char>(rgb[2]));
    out.put(static_cast<char>(rgb[1]));
    out.put(static_cast<char>(rgb[0]));
}

bool Same(const unsigned char* a, const unsigned char* b)
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// Packets never cross a row, as readers that decode row by row expect.
void WriteRunLengthRow(std::ofstream& out, const unsigned char* row, int width)
{
    int x = 0;
    while (x < width)
    {
        int run = 1;
        // A packet's length has seven bits, which limits it to 128 pixels. The width test comes
        // first so that no pixel past the row is read.
        while (x + run < width && run < 128 && Same(row + 3 * x, row + 3 * (x + run)))
            ++run;
        if (run > 1)
        {
            // The high bit marks a run and the rest is its length less one: five equal pixels give
            // 0x84.
            out.put(static_cast<char>(0x80 | (run - 1)));
            PutPixel(out, row + 3 * x);
            x += run;
            continue;
        }
        int literal = 1;
        // Stops before a pixel that equals its successor, so that a run can start there. A B C C
        // becomes a literal of two, then a run of two.
        while (x + literal < width && literal < 128 &&
               !(x + literal + 1 < width && Same(row + 3 * (x + literal), row + 3 * (x + literal + 1))))
            ++literal;
        out.put(static_cast<char>(literal - 1));
        for (int k = 0; k < literal; ++k)
            PutPixel(out, row + 3 * (x + k));
        x += literal;
    }
}
} // namespace

bool WriteTga(const std::filesystem::path& path, int width, int height, const std::vector<unsigned char>& rgb,
              bool runLength)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // Sizes are 16 bits, low byte first: width 300 is stored as 0x2C, 0x01.
    const unsigned char header[18] = {0,
                                      0,
                                      static_cast<unsigned char>(runLength ? 10 : 2),
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      static_cast<unsigned char>(width & 0xFF),
                                      static_cast<unsigned char>(width >> 8),
                                      static_cast<unsigned char>(height & 0xFF),
                                      static_cast<unsigned char>(height >> 8),
                                      24,
                                      0x20};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    for (int y = 0; y < height; ++y)
    {
        const unsigned char* row = &rgb[static_cast<size_t>(y) * width * 3];
        if (runLength)
            WriteRunLengthRow(out, row, width);
        else
            for (int x = 0; x < width; ++x)
                PutPixel(out, row + 3 * x);
    }
    // A failed open leaves the stream in its error state through the later writes, so one test at
    // the end reports it.
    return static_cast<bool>(out);
}
} // namespace resources
