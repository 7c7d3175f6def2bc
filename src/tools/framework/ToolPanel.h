#pragma once
// The base of every panel of the left pane, and of the info and timeline
// panels: a 155-pixel column of up to four collapsible sections under
// skinned header buttons, a shared painted background, its own vertical
// scrolling (drag with a held button, the wheel, and a thin skinned slider
// at the right edge), and the operations through which the tool registry
// and the Undo and Redo commands reach a panel.
//
// The background is painted in the paint handler (GTK3 does not deliver
// erase events reliably): a subclass that replaces OnPaint starts with
// PaintBackground.

#include "platform/SkinBackdrop.h"

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <array>

class Tool;
class wxBoxSizer;
class wxSkinButton;
class wxSkinSlider;

class ToolPanel : public wxPanel, public SkinBackdrop
{
public:
    static constexpr int kWidth = 155;
    static constexpr int kContentWidth = 142;
    static constexpr int kSliderWidth = 13;
    static constexpr int kSections = 4;

    // A panel without a window, for code that only needs its operations.
    ToolPanel() = default;
    // The middle flag has no effect; callers pass hasScrollBar again.
    ToolPanel(wxWindow* parent, bool, bool hasScrollBar);
    ~ToolPanel() override;

    virtual bool CanRedo() const { return false; }
    virtual bool CanUndo() const { return false; }
    // The drop shadow under each visible section header, or at the top
    // left when none is visible.
    virtual void DrawBackground(wxDC& dc);
    virtual bool HasLocalUndo() const { return false; }
    virtual void OnPaint(wxPaintEvent& event);
    virtual bool Undo() { return false; }
    virtual bool Redo() { return false; }
    // Rebuilds the controls from the document.
    virtual void UpdateToolDisplay() {}

    void SetFocus() override;
    // The toolkit's layout, then back to the top.
    bool Layout() override;

    // Creates the section once: its header (id = the section number) and its
    // sizer, which the subclass fills. LayoutSections adds them to the panel.
    void CreateSection0(const wxString& title) { CreateSection(0, title); }
    void CreateSection1(const wxString& title) { CreateSection(1, title); }
    void CreateSection2(const wxString& title) { CreateSection(2, title); }
    void CreateSection3(const wxString& title) { CreateSection(3, title); }
    void CreateSection(int section, const wxString& title);
    void LayoutSections();
    // Enables or disables every window of the section, nested sizers too.
    void EnableSection(int section, bool enable);
    // Hides the section's content; with hideHeader its header too.
    void CollapseSection0(bool hideHeader) { CollapseSection(0, hideHeader); }
    void CollapseSection1(bool hideHeader) { CollapseSection(1, hideHeader); }
    void CollapseSection2(bool hideHeader) { CollapseSection(2, hideHeader); }
    void CollapseSection(int section, bool hideHeader);
    void ExpandSection0() { ExpandSection(0); }
    void ExpandSection1() { ExpandSection(1); }
    void ExpandSection2() { ExpandSection(2); }
    void ExpandSection(int section);

    // Scrolls the content by dy (positive moves it down, towards its top).
    void ScrollPanel(int dy);
    // Lays the content out again (which goes back to the top) and scrolls
    // back to where the user was.
    void LayoutKeepingScroll();
    int GetScrollOffset() const { return _scrollOffset; }
    // The content height the scrolling works with.
    int GetContentHeight() const;
    bool IsDragScrolling() const { return _dragScrolling; }

    wxBoxSizer* GetMainSizer() const { return _mainSizer; }
    wxBoxSizer* GetSectionSizer(int section) const { return _sectionSizers[section]; }
    wxSkinButton* GetSectionHeader(int section) const { return _sectionHeaders[section]; }
    wxSkinSlider* GetScrollSlider() const { return _slider; }

    // The tool whose panel this is (set by the tool that made it).
    void SetTool(Tool* tool) { _tool = tool; }
    Tool* GetTool() const { return _tool; }

    // The background tile and section shadow all panels share.
    static const wxBitmap& GetBackground() { return s_background; }
    static const wxBitmap& GetDropShadow() { return s_dropShadow; }
    static void ReleaseSharedBitmaps();

    // Skinned children and labels show the panel's background behind them.
    void PaintBackdrop(wxDC& dc, const wxRect& area) override;

protected:
    // Tiles the shared background down the panel.
    void PaintBackground(wxDC& dc);

private:
    void prv_ToggleSection(int section);
    void prv_PlaceContent();
    void prv_SetHeaderLook(int section, bool expanded);
    void prv_ReleaseMouse();
    static void prv_BuildSharedBitmaps();

    void OnClose(wxCloseEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnButtonSection(wxCommandEvent& event);
    void OnMouseRightDown(wxMouseEvent& event);
    void OnMouseUp(wxMouseEvent& event);
    void OnMouseMotion(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnPaintEvent(wxPaintEvent& event) { OnPaint(event); }
    void OnSlider(wxCommandEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnHibernate(wxActivateEvent& event);
    void OnChildFocus(wxChildFocusEvent& event);

    wxBoxSizer* _mainSizer = nullptr;
    wxBoxSizer* _outerSizer = nullptr;
    std::array<wxBoxSizer*, kSections> _sectionSizers{};
    std::array<wxSkinButton*, kSections> _sectionHeaders{};
    wxSkinSlider* _slider = nullptr;
    std::array<bool, kSections> _hidden{};
    int _lastMouseY = 0;
    int _scrollOffset = 0;
    int _lastSliderValue = 0;
    bool _dragScrolling = false;
    // The focus the panel takes on a press does not end the drag it starts.
    bool _focusFromPress = false;
    Tool* _tool = nullptr;

    static wxBitmap s_background;
    static wxBitmap s_dropShadow;
    static wxFont s_headerFont;

    wxDECLARE_EVENT_TABLE();
};
