/*
 * Sets up the page view's font, layout and child controls, and answers paint, size, focus and
 * typing events. A paint wraps the buffered window surface in a graphics context where one can be
 * made and hands it to DrawDrillPage. CalculatePageLayout has to run before points are converted,
 * since GetTransform combines its fit scale with the shown set's print origin and scale.
 * SetDrillSet renews the pointers to the lists, and focus events repeat it. Drawing the lock icon
 * also stores the rectangle that later hit tests use.
 */
#include "print/DrillPanel.h"

#include "core/InterfaceLanguage.h"
#include "core/SeamSlot.h"
#include "performers/PerformerList.h"
#include "platform/FontPixelSize.h"
#include "print/HighlightTextCtrl.h"
#include "print/PageSetupSource.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UASubsetChange.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/bmpbndl.h>
#include <wx/dcbuffer.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <tuple>

// clang-format off
wxBEGIN_EVENT_TABLE(DrillPanel, wxPanel)
    EVT_ERASE_BACKGROUND(DrillPanel::OnEraseBackground)
    EVT_LEFT_DOWN(DrillPanel::LeftMouseDown)
    EVT_LEFT_UP(DrillPanel::LeftMouseUp)
    EVT_MIDDLE_DOWN(DrillPanel::MiddleMouseDown)
    EVT_RIGHT_DOWN(DrillPanel::RightMouseDown)
    EVT_RIGHT_UP(DrillPanel::RightMouseUp)
    EVT_MOTION(DrillPanel::MouseMotion)
    EVT_MOUSEWHEEL(DrillPanel::MouseWheel)
    EVT_PAINT(DrillPanel::OnPaint)
    EVT_SET_FOCUS(DrillPanel::OnFocus)
    EVT_TIMER(wxID_ANY, DrillPanel::OnZoomTimer)
    EVT_SIZE(DrillPanel::Reshape)
    EVT_TEXT(DrillTextCtrlObj::kControlId, DrillPanel::OnTextBoxText)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
const wxString kLockIcon = "bitmaps/lock.svg";
const wxString kUnlockIcon = "bitmaps/lock-unlock.svg";

// The tinted icons, made once per look and size.
const wxBitmap& CachedIcon(const wxString& path, int size, const wxColour& colour)
{
    // The map lives as long as the program, and a std::map does not move its entries, so the
    // returned reference stays valid when further icons are added.
    static std::map<std::tuple<wxString, int, wxString>, wxBitmap> icons;
    // An invalid colour gets an empty string as its key part, which keeps the untinted icon apart
    // from the tinted ones.
    const auto key = std::make_tuple(path, size, colour.IsOk() ? colour.GetAsString(wxC2S_HTML_SYNTAX) : wxString());
    auto found = icons.find(key);
    if (found == icons.end())
        found = icons.emplace(key, DrillPanel::LoadTintedSvgIcon(path, size, size, colour)).first;
    return found->second;
}
} // namespace

DrillPanel::DrillPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "DrillPanel")
    , _pls(PerformerListSingleton::GetInstance())
    , _dls(&GetDrillSetList())
    , _gui(GetGui())
    , _toolSingleton(ToolSingleton::GetInstance())
{
    // Owned by the panel and deleted in the destructor.
    _font = new wxFont(MakePageFont(SeamSlot<InterfaceLanguage>::Get().IsChinese()));
    ClearSelectionSquare();
    // wxAutoBufferedPaintDC in OnPaint requires this style; the paint then covers the background
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // A provisional size, so that the layout fields hold usable values before the first size
    // event.
    CalculatePageLayout(wxSize(800, 600));
    _notesCtrl = new HighlightTextCtrl(this, wxID_ANY, wxEmptyString, wxPoint(25, 475), wxSize(480, 80),
                                       wxTE_MULTILINE | wxTE_NO_VSCROLL, wxDefaultValidator, "text");
    _notesCtrl->Hide();
    // Bound to this control alone; the event table's EVT_TEXT entry serves the text boxes by their
    // shared id.
    _notesCtrl->Bind(wxEVT_TEXT, &DrillPanel::OnNotesText, this);
    _zoomTimer = new wxTimer(this, wxID_ANY);
    _pls->SetDrillPanel(this);
    SetDrillSet(-1);
}

