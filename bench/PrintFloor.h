#pragma once
// The floor of writing printed pages to PDF: cairo and pango writing a PDF
// of the same number of pages, lines, filled shapes, pictures and text runs
// as the program's document, the cheapest way: the lines of each pen as one
// path and one stroke a page, each picture made once and painted where it
// is drawn (so the file holds it once), one layout for each distinct text
// in each font, laid out once a document, measured (for the texts placed by
// their width) and shown wherever the text is drawn.
//
// The counts are what the program draws into its PDF of the show the
// benchmarks open (RealShow.h: 190 labelled performers, 38 sets, forms over
// the whole field, stacked dots every fourth set), counted at the page device
// context's drawing calls:
//
// * drill pages (38, landscape letter): 26,447 lines in 4 pens (the field's
//   and the labels' leaders), 412 filled shapes (rectangles, circles, the
//   field's cross), one 512 x 128 picture a page (the title picture), 6,518
//   markers inside the field area (64 x 64 pictures with a mask, drawn at
//   half size; 7,220 asked, the rest lie outside the page's clip and reach
//   no page), and 9,230 texts that are not empty (24,728 characters; 9,006
//   bold, the labels among them; 836 turned upside down; 245 distinct);
// * dot sheets (190, portrait letter): 44,840 texts (454,879 characters;
//   1,153 distinct; 2,090 bold, the sheets' headings) and 3,610 shaded rows.
//
// The cheapest way draws a page's bold texts together, then the others,
// over the page's shapes, so that the file selects each font once a page.
// Texts are made to the documents' mean length from as many distinct texts.

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace benchsupport
{
struct PrintFloorPages
{
    int pages;
    double widthPoints;
    double heightPoints;
    int pens;
    int lines;
    int shapes;
    // A 512 x 128 picture on every page.
    bool titlePicture;
    int markers;
    int texts;
    // Of the texts, those in the bold font.
    int boldTexts;
    // Of the texts, those turned upside down.
    int turnedTexts;
    int characters;
    int distinctTexts;
};

constexpr PrintFloorPages kDrillPagesFloor{38, 792.0, 612.0, 4, 26447, 412, true, 6518, 9230, 9006, 836, 24728, 245};
constexpr PrintFloorPages kDotSheetsFloor{190, 612.0, 792.0, 0, 0, 3610, false, 0, 44840, 2090, 0, 454879, 1153};

class PrintFloor
{
public:
    explicit PrintFloor(const PrintFloorPages& pages) : _pages(pages)
    {
        const int length = pages.texts > 0 ? (pages.characters + pages.texts / 2) / pages.texts : 0;
        for (int i = 0; i < pages.distinctTexts; ++i)
        {
            std::string text;
            for (int c = 0; c < length; ++c)
                text.push_back(c % 4 == 3 ? ' ' : static_cast<char>((c % 2 ? 'a' : '0') + (i * 7 + c * 3) % 10));
            _texts.push_back(text);
        }
    }

    void Write(const std::string& path) const
    {
        cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), _pages.widthPoints, _pages.heightPoints);
        cairo_t* cr = cairo_create(surface);
        cairo_surface_t* title = _pages.titlePicture ? MakePicture(512, 128, false) : nullptr;
        cairo_surface_t* marker = _pages.markers > 0 ? MakePicture(64, 64, true) : nullptr;
        // For each distinct text, its layout in the regular and the bold font.
        std::vector<PangoLayout*> layouts(2 * _texts.size(), nullptr);
        std::size_t next = 0;
        for (int page = 0; page < _pages.pages; ++page)
        {
            if (title)
            {
                cairo_save(cr);
                cairo_translate(cr, 590.0, 30.0);
                cairo_scale(cr, 0.35, 0.35);
                cairo_set_source_surface(cr, title, 0.0, 0.0);
                cairo_paint(cr);
                cairo_restore(cr);
            }
            DrawLines(cr, page);
            DrawShapes(cr, page);
            for (int i = Share(_pages.markers, page); i > 0; --i)
            {
                cairo_save(cr);
                cairo_translate(cr, 40.0 + (i * 37) % 700, 120.0 + (i * 11) % 400);
                cairo_scale(cr, 0.25, 0.25);
                cairo_set_source_surface(cr, marker, 0.0, 0.0);
                cairo_paint(cr);
                cairo_restore(cr);
            }
            const int texts = Share(_pages.texts, page);
            const int bold = Share(_pages.boldTexts, page);
            const int turned = Share(_pages.turnedTexts, page);
            cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
            for (int i = 0; i < texts; ++i)
            {
                const std::size_t text = next++ % _texts.size();
                PangoLayout*& layout = layouts[2 * text + (i < bold ? 1 : 0)];
                if (!layout)
                    layout = MakeLayout(cr, i < bold ? "DejaVu Sans Bold 8" : "DejaVu Sans 8", _texts[text]);
                int width = 0, height = 0;
                pango_layout_get_pixel_size(layout, &width, &height);
                const double x = 36.0 + (i % 4) * 130.0 + (i % 3 == 0 ? -width / 2.0 : 0.0) + 60.0;
                const double y = 40.0 + (i / 4 % 50) * 11.0;
                cairo_save(cr);
                cairo_translate(cr, x, y - pango_layout_get_baseline(layout) / double(PANGO_SCALE));
                if (i < turned)
                    cairo_rotate(cr, 3.14159265358979);
                pango_cairo_show_layout(cr, layout);
                cairo_restore(cr);
            }
            cairo_show_page(cr);
        }
        for (PangoLayout* layout : layouts)
            if (layout)
                g_object_unref(layout);
        if (title)
            cairo_surface_destroy(title);
        if (marker)
            cairo_surface_destroy(marker);
        cairo_destroy(cr);
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
    }

