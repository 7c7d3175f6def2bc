// The main window's output and help commands: print, preview, PDF, the
// about and credits boxes and the notification history.
#include "frame/DrillFrame.h"

#include "frame/Stridera.h"
#include "app/UserPrompts.h"
#include "app/WebServiceClient.h"
#include "core/DrillTime.h"
#include "core/SeamSlot.h"
#include "frame/DialogAbout.h"
#include "frame/DialogCredits.h"
#include "frame/FramePrintHost.h"
#include "frame/NotificationHistoryDialog.h"
#include "frame/commands/CommandIds.h"
#include "frame/commands/PrintCommands.h"
#include "sets/DrillSetListSingleton.h"

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/log.h>

// Passes the print commands to the print functions with the frame's own print host and dialog
// data, and runs the help boxes modally over the frame. The print host, page setup data and print
// dialog data are dereferenced directly, so they must exist before a print command runs. The menu
// handlers for PDF and dot sheets take their range from the set list and then call the methods
// that accept a range.
bool DrillFrame::PrintToPdf(int firstPage, int lastPage)
{
    return commands::PrintToPdf(*_printHost, firstPage, lastPage);
}

void DrillFrame::PreviewDotSheets(const DrillTime& from, const DrillTime& to)
{
    commands::PreviewDotSheets(*_printHost, this, from, to);
}

void DrillFrame::OnPageSetup(wxCommandEvent&)
{
    commands::SetUpPage(*_pageSetupData);
}

void DrillFrame::OnPrint(wxCommandEvent&)
{
    commands::PrintDrill(*_printHost, this, *_printDialogData);
}

void DrillFrame::OnPrintPreview(wxCommandEvent&)
{
    commands::PreviewDrill(*_printHost, this, *_printDialogData);
}

void DrillFrame::OnPreviewDotSheets(wxCommandEvent&)
{
    // The count is read at each call: with 12 sets the range runs from DrillTime(1, 0, 0) to
    // DrillTime(12, 0, 0).
    PreviewDotSheets(DrillTime(1, 0, 0), DrillTime(GetDrillSetList().GetNumberOfSets(), 0, 0));
}

void DrillFrame::OnPrintToPdf(wxCommandEvent&)
{
    wxLogStatus("DrillFrame::OnPrintToPdf");
    PrintToPdf(0, GetDrillSetList().GetNumberOfPages());
}

void DrillFrame::OnAbout(wxCommandEvent&)
{
    DialogAbout dialog(this, wxID_ABOUT, _("About Stridera"), wxDefaultPosition, wxSize(460, 228),
                       wxDEFAULT_DIALOG_STYLE);
    // ShowModal returns only once the box is closed, so the dialog can live on the stack.
    dialog.ShowModal();
}

void DrillFrame::OnCredits(wxCommandEvent&)
{
    DialogCredits dialog(this, cmd::kCredits, _("Stridera Credits"), wxDefaultPosition, wxSize(600, 400),
                         wxDEFAULT_DIALOG_STYLE);
    dialog.ShowModal();
}

void DrillFrame::OnNotificationHistory(wxCommandEvent&)
{
    wxLogStatus("DrillFrame::OnNotificationHistory - Fetching history from server");
    // The cast gives null when the running application is not a Stridera, and then nothing is
    // requested.
    if (auto* app = dynamic_cast<Stridera*>(wxTheApp))
        app->GetWebServiceClient().RequestNotificationHistory();
}

void DrillFrame::ShowNotificationHistory(wxWindow* parent, const rapidjson::Value& notifications)
{
    // IsArray must come first, because RapidJSON's Empty may be called only on an array; a null or
    // an object gets the message too.
    if (!notifications.IsArray() || notifications.Empty())
    {
        SeamSlot<UserPrompts>::Get().Ask(_("No past notifications."), _("Notification History"),
                                         wxOK | wxICON_INFORMATION);
        return;
    }
    NotificationHistoryDialog dialog(parent, notifications);
    dialog.ShowModal();
}