DrillPanel::~DrillPanel()
{
    delete _font;
    // Stopped before it is deleted, so no zoom event is left to come from it.
    _zoomTimer->Stop();
    // The notes control is a child window and outlives this body, so its text events are cut off
    // from the panel here.
    _notesCtrl->Unbind(wxEVT_TEXT, &DrillPanel::OnNotesText, this);
    _groups.RemoveGroup("DrillPanel", true);
    delete _zoomTimer;
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    // Another panel may have registered itself since; its registration must stay.
    if (performers->GetDrillPanel() == this)
        performers->SetDrillPanel(nullptr);
}

// The two sizes differ in unit: 20 points for the Chinese face, 20 pixels for the other. A pixel
// width of 0 lets the platform choose the width that suits the height.
wxFont DrillPanel::MakePageFont(bool chinese)
{
    if (chinese)
        return wxFont(wxFontInfo(20).FaceName(Gui::kChineseFace));
    wxFont font(wxFontInfo().Family(wxFONTFAMILY_SWISS));
    font.SetPixelSize(wxSize(0, 20));
    return font;
}

bool DrillPanel::IsChineseInterface() const
{
    return SeamSlot<InterfaceLanguage>::Get().IsChinese();
}

DrillSet* DrillPanel::SetDrillSet(int set)
{
    // Looked up at each call: opening a file exchanges the lists.
    _dls = &GetDrillSetList();
    _pls = PerformerListSingleton::GetInstance();
    _gui = GetGui();
    _toolSingleton = ToolSingleton::GetInstance();
    // Null while the drill has no sets, so users of _drillSet have to test it, as CenterPage and
    // prv_ShownView do.
    _drillSet = _dls->GetNumberOfSets() > 0 ? _dls->GetDrillSetAt(set) : nullptr;
    return _drillSet;
}

const DrillSet* DrillPanel::prv_ShownSet() const
{
    return _drillSet;
}

PageView DrillPanel::prv_ShownView() const
{
    // Without a set the transforms still get a view, with a scale of 0.1 and not zero.
    if (!_drillSet)
        return PageView(VECTOR2(), 0.1, 0.1);
    DrillSet* set = _drillSet;
    return PageView(set->GetPrintOrigin(), set->GetPrintUserScaleX(), set->GetPrintUserScaleY());
}

// Enlarges whatever size the font has now, so it adds up: a height of 20 becomes 27, and a second
// call on the same font would make it 36.
void DrillPanel::AdjustFontForPdf()
{
    if (!_printingToPdf)
        return;
    FontPixelSize::Set(*_font, wxSize(0, static_cast<int>(FontPixelSize::Get(*_font).y * kPdfFontScale)));
}

// Copies the computed layout into single fields that the drawing and coordinate methods read. Both
// forms must change together, so a new layout has to come through here.
void DrillPanel::CalculatePageLayout(const wxSize& surface)
{
    const CanvasFrame canvas = CanvasFrame::Of(*GetGui());
    _layout = PageLayout::Compute(CurrentPaper(), surface, canvas.halfDepth, canvas.majorDepth, _printingToPdf);
    _pixelsPerMM = _layout.pixelsPerMM;
    _pageWidth = _layout.pageWidth;
    _pageHeight = _layout.pageHeight;
    _printableWidth = _layout.printableWidth;
    _printableHeight = _layout.printableHeight;
    _fitScale = _layout.fitScale;
    _fieldAreaOrigin = _layout.fieldAreaOrigin;
    _currentDCSize = surface;
}

// ---- coordinates

PageTransform DrillPanel::GetTransform() const
{
    // Made anew at each call, so a changed layout, subset view or canvas takes effect at once and
    // no stored transform needs renewing.
    return PageTransform(_fitScale, prv_ShownView(), CanvasFrame::Of(*GetGui()));
}

VECTOR3 DrillPanel::FieldToCanvasImage(const VECTOR3& point) const
{
    return GetTransform().FieldToCanvasImage(point);
}

wxPoint DrillPanel::FieldToCanvasImagePoint(float x, float y) const
{
    return GetTransform().FieldToCanvasImagePoint(x, y);
}

wxRect DrillPanel::FieldRectToCanvasImage(float x1, float y1, float x2, float y2) const
{
    return GetTransform().FieldRectToCanvasImage(x1, y1, x2, y2);
}

