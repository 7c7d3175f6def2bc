#pragma once
// The three-way question asked before an import replaces a file that
// exists: "Warning!" above the message, and Yes, No and "Yes To All". Shown
// modally it ends with kYes, kNo or kYesToAll; closed from its frame, with
// the toolkit's cancel id.

#include <wx/dialog.h>

class wxButton;

class DialogOverwrite : public wxDialog
{
public:
    static constexpr int kYes = wxID_YES;
    static constexpr int kNo = wxID_NO;
    static constexpr int kYesToAll = wxID_YESTOALL;

    DialogOverwrite(wxWindow* parent, const wxString& message, wxWindowID id, const wxString& title, long style,
                    const wxPoint& position, const wxSize& size);
    ~DialogOverwrite() override;

    wxButton* GetYesButton() const { return _yes; }
    wxButton* GetNoButton() const { return _no; }
    wxButton* GetYesToAllButton() const { return _yesToAll; }

private:
    void prv_OnButton(wxCommandEvent& event);

    wxButton* _yes = nullptr;
    wxButton* _no = nullptr;
    wxButton* _yesToAll = nullptr;
};
