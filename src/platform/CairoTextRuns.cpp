#include "platform/CairoTextRuns.h"

#include <wx/fontutil.h>

#include <pango/pangocairo.h>

#include <algorithm>
#include <string>

CairoTextRuns::CairoTextRuns(cairo_t* context) : _context(context), _options(cairo_font_options_create()) {}

CairoTextRuns::~CairoTextRuns()
{
    for (auto& kept : _layouts)
        g_object_unref(kept.second);
    cairo_font_options_destroy(_options);
}

// A layout is made under the context's transformation and font options,
// which are part of its key: a kept layout is never brought up to the
// context again (pango would lay it out anew at every text drawn under a
// transformation other than the identity, even an unchanged one).
PangoLayout* CairoTextRuns::prv_Layout(const wxString& text, const wxFont& font)
{
    cairo_matrix_t matrix;
    cairo_get_matrix(_context, &matrix);
    cairo_get_font_options(_context, _options);
    std::string key = _keys.Of(font, {matrix.xx, matrix.yx, matrix.xy, matrix.yy}, text, true);
    key += std::to_string(cairo_font_options_hash(_options));
    PangoLayout*& layout = _layouts[key];
    if (layout)
        return layout;
    layout = pango_cairo_create_layout(_context);
    pango_layout_set_font_description(layout, font.GetNativeFontInfo()->description);
    font.GTKSetPangoAttrs(layout);
    const wxScopedCharBuffer utf8 = text.utf8_str();
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.length()));
    return layout;
}

int CairoTextRuns::Show(const wxString& text, const wxFont& font, const wxColour& colour, double x, double baseline)
{
    PangoLayout* layout = prv_Layout(text, font);
    const int ascent = PANGO_PIXELS(pango_layout_get_baseline(layout));
    Held held{layout, {}, cairo_get_operator(_context), colour.Red() / 255.0, colour.Green() / 255.0,
              colour.Blue() / 255.0, colour.Alpha() / 255.0, x, baseline - ascent};
    cairo_get_matrix(_context, &held.matrix);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    const Box box = prv_DeviceBox(x + ink.x, held.top + ink.y, x + ink.x + ink.width, held.top + ink.y + ink.height);
    _all = _boxes.empty() ? box
                          : Box{std::min(_all.left, box.left), std::min(_all.top, box.top),
                                std::max(_all.right, box.right), std::max(_all.bottom, box.bottom)};
    _boxes.push_back(box);
    _held.push_back(held);
    return ascent;
}

void CairoTextRuns::Clear(double left, double top, double right, double bottom, double margin)
{
    if (_held.empty())
        return;
    const Box box = prv_DeviceBox(left - margin, top - margin, right + margin, bottom + margin);
    if (!box.Meets(_all))
        return;
    if (std::any_of(_boxes.begin(), _boxes.end(), [&box](const Box& text) { return text.Meets(box); }))
        Flush();
}

void CairoTextRuns::Flush()
{
    if (_held.empty())
        return;
    cairo_save(_context);
    for (const Held& held : _held)
    {
        cairo_set_matrix(_context, &held.matrix);
        cairo_set_operator(_context, held.op);
        cairo_set_source_rgba(_context, held.red, held.green, held.blue, held.alpha);
        cairo_move_to(_context, held.x, held.top);
        pango_cairo_show_layout(_context, held.layout);
    }
    cairo_restore(_context);
    _held.clear();
    _boxes.clear();
}

namespace
{
// How far beyond its outline a drawing may touch the page: half a unit of
// antialiased edge. Two drawings this far apart share no pixel at 72 dots
// an inch, and a pixel at most at a lower resolution.
constexpr double kEdge = 0.5;
} // namespace

CairoTextRuns::Box CairoTextRuns::prv_DeviceBox(double left, double top, double right, double bottom) const
{
    double xs[4] = {left, right, left, right};
    double ys[4] = {top, top, bottom, bottom};
    Box box{1e300, 1e300, -1e300, -1e300};
    for (int i = 0; i < 4; ++i)
    {
        cairo_user_to_device(_context, &xs[i], &ys[i]);
        box.left = std::min(box.left, xs[i] - kEdge);
        box.top = std::min(box.top, ys[i] - kEdge);
        box.right = std::max(box.right, xs[i] + kEdge);
        box.bottom = std::max(box.bottom, ys[i] + kEdge);
    }
    return box;
}
