/*
 * Builds the credits as one vertical column of texts parted by lines, then sizes the box to that
 * column. The constructor fills the sizer first, lets prv_FitContent measure it and grow the
 * client area, and centres the box last, once its size is settled. The close button and Escape
 * both end the dialog with wxID_OK through EndModal, so it has to be shown with ShowModal.
 */
#include "frame/DialogCredits.h"

#include "frame/ProductName.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myStaticText.h"

#include <wx/sizer.h>
#include <wx/statline.h>

#include <algorithm>

namespace
{
// The line belongs to the parent window, which deletes it; the sizer only places it.
void AddLine(wxWindow* parent, wxSizer* sizer)
{
    sizer->Add(new wxStaticLine(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL, "staticLine"),
               0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
}

// A translator's entry: name, contact and role, then affiliation and country.
wxString ChineseEntry()
{
    // Put together from separately translated pieces, with the contact outside them, so no
    // translation can change it.
    return _("Lin Wei") + " (" + "lin.wei@translate.example" + ") - " + _("Translator") + " -\n - " +
           _("Harmony Language Services, ") + _("China.");
}
} // namespace

DialogCredits::DialogCredits(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                             const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style, "dialog")
{
    // Default sizes set no limits here; the least size comes from prv_FitContent, once the content
    // is known.
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const int centred = wxALL | wxALIGN_CENTER_HORIZONTAL;
    _titleText = new myStaticText(this, wxID_ANY, ProductFullName());
    sizer->Add(_titleText, 0, centred, 2);
    _translatorsText = new myStaticText(this, wxID_ANY, _("Translators"));
    sizer->Add(_translatorsText, 0, centred, 2);
    AddLine(this, sizer);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Listed below are the translators who participated in the Dutch version of this "
                             "software: ")),
               0, wxALL, 5);
    // The whole entry, contact included, is the key into the translation catalogue. After a change
    // to the text here, an existing translation no longer matches and the text shows untranslated.
    sizer->Add(new myStaticText(this, wxID_ANY, _("Pieter de Vries (pieter@translate.example) - Translator -\n - Lage Landen Vertalingen, "
                             "Netherlands.")),
               0, wxALL, 5);
    AddLine(this, sizer);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Listed below are the translators who participated in the Chinese version of this "
                             "software: ")),
               0, wxALL, 5);
    sizer->Add(new myStaticText(this, wxID_ANY, ChineseEntry()), 0, wxALL, 5);
    AddLine(this, sizer);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Listed below are the translators who participated in the Spanish version of this "
                             "software: ")),
               0, wxALL, 5);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Lucia Romero (lucia@translate.example) - Translator -\n - Escuela de Musica, "
                             "Conservatorio Central, Spain.")),
               0, wxALL, 5);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Mateo Ruiz (mateo@translate.example) - Proofreader -\n - Director of Bands, "
                             "Instituto del Sur, Spain.")),
               0, wxALL, 5);
    AddLine(this, sizer);
    sizer->Add(new myStaticText(this, wxID_ANY, LicenceNotices()), 0, wxALL, 5);
    // Takes the spare height, which keeps the Close button at the bottom when the box is taller
    // than its content.
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    _closeButton = new myPropertiesButton(this, wxID_ANY, _("Close"), wxDefaultPosition, 0, "wxSkinButton");
    sizer->Add(_closeButton, 0, wxALL | wxALIGN_RIGHT, 5);
    SetSizer(sizer);
    // Needs the sizer filled and already set: it measures the content, and its Layout call works
    // on the dialog's own sizer.
    prv_FitContent(*sizer);
    Centre(wxBOTH);
    _closeButton->Bind(wxEVT_BUTTON, &DialogCredits::OnCloseButton, this);
    // Escape closes the box as its Close button does (a skinned button,
    // which the toolkit's dialog does not press for Escape).
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // Other keys are skipped on, so that they still reach the focused control.
        if (event.GetKeyCode() == WXK_ESCAPE)
            EndModal(wxID_OK);
        else
            event.Skip();
    });
}

DialogCredits::~DialogCredits()
{
    _closeButton->Unbind(wxEVT_BUTTON, &DialogCredits::OnCloseButton, this);
}

void DialogCredits::prv_FitContent(wxSizer& sizer)
{
    // The licence notices make the content taller than the size the box is
    // given; the window manager's title bar takes its height from that size
    // too. The client area is held to the content, so the Close button and
    // the last notice stay whole whatever frame the box gets.
    const wxSize content = sizer.GetMinSize();
    SetMinClientSize(content);
    const wxSize client = GetClientSize();
    // Each direction takes the larger value: a client area of 500 by 400 with content of 460 by
    // 620 becomes 500 by 620. The box can grow here but not shrink.
    SetClientSize(wxSize(std::max(client.x, content.x), std::max(client.y, content.y)));
    // Called outright because a client size that stays the same need not bring a size event to
    // place the controls.
    Layout();
}

wxString DialogCredits::LicenceNotices()
{
    // Only the heading is translated. The lines below it are one literal, so a library added at
    // the end needs a line break after the entry before it. DialogAbout::LibrariesText names the
    // same libraries and has to be kept in step.
    return _("Built with open-source libraries:") + "\n" +
           "wxWidgets - wxWindows Library Licence 3.1\n"
           "Boost - Boost Software License 1.0\n"
           "Cal3D - GNU LGPL 2.1\n"
           "RapidJSON - MIT License\n"
           "cairo - GNU LGPL 2.1 or Mozilla Public License 1.1\n"
           "SDL2 - zlib License\n"
           "libsndfile - GNU LGPL 2.1\n"
           "libcurl - curl License (MIT/X style)";
}

void DialogCredits::OnCloseButton(wxCommandEvent&)
{
    EndModal(wxID_OK);
}
