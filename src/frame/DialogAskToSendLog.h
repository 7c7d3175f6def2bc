#pragma once
// After a run that did not close properly: may the log of that run be sent
// to the publisher? Send ends the dialog with 0, Don't Send with 1, the
// caption's close box with wxID_CANCEL. Ticking the check box stops the
// question at later starts (the settings are saved by the caller).

#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxStaticText;

class DialogAskToSendLog : public wxDialog
{
public:
    enum Result
    {
        kSend = 0,
        kDontSend = 1
    };

    DialogAskToSendLog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                       const wxSize& size, long style);
    ~DialogAskToSendLog() override;

    wxCheckBox* GetDontAskCheckBox() const { return _checkDontAsk; }
    wxButton* GetSendButton() const { return _buttonSend; }
    wxButton* GetDontSendButton() const { return _buttonDontSend; }

    void OnButtonSend(wxCommandEvent& event);
    void OnButtonDontSend(wxCommandEvent& event);
    void OnCheckDontAsk(wxCommandEvent& event);

    // The message, built from its translated pieces.
    static wxString Message();

private:
    wxStaticText* _messageText = nullptr;
    wxCheckBox* _checkDontAsk = nullptr;
    wxButton* _buttonSend = nullptr;
    wxButton* _buttonDontSend = nullptr;
};