VECTOR3 DrillPanel::FieldToPage(const VECTOR3& point) const
{
    return GetTransform().FieldToPage(point);
}

wxPoint DrillPanel::FieldToPagePoint(float x, float y) const
{
    return GetTransform().FieldToPagePoint(x, y);
}

wxRect DrillPanel::FieldRectToPage(float x1, float y1, float x2, float y2) const
{
    return GetTransform().FieldRectToPage(x1, y1, x2, y2);
}

wxPoint DrillPanel::FieldSizeToPage(float width, float height) const
{
    return GetTransform().FieldSizeToPage(width, height);
}

float DrillPanel::PageDistanceToField(float distance) const
{
    return GetTransform().PageDistanceToField(distance);
}

// ---- view control

void DrillPanel::CenterPage()
{
    if (!_drillSet)
        return;
    // The paper's margins are in millimetres and are turned into page pixels, the unit of the
    // printable width and height.
    _drillSet->SetPrintOrigin(GetTransform().CenteredOrigin(_printableWidth, _printableHeight,
                                                            CurrentPaper().left * _pixelsPerMM,
                                                            CurrentPaper().top * _pixelsPerMM));
    SetPageDirty(true);
    Refresh(true);
}

// The float divisor keeps small steps from being cut to zero: an amount of 3 gives a step of 0.2,
// which is a scale times 1.2.
void DrillPanel::Zoom(int amount)
{
    if (!_pageViewLocked)
        ZoomBy(amount / 15.0f);
}

// Refresh only marks the view as damaged; Update makes the paint happen before this returns.
void DrillPanel::RequestRedraw()
{
    Refresh(true);
    Update();
}

void DrillPanel::ShowNotesCtrl(bool show)
{
    _notesCtrl->Show(show);
}

bool DrillPanel::IsPointInLockIcon(const wxPoint& point) const
{
    wxLogStatus("DrillPanel::IsPointInLockIcon %d, %d", point.x, point.y);
    // The rectangle is the one the last DrawLockIcon left, in window pixels. Until the icon is
    // first drawn it is empty and contains no point.
    const bool inside = !_printing && !_printingToPdf && _lockIconRect.Contains(point);
    wxLogDebug("Point in lock icon: %s", inside ? "true" : "false");
    return inside;
}

void DrillPanel::ToggleLockPageView()
{
    _pageViewLocked = !_pageViewLocked;
    Refresh(true);
}

// ---- screen-only parts

wxBitmap DrillPanel::LoadTintedSvgIcon(const wxString& path, int width, int height, const wxColour& colour)
{
    try
    {
        const wxBitmapBundle bundle = wxBitmapBundle::FromSVGFile(path, wxSize(width, height));
        if (!bundle.IsOk())
        {
            // A clear square of the icon's size.
            wxImage blank(width, height);
            blank.InitAlpha();
            std::fill(blank.GetAlpha(), blank.GetAlpha() + width * height, 0);
            return wxBitmap(blank, 32);
        }
        wxBitmap bitmap = bundle.GetBitmap(wxSize(width, height));
        wxImage image = bitmap.ConvertToImage();
        // Without a colour the icon keeps its own colours.
        if (!colour.IsOk() || !image.IsOk())
            return bitmap;
        unsigned char* rgb = image.GetData();
        // Only pure black is replaced, so with red a pixel 0,0,0 becomes 255,0,0 while 1,0,0
        // stays. The image holds its alpha apart from these bytes, so transparency is kept.
        for (int i = 0, n = image.GetWidth() * image.GetHeight(); i < n; ++i, rgb += 3)
            if (rgb[0] == 0 && rgb[1] == 0 && rgb[2] == 0)
            {
                rgb[0] = colour.Red();
                rgb[1] = colour.Green();
                rgb[2] = colour.Blue();
            }
        return wxBitmap(image, -1, 1.0);
    }
    catch (const std::exception&)
    {
        // When loading throws, a filled square in the wanted colour stands in, so the caller still
        // gets a bitmap of the requested size.
        wxBitmap square(width, height, 32);
        square.UseAlpha();
        wxMemoryDC dc(square);
        dc.SetBackground(*wxTRANSPARENT_BRUSH);
        dc.Clear();
        const wxColour fill = colour.IsOk() ? colour : *wxBLACK;
        dc.SetBrush(wxBrush(fill));
        dc.SetPen(wxPen(fill, 2));
        dc.DrawRectangle(0, 0, width, height);
        // The bitmap must be released from the memory DC before it is handed out.
        dc.SelectObject(wxNullBitmap);
        return square;
    }
}

