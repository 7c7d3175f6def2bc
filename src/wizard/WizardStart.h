#pragma once
// The wizard's start page and the program's welcome: start a new show (on to
// the wizard's steps), load a production from a file or from the recent
// list, visit the publisher's page, and the "Auto-open latest production"
// setting. Loading a production opens it in the main window and closes the
// wizard without building anything.

#include "app/Publisher.h"
#include "wizard/myWizardPageSimple.h"

#include <wx/arrstr.h>

#include <memory>

class mySkinCheckBox;
class myStaticText;
class myStrideraButton;
class wxChoice;
class wxStaticBitmap;
class wxTimer;
class wxTimerEvent;

class WizardStart : public myWizardPageSimple
{
public:
    // The action buttons' ids and the check box's.
    static constexpr int kStartButton = 0;
    static constexpr int kLoadButton = 1;
    static constexpr int kRecentButton = 2;
    static constexpr int kOnlineButton = 5;
    static constexpr int kAutoOpenCheck = 7;
    // Where "Visit us Online" goes.
    static constexpr const char* kPublisherPage = publisher::kWebAddress;
    static constexpr int kRefreshMilliseconds = 500;

    explicit WizardStart(wxWizard* parent);
    ~WizardStart() override;

    void OnPageChanging(wxWizardEvent& event);
    void OnButtonStartNewShow(wxCommandEvent& event);
    void OnButtonLoadProduction(wxCommandEvent& event);
    void OnButtonLoadRecent(wxCommandEvent& event);
    void OnButtonVisitOnline(wxCommandEvent& event);
    void OnAutoOpen(wxCommandEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnTimer(wxTimerEvent& event);

    myStrideraButton* GetStartButton() const { return _startButton; }
    myStrideraButton* GetLoadButton() const { return _loadButton; }
    myStrideraButton* GetOnlineButton() const { return _onlineButton; }
    wxChoice* GetRecentChoice() const { return _recentChoice; }
    myStrideraButton* GetRecentButton() const { return _recentButton; }
    mySkinCheckBox* GetAutoOpenCheck() const { return _autoOpenCheck; }
    const wxArrayString& GetRecentFiles() const { return _recentFiles; }
    wxTimer* GetRefreshTimer() const { return _refreshTimer.get(); }

private:
    // Fills the recent list with the recent productions that still exist.
    void prv_FillRecentList();
    // Repaints the buttons and the page at once while the page is shown.
    void prv_Refresh();
    // Closes the wizard as its Cancel does, once a production is open.
    void prv_CloseWizard();
    // The page shown and the wizard's cancel end here, changing nothing.
    void prv_Ignore(wxWizardEvent&) {}
    // A bold caption of the start page.
    myStaticText* prv_Caption(const wxString& text, int width);

    wxStaticBitmap* _welcomeBitmap = nullptr;
    wxStaticBitmap* _dividerBitmap = nullptr;
    wxStaticBitmap* _logoBitmap = nullptr;
    myStrideraButton* _startButton = nullptr;
    myStrideraButton* _loadButton = nullptr;
    myStrideraButton* _recentButton = nullptr;
    myStrideraButton* _onlineButton = nullptr;
    myStaticText* _startLabel = nullptr;
    myStaticText* _loadLabel = nullptr;
    myStaticText* _recentLabel = nullptr;
    myStaticText* _onlineLabel = nullptr;
    myStaticText* _versionLabel = nullptr;
    myStaticText* _autoOpenLabel = nullptr;
    mySkinCheckBox* _autoOpenCheck = nullptr;
    wxChoice* _recentChoice = nullptr;
    wxArrayString _recentFiles;
    std::unique_ptr<wxTimer> _refreshTimer;

    wxDECLARE_EVENT_TABLE();
};
