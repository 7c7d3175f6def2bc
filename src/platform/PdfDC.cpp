#include "platform/PdfDC.h"

#include "core/AtomicFile.h"
#include "platform/DocumentPictures.h"
#include "platform/TextExtentMemo.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <wx/dcgraph.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <cerrno>
#include <cmath>
#include <map>

namespace
{
// A graphics context made from a cairo context has no size of its own, and
// the toolkit's DC over it reports a page of 0 x 0, on which every page
// drawing fitted to the page draws nothing: the page's size is given here.
//
// Pages repeat their texts and pictures: each distinct text is measured
// once for the document (the toolkit measures every text it draws, and the
// page drawings measure most texts before they draw them), and each
// distinct bitmap is written into the file once.
class PageDCImpl : public wxGCDCImpl
{
public:
    PageDCImpl(wxDC* owner, wxGraphicsContext* context, const wxSize& size, DocumentPictures& pictures)
        : wxGCDCImpl(owner, context), _size(size), _pictures(pictures)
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

    void DoGetTextExtent(const wxString& text, wxCoord* width, wxCoord* height, wxCoord* descent = nullptr,
                         wxCoord* leading = nullptr, const wxFont* font = nullptr) const override
    {
        const wxFont& measured = font ? *font : m_font;
        if (!measured.IsOk())
        {
            wxGCDCImpl::DoGetTextExtent(text, width, height, descent, leading, font);
            return;
        }
        const TextExtentMemo::Extent& extent = _extents.Get(measured, prv_Linear(), text, [&] {
            TextExtentMemo::Extent measure;
            wxGCDCImpl::DoGetTextExtent(text, &measure.width, &measure.height, &measure.descent, &measure.leading,
                                        font);
            return measure;
        });
        if (width)
            *width = extent.width;
        if (height)
            *height = extent.height;
        if (descent)
            *descent = extent.descent;
        if (leading)
            *leading = extent.leading;
    }

    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask) override
    {
        // A monochrome bitmap takes the text colours, and one drawn without
        // its mask is a new copy at each drawing: both are drawn as the
        // toolkit draws them.
        if (!bitmap.IsOk() || bitmap.GetDepth() == 1 || (!useMask && bitmap.GetMask()))
        {
            wxGCDCImpl::DoDrawBitmap(bitmap, x, y, useMask);
            return;
        }
        DrawPicture(bitmap, x, y, bitmap.GetScaledWidth(), bitmap.GetScaledHeight());
    }

    // Draws the bitmap with its mask scaled into the rectangle.
    void DrawPicture(const wxBitmap& bitmap, double x, double y, double width, double height)
    {
        if (!m_logicalFunctionSupported || !bitmap.IsOk())
            return;
        m_graphicContext->DrawBitmap(_pictures.Of(bitmap), x, y, width, height);
        CalcBoundingBox(static_cast<wxCoord>(x), static_cast<wxCoord>(y));
        CalcBoundingBox(static_cast<wxCoord>(x + width), static_cast<wxCoord>(y + height));
    }

private:
    int prv_Ascent(const wxString& text) const
    {
        wxCoord width = 0, height = 0, descent = 0;
        DoGetTextExtent(text, &width, &height, &descent);
        return height - descent;
    }

    // The linear part of the transformation texts are measured under.
    TextExtentMemo::Linear prv_Linear() const
    {
        cairo_matrix_t matrix;
        cairo_get_matrix(static_cast<cairo_t*>(m_graphicContext->GetNativeContext()), &matrix);
        return {matrix.xx, matrix.yx, matrix.xy, matrix.yy};
    }

    wxSize _size;
    DocumentPictures& _pictures;
    mutable TextExtentMemo _extents;
};

class PageDC : public wxDC
{
public:
    PageDC(wxGraphicsContext* context, const wxSize& size, DocumentPictures& pictures)
        : wxDC(new PageDCImpl(this, context, size, pictures))
    {
    }

    PageDCImpl& GetPage() { return static_cast<PageDCImpl&>(*GetImpl()); }
};

