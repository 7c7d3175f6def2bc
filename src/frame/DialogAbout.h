#pragma once
// The About box: the product's name and maker, the version, the maker's web
// address and the open-source libraries the program uses, over a background
// picture stretched to fill the box. The labels and the button show the
// picture behind them.

#include "platform/SkinBackdrop.h"

#include <wx/bitmap.h>
#include <wx/dialog.h>

class myPropertiesButton;
class myStaticText;

class DialogAbout : public wxDialog, public SkinBackdrop
{
public:
    DialogAbout(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position, const wxSize& size,
                long style);
    ~DialogAbout() override;

    // The libraries line, for the box and for tests.
    static wxString LibrariesText();

    void OnPaint(wxPaintEvent& event);
    void OnButtonClose(wxCommandEvent& event);
    // The part of the stretched picture behind a label or the button.
    void PaintBackdrop(wxDC& dc, const wxRect& area) override;

    myPropertiesButton* GetCloseButton() const { return _buttonClose; }
    myStaticText* GetVersionText() const { return _versionText; }
    bool HasBackground() const { return _background.IsOk(); }

private:
    // The picture stretched to the client area, made again at each paint;
    // not valid when there is no picture or no area.
    wxBitmap prv_Stretched() const;

    wxBitmap _background;
    myStaticText* _productText = nullptr;
    myStaticText* _presentedText = nullptr;
    myStaticText* _versionText = nullptr;
    myStaticText* _visitText = nullptr;
    myStaticText* _webAddressText = nullptr;
    myPropertiesButton* _buttonClose = nullptr;
};
