/*
 * Lays out one dialog in two forms, told apart by the kind: 0 is the version form, any other value
 * a notification. Both constructors store their arguments and then run the same build, which adds
 * the heading, the notes and the button row from those fields. The notes go to a web view or,
 * failing that, to the program's own view, with a hidden plain-text control beside it that the
 * toggle swaps in. Links from the page and from the link button pass the same address filter
 * before a browser is opened. The caller learns the outcome from the modal result together with
 * the stored response.
 */
#include "frame/DialogVersionUpdate.h"

#include "app/BrowserLauncher.h"
#include "app/MarkdownToHtml.h"
#include "app/ServiceContentView.h"
#include "core/SeamSlot.h"
#include "frame/ProductName.h"
#include "frame/WebNotesView.h"

#include <wx/button.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/translation.h>
#include <wx/utils.h>

namespace
{
wxStaticText* StyledText(wxWindow* parent, const wxString& text, int points, bool bold, const wxColour& colour,
                         long style = 0)
{
    auto* label = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, style);
    // GetFont returns a copy, so the changes below reach the label only through SetFont.
    wxFont font = label->GetFont();
    // No size given: the control's own.
    if (points > 0)
        font.SetPointSize(points);
    if (bold)
        font.SetWeight(wxFONTWEIGHT_BOLD);
    label->SetFont(font);
    label->SetForegroundColour(colour);
    return label;
}

wxString VersionHeading(const wxString& version, bool isNewVersion)
{
    if (isNewVersion)
        return _("A new version of Stridera is available") + " (v" + version + ")";
    return _("You have just installed Stridera version ") + version;
}
} // namespace

// The kind is fixed at 0 here, which is what makes prv_IsVersionForm true. The notification fields
// keep their defaults from the class, and none of them is read for this form.
DialogVersionUpdate::DialogVersionUpdate(wxWindow* parent, const wxString& version, const wxString& notesHtml,
                                         const wxString& notesPlain, wxWindowID id, const wxString& title,
                                         const wxPoint& position, const wxSize& size, long style, bool isNewVersion,
                                         const wxString& message)
    : wxDialog(parent, id, title.empty() ? ProductFullName() : title, position, size, style, "dialog"),
      _isNewVersion(isNewVersion), _kind(0), _notesHtml(notesHtml), _notesPlain(notesPlain), _message(message)
{
    prv_Build(VersionHeading(version, isNewVersion), size);
}

// The kind must not be 0: prv_IsVersionForm would then take this for the version form, and with
// _isNewVersion false the row would hold a single OK whatever the dismiss and remind flags say.
DialogVersionUpdate::DialogVersionUpdate(wxWindow* parent, const wxString& title, const wxString& notesHtml,
                                         const wxString& notesPlain, int notificationId, int kind, bool showDismiss,
                                         bool showRemindLater, const wxString& linkUrl, const wxString& linkText,
                                         wxWindowID id, const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title.empty() ? _("Stridera Notification") : title, position, size, style, "dialog"),
      _kind(kind), _notificationId(notificationId), _showDismiss(showDismiss), _showRemindLater(showRemindLater),
      _linkUrl(linkUrl), _linkText(linkText), _notesHtml(notesHtml), _notesPlain(notesPlain)
{
    // The heading is the title as passed; the default text above serves only the window's caption.
    prv_Build(title, size);
}

DialogVersionUpdate::~DialogVersionUpdate() = default;

// Runs last in both constructors because the fields decide what is added: the version form may
// show a message above the notes, a dismissible notification a hint below them. Items are added
// from top to bottom, so the order of the calls is the order on the screen.
void DialogVersionUpdate::prv_Build(const wxString& heading, const wxSize& size)
{
    SetBackgroundColour(wxColour(248, 249, 250));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddSpacer(15);
    _headingText = StyledText(this, heading, 18, true, wxColour(44, 62, 80), wxALIGN_CENTRE_HORIZONTAL);
    sizer->Add(_headingText, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 15);
    sizer->Add(new wxStaticLine(this, wxID_ANY), 0, wxLEFT | wxRIGHT | wxEXPAND, 20);
    sizer->AddSpacer(10);
    if (prv_IsVersionForm() && !_message.empty())
    {
        sizer->Add(StyledText(this, _message, 14, false, wxColour(52, 73, 94)), 0, wxLEFT | wxRIGHT | wxTOP, 20);
        sizer->AddSpacer(10);
    }
    prv_AddNotes(sizer);
    sizer->AddSpacer(15);
    if (!prv_IsVersionForm() && _showDismiss)
    {
        sizer->Add(StyledText(this, _("You can see this notification again at Help -> Notification History"), 0,
                              false, wxColour(128, 128, 128)),
                   0, wxLEFT | wxRIGHT | wxBOTTOM, 20);
        sizer->AddSpacer(5);
    }
    prv_AddButtons(sizer);
    SetSizer(sizer, true);
    Layout();
    Fit();
    // Fit has just shrunk the dialog to its content, so a size asked for by the caller must be set
    // after it. With wxDefaultSize the fitted size stands and the dialog is not centred here.
    if (size != wxDefaultSize)
    {
        SetSize(size);
        Centre(wxBOTH);
    }
}

