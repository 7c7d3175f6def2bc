#pragma once
// The left pane of the main window: a header with the current tool's caption
// and a close button, the current tool's panel, and the info panel with the
// read-outs the set list keeps up to date.

#include <wx/panel.h>

class InfoPanel;
class wxAuiManager;
class wxBoxSizer;
class myStaticText;
class wxSkinButton;
class wxDC;
class wxBitmap;
class wxEraseEvent;
class wxImage;
class wxPaintEvent;

class LeftPanelContainer : public wxPanel
{
public:
    static constexpr int kCloseButtonId = 5034;

    LeftPanelContainer(wxWindow* parent, wxAuiManager* manager);
    ~LeftPanelContainer() override;

    // Shows the panel (or nothing) in the body; the panel shown before is
    // hidden and kept (its tool owns it).
    void SetPanel(wxWindow* panel);
    // An empty caption hides the header.
    void SetCaption(const wxString& text);
    void ShowCloseButton(bool show);

    wxWindow* GetBodyPanel() const { return _bodyPanel; }
    wxWindow* GetHeader() const { return _header; }
    wxSkinButton* GetCloseButton() const { return _closeButton; }
    InfoPanel* GetInfoPanel() const { return _infoPanel; }

    // The close button: closes the current tool; the paths tool closed in
    // the paths mode returns the registry to the performer mode.
    void OnCloseTool(wxCommandEvent& event);

    // The header's background: an image of the header's width whose rows
    // are the source pasted at each row (modulo its height), on black.
    static wxImage BuildHeaderFade(const wxImage& source);
    // The header's background and shadow, made by the first container and
    // kept until the program ends; invalid when their images are missing.
    static const wxBitmap& GetFadeBitmap();
    static const wxBitmap& GetShadowBitmap();

private:
    void prv_CreateHeader();
    void OnHeaderEraseBackground(wxEraseEvent& event);
    void OnHeaderPaint(wxPaintEvent& event);
    void prv_DrawHeader(wxDC& dc);

    wxBoxSizer* _mainSizer = nullptr;
    wxBoxSizer* _bodySizer = nullptr;
    wxPanel* _bodyPanel = nullptr;
    InfoPanel* _infoPanel = nullptr;
    wxPanel* _header = nullptr;
    myStaticText* _captionText = nullptr;
    wxSkinButton* _closeButton = nullptr;
};
