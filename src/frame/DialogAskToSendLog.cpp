#include "frame/DialogAskToSendLog.h"

#include "app/AdministrationSettings.h"
#include "app/GlobalSettings.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/translation.h>

DialogAskToSendLog::DialogAskToSendLog(wxWindow* parent, wxWindowID id, const wxString& title,
                                       const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style, "dialog")
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    _messageText = new wxStaticText(this, wxID_ANY, Message(), wxDefaultPosition, wxDefaultSize,
                                    wxALIGN_CENTRE_HORIZONTAL);
    _messageText->Wrap(500);
    sizer->Add(_messageText, 0, wxEXPAND | wxALL, 5);
    sizer->AddSpacer(10);
    // Unticked: the dialog is shown only while the question is wanted, so
    // the box starts as the setting stands and each change is written.
    _checkDontAsk =
        new wxCheckBox(this, wxID_ANY, _("Do not ask me this again. (This can be changed later from Edit->Options..)"));
    sizer->Add(_checkDontAsk, 1, wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer(1);
    _buttonSend = new wxButton(this, wxID_ANY, _("Send"));
    _buttonSend->SetDefault();
    buttons->Add(_buttonSend, 1, wxEXPAND | wxALL, 5);
    _buttonDontSend = new wxButton(this, wxID_ANY, _("Don't Send"));
    buttons->Add(_buttonDontSend, 1, wxALL, 5);
    sizer->Add(buttons, 1, wxEXPAND | wxALL, 5);
    // The size given, or larger where the user's font makes the content
    // need more, so no control is cut short (the toolkit squeezes such a
    // control below its least size and complains). The size is fixed: the
    // dialog has no border to resize it by. The toolkit fits the window to
    // the content again once the window manager has told it the title bar.
    sizer->SetMinSize(size - (GetSize() - GetClientSize()));
    SetSizer(sizer);
    sizer->SetSizeHints(this);
    Layout();
    Centre(wxBOTH);

    _checkDontAsk->Bind(wxEVT_CHECKBOX, &DialogAskToSendLog::OnCheckDontAsk, this);
    _buttonSend->Bind(wxEVT_BUTTON, &DialogAskToSendLog::OnButtonSend, this);
    _buttonDontSend->Bind(wxEVT_BUTTON, &DialogAskToSendLog::OnButtonDontSend, this);
}

DialogAskToSendLog::~DialogAskToSendLog()
{
    _checkDontAsk->Unbind(wxEVT_CHECKBOX, &DialogAskToSendLog::OnCheckDontAsk, this);
    _buttonSend->Unbind(wxEVT_BUTTON, &DialogAskToSendLog::OnButtonSend, this);
    _buttonDontSend->Unbind(wxEVT_BUTTON, &DialogAskToSendLog::OnButtonDontSend, this);
}

wxString DialogAskToSendLog::Message()
{
    return _("Oops!") + "\n\n" + _("Stridera did not close properly last time.") + "\n" +
           _("Would you like to send a report to Brellum Software? ") +
           _("We would be grateful for your help.") + "\n\n" +
           _("You can change this choice at any time in the Options found at:  Edit->Options..");
}

void DialogAskToSendLog::OnButtonSend(wxCommandEvent&)
{
    EndModal(kSend);
}

void DialogAskToSendLog::OnButtonDontSend(wxCommandEvent&)
{
    EndModal(kDontSend);
}

void DialogAskToSendLog::OnCheckDontAsk(wxCommandEvent&)
{
    GlobalSettings::GetInstance()->GetAdministrationSettings()->SetAskToSendLogs(!_checkDontAsk->IsChecked());
}