void DialogVersionUpdate::prv_AddNotes(wxSizer* sizer)
{
    // With neither text, no view, plain-text control or toggle is made, so GetNotesView,
    // GetPlainText and GetToggleButton return null.
    if (!prv_HasNotes())
    {
        const wxString none = prv_IsVersionForm() ? _("No release notes available.") : _("No content available.");
        sizer->Add(new wxStaticText(this, wxID_ANY, none), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 20);
        return;
    }
    if (prv_IsVersionForm())
    {
        sizer->Add(StyledText(this, _("Release Notes:"), 15, true, wxColour(52, 73, 94)), 0, wxLEFT | wxRIGHT | wxTOP,
                   20);
        sizer->AddSpacer(5);
    }
    prv_CreateNotesView();
    // The two notes controls are the only items of the dialog's column with a proportion of 1, so
    // extra height goes to whichever of them is visible.
    sizer->Add(GetNotesView(), 1, wxLEFT | wxRIGHT | wxEXPAND, 20);
    // Made even when there is no plain text. It stays hidden until the toggle shows it, and a
    // hidden window takes no room in the sizer.
    _plainText = new wxTextCtrl(this, wxID_ANY, _notesPlain, wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    _plainText->Hide();
    sizer->Add(_plainText, 1, wxLEFT | wxRIGHT | wxEXPAND, 20);
    // The toggle needs two texts to switch between. With one of them empty the page already shows
    // the other, and _buttonToggleHtml stays null.
    if (_notesHtml.empty() || _notesPlain.empty())
        return;
    sizer->AddSpacer(10);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer(1);
    _buttonToggleHtml = prv_AddButton(row, wxID_ANY, _("Show Plain Text"), &DialogVersionUpdate::OnButtonToggleHtml);
    row->AddStretchSpacer(1);
    sizer->Add(row, 0, wxLEFT | wxRIGHT | wxEXPAND, 20);
}

bool DialogVersionUpdate::IsWebViewWanted()
{
    wxString setting;
    // Only the value "off" in any letter case stops the web view: "OFF" does, while "0" or an
    // unset variable leaves the answer to IsAvailable.
    if (wxGetEnv("STRIDERA_WEB_VIEW", &setting) && setting.Lower() == "off")
        return false;
    return WebNotesView::IsAvailable();
}

// Sets exactly one of _webView and _htmlView, which prv_LoadPage and GetNotesView rely on. Create
// may give null even where a web view is wanted, so the test below looks at the pointer and not at
// the setting.
void DialogVersionUpdate::prv_CreateNotesView()
{
    if (IsWebViewWanted())
        _webView = WebNotesView::Create(this, [this](const wxString& url) { return OnWebViewNavigationRequest(url); });
    if (_webView)
        _webView->SetSize(-1, 500);
    else
    {
        wxLogDebug("DialogVersionUpdate: no web view here, the notes show in the program's own view");
        _htmlView = new ServiceContentView(this);
        // A minimum size, so the Fit in prv_Build leaves room for the notes.
        _htmlView->SetMinSize(wxSize(-1, 300));
    }
    // HTML notes win; plain notes stand in for them when there are none. The caller has made sure
    // that one of the two is not empty.
    prv_LoadPage(!_notesHtml.empty() ? _notesHtml : _notesPlain);
}

void DialogVersionUpdate::prv_LoadPage(const wxString& notes)
{
    // The web view needs a complete page, so the notes are converted first; the program's own view
    // gets them as they are.
    if (_webView)
        WebNotesView::SetPage(_webView, srd::misc::MarkdownToHtmlPage(notes));
    else if (_htmlView)
        _htmlView->ShowContent(notes, wxString(), wxString());
}

wxWindow* DialogVersionUpdate::GetNotesView() const
{
    if (_webView)
        return _webView;
    return _htmlView;
}

// Creates the button as a child of the dialog, which owns it, and binds the handler to this
// dialog. The returned pointer is what the callers keep in their fields.
wxButton* DialogVersionUpdate::prv_AddButton(wxSizer* row, wxWindowID id, const wxString& label,
                                             void (DialogVersionUpdate::*handler)(wxCommandEvent&))
{
    auto* button = new wxButton(this, id, label);
    button->Bind(wxEVT_BUTTON, handler, this);
    row->Add(button, 0, wxALL, 5);
    return button;
}

// Chooses the row by form. A new version gets No and Yes, with Yes as the default; an installed
// version, or a notification with neither flag, gets OK. Otherwise each flag adds its own button,
// and the link joins only when both flags are set and there is an address: dismiss alone with an
// address gives just Dismiss and no default button.
void DialogVersionUpdate::prv_AddButtons(wxSizer* sizer)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer(1);
    wxButton* defaultButton = nullptr;
    if (prv_IsVersionForm() && _isNewVersion)
    {
        _buttonNo = prv_AddButton(row, wxID_NO, _("No"), &DialogVersionUpdate::OnButtonNo);
        row->AddSpacer(10);
        defaultButton = _buttonYes = prv_AddButton(row, wxID_YES, _("Yes"), &DialogVersionUpdate::OnButtonYes);
    }
    else if (prv_IsVersionForm() || (!_showDismiss && !_showRemindLater))
        defaultButton = _buttonOk = prv_AddButton(row, wxID_OK, _("OK"), &DialogVersionUpdate::OnButtonOk);
    else
    {
        if (_showDismiss)
            _buttonDismiss = prv_AddButton(row, wxID_ANY, _("Dismiss"), &DialogVersionUpdate::OnButtonDismiss);
        if (_showRemindLater)
        {
            if (_showDismiss)
                row->AddSpacer(10);
            _buttonRemindLater =
                prv_AddButton(row, wxID_ANY, _("Remind Me Later"), &DialogVersionUpdate::OnButtonRemindLater);
        }
        if (_showDismiss && _showRemindLater && !_linkUrl.empty())
        {
            row->AddSpacer(10);
            defaultButton = _buttonLink = prv_AddButton(row, wxID_ANY, _linkText.empty() ? _("View") : _linkText,
                                                        &DialogVersionUpdate::OnButtonLink);
        }
    }
    if (defaultButton)
        defaultButton->SetDefault();
    row->AddStretchSpacer(1);
    sizer->Add(row, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 20);
}

