/*
 * Shows the web service's notices and offers as modal dialogs and keeps one progress dialog across
 * calls while a download runs. ShowDownloadProgress creates that dialog on its first call and
 * updates it on later ones, until EndDownloadProgress destroys it. Its return value steers the
 * download: false means the user confirmed the cancel. Since its calls run the event loop, either
 * method may be entered again before the first call returns; _progress and _asking carry the state
 * between them.
 */
#include "frame/WebServiceDialogs.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>

#include "app/ServiceReply.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "frame/DialogVersionUpdate.h"
#include "frame/DrillFrame.h"

namespace
{
const wxSize kDialogSize(900, 700);
constexpr long kDialogStyle = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER;
} // namespace

WebServiceDialogs::WebServiceDialogs(wxWindow* parent) : _parent(parent)
{
}

wxWindow* WebServiceDialogs::prv_Parent() const
{
    // The weak reference turns null when the window is destroyed, so a dialog is not given a
    // dangling parent.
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
    DialogVersionUpdate dialog(prv_Parent(), notification.title, notification.contentHtml, notification.contentPlain,
                               notification.id, 1, true, true, notification.linkUrl, notification.linkText, wxID_ANY,
                               wxDefaultPosition, kDialogSize, kDialogStyle);
    dialog.ShowModal();
    // The answer is read from the dialog itself; the code ShowModal returns is not used.
    return dialog.GetResponse();
}

void WebServiceDialogs::ShowNotificationHistory(const rapidjson::Value& notifications)
{
    DrillFrame::ShowNotificationHistory(prv_Parent(), notifications);
}

void WebServiceDialogs::ShowNotificationHistoryMessage(const wxString& message)
{
    SeamSlot<UserPrompts>::Get().Ask(message, _("Notification History"), wxOK | wxICON_WARNING);
}

void WebServiceDialogs::ShowReleaseNotes(const wxString& version, const wxString& html, const wxString& plain)
{
    DialogVersionUpdate dialog(prv_Parent(), version, html, plain, wxID_ANY, wxString(), wxDefaultPosition,
                               kDialogSize, kDialogStyle, false, wxString());
    wxLogStatus("WebServiceDialogs::ShowReleaseNotes shows the release notes of %s", version);
    dialog.ShowModal();
}

bool WebServiceDialogs::OfferUpdate(const UpdateResponse& offer)
{
    const wxString version = offer.GetVersionText();
    DialogVersionUpdate dialog(nullptr, version, offer.releaseNotesHtml, offer.releaseNotes, wxID_ANY,
                               _("Stridera New Version Available") + " v" + version, wxDefaultPosition, kDialogSize,
                               kDialogStyle, true, _("Would you like to download it now?"));
    // Anything but Yes, closing the dialog included, declines the update.
    return dialog.ShowModal() == wxID_YES;
}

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
    // At the end of the range the dialog hides itself (wxPD_AUTO_HIDE); the
    // toolkit asserts on a value beyond it.
    if (_progress->Update(std::clamp(percent, 0, 100)) || !_progress)
        return true;
    // Reached only when Update reported the cancel button and the download did not end during that
    // call.
    _asking = true;
    const bool cancel =
        SeamSlot<UserPrompts>::Get().Ask(_("Do you really want to cancel?"), _("Stridera Update"),
                                         wxYES_NO | wxICON_QUESTION) == wxYES;
    _asking = false;
    // If the download ended while the question was open, there is nothing left to cancel, so the
    // answer is ignored, even a Yes.
    if (!_progress)
        return true;
    if (cancel)
        return false;
    // After its cancel button the dialog stays in the cancelled state until Resume, which lets
    // later updates go on.
    _progress->Resume();
    return true;
}

void WebServiceDialogs::EndDownloadProgress()
{
    if (!_progress)
        return;
    // Destroy puts off deleting the window until idle time, which matters as this may run inside
    // the dialog's own Update. The cleared pointer tells a ShowDownloadProgress still waiting that
    // the download is over.
    _progress->Destroy();
    _progress = nullptr;
}

void WebServiceDialogs::ShowDownloadSaved(const wxString& path)
{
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