private:
    // The page's share of a document's count.
    int Share(int count, int page) const
    {
        return count * (page + 1) / _pages.pages - count * page / _pages.pages;
    }

    void DrawLines(cairo_t* cr, int page) const
    {
        const int lines = Share(_pages.lines, page);
        for (int pen = 0; pen < _pages.pens; ++pen)
        {
            for (int i = pen; i < lines; i += _pages.pens)
            {
                const double at = 30.0 + (i * 0.77);
                if (i % 2)
                {
                    cairo_move_to(cr, 20.0, 80.0 + std::fmod(at, 500.0));
                    cairo_line_to(cr, 770.0, 80.0 + std::fmod(at, 500.0));
                }
                else
                {
                    cairo_move_to(cr, 20.0 + std::fmod(at, 750.0), 80.0);
                    cairo_line_to(cr, 20.0 + std::fmod(at, 750.0), 580.0);
                }
            }
            cairo_set_source_rgb(cr, 0.4 + 0.1 * pen, 0.4 + 0.1 * pen, 0.4 + 0.1 * pen);
            cairo_set_line_width(cr, 0.3 + 0.2 * pen);
            cairo_stroke(cr);
        }
    }

    // The page's shapes, each filled: the cheapest way cannot join them,
    // as they lie under and over other drawings.
    void DrawShapes(cairo_t* cr, int page) const
    {
        const int shapes = Share(_pages.shapes, page);
        cairo_set_source_rgb(cr, 0.86, 0.86, 0.86);
        for (int i = 0; i < shapes; ++i)
        {
            cairo_rectangle(cr, 36.0, 40.0 + i * 11.0 * 2.0, 540.0, 11.0);
            cairo_fill(cr);
        }
    }

    static cairo_surface_t* MakePicture(int width, int height, bool alpha)
    {
        cairo_surface_t* picture =
            cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height);
        unsigned char* data = cairo_image_surface_get_data(picture);
        const int stride = cairo_image_surface_get_stride(picture);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const bool ink = (x + y) % 7 < 3 || (x * y) % 11 == 0;
                const std::uint32_t colour = ink ? 0xff203050u : (alpha ? 0u : 0xffffffffu);
                *reinterpret_cast<std::uint32_t*>(data + y * stride + 4 * x) = colour;
            }
        cairo_surface_mark_dirty(picture);
        return picture;
    }

    static PangoLayout* MakeLayout(cairo_t* cr, const char* font, const std::string& text)
    {
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* description = pango_font_description_from_string(font);
        pango_layout_set_font_description(layout, description);
        pango_font_description_free(description);
        pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
        return layout;
    }

    PrintFloorPages _pages;
    std::vector<std::string> _texts;
};
} // namespace benchsupport
