#include "platform/PdfDC.h"

#include "core/AtomicFile.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <wx/dcgraph.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/log.h>

#include <cmath>
#include <set>

namespace
{
// A graphics context made from a cairo context has no size of its own, and
// the toolkit's DC over it reports a page of 0 x 0, on which every page
// drawing fitted to the page draws nothing: the page's size is given here.
class PageDCImpl : public wxGCDCImpl
{
public:
    PageDCImpl(wxDC* owner, wxGraphicsContext* context, const wxSize& size)
        : wxGCDCImpl(owner, context), _size(size)
    {
    }

    void DoGetSize(int* width, int* height) const override
    {
        if (width)
            *width = _size.x;
        if (height)
            *height = _size.y;
    }

    // Text stands on its baseline at the point given, as PDF text does;
    // the page drawings place PDF text knowing it (srd::misc::DrawTextAt).
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override
    {
        wxGCDCImpl::DoDrawText(text, x, y - prv_Ascent(text));
    }

    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override
    {
        // The glyphs' top lies the ascent away from the baseline, across
        // the direction of the text.
        const double radians = angle * M_PI / 180.0;
        const int ascent = prv_Ascent(text);
        wxGCDCImpl::DoDrawRotatedText(text, x - static_cast<wxCoord>(std::lround(ascent * std::sin(radians))),
                                      y - static_cast<wxCoord>(std::lround(ascent * std::cos(radians))), angle);
    }

private:
    int prv_Ascent(const wxString& text) const
    {
        wxCoord width = 0, height = 0, descent = 0;
        DoGetTextExtent(text, &width, &height, &descent);
        return height - descent;
    }

    wxSize _size;
};

class PageDC : public wxDC
{
public:
    PageDC(wxGraphicsContext* context, const wxSize& size) : wxDC(new PageDCImpl(this, context, size)) {}
};

cairo_status_t WriteToFile(void* file, const unsigned char* data, unsigned int length)
{
    return static_cast<AtomicFile*>(file)->Write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// The drawing contexts of the documents being drawn.
std::set<const wxDC*>& LivePages()
{
    static std::set<const wxDC*> pages;
    return pages;
}
} // namespace

PdfDC::PdfDC(const wxString& path, double widthPoints, double heightPoints)
    : _path(path)
{
    _file = std::make_unique<AtomicFile>(path);
    if (!_file->IsOpened())
    {
        wxLogError("PdfDC: could not start the document %s", path);
        return;
    }
    _surface = cairo_pdf_surface_create_for_stream(&WriteToFile, _file.get(), widthPoints, heightPoints);
    if (cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS)
    {
        wxLogError("PdfDC: could not start the document %s: %s", path,
                   cairo_status_to_string(cairo_surface_status(_surface)));
        prv_Release();
        return;
    }
    _cairo = cairo_create(_surface);
    wxGraphicsContext* context = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(_cairo);
    if (!context)
    {
        prv_Release();
        return;
    }
    _dc = std::make_unique<PageDC>(context, wxSize(static_cast<int>(widthPoints + 0.5), static_cast<int>(heightPoints + 0.5)));
    LivePages().insert(_dc.get());
}

PdfDC::~PdfDC()
{
    if (!_closed)
        prv_Release();
}

wxDC& PdfDC::GetDC()
{
    return *_dc;
}

wxString PdfDC::WithPdfExtension(const wxString& path)
{
    return wxFileName(path).GetExt() == "pdf" ? path : path + ".pdf";
}

bool PdfDC::IsPdfDC(const wxDC& dc)
{
    return LivePages().count(&dc) != 0;
}

void PdfDC::NextPage()
{
    if (_cairo)
        cairo_show_page(_cairo);
}

bool PdfDC::Close()
{
    if (!IsOk() || _closed)
        return false;
    _closed = true;
    LivePages().erase(_dc.get());
    _dc.reset();
    cairo_show_page(_cairo);
    cairo_destroy(_cairo);
    _cairo = nullptr;
    cairo_surface_finish(_surface);
    const bool written = cairo_surface_status(_surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(_surface);
    _surface = nullptr;
    if (!written || !_file->Commit())
    {
        wxLogError("PdfDC: could not write the document %s", _path);
        return false;
    }
    return true;
}

// Drops an unfinished document and its temporary file.
void PdfDC::prv_Release()
{
    LivePages().erase(_dc.get());
    _dc.reset();
    if (_cairo)
        cairo_destroy(_cairo);
    _cairo = nullptr;
    if (_surface)
    {
        cairo_surface_finish(_surface);
        cairo_surface_destroy(_surface);
    }
    _surface = nullptr;
    if (_file)
        _file->Discard();
}
