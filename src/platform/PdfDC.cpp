#include "platform/PdfDC.h"

#include "core/AtomicFile.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <wx/dcgraph.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <cerrno>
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

// The drawing contexts of the documents being drawn.
std::set<const wxDC*>& LivePages()
{
    static std::set<const wxDC*> pages;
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
