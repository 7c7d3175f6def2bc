#pragma once
// The printed-page view, in the least form the document classes and the
// output commands need: the parent window of the text boxes' controls, the
// set it shows, its repaint mark, its setting that folds halt subsets into
// the page before them, and a page drawing (the field with every shown
// performer's dot and label under the set's heading) for printing and PDF.
// The view zooms its page about the view's centre; the page's input comes
// with the printed-page subsystem.
// The view makes itself the one the performer list reports to while it lives.

#include <wx/panel.h>

class wxDC;

class DrillPanel : public wxPanel
{
public:
    explicit DrillPanel(wxWindow* parent);
    ~DrillPanel() override;

    // The page view shows that set.
    void SetDrillSet(int set) { _drillSet = set; }
    int GetDrillSet() const { return _drillSet; }
    void SetPageDirty(bool dirty) { _pageDirty = dirty; }
    bool IsPageDirty() const { return _pageDirty; }
    void SetNeedsRepaint(bool repaint) { SetPageDirty(repaint); }
    // While printing, no selection overlay is drawn on the page.
    void SetPrinting(bool printing) { _printing = printing; }
    bool IsPrinting() const { return _printing; }

    // Draws the current set and subset as one printed page, fitted to the
    // device context's size.
    void DrawDrillPage(wxDC& dc);
    // Centres the current page in the view and repaints.
    void CenterPage();
    // On from construction; nothing turns it off.
    bool IsFoldingHaltSubsets() const { return _foldHaltSubsets; }

    // Zooms the page about the view's centre: each unit of the amount is
    // one fifteenth larger (positive) or smaller (negative), within
    // kMinZoom and kMaxZoom of the page fitted to the view.
    void Zoom(int amount);
    double GetZoom() const { return _zoom; }
    static constexpr double kMinZoom = 0.25;
    static constexpr double kMaxZoom = 8.0;

    // Repaints the page now.
    virtual void Redraw();
    // Repaints the page at once; the page is not drawn in the background yet.
    virtual void RequestRedraw();
    // Puts the control of every text box of the current subset at the box's
    // rectangle, hidden.
    virtual void LayoutTextControls();
    // The text boxes' controls laid out again and the page repainted.
    virtual void LayoutTextBoxes();

private:
    void prv_OnPaint(wxPaintEvent& event);

    int _drillSet = 1;
    bool _printing = false;
    bool _pageDirty = false;
    bool _foldHaltSubsets = true;
    double _zoom = 1.0;
};
