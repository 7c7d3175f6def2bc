/*
 * Shows the web service's content in modal dialogs and turns the way they are closed into plain
 * return values. Notifications, release notes and the update offer follow one pattern: build a
 * ContentDialog, fill its view, add texts and buttons, then call Run, which blocks until the user
 * answers. Download progress works differently: one dialog is kept in _progress from the first
 * report until EndDownloadProgress. Events are handled while these calls run, so they can nest,
 * and _progress has to be checked again after a call that may have let the download end.
 */
#include "app/WebServiceDialogs.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/BrowserLauncher.h"
#include "app/ServiceContentView.h"
#include "app/ServiceReply.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"

namespace
{
enum
{
    // Numbered above the toolkit's own identifiers, so that none of them is taken for a stock
    // button.
    kDismiss = wxID_HIGHEST + 1,
    kRemindLater,
    kView
};

// A resizable dialog with a heading, the content and a row of buttons.
class ContentDialog : public wxDialog
{
public:
    ContentDialog(wxWindow* parent, const wxString& title, const wxString& heading)
        : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxSize(900, 700),
                   wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
    {
        // The dialog owns its child windows, and the sizers pass to it through SetSizer and Run,
        // so nothing made with new here is deleted by hand.
        _sizer = new wxBoxSizer(wxVERTICAL);
        if (!heading.empty())
            _sizer->Add(new wxStaticText(this, wxID_ANY, heading), 0, wxALL, 10);
        _view = new ServiceContentView(this);
        // Proportion 1 gives the view all the height gained when the dialog is enlarged; the texts
        // and buttons have 0 and keep theirs.
        _sizer->Add(_view, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
        _buttons = new wxBoxSizer(wxHORIZONTAL);
        SetSizer(_sizer);
    }

    ServiceContentView* GetView() { return _view; }

    void AddText(const wxString& text) { _sizer->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALL, 10); }

    // A button that ends the dialog with `result`.
    void AddButton(int id, const wxString& label, int result)
    {
        auto* button = new wxButton(this, id, label);
        button->Bind(wxEVT_BUTTON, [this, result](wxCommandEvent&) { EndModal(result); });
        _buttons->Add(button, 0, wxALL, 5);
    }

    // The button opens the address but leaves the dialog open, so the user still has to answer it.
    // The address is captured by value because the handler runs later, inside Run.
    void AddLinkButton(const wxString& label, const wxString& url)
    {
        auto* button = new wxButton(this, kView, label);
        button->Bind(wxEVT_BUTTON, [url](wxCommandEvent&) { SeamSlot<BrowserLauncher>::Get().Open(url); });
        _buttons->Add(button, 0, wxALL, 5);
    }

    int Run()
    {
        // The button row joins the dialog only now, so that texts from AddText stand between the
        // content and the buttons. Run is therefore called once, after everything else has been
        // added.
        _sizer->Add(_buttons, 0, wxALIGN_RIGHT | wxALL, 5);
        Layout();
        CentreOnParent();
        return ShowModal();
    }

private:
    wxBoxSizer* _sizer;
    wxBoxSizer* _buttons;
    ServiceContentView* _view;
};

// Shows one past notification on top of the history dialog. There is nothing to decide here, so
// the result of Run is dropped.
void ShowHistoryEntry(wxWindow* parent, const rapidjson::Value& entry)
{
    const ServiceNotification notification = ServiceReply::ReadNotification(entry);
    ContentDialog dialog(parent, notification.title, wxString());
    dialog.GetView()->ShowContent(notification.contentHtml, notification.contentPlain, _("No content available."));
    if (!notification.linkUrl.empty())
        dialog.AddLinkButton(notification.linkText.empty() ? _("View") : notification.linkText,
                             notification.linkUrl);
    dialog.AddButton(wxID_OK, _("OK"), wxID_OK);
    dialog.Run();
}
} // namespace

std::unique_ptr<WebServiceUi> WebServiceUi::MakeDefault()
{
    return std::make_unique<WebServiceDialogs>();
}

