#pragma once
// The printed-page view: the current set or subset as one sheet of paper on
// a desk, exactly as it prints. A header band (logo, show, production,
// writer, print date, measures and the count strip), the field area (the
// canvas, the performers, the text boxes and the print arrows) and a notes
// band. One drawing serves the screen, a printer's bitmap and a PDF page;
// the page's layout and coordinates are PageLayout's and PageTransform's.
// Each subset keeps its own page view (print origin and user scale), text
// boxes, arrows and notes; the view reads and writes those of the current
// subset of the set it shows.
//
// The view makes itself the one the performer list reports to while it lives.

#include "core/DrillTime.h"
#include "core/PageCoordinates.h"
#include "core/Vector.h"
#include "performers/Groups.h"
#include "sets/DrillTextCtrlObj.h"
#include "print/PageLayout.h"
#include "print/PageTransform.h"
#include "undo/UndoBurst.h"

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <optional>
#include <utility>

class DrillSet;
class DrillTextCtrlObj;
class DrillSetListSingleton;
class Gui;
class HighlightTextCtrl;
class PerformerListSingleton;
class ToolSingleton;
class wxDC;
class wxTimer;
class wxTimerEvent;

class DrillPanel : public wxPanel, public PageCoordinates
{
public:
    // The font enlargement of text drawn into a PDF.
    static constexpr double kPdfFontScale = 1.35;
    // The enlargement of a text box's text in a PDF.
    static constexpr double kPdfTextBoxScale = 1.27;

    explicit DrillPanel(wxWindow* parent);
    ~DrillPanel() override;

    // Shows the set of that number (from 1; 0 or less: the current set).
    DrillSet* SetDrillSet(int set);
    DrillSet* GetDrillSet() const { return _drillSet; }

    // Into a PDF, the page font's pixel height times kPdfFontScale.
    void AdjustFontForPdf();
    // Set by a printout or the PDF writer around each page they draw.
    void SetPrinting(bool printing) { _printing = printing; }
    bool IsPrinting() const { return _printing; }
    bool IsPrintingToPdf() const { return _printingToPdf; }

    // Draws the current set's current subset as a page. `update` is the
    // damaged rectangle of a partial repaint on screen, else null.
    void DrawDrillPage(wxDC& dc, const wxRect* update = nullptr);
    // The page layout for a drawing surface of that size.
    void CalculatePageLayout(const wxSize& surface);
    const PageLayout& GetPageLayout() const { return _layout; }
    // Fit to Page: the current subset's print origin that centres the
    // canvas in the printable area; then a repaint.
    void CenterPage();
    // Repaints the whole view at once.
    virtual void RequestRedraw();
    void ShowNotesCtrl(bool show);
    HighlightTextCtrl* GetNotesCtrl() const { return _notesCtrl; }
    // The page drawing repaints every time; the mark is kept for callers.
    void SetPageDirty(bool dirty) { _pageDirty = dirty; }
    bool IsPageDirty() const { return _pageDirty; }

    // The lock that keeps the mouse from panning and zooming the page.
    bool IsPointInLockIcon(const wxPoint& point) const;
    void ToggleLockPageView();
    bool IsPageViewLocked() const { return _pageViewLocked; }
    const wxRect& GetLockIconRect() const { return _lockIconRect; }

    // Zooms the page view by a menu or key command's steps (a fifteenth of
    // the scale each); a locked page does not zoom.
    void Zoom(int amount);

    // ---- Input (mouse, wheel, size and focus)
    // The radius within which a press takes a label, an arrow node or a
    // performer, squared, in field units.
    static constexpr float kHitRadiusSquared = 0.03515625f;
    // A wheel-zoom burst ends when no step came for this long.
    static constexpr int kZoomBurstMs = 200;

    void SetFocus() override;
    VECTOR3 PageToField(float x, float y) const;
    VECTOR3 MouseEventToField(const wxMouseEvent& event) const;
    // One zoom step: the scale times (1 + step) about the printable centre;
    // the first step of a burst records the page for undo.
    void ZoomBy(float step);
    // Ends a wheel-zoom burst (the zoom timer's work).
    void EndZoomBurst();
    bool IsZoomInProgress() const { return _zoomInProgress; }
    std::pair<double, double> GetPrintableCenterCanvasPoint() const;
    void CenterCanvasPoint(const std::pair<double, double>& point);
    wxRect GetLockIconRefreshRect() const;
    wxRect GetSelectionSquareRect() const;
    void ClearSelectionSquare();

    // The text box copied for pasting (with its text) and the page it was
    // copied at; the settings new text boxes take.
    void CopyTextBoxSettings(const DrillTextCtrlObj& box, const DrillTime& page);
    void SetNewTextBoxStyle(const DrillTextCtrlObj& box);
    bool HasCopiedTextBox() const { return _copiedTextBox.has_value(); }
    const DrillTextCtrlObj& GetCopiedTextBox() const { return *_copiedTextBox; }
    const DrillTime& GetCopiedTextBoxPage() const { return _copiedTextBoxPage; }
    bool HasNewTextBoxStyle() const { return _newTextBoxStyle.has_value(); }
    const DrillTextCtrlObj& GetNewTextBoxStyle() const { return *_newTextBoxStyle; }

    // ---- Coordinates (see PageTransform), with the shown subset's view
    PageTransform GetTransform() const;
    VECTOR3 FieldToCanvasImage(const VECTOR3& point) const;
    wxPoint FieldToCanvasImagePoint(float x, float y) const override;
    wxRect FieldRectToCanvasImage(float x1, float y1, float x2, float y2) const;
    VECTOR3 FieldToPage(const VECTOR3& point) const;
    wxPoint FieldToPagePoint(float x, float y) const;
    wxRect FieldRectToPage(float x1, float y1, float x2, float y2) const override;
    wxPoint FieldSizeToPage(float width, float height) const;
    float PageDistanceToField(float distance) const;

