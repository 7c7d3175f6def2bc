#pragma once
// The largest picture the program decodes from a file, whatever the file's
// own size: a few bytes of header, or a few kilobytes of run-length or LZW
// data, can stand for gigabytes of pixels. Every reader of pictures (the
// picture decoder, the TGA and raw texture readers) checks the size a file
// decodes to against these before it makes anything for the pixels.

struct PictureBounds
{
    static constexpr int kMaxSide = 8192;
    static constexpr long long kMaxPixels = 4096LL * 4096LL * 2;

    // Whether a picture of these sides is decoded.
    static constexpr bool Within(long long width, long long height)
    {
        return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
    }
};