WebServiceDialogs::WebServiceDialogs(wxWindow* parent) : _parent(parent)
{
}

// Looked up anew for each dialog, so the main window need not exist yet when this object is made.
// Without an application the result is null and the dialog has no parent.
wxWindow* WebServiceDialogs::prv_Parent() const
{
    if (_parent)
        return _parent.get();
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

WebServiceDialogs::~WebServiceDialogs()
{
    EndDownloadProgress();
}

int WebServiceDialogs::ShowNotification(const ServiceNotification& notification)
{
    ContentDialog dialog(prv_Parent(), notification.title, wxString());
    dialog.GetView()->ShowContent(notification.contentHtml, notification.contentPlain, _("No content available."));
    dialog.AddText(_("You can see this notification again at Help -> Notification History"));
    if (!notification.linkUrl.empty())
        dialog.AddLinkButton(notification.linkText.empty() ? _("View") : notification.linkText,
                             notification.linkUrl);
    dialog.AddButton(kRemindLater, _("Remind Me Later"), 1);
    dialog.AddButton(kDismiss, _("Dismiss"), 0);
    const int result = dialog.Run();
    // Only the two answer buttons end the dialog with 0 or 1. Closing it by the window frame
    // yields the toolkit's wxID_CANCEL, which becomes 2.
    return result == 0 || result == 1 ? result : 2;
}

// The dialog's handlers read `notifications` by reference, so the reply has to stay alive and
// unchanged until ShowModal returns.
void WebServiceDialogs::ShowNotificationHistory(const rapidjson::Value& notifications)
{
    // The type is tested first, because Empty and Size may only be called on an array. A value of
    // another type gets the same message as an empty list.
    if (!notifications.IsArray() || notifications.Empty())
    {
        SeamSlot<UserPrompts>::Get().Ask(_("No past notifications."), _("Notification History"),
                                         wxOK | wxICON_INFORMATION);
        return;
    }
    wxDialog dialog(prv_Parent(), wxID_ANY, _("Notification History"), wxDefaultPosition, wxSize(700, 450),
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    auto* list = new wxListCtrl(&dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
    list->AppendColumn(_("Title"), wxLIST_FORMAT_LEFT, 330);
    list->AppendColumn(_("Date"), wxLIST_FORMAT_LEFT, 190);
    list->AppendColumn(_("Status"), wxLIST_FORMAT_LEFT, 120);
    const rapidjson::SizeType count = notifications.Size();
    for (rapidjson::SizeType i = 0; i < count; ++i)
    {
        const rapidjson::Value& entry = notifications[i];
        const rapidjson::Value* date = ServiceReply::Member(entry, "publishDateUtc");
        const rapidjson::Value* action = ServiceReply::Member(entry, "action");
        const long row = list->InsertItem(list->GetItemCount(), srd::misc::GetNotificationTitle(entry));
        // A missing date or action leaves its cell empty; the entry is still listed.
        list->SetItem(row, 1, date ? ServiceReply::AsText(*date) : wxString());
        list->SetItem(row, 2, action ? ServiceReply::AsText(*action) : wxString());
        // Each row carries its index in the reply, and View finds the entry by it rather than by
        // the row's position: the third entry carries 2 and opens notifications[2].
        list->SetItemData(row, static_cast<long>(i));
    }
    auto* view = new wxButton(&dialog, wxID_ANY, _("View"));
    auto* close = new wxButton(&dialog, wxID_CLOSE, _("Close"));
    // View is enabled only while a row is selected; the row test in its handler covers the case of
    // no selection, where GetNextItem returns -1.
    view->Disable();
    list->Bind(wxEVT_LIST_ITEM_SELECTED, [view](wxListEvent&) { view->Enable(); });
    list->Bind(wxEVT_LIST_ITEM_DESELECTED, [view](wxListEvent&) { view->Disable(); });
    view->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        const long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (row >= 0)
            ShowHistoryEntry(&dialog, notifications[static_cast<rapidjson::SizeType>(list->GetItemData(row))]);
    });
    close->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { dialog.EndModal(wxID_CLOSE); });
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list, 1, wxEXPAND | wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(view, 0, wxALL, 5);
    buttons->Add(close, 0, wxALL, 5);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    dialog.SetSizer(sizer);
    dialog.CentreOnParent();
    dialog.ShowModal();
}

