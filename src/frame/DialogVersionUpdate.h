#pragma once
// The modal dialog that shows text from the web service: release notes (a
// newer version offered with Yes and No, or the version just installed with
// OK) and notifications (Dismiss, Remind Me Later and an optional link).
// The notes show as a page in a web view when one starts, else in the
// program's own HTML view; with both HTML and plain notes a button switches
// to the plain text and back. Links open in the system browser, never in
// the dialog.

#include <wx/dialog.h>

class ServiceContentView;
class wxButton;
class wxStaticText;
class wxTextCtrl;

class DialogVersionUpdate : public wxDialog
{
public:
    // The version form.
    DialogVersionUpdate(wxWindow* parent, const wxString& version, const wxString& notesHtml,
                        const wxString& notesPlain, wxWindowID id, const wxString& title, const wxPoint& position,
                        const wxSize& size, long style, bool isNewVersion, const wxString& message);
    // The notification form.
    DialogVersionUpdate(wxWindow* parent, const wxString& title, const wxString& notesHtml,
                        const wxString& notesPlain, int notificationId, int kind, bool showDismiss,
                        bool showRemindLater, const wxString& linkUrl, const wxString& linkText, wxWindowID id,
                        const wxPoint& position, const wxSize& size, long style);
    ~DialogVersionUpdate() override;

    // 2 until the user chose: 0 after Dismiss, 1 after Remind Me Later.
    int GetResponse() const { return _response; }
    int GetNotificationId() const { return _notificationId; }
    int GetKind() const { return _kind; }

    // The navigation filter: http(s) addresses open in the browser; the
    // dialog's own page ("about:blank") loads in the view; anything else
    // (scripts, files, data) is refused.
    enum class Navigation
    {
        Browser,
        View,
        Refuse
    };
    static Navigation ClassifyNavigation(const wxString& url);
    // Whether a web view may be tried here (STRIDERA_WEB_VIEW=off says no).
    static bool IsWebViewWanted();

    // The controls, for tests.
    wxButton* GetToggleButton() const { return _buttonToggleHtml; }
    wxButton* GetLinkButton() const { return _buttonLink; }
    wxStaticText* GetHeading() const { return _headingText; }
    wxTextCtrl* GetPlainText() const { return _plainText; }
    wxWindow* GetNotesView() const;
    bool IsShowingHtml() const { return _showingHtml; }

    void OnButtonOk(wxCommandEvent& event);
    void OnButtonYes(wxCommandEvent& event);
    void OnButtonNo(wxCommandEvent& event);
    void OnButtonDismiss(wxCommandEvent& event);
    void OnButtonRemindLater(wxCommandEvent& event);
    void OnButtonLink(wxCommandEvent& event);
    void OnButtonToggleHtml(wxCommandEvent& event);
    // A navigation the web view is asked to make: true lets it load; a web
    // address opens in the browser instead.
    bool OnWebViewNavigationRequest(const wxString& url);

private:
    void prv_Build(const wxString& heading, const wxSize& size);
    void prv_AddNotes(wxSizer* sizer);
    void prv_CreateNotesView();
    void prv_LoadPage(const wxString& notes);
    void prv_AddButtons(wxSizer* sizer);
    wxButton* prv_AddButton(wxSizer* row, wxWindowID id, const wxString& label,
                            void (DialogVersionUpdate::*handler)(wxCommandEvent&));
    bool prv_HasNotes() const { return !_notesHtml.empty() || !_notesPlain.empty(); }
    bool prv_IsVersionForm() const { return _kind == 0; }

    // The web view (frame/WebNotesView) where one starts.
    wxWindow* _webView = nullptr;
    // The program's own view where no web view starts.
    ServiceContentView* _htmlView = nullptr;
    wxButton* _buttonOk = nullptr;
    wxButton* _buttonYes = nullptr;
    wxButton* _buttonNo = nullptr;
    wxButton* _buttonDismiss = nullptr;
    wxButton* _buttonRemindLater = nullptr;
    wxButton* _buttonLink = nullptr;
    wxButton* _buttonToggleHtml = nullptr;
    wxStaticText* _headingText = nullptr;
    wxTextCtrl* _plainText = nullptr;
    bool _isNewVersion = false;
    int _kind = 0;
    int _notificationId = 0;
    int _response = 2;
    bool _showDismiss = false;
    bool _showRemindLater = false;
    wxString _linkUrl;
    wxString _linkText;
    wxString _notesHtml;
    wxString _notesPlain;
    wxString _message;
    bool _showingHtml = true;
};
