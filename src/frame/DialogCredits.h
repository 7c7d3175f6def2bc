#pragma once
// The credits box: the people who translated the interface, and the
// open-source libraries the program is built on with their licences.

#include <wx/dialog.h>

class myPropertiesButton;
class myStaticText;
class wxSizer;

class DialogCredits : public wxDialog
{
public:
    DialogCredits(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position, const wxSize& size,
                  long style);
    ~DialogCredits() override;

    // One line per library: its name and its licence.
    static wxString LicenceNotices();

    void OnCloseButton(wxCommandEvent& event);

    myPropertiesButton* GetCloseButton() const { return _closeButton; }

private:
    // Grows the box to show its whole content.
    void prv_FitContent(wxSizer& sizer);

    myStaticText* _titleText = nullptr;
    myStaticText* _translatorsText = nullptr;
    myPropertiesButton* _closeButton = nullptr;
};
