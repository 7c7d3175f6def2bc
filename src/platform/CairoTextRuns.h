#pragma once
// Upright texts shown on a cairo context through one pango layout kept for
// all of them. The toolkit's graphics context makes a new layout (and a new
// pango context under it) for every text it draws; a document of thousands
// of texts spends as long on that as on laying the texts out. The layout
// is brought up to the context's transformation and font options before
// each text, so a text is laid out and shown as the toolkit shows it.

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

class CairoTextRuns
{
public:
    explicit CairoTextRuns(cairo_t* context) : _context(context) {}
    ~CairoTextRuns();
    CairoTextRuns(const CairoTextRuns&) = delete;
    CairoTextRuns& operator=(const CairoTextRuns&) = delete;

    // Shows the text (one line) in the font and colour with its baseline at
    // (x, baseline), its glyphs' top placed as the toolkit places them: the
    // baseline's distance rounded to whole units. The height of the text
    // above its baseline.
    int Show(const wxString& text, const wxFont& font, const wxColour& colour, double x, double baseline);

private:
    cairo_t* _context;
    PangoLayout* _layout = nullptr;
    // Whether the last font set underline or strikethrough attributes.
    bool _attributes = false;
};
