#pragma once
// A Truevision TGA file read into memory: uncompressed (types 2 and 3) or
// run-length true colour (type 10), 8, 24 or 32 bits a pixel; an image ID
// and a colour map the file holds are passed over. The data is always
// stored top row first: grey files as one byte a pixel, colour files as R,
// G, B, A (A = 255 for 24-bit files). The picture decoder reads every TGA
// picture through it.
//
// The reader is bounded: the sides are within PictureBounds, a file too
// short for the pixels it declares is refused before anything is made for
// them (a few header bytes would otherwise stand for a gigabyte of
// pixels), a run-length packet never writes past the last pixel (such a
// file is refused), an 8-bit run-length file is refused, and no more of the
// file is read than the pixels can use.

#include <cstdint>
#include <string>
#include <vector>

class TgaImage
{
public:
    // Whether the bytes begin with a header this reader takes (its kind,
    // depth and sides within PictureBounds), and the sides it declares;
    // nothing else is read.
    static bool ReadsHeader(const std::string& bytes, int& width, int& height);

    // Reads the file; true when the image holds data afterwards. An image
    // that already holds data returns true at once and reads nothing.
    bool LoadTga(const char* path);
    // The same from a file's bytes.
    bool LoadTgaBytes(const std::string& bytes);
    // Frees the data; false when there was none.
    bool Release();

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    // 8 or 32 once loaded, 0 before.
    int GetBitsPerPixel() const { return _bitsPerPixel; }
    const unsigned char* GetData() const { return _hasData ? _data.data() : nullptr; }
    int GetImageType() const { return _imageType; }

private:
    // Reads the 18 header bytes; false when the header names something the
    // reader does not take.
    bool prv_ReadHeader(const std::string& bytes);
    // Where the pixels begin: after the header, the image ID and any
    // colour map.
    std::size_t prv_PixelsStart() const;
    // The most bytes after the pixels' start that the pixels can use, and
    // the fewest that can hold them.
    std::size_t prv_MaxPixelBytes() const;
    std::size_t prv_MinPixelBytes() const;
    bool prv_Decode(const std::string& bytes);

    std::uint8_t _idLength = 0;
    std::uint8_t _colourMapType = 0;
    std::uint8_t _imageType = 0;
    std::int16_t _colourMapFirst = 0;
    std::int16_t _colourMapLength = 0;
    std::uint8_t _colourMapEntrySize = 0;
    std::int16_t _xOrigin = 0;
    std::int16_t _yOrigin = 0;
    std::int16_t _headerWidth = 0;
    std::int16_t _headerHeight = 0;
    std::uint8_t _headerBitsPerPixel = 0;
    std::uint8_t _descriptor = 0;

    int _width = 0;
    int _height = 0;
    int _bitsPerPixel = 0;
    bool _hasData = false;
    std::vector<unsigned char> _data;
};
