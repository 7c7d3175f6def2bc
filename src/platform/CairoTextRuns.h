#pragma once
// Upright texts of a page drawn on a cairo context, held back and drawn
// together. A PDF writes each run of texts drawn one after another as one
// text object, with one font selection and moves from text to text; a text
// drawn between other drawings (a label between two markers, a row between
// two shadings) becomes a text object of its own with its font and full
// matrix. The page's other drawings do not wait: a drawing that would cover
// a text held back has the texts drawn first (Clear, or Flush for one whose
// extent is not known), so what lies above what stays as it was.
//
// The texts are laid out through pango layouts kept for the document, one
// for each distinct text (TextKeys: its font, the linear part of the
// transformation, the text): the toolkit's graphics context makes a new
// layout (and a new pango context under it) for every text it draws, and
// pages repeat their labels, numbers and headings. A layout is kept for the
// context's transformation and font options at the time, and a text is
// drawn with the transformation, colour and operator it was shown with, so
// it looks as the toolkit draws it.

#include "platform/TextKeys.h"

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include <cairo.h>

#include <string>
#include <unordered_map>
#include <vector>

typedef struct _PangoLayout PangoLayout;

class CairoTextRuns
{
public:
    // A rectangle of the page in the context's device units.
    struct Box
    {
        double left = 0.0;
        double top = 0.0;
        double right = 0.0;
        double bottom = 0.0;

        bool Meets(const Box& other) const
        {
            return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
        }
    };

    explicit CairoTextRuns(cairo_t* context);
    ~CairoTextRuns();
    CairoTextRuns(const CairoTextRuns&) = delete;
    CairoTextRuns& operator=(const CairoTextRuns&) = delete;

    // Shows the text (one line) in the font and colour with its baseline at
    // (x, baseline), its glyphs' top placed as the toolkit places them: the
    // baseline's distance rounded to whole units; it is drawn at the latest
    // by the next Flush. The height of the text above its baseline.
    int Show(const wxString& text, const wxFont& font, const wxColour& colour, double x, double baseline);
    // Draws the texts held back when the ink of one of them meets the
    // rectangle (in user units under the context's transformation, grown by
    // `margin` units): call it before drawing there.
    void Clear(double left, double top, double right, double bottom, double margin);
    // Draws the texts held back.
    void Flush();

private:
    struct Held
    {
        PangoLayout* layout;
        cairo_matrix_t matrix;
        cairo_operator_t op;
        double red, green, blue, alpha;
        double x, top;
    };

    PangoLayout* prv_Layout(const wxString& text, const wxFont& font);
    // The rectangle in device units, grown for antialiased edges.
    Box prv_DeviceBox(double left, double top, double right, double bottom) const;

    cairo_t* _context;
    // The context's font options, read before each text.
    cairo_font_options_t* _options;
    TextKeys _keys;
    std::unordered_map<std::string, PangoLayout*> _layouts;
    std::vector<Held> _held;
    // Where the texts held back lie, one box each, and all of them.
    std::vector<Box> _boxes;
    Box _all;
};