void DrillPanel::DrawLockIcon(wxDC& dc, int u)
{
    const wxPoint savedOrigin = dc.GetDeviceOrigin();
    // Cut to whole pixels but at least 1, so a tiny page still asks for a valid icon size: u = 50
    // gives 17, and u = 2 would give 0 without the limit.
    const int n = std::max(static_cast<int>(static_cast<float>(u) * 0.35f), 1);
    const wxBitmap& icon =
        _pageViewLocked
            ? CachedIcon(kLockIcon, n, _lockIconPressed ? wxColour(180, 0, 0) : wxColour(255, 0, 0))
            : CachedIcon(kUnlockIcon, n, _lockIconPressed ? wxColour(50, 50, 50) : wxNullColour);
    const int left = static_cast<int>(_pixelsPerMM / 2.0);
    const int top = static_cast<int>(_pixelsPerMM * 30.0);
    dc.SetDeviceOrigin(left, top);
    const int m = static_cast<int>(_pixelsPerMM);
    // Drawing below is relative to the shifted origin, while mouse points are not, so the shift is
    // added back. With 4 pixels per millimetre the origin is (2, 120) and the icon's corner (6,
    // 124).
    _lockIconRect = wxRect(m + left, m + top, n, n);
    if (_lockIconHover)
    {
        if (_lockIconPressed)
        {
            dc.SetBrush(wxBrush(wxColour(0, 0, 0, 150)));
            dc.SetPen(wxPen(wxColour(150, 150, 150, 200), 1));
        }
        else
        {
            dc.SetBrush(wxBrush(wxColour(0, 0, 0, 100)));
            dc.SetPen(wxPen(wxColour(200, 200, 200, 150), 1));
        }
        // Drawn before the icon, so the hover disc lies behind it.
        dc.DrawCircle(m + n / 2, m + n / 2 + 1, (n + 4) / 2 + 1);
    }
    dc.DrawBitmap(icon, m, m, false);
    // The caller's origin is put back, but the user scale is set to 1 whatever it was before; a
    // caller with another scale must set it again.
    dc.SetDeviceOrigin(savedOrigin.x, savedOrigin.y);
    dc.SetUserScale(1.0, 1.0);
}

void DrillPanel::prv_ReadImages()
{
    if (_imagesRead)
        return;
    // Set before loading, so a picture that fails to load is not tried again at every paint.
    _imagesRead = true;
    // Silences the log until the method returns; a missing picture shows up only as a bitmap that
    // is not OK.
    wxLogNull quiet;
    _deskTexture.LoadFile("bitmaps/Desk_Texture.jpg", wxBITMAP_TYPE_JPEG);
    _logoBitmap.LoadFile("bitmaps/Stridera.png", wxBITMAP_TYPE_PNG);
}

void DrillPanel::DrawDesk(wxDC& dc, int pageWidth)
{
    prv_ReadImages();
    dc.SetUserScale(1.0, 1.0);
    dc.SetDeviceOrigin(0, 0);
    const wxSize surface = GetClientSize();
    // Nothing is drawn when the page leaves no strip of desk beside it.
    if (!_deskTexture.IsOk() || surface.x <= pageWidth + 1)
        return;
    dc.SetClippingRegion(pageWidth + 1, 0, surface.x - pageWidth, surface.y);
    // The texture is stretched to the whole surface, then moved right to the page's edge, and the
    // clipping cuts off the rest. The offset is divided by the scale because the DC multiplies it
    // again: for a 1000-pixel surface, a 500-pixel texture and a page 600 wide, sx is 2 and 300
    // lands at 600.
    const double sx = static_cast<double>(surface.x) / _deskTexture.GetWidth();
    const double sy = static_cast<double>(surface.y) / _deskTexture.GetHeight();
    dc.SetUserScale(sx, sy);
    dc.DrawBitmap(_deskTexture, static_cast<int>(pageWidth / sx), 0, false);
    dc.DestroyClippingRegion();
    dc.SetUserScale(1.0, 1.0);
}

