#include "platform/PdfDC.h"

#include "core/AtomicFile.h"
#include "platform/CairoTextRuns.h"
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
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace
{
// A graphics context made from a cairo context has no size of its own, and
// the toolkit's DC over it reports a page of 0 x 0, on which every page
// drawing fitted to the page draws nothing: the page's size is given here.
//
// Pages repeat their texts and pictures: each distinct text is measured
// and laid out once for the document (the toolkit measures every text it
// draws, and the page drawings measure most texts before they draw them),
// and each distinct bitmap is written into the file once. A page's texts
// are drawn together where nothing drawn in between covers them
// (CairoTextRuns), so that the file holds few text objects.
class PageDCImpl : public wxGCDCImpl
{
public:
    PageDCImpl(wxDC* owner, wxGraphicsContext* context, const wxSize& size, DocumentPictures& pictures)
        : wxGCDCImpl(owner, context)
        , _size(size)
        , _pictures(pictures)
        , _texts(static_cast<cairo_t*>(context->GetNativeContext()))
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
    // A line over no background is shown through the document's own
    // layout; other texts as the toolkit draws them.
    // Text stands on its baseline at the point given, as PDF text does;
    // the page drawings place PDF text knowing it (srd::misc::DrawTextAt).
    // A line over no background is held back with the page's other texts
    // (CairoTextRuns); other texts are drawn as the toolkit draws them.
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override
    {
        if (text.empty())
            return;
        if (text.find('\n') != wxString::npos || m_backgroundMode != wxBRUSHSTYLE_TRANSPARENT || !m_font.IsOk() ||
            !m_logicalFunctionSupported)
        {
            _texts.Flush();
            wxGCDCImpl::DoDrawText(text, x, y - prv_Ascent(text));
            return;
        }
        const int ascent = _texts.Show(text, m_font, m_textForegroundColour, x, y);
        wxCoord width = 0, height = 0;
        DoGetTextExtent(text, &width, &height);
        CalcBoundingBox(x, y - ascent);
        CalcBoundingBox(x + width, y - ascent + height);
    }

    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override
    {
        _texts.Flush();
        // The glyphs' top lies the ascent away from the baseline, across
        // the direction of the text.
        const double radians = angle * M_PI / 180.0;
        const int ascent = prv_Ascent(text);
        wxGCDCImpl::DoDrawRotatedText(text, x - static_cast<wxCoord>(std::lround(ascent * std::sin(radians))),
                                      y - static_cast<wxCoord>(std::lround(ascent * std::cos(radians))), angle);
    }

    // What a page draws most between its texts (markers, leader lines,
    // shaded rows) waits for the texts it covers only; anything else for
    // all texts held back.
    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override
    {
        const double margin = prv_PenMargin();
        _texts.Clear(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), margin);
        wxGCDCImpl::DoDrawLine(x1, y1, x2, y2);
    }

    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override
    {
        _texts.Clear(std::min(x, x + width), std::min(y, y + height), std::max(x, x + width),
                     std::max(y, y + height), prv_PenMargin());
        wxGCDCImpl::DoDrawRectangle(x, y, width, height);
    }

    void Clear() override
    {
        _texts.Flush();
        wxGCDCImpl::Clear();
    }
    void DoDrawPoint(wxCoord x, wxCoord y) override
    {
        _texts.Flush();
        wxGCDCImpl::DoDrawPoint(x, y);
    }
#if wxUSE_SPLINES
    void DoDrawSpline(const wxPointList* points) override
    {
        _texts.Flush();
        wxGCDCImpl::DoDrawSpline(points);
    }
#endif
    void DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc) override
    {
        _texts.Flush();
        wxGCDCImpl::DoDrawArc(x1, y1, x2, y2, xc, yc);
    }
    void DoDrawCheckMark(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override
    {
        _texts.Flush();
        wxGCDCImpl::DoDrawCheckMark(x, y, width, height);
    }
    void DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double sa, double ea) override
    {
        _texts.Flush();
        wxGCDCImpl::DoDrawEllipticArc(x, y, w, h, sa, ea);
    }
    void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height, double radius) override
    {
        _texts.Flush();
        wxGCDCImpl::DoDrawRoundedRectangle(x, y, width, height, radius);
    }
    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override
    {
        _texts.Flush();
        wxGCDCImpl::DoDrawEllipse(x, y, width, height);
    }
    void DoCrossHair(wxCoord x, wxCoord y) override
    {
        _texts.Flush();
        wxGCDCImpl::DoCrossHair(x, y);
    }
    void DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) override
    {
        _texts.Flush();
        wxGCDCImpl::DoDrawIcon(icon, x, y);
    }
    void DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) override
    {
        _texts.Flush();
        wxGCDCImpl::DoDrawLines(n, points, xoffset, yoffset);
    }
    void DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                       wxPolygonFillMode fillStyle) override
    {
        _texts.Flush();
        wxGCDCImpl::DoDrawPolygon(n, points, xoffset, yoffset, fillStyle);
    }
    void DoDrawPolyPolygon(int n, const int count[], const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                           wxPolygonFillMode fillStyle) override
    {
        _texts.Flush();
        wxGCDCImpl::DoDrawPolyPolygon(n, count, points, xoffset, yoffset, fillStyle);
    }
    bool DoFloodFill(wxCoord x, wxCoord y, const wxColour& colour, wxFloodFillStyle style) override
    {
        _texts.Flush();
        return wxGCDCImpl::DoFloodFill(x, y, colour, style);
    }
    void DoGradientFillLinear(const wxRect& rect, const wxColour& initial, const wxColour& destination,
                              wxDirection direction) override
    {
        _texts.Flush();
        wxGCDCImpl::DoGradientFillLinear(rect, initial, destination, direction);
    }
    void DoGradientFillConcentric(const wxRect& rect, const wxColour& initial, const wxColour& destination,
                                  const wxPoint& centre) override
    {
        _texts.Flush();
        wxGCDCImpl::DoGradientFillConcentric(rect, initial, destination, centre);
    }
    bool DoBlit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source, wxCoord xsrc,
                wxCoord ysrc, wxRasterOperationMode rop, bool useMask, wxCoord xsrcMask, wxCoord ysrcMask) override
    {
        _texts.Flush();
        return wxGCDCImpl::DoBlit(xdest, ydest, width, height, source, xsrc, ysrc, rop, useMask, xsrcMask, ysrcMask);
    }
    bool DoStretchBlit(wxCoord xdest, wxCoord ydest, wxCoord dstWidth, wxCoord dstHeight, wxDC* source,
                       wxCoord xsrc, wxCoord ysrc, wxCoord srcWidth, wxCoord srcHeight, wxRasterOperationMode rop,
                       bool useMask, wxCoord xsrcMask, wxCoord ysrcMask) override
    {
        _texts.Flush();
        return wxGCDCImpl::DoStretchBlit(xdest, ydest, dstWidth, dstHeight, source, xsrc, ysrc, srcWidth, srcHeight,
                                         rop, useMask, xsrcMask, ysrcMask);
    }

    // A text held back is drawn inside the clip it was shown in.
    void DoSetDeviceClippingRegion(const wxRegion& region) override
    {
        _texts.Flush();
        wxGCDCImpl::DoSetDeviceClippingRegion(region);
    }
    void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override
    {
        _texts.Flush();
        wxGCDCImpl::DoSetClippingRegion(x, y, width, height);
    }
    void DestroyClippingRegion() override
    {
        _texts.Flush();
        wxGCDCImpl::DestroyClippingRegion();
    }

    // Whoever draws on the graphics context itself (PenLines) draws over
    // every text shown before.
    wxGraphicsContext* GetGraphicsContext() const override
    {
        _texts.Flush();
        return wxGCDCImpl::GetGraphicsContext();
    }

    // Draws the texts held back: before the page ends.
    void FlushTexts() { _texts.Flush(); }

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
            _texts.Flush();
            wxGCDCImpl::DoDrawBitmap(bitmap, x, y, useMask);
            return;
        }
        DrawPicture(bitmap, x, y, bitmap.GetScaledWidth(), bitmap.GetScaledHeight());
    }

    // Draws the bitmap with its mask scaled into the rectangle: its image
    // painted, which the file holds as one drawing of the image, where the
    // toolkit fills a rectangle with it (a clip and the drawing).
    void DrawPicture(const wxBitmap& bitmap, double x, double y, double width, double height)
    {
        if (!m_logicalFunctionSupported || !bitmap.IsOk() || bitmap.GetWidth() <= 0 || bitmap.GetHeight() <= 0)
            return;
        _texts.Clear(x, y, x + width, y + height, 0.0);
        auto* image = static_cast<cairo_surface_t*>(_pictures.Of(bitmap).GetNativeBitmap());
        cairo_t* cairo = prv_Cairo();
        cairo_save(cairo);
        cairo_translate(cairo, x, y);
        cairo_scale(cairo, width / bitmap.GetWidth(), height / bitmap.GetHeight());
        cairo_set_source_surface(cairo, image, 0.0, 0.0);
        cairo_paint(cairo);
        cairo_restore(cairo);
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

    cairo_t* prv_Cairo() const { return static_cast<cairo_t*>(m_graphicContext->GetNativeContext()); }

    // How far the pen's strokes reach beyond the lines they follow.
    double prv_PenMargin() const
    {
        if (!m_pen.IsOk() || m_pen.IsTransparent())
            return 0.0;
        return std::max(m_pen.GetWidth(), 1) / 2.0;
    }

    // The linear part of the transformation texts are measured under.
    TextExtentMemo::Linear prv_Linear() const
    {
        cairo_matrix_t matrix;
        cairo_get_matrix(prv_Cairo(), &matrix);
        return {matrix.xx, matrix.yx, matrix.xy, matrix.yy};
    }

    wxSize _size;
    DocumentPictures& _pictures;
    mutable CairoTextRuns _texts;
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

// cairo hands the document over in pieces of a few bytes each; they reach
// the file a buffer at a time, not a system call each.
struct PdfDC::Output
{
    static constexpr std::size_t kBuffer = 1 << 16;

    explicit Output(const wxString& path) : file(path) { buffer.reserve(kBuffer); }

    bool Write(const unsigned char* data, unsigned int length)
    {
        if (error != 0)
            return false;
        buffer.append(reinterpret_cast<const char*>(data), length);
        return buffer.size() < kBuffer || Flush();
    }

    // Writes what is buffered; false (the reason kept) when that failed.
    bool Flush()
    {
        if (error == 0 && !buffer.empty() && !file.Write(buffer.data(), buffer.size()))
            error = errno != 0 ? errno : EIO;
        buffer.clear();
        return error == 0;
    }

    AtomicFile file;
    std::string buffer;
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
        return static_cast<Output*>(closure)->Write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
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
    if (_dc)
        static_cast<PageDC&>(*_dc).GetPage().FlushTexts();
    if (_cairo)
        cairo_show_page(_cairo);
}

bool PdfDC::Close()
{
    if (!IsOk() || _closed)
        return false;
    _closed = true;
    static_cast<PageDC&>(*_dc).GetPage().FlushTexts();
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
    _output->Flush();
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
