#pragma once
// The main window's pane captions: the caption bar image behind the pane's
// name (cut to fit beside its buttons), and the program's own close button
// images; everything else is drawn as the toolkit's default art draws it.

// The dock art names the pane information declared with the manager.
#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>
#include <wx/bitmap.h>

class myAuiDockArt : public wxAuiDefaultDockArt
{
public:
    // Which image a pane button shows.
    enum class ButtonImage
    {
        NoImage,
        CloseActive,
        CloseInactive,
        PinActive,
        PinInactive,
        MaximizeActive,
        MaximizeInactive,
        RestoreActive,
        RestoreInactive
    };

    myAuiDockArt();
    ~myAuiDockArt() override;

    void DrawCaption(wxDC& dc, wxWindow* window, const wxString& text, const wxRect& rect,
                     wxAuiPaneInfo& pane) override;
    void DrawPaneButton(wxDC& dc, wxWindow* window, int button, int buttonState, const wxRect& rect,
                        wxAuiPaneInfo& pane) override;

    // The close button lights up under the mouse whatever the pane's state;
    // pin and maximize follow whether the pane is active.
    static ButtonImage ChooseButtonImage(int button, int buttonState, const wxAuiPaneInfo& pane);
    // The caption as drawn: cut to the width the pane's buttons leave, with
    // the context's current font being the caption font.
    wxString CaptionLabel(wxDC& dc, const wxString& text, const wxRect& rect, const wxAuiPaneInfo& pane) const;

protected:
    void DrawCaptionBackground(wxDC& dc, const wxRect& rect, bool active);

private:
    // The room the pane's buttons leave for the caption.
    int prv_CaptionWidth(const wxRect& rect, const wxAuiPaneInfo& pane) const;
    const wxBitmapBundle* prv_Bundle(ButtonImage image) const;

    wxBitmap _captionBar;
};