void DialogVersionUpdate::OnButtonOk(wxCommandEvent&)
{
    // EndModal is valid only while the dialog runs under ShowModal; the same goes for the other
    // handlers that call it.
    EndModal(wxID_OK);
}

void DialogVersionUpdate::OnButtonYes(wxCommandEvent&)
{
    EndModal(wxID_YES);
}

void DialogVersionUpdate::OnButtonNo(wxCommandEvent&)
{
    EndModal(wxID_NO);
}

void DialogVersionUpdate::OnButtonDismiss(wxCommandEvent&)
{
    // Dismiss and Remind Me Later both end with wxID_CANCEL, so the response is what tells them
    // apart. It is stored before the modal loop ends, ready for the caller to read.
    _response = 0;
    EndModal(wxID_CANCEL);
}

void DialogVersionUpdate::OnButtonRemindLater(wxCommandEvent&)
{
    _response = 1;
    EndModal(wxID_CANCEL);
}

void DialogVersionUpdate::OnButtonLink(wxCommandEvent&)
{
    // The address passes the same filter as links in the page, so one that is not http or https
    // opens nothing. The dialog stays open.
    if (!_linkUrl.empty() && ClassifyNavigation(_linkUrl) == Navigation::Browser)
        SeamSlot<BrowserLauncher>::Get().Open(_linkUrl);
}

// Bound only when both texts exist, so the view, the plain-text control and the button are all
// there. The button's label names the form that the next press will show.
void DialogVersionUpdate::OnButtonToggleHtml(wxCommandEvent&)
{
    _showingHtml = !_showingHtml;
    wxWindow* view = GetNotesView();
    if (_showingHtml)
    {
        // The page is loaded afresh on each return to it.
        prv_LoadPage(_notesHtml);
        _buttonToggleHtml->SetLabel(_("Show Plain Text"));
        _plainText->Hide();
        view->Show();
    }
    else
    {
        _plainText->SetValue(_notesPlain);
        _buttonToggleHtml->SetLabel(_("Show HTML"));
        view->Hide();
        _plainText->Show();
    }
    // Showing and hiding do not move anything by themselves; the sizer has to hand the freed space
    // to the control now visible.
    Layout();
}

DialogVersionUpdate::Navigation DialogVersionUpdate::ClassifyNavigation(const wxString& url)
{
    if (url.StartsWith("http://") || url.StartsWith("https://"))
        return Navigation::Browser;
    if (url.empty() || url == "about:blank")
        return Navigation::View;
    return Navigation::Refuse;
}

// False keeps the view on the page it has. For a web address the browser is opened first, so the
// link is followed there and not in the dialog.
bool DialogVersionUpdate::OnWebViewNavigationRequest(const wxString& url)
{
    wxLogDebug("DialogVersionUpdate::OnWebViewNavigationRequest - URL: %s", url);
    switch (ClassifyNavigation(url))
    {
    case Navigation::Browser:
        SeamSlot<BrowserLauncher>::Get().Open(url);
        return false;
    case Navigation::Refuse:
        return false;
    case Navigation::View:
        break;
    }
    return true;
}