    // ---- Parts of the page
    void DrawDesk(wxDC& dc, int pageWidth);
    void DrawLockIcon(wxDC& dc, int u);
    void DrawSelectionSquare(wxDC& dc);
    void DrawGrid(wxDC& dc, bool pdf, const wxRect* update);
    void RebuildCanvasCache(const std::pair<double, double>& scale, float s, const VECTOR2& origin, const wxSize& area);
    bool IsCanvasCacheValid() const { return _canvasCacheValid; }
    // The canvas is drawn anew at the next repaint (it may have changed).
    void InvalidateCanvasCache() { _canvasCacheValid = false; }
    const wxBitmap& GetCanvasCache() const { return _canvasCache; }
    void DrawPrintArrows(wxDC& dc);
    void DrawTextBoxes(wxDC& dc, bool pdf);
    void DrawCountStrip(wxDC& dc, double v, bool pdf);
    void DrawNoPerformersNote(wxDC& dc, double v, bool pdf);
    // The font a text box's text is drawn in: the box's own (the CJK face
    // under Chinese) at the box's font height on the page.
    wxFont TextBoxFont(const DrillTextCtrlObj& box, bool pdf) const;
    // Puts each text box's control over its box on the page (hidden), and
    // its page rectangle and font height into the box.
    virtual void PlaceTextBoxControls();

    // A bitmap of the SVG with its exact black pixels in the colour.
    static wxBitmap LoadTintedSvgIcon(const wxString& path, int width, int height, const wxColour& colour);
    // The page font: the CJK face under Chinese, else a 20-pixel sans font.
    static wxFont MakePageFont(bool chinese);

    Groups& GetGroups() { return _groups; }

protected:
    // Whether the interface speaks Chinese (the text boxes then take the
    // CJK face).
    virtual bool IsChineseInterface() const;

private:
    void LeftMouseDown(wxMouseEvent& event);
    void LeftMouseUp(wxMouseEvent& event);
    void MiddleMouseDown(wxMouseEvent& event);
    void RightMouseDown(wxMouseEvent& event);
    void RightMouseUp(wxMouseEvent& event);
    void MouseMotion(wxMouseEvent& event);
    void MouseWheel(wxMouseEvent& event);
    void OnZoomTimer(wxTimerEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnFocus(wxFocusEvent& event);
    void Reshape(wxSizeEvent& event);
    // Typing into the notes is one undo step of the page per burst.
    void OnNotesText(wxCommandEvent& event);
    // Typing into a text box: the box's text is its control's value, so the
    // drill is marked changed (the typing records no undo of its own).
    void OnTextBoxText(wxCommandEvent& event);

    void prv_DrawHeader(wxDC& dc, int u);
    void prv_ReadImages();
    void prv_DrawMeasures(wxDC& dc, int u);
    void prv_DrawNotes(wxDC& dc, int u);
    wxString prv_FormatTextBoxString(wxDC& dc, const wxString& text, int width, int* lines) const;
    const DrillSet* prv_ShownSet() const;
    PageView prv_ShownView() const;
    void prv_RecordPageForUndo();
    void prv_RepaintLockIcon();
    bool prv_PressOnLabel(const VECTOR3& p);
    bool prv_PressOnArrowNode(const VECTOR3& p);
    bool prv_PressOnTextBox();
    bool prv_PressOnPerformer(const VECTOR3& p);
    void prv_DragSelectionSquare(const VECTOR3& p);
    void prv_HoverTextBoxes(const wxPoint& at);

    Groups _groups;
    PerformerListSingleton* _pls;
    DrillSetListSingleton* _dls;
    Gui* _gui;
    ToolSingleton* _toolSingleton;
    wxFont* _font;
    wxPoint _lastMousePos;
    PageLayout _layout;
    double _fitScale = 1.0;
    double _pixelsPerMM = 1.0;
    int _printableWidth = 0;
    int _printableHeight = 0;
    HighlightTextCtrl* _notesCtrl = nullptr;
    int _pageWidth = 0;
    int _pageHeight = 0;
    wxPoint _fieldAreaOrigin;
    // Read when a page is first drawn: the page is hidden at the start.
    wxBitmap _deskTexture;
    wxBitmap _logoBitmap;
    bool _imagesRead = false;
    int _selectedTextBox = -1;
    int _textBoxGrabPart = 0;
    bool _lockIconHover = false;
    bool _lockIconPressed = false;
    wxRect _lockIconRect;
    bool _pageViewLocked = true;
    wxBitmap _canvasCache;
    std::pair<double, double> _cacheUserScale{0.0, 0.0};
    VECTOR2 _cacheOrigin;
    float _cacheScale = 0.0f;
    wxSize _cacheSize;
    wxPoint _cacheFieldAreaOrigin;
    bool _canvasCacheValid = false;
    DrillSet* _drillSet = nullptr;
    wxSize _currentDCSize;
    bool _printing = false;
    bool _printingToPdf = false;
    bool _pageDirty = false;
    std::optional<DrillTextCtrlObj> _copiedTextBox;
    DrillTime _copiedTextBoxPage{1, 0, 0};
    std::optional<DrillTextCtrlObj> _newTextBoxStyle;
    wxRect _lastSelectionSquareRect;
    bool _zoomInProgress = false;
    wxTimer* _zoomTimer = nullptr;
    UndoBurst _notesBurst;

    wxDECLARE_EVENT_TABLE();
};
