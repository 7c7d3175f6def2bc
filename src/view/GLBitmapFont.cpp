/*
 * Turns small text outlines into one-byte-wide bitmap rows and draws strings with them through GL
 * display lists. The constructor asks GetGlyph for each character code and compiles a list for
 * those that have a glyph. The list number is the base plus the code, so DrawString can hand the
 * bytes of a string straight to GL. The constructor must therefore have run in the current
 * context, or one sharing its lists, before text is drawn.
 */
#include "view/GLBitmapFont.h"

#include <GL/gl.h>

#include <cstring>

namespace
{
// 5 x 7 outlines, top row first; the glyph widens them to bold and stretches
// them over the upper 11 rows of the cell.
struct Outline
{
    char character;
    const char* rows[7];
};

const Outline kOutlines[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
};

// The bold row of an outline row: each mark two pixels wide, from column 1.
unsigned char BoldRow(const char* row)
{
    // Column c sets bit 6 - c, and the shifted copy adds the pixel to its right. "#...#" gives
    // 0x44, joined with 0x22 to 0x66; bits 7 and 0 stay clear, a blank column on each side.
    unsigned int bits = 0;
    for (int c = 0; c < 5; ++c)
        if (row[c] == '#')
            bits |= 1u << (6 - c);
    return static_cast<unsigned char>((bits | (bits >> 1)) & 0xFF);
}
} // namespace

bool GLBitmapFont::GetGlyph(char character, unsigned char rows[kCellHeight])
{
    std::memset(rows, 0, kCellHeight);
    if (character == ' ')
        return true;
    if (character == ':')
    {
        // Two 2 x 2 squares in the middle columns.
        for (int row : {4, 5, 9, 10})
            rows[row] = 0x18;
        return true;
    }
    // Lower-case letters and other signs are not in the table, so the search runs out and the
    // caller gets false with all rows blank.
    for (const Outline& outline : kOutlines)
    {
        if (outline.character != character)
            continue;
        // Bottom rows 0 and 1 stay blank; rows 2..12 hold the outline, its
        // top row at the top.
        constexpr int kFilled = 11;
        // The integer division spreads 7 outline rows over 11: r = 0 to 10 picks 0, 0, 1, 1, 2, 3,
        // 3, 4, 5, 5, 6. Counting down from row 12 puts the top first, since glBitmap reads from
        // the bottom.
        for (int r = 0; r < kFilled; ++r)
            rows[kCellHeight - 1 - r] = BoldRow(outline.rows[r * 7 / kFilled]);
        return true;
    }
    return false;
}

GLBitmapFont::GLBitmapFont()
{
    // Each row is a single byte; under GL's default alignment of 4, glBitmap would skip three
    // bytes after every row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    _listBase = glGenLists(kCodes);
    for (int code = 32; code < kCodes; ++code)
    {
        unsigned char rows[kCellHeight];
        if (!GetGlyph(static_cast<char>(code), rows))
            continue;
        // GL copies the bitmap while the list is compiled, so the local array may go afterwards.
        glNewList(_listBase + code, GL_COMPILE);
        // The origin 2 rows up puts the blank rows below the raster position.
        glBitmap(kCellWidth, kCellHeight, 0.0f, 2.0f, static_cast<float>(kAdvance), 0.0f, rows);
        glEndList();
    }
}

void GLBitmapFont::DrawString(const std::string& text) const
{
    // Restores the caller's list base afterwards.
    glPushAttrib(GL_LIST_BIT);
    glListBase(_listBase);
    glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
    glPopAttrib();
}
