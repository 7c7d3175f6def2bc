#include "platform/CairoTextRuns.h"

#include <wx/fontutil.h>

#include <pango/pangocairo.h>

CairoTextRuns::~CairoTextRuns()
{
    if (_layout)
        g_object_unref(_layout);
}

int CairoTextRuns::Show(const wxString& text, const wxFont& font, const wxColour& colour, double x, double baseline)
{
    if (!_layout)
        _layout = pango_cairo_create_layout(_context);
    else
        pango_cairo_update_layout(_context, _layout);
    pango_layout_set_font_description(_layout, font.GetNativeFontInfo()->description);
    if (_attributes)
        pango_layout_set_attributes(_layout, nullptr);
    _attributes = font.GTKSetPangoAttrs(_layout);
    const wxScopedCharBuffer utf8 = text.utf8_str();
    pango_layout_set_text(_layout, utf8.data(), static_cast<int>(utf8.length()));
    const int ascent = PANGO_PIXELS(pango_layout_get_baseline(_layout));
    cairo_set_source_rgba(_context, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                          colour.Alpha() / 255.0);
    cairo_move_to(_context, x, baseline - ascent);
    pango_cairo_show_layout(_context, _layout);
    return ascent;
}
