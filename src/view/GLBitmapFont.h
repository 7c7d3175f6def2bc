#pragma once
// The field view's raster font: bold capitals, digits, space and colon in an
// 8 x 13 cell, one GL display list per character code, drawn with glBitmap
// at the current raster position (10 pixels to a character). Needs the field
// view's context current; the lists live as long as the context.

#include <string>

class GLBitmapFont
{
public:
    static constexpr int kCodes = 128;
    static constexpr int kCellWidth = 8;
    static constexpr int kCellHeight = 13;
    static constexpr int kAdvance = 10;

    GLBitmapFont();
    GLBitmapFont(const GLBitmapFont&) = delete;
    GLBitmapFont& operator=(const GLBitmapFont&) = delete;

    // The characters without a glyph draw nothing.
    void DrawString(const std::string& text) const;
    unsigned int GetListBase() const { return _listBase; }

    // The 13 rows of a glyph, bottom row first, most significant bit
    // leftmost; false for a character without one.
    static bool GetGlyph(char character, unsigned char rows[kCellHeight]);

private:
    unsigned int _listBase = 0;
};
