#pragma once
// The About box: the product's name and maker, the version, the maker's web
// address and the open-source libraries the program uses, over a background
// picture stretched to fill the box.

#include <wx/bitmap.h>
#include <wx/dialog.h>

class myPropertiesButton;
class myStaticText;

class DialogAbout : public wxDialog
{
public:
    DialogAbout(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position, const wxSize& size,
                long style);
    ~DialogAbout() override;

    // The libraries line, for the box and for tests.
    static wxString LibrariesText();

    void OnPaint(wxPaintEvent& event);
    void OnButtonClose(wxCommandEvent& event);

    myPropertiesButton* GetCloseButton() const { return _buttonClose; }
    myStaticText* GetVersionText() const { return _versionText; }
    bool HasBackground() const { return _background.IsOk(); }

private:
    wxBitmap _background;
    myStaticText* _productText = nullptr;
    myStaticText* _presentedText = nullptr;
    myStaticText* _versionText = nullptr;
    myStaticText* _visitText = nullptr;
    myStaticText* _webAddressText = nullptr;
    myPropertiesButton* _buttonClose = nullptr;
};