// The drawing contexts of the documents being drawn.
std::map<const wxDC*, PdfDC*>& LivePages()
{
    static std::map<const wxDC*, PdfDC*> pages;
    return pages;
}
} // namespace

struct PdfDC::Output
{
    explicit Output(const wxString& path) : file(path) {}
    AtomicFile file;
    // errno of the first write that failed; cairo keeps only that one did.
    int error = 0;
};

PdfDC::PdfDC(const wxString& path, double widthPoints, double heightPoints)
    : _path(path)
{
    {
        // The reason is told to the user; errno is read before anything
        // else can change it.
        wxLogNull quiet;
        _output = std::make_unique<Output>(path);
    }
    if (!_output->file.IsOpened())
    {
        _error = wxSysErrorMsgStr(errno);
        wxLogError("PdfDC: could not start the document %s: %s", path, _error);
        return;
    }
    const auto write = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* output = static_cast<Output*>(closure);
        if (output->error == 0 && output->file.Write(data, length))
            return CAIRO_STATUS_SUCCESS;
        if (output->error == 0)
            output->error = errno != 0 ? errno : EIO;
        return CAIRO_STATUS_WRITE_ERROR;
    };
    _surface = cairo_pdf_surface_create_for_stream(write, _output.get(), widthPoints, heightPoints);
    if (cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS)
    {
        _error = cairo_status_to_string(cairo_surface_status(_surface));
        wxLogError("PdfDC: could not start the document %s: %s", path, _error);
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
    _pictures = std::make_unique<DocumentPictures>(*context);
    _dc = std::make_unique<PageDC>(context, wxSize(static_cast<int>(widthPoints + 0.5), static_cast<int>(heightPoints + 0.5)),
                                   *_pictures);
    LivePages().emplace(_dc.get(), this);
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

wxString PdfDC::GetFailureMessage() const
{
    return _("The PDF could not be written to") + "\n" + _path + "\n\n" + _error;
}

wxString PdfDC::WithPdfExtension(const wxString& path)
{
    return wxFileName(path).GetExt() == "pdf" ? path : path + ".pdf";
}

bool PdfDC::IsPdfDC(const wxDC& dc)
{
    return Of(dc) != nullptr;
}

PdfDC* PdfDC::Of(const wxDC& dc)
{
    const auto found = LivePages().find(&dc);
    return found == LivePages().end() ? nullptr : found->second;
}

void PdfDC::DrawPicture(const wxBitmap& bitmap, const wxRect& target)
{
    if (_dc)
        static_cast<PageDC&>(*_dc).GetPage().DrawPicture(bitmap, target.x, target.y, target.width, target.height);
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
    _pictures.reset();
    cairo_show_page(_cairo);
    cairo_destroy(_cairo);
    _cairo = nullptr;
    cairo_surface_finish(_surface);
    const cairo_status_t status = cairo_surface_status(_surface);
    cairo_surface_destroy(_surface);
    _surface = nullptr;
    // cairo does not always pass a failed write on to the surface's status.
    if (_output->error != 0)
        _error = wxSysErrorMsgStr(_output->error);
    else if (status != CAIRO_STATUS_SUCCESS)
        _error = cairo_status_to_string(status);
    else
    {
        // The last bytes reach the disk only now; errno is read before
        // anything else runs.
        wxLogNull quiet;
        if (!_output->file.Commit())
            _error = wxSysErrorMsgStr(errno);
    }
    if (!_error.empty())
    {
        wxLogError("PdfDC: could not write the document %s: %s", _path, _error);
        _output->file.Discard();
        return false;
    }
    return true;
}

// Drops an unfinished document and its temporary file.
void PdfDC::prv_Release()
{
    LivePages().erase(_dc.get());
    _dc.reset();
    _pictures.reset();
    if (_cairo)
        cairo_destroy(_cairo);
    _cairo = nullptr;
    if (_surface)
    {
        cairo_surface_finish(_surface);
        cairo_surface_destroy(_surface);
    }
    _surface = nullptr;
    if (_output)
        _output->file.Discard();
}