void WebServiceDialogs::ShowReleaseNotes(const wxString& version, const wxString& html, const wxString& plain)
{
    ContentDialog dialog(prv_Parent(), _("Stridera"), _("You have just installed Stridera version ") + version);
    dialog.GetView()->ShowContent(html, plain, _("No release notes available."));
    dialog.AddButton(wxID_OK, _("OK"), wxID_OK);
    dialog.Run();
}

bool WebServiceDialogs::OfferUpdate(const UpdateResponse& offer)
{
    const wxString version = offer.GetVersionText();
    ContentDialog dialog(prv_Parent(), _("Stridera New Version Available") + " v" + version,
                         _("A new version of Stridera is available") + " " + version);
    dialog.GetView()->ShowContent(offer.releaseNotesHtml, offer.releaseNotes, _("No release notes available."));
    dialog.AddText(_("Would you like to download it now?"));
    dialog.AddButton(wxID_YES, _("Yes"), wxID_YES);
    dialog.AddButton(wxID_NO, _("No"), wxID_NO);
    // Only Yes accepts the offer; No and closing the window both give false.
    return dialog.Run() == wxID_YES;
}

// Creates the dialog on the first report and reuses it afterwards. False is returned only when the
// user pressed Cancel, confirmed it, and the download was still running.
bool WebServiceDialogs::ShowDownloadProgress(int percent)
{
    if (!_progress)
        _progress = new wxProgressDialog(_("Downloading Update"), _("Downloading Stridera update..."), 100, nullptr,
                                         wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME |
                                             wxPD_REMAINING_TIME);
    // Both the update and the question run the event loop, in which the
    // download may end and close the progress dialog.
    // Progress that arrives while the question is open waits for its answer.
    if (_asking)
        return true;
    // Capped at 99 because reaching the maximum of 100 would make the dialog finish by itself;
    // closing it is left to EndDownloadProgress. _progress is read again after Update, since the
    // download may have ended during that call, and then a cancel no longer matters.
    if (_progress->Update(std::min(percent, 99)) || !_progress)
        return true;
    _asking = true;
    const bool cancel =
        SeamSlot<UserPrompts>::Get().Ask(_("Do you really want to cancel?"), _("Stridera Update"),
                                         wxYES_NO | wxICON_QUESTION) == wxYES;
    // Cleared before the returns below; left set, it would make later reports skip the dialog.
    _asking = false;
    // The download ended while the question was open, so even a Yes has nothing left to cancel.
    if (!_progress)
        return true;
    if (cancel)
        return false;
    // After a cancel, Update keeps returning false until Resume is called, so the question would
    // come up again with the next report.
    _progress->Resume();
    return true;
}

// May be called without an open dialog. Clearing the pointer tells a ShowDownloadProgress call
// still waiting further up the stack that the dialog is gone.
void WebServiceDialogs::EndDownloadProgress()
{
    if (!_progress)
        return;
    _progress->Destroy();
    _progress = nullptr;
}

void WebServiceDialogs::ShowDownloadSaved(const wxString& path)
{
    // A translation has to keep the single %s, which takes the path.
    SeamSlot<UserPrompts>::Get().Ask(
        wxString::Format(
            _("The update was downloaded and saved as\n%s\n\nInstall it when you are ready; "
              "Stridera does not start it."),
            path),
        _("Stridera Update"), wxOK | wxICON_INFORMATION);
}

void WebServiceDialogs::ShowDownloadFailed(const wxString& message)
{
    SeamSlot<UserPrompts>::Get().Ask(message, _("Stridera Update"), wxOK | wxICON_ERROR);
}