void DrillPanel::DrawSelectionSquare(wxDC& dc)
{
    if (_printing)
        return;
    wxPen pen(wxColour("Orange"), 8, wxPENSTYLE_LONG_DASH);
    pen.SetCap(wxCAP_BUTT);
    dc.SetPen(pen);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const VECTOR3 a = FieldToCanvasImage(_pls->GetSelectionSquareStart());
    const VECTOR3 b = FieldToCanvasImage(_pls->GetSelectionSquareEnd());
    // The drag may run in any direction, so the corners are sorted to get a width and height that
    // are not negative.
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    dc.DrawRectangle(static_cast<int>(left), static_cast<int>(top), static_cast<int>(std::max(a.x, b.x) - left),
                     static_cast<int>(std::max(a.y, b.y) - top));
}

// ---- events

void DrillPanel::OnEraseBackground(wxEraseEvent&)
{
}

void DrillPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC paint(this);
    const wxSize client = GetClientSize();
    const wxRect box = GetUpdateRegion().GetBox();
    // An empty box or one as large as the window counts as a full repaint, which DrawDrillPage is
    // told by a null rectangle.
    const bool full = box.IsEmpty() || (box.width == client.x && box.height == client.y);
    std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::CreateFromUnknownDC(paint));
    if (context)
    {
        // The wxGCDC takes over ownership of the context, hence the release. It is destroyed
        // before `paint`, so its drawing is finished when the buffer is copied to the window.
        wxGCDC dc(context.release());
        dc.SetMapMode(wxMM_TEXT);
        DrawDrillPage(dc, full ? nullptr : &box);
        return;
    }
    // Without a graphics context the page is drawn straight onto the buffered DC.
    paint.SetMapMode(wxMM_TEXT);
    DrawDrillPage(paint, full ? nullptr : &box);
}

void DrillPanel::OnFocus(wxFocusEvent& event)
{
    // The lists may have been exchanged while another window had the focus.
    SetDrillSet(-1);
    event.Skip();
}

void DrillPanel::Reshape(wxSizeEvent& event)
{
    const wxSize size = event.GetSize();
    const wxSize client = GetClientSize();
    wxLogDebug("DrillPanel::Reshape: event.GetSize()=(%d,%d), GetClientSize()=(%d,%d), _currentDCSize=(%d,%d)",
               size.x, size.y, client.x, client.y, _currentDCSize.x, _currentDCSize.y);
    const bool changed = std::abs(size.x - client.x) > 1 || std::abs(size.y - client.y) > 1;
    if (changed)
    {
        // The cached canvas was drawn for the former layout and must not be reused with the new
        // one.
        _canvasCacheValid = false;
        CalculatePageLayout(size);
    }
    event.Skip();
    if (changed)
        RefreshRect(wxRect(0, 0, size.x, size.y));
    Refresh();
    Update();
}

void DrillPanel::OnNotesText(wxCommandEvent&)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    if (sets.GetNumberOfSets() == 0)
        return;
    int index = 0;
    const int set = sets.GetCurrentSet(&index);
    Subset* subset = sets.GetDrillSetAt(-1)->GetSubset(-1);
    // Text that equals the stored notes is no edit, so filling the control from the subset records
    // no undo step.
    if (!subset || subset->GetNotes() == _notesCtrl->GetValue())
        return;
    // Names the page, for example "page notes 3.1" for subset 1 of set 3, so typing on another
    // page begins a new undo step.
    const std::string key = "page notes " + std::to_string(set) + "." + std::to_string(index);
    if (!_notesBurst.Continues(key))
        _notesBurst.Begin(std::make_unique<UASubsetChange>(*subset, set, index), key);
    subset->SetNotes(_notesCtrl->GetValue());
}

// A box's control gets its text with a notification when a file is read; it
// is shown only while the box is being typed in.
void DrillPanel::OnTextBoxText(wxCommandEvent& event)
{
    const auto* control = dynamic_cast<const wxWindow*>(event.GetEventObject());
    if (control && control->IsShown())
        GetUndoSingleton()->MarkChanged();
}
