/*
 * Stacks labels and a close button in a vertical sizer over a stretched picture. OnPaint draws the
 * picture on the dialog and PaintBackdrop draws the piece behind a child; both take it from
 * prv_Stretched, so the pieces line up, and both draw nothing when it is not valid. The button and
 * Escape end the dialog through EndModal, so it has to be shown with ShowModal.
 */
#include "frame/DialogAbout.h"

#include "frame/Stridera.h"
#include "frame/ProductName.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myStaticText.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/sizer.h>

DialogAbout::DialogAbout(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                         const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style, "dialog")
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const int centred = wxALL | wxALIGN_CENTER_HORIZONTAL;
    _productText = new myStaticText(this, wxID_ANY, ProductFullName());
    sizer->Add(_productText, 0, centred, 2);
    _presentedText = new myStaticText(this, wxID_ANY, _("Presented by Brellum Software"));
    sizer->Add(_presentedText, 0, centred, 2);
    // This spacer and the one after the version have proportion 1 and share the spare height
    // equally.
    sizer->Add(0, 0, 1, wxEXPAND, 2);
    _versionText = new myStaticText(this, wxID_ANY, _("Version ") + Stridera::GetRunningVersionString());
    sizer->Add(_versionText, 0, centred, 2);
    sizer->Add(0, 0, 1, wxEXPAND, 2);
    _visitText = new myStaticText(this, wxID_ANY, _("Visit us online at:"));
    sizer->Add(_visitText, 0, centred, 2);
    _webAddressText = new myStaticText(this, wxID_ANY, "www.brellum.example");
    sizer->Add(_webAddressText, 0, centred, 2);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Stridera uses the following open source libraries:")), 0, wxALL, 2);
    sizer->Add(new myStaticText(this, wxID_ANY, LibrariesText()), 0, wxALL, 2);
    _buttonClose = new myPropertiesButton(this, wxID_ANY, _("Close"), wxDefaultPosition, 0, "wxSkinButton");
    sizer->Add(_buttonClose, 0, wxALL, 2);

    // A relative path: the picture is found only from a working directory that holds the bitmaps
    // folder. Otherwise _background stays invalid.
    const wxString background = "bitmaps/Interface/AboutBG.gif";
    if (wxFileExists(background))
    {
        wxLogNull quiet;
        _background.LoadFile(background, wxBITMAP_TYPE_GIF);
    }
    // The labels show the picture behind them, a dark one: their text is
    // light to be read on it.
    for (wxWindow* child : GetChildren())
        if (auto* label = dynamic_cast<myStaticText*>(child))
            label->SetForegroundColour(*wxWHITE);
    SetSizer(sizer);
    Layout();
    Centre(wxBOTH);
    Bind(wxEVT_PAINT, &DialogAbout::OnPaint, this);
    _buttonClose->Bind(wxEVT_BUTTON, &DialogAbout::OnButtonClose, this);
    // Escape closes the box as its Close button does (a skinned button,
    // which the toolkit's dialog does not press for Escape).
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // The hook sees keys before the focused control does; without Skip, the other keys would
        // not reach it.
        if (event.GetKeyCode() == WXK_ESCAPE)
            EndModal(wxID_OK);
        else
            event.Skip();
    });
}

DialogAbout::~DialogAbout()
{
    // The button still exists here, as child windows are destroyed by the base class after this
    // body.
    Unbind(wxEVT_PAINT, &DialogAbout::OnPaint, this);
    _buttonClose->Unbind(wxEVT_BUTTON, &DialogAbout::OnButtonClose, this);
}

wxString DialogAbout::LibrariesText()
{
    return _("wxWidgets, Boost, Cal3D, RapidJSON, cairo, SDL2, libsndfile and libcurl");
}

wxBitmap DialogAbout::prv_Stretched() const
{
    const wxSize client = GetClientSize();
    // An image cannot be scaled to an empty size, nor an invalid bitmap converted, so callers get
    // an invalid bitmap and test it with IsOk.
    if (!_background.IsOk() || client.x <= 0 || client.y <= 0)
        return wxBitmap();
    return wxBitmap(_background.ConvertToImage().Scale(client.x, client.y, wxIMAGE_QUALITY_NORMAL));
}

void DialogAbout::OnPaint(wxPaintEvent&)
{
    // Made even when there is no picture, since a paint handler must create a wxPaintDC for the
    // area to count as painted.
    wxPaintDC dc(this);
    const wxBitmap stretched = prv_Stretched();
    if (stretched.IsOk())
        dc.DrawBitmap(stretched, 0, 0, false);
}

void DialogAbout::PaintBackdrop(wxDC& dc, const wxRect& area)
{
    const wxBitmap stretched = prv_Stretched();
    // For an area at (40, 30) the picture is drawn at (-40, -30), so its pixel (40, 30) falls on
    // the child's top left corner.
    if (stretched.IsOk())
        dc.DrawBitmap(stretched, -area.x, -area.y, false);
}

void DialogAbout::OnButtonClose(wxCommandEvent&)
{
    EndModal(wxID_OK);
}
