#pragma once
// A PDF document drawn through the toolkit's device-context calls: a
// graphics context on a cairo PDF surface. Sizes are in points. Text is
// placed by its baseline, as in PDF. The file is written as every other
// document (AtomicFile): beside its target, with the permissions the file
// mask allows, and put in place only when the document is complete, so a
// failed document never replaces an existing file; what went wrong is kept
// in the system's words for the user.

#include <wx/string.h>

#include <memory>

class DocumentPictures;
class wxBitmap;
class wxDC;
class wxRect;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

class PdfDC
{
public:
    PdfDC(const wxString& path, double widthPoints, double heightPoints);
    ~PdfDC();
    PdfDC(const PdfDC&) = delete;
    PdfDC& operator=(const PdfDC&) = delete;

    // False when the document could not be started.
    bool IsOk() const { return _dc != nullptr; }
    // The drawing context of the current page; valid while IsOk.
    wxDC& GetDC();
    // Ends the current page and starts the next.
    void NextPage();
    // Ends the last page and writes the file; false (the target untouched)
    // when anything failed.
    bool Close();
    // What the user is told when the document could not be started or
    // written: that the PDF was not written, where, and why in the system's
    // words ("No space left on device").
    wxString GetFailureMessage() const;
    // Whether the drawing context is a page of a PDF document being drawn.
    static bool IsPdfDC(const wxDC& dc);
    // The document whose page the drawing context is, or null.
    static PdfDC* Of(const wxDC& dc);
    // Draws the bitmap with its mask scaled into the rectangle (logical
    // units of the page). However often a bitmap is drawn, the file holds
    // its image once.
    void DrawPicture(const wxBitmap& bitmap, const wxRect& target);
    // The path with ".pdf" appended unless its extension is exactly "pdf".
    static wxString WithPdfExtension(const wxString& path);

private:
    // The temporary file cairo writes into, with the reason of a failed write.
    struct Output;

    void prv_Release();

    wxString _path;
    std::unique_ptr<Output> _output;
    wxString _error;
    cairo_surface_t* _surface = nullptr;
    cairo_t* _cairo = nullptr;
    std::unique_ptr<DocumentPictures> _pictures;
    std::unique_ptr<wxDC> _dc;
    bool _closed = false;
};
