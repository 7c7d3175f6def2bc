#pragma once
// The New Drill Wizard: a start page, then five steps (show information,
// productions and music, performer sections, wardrobe, field), over one
// NewDrillWizardSelections that every page reads and writes. Finishing the
// last page builds the new drill from it; cancelling drops it. The toolkit's
// own buttons, separator and border are taken out of its layout: the pages
// carry skinned buttons whose clicks the wizard re-sends as the toolkit's.

#include <wx/wizard.h>

#include <memory>

class NewDrillWizardSelections;
class myWizardPageSimple;
class wxSizer;

class Wizard : public wxWizard
{
public:
    // The smallest size of the wizard and of its page column.
    static constexpr int kMinWidth = 611;
    static constexpr int kMinHeight = 449;

    // With startPage the wizard begins on the start page, else on the show
    // information page.
    Wizard(wxWindow* parent, bool startPage);
    ~Wizard() override;

    // Runs the wizard modally from the page, without a border around it.
    bool RunWizard(wxWizardPage* firstPage) override;

    myWizardPageSimple* GetFirstPage() const { return _firstPage; }
    NewDrillWizardSelections* GetSelections() const { return _selections.get(); }
    // Makes the selections when there are none.
    void CreateSelections();

    // The selections of the wizard that is the page's parent; null for a
    // page outside a wizard.
    static NewDrillWizardSelections* SelectionsOf(const wxWindow* page);

private:
    void CreatePages(bool startPage);
    void OnWizardFinished(wxWizardEvent& event);
    void OnPageBackNext(wxCommandEvent& event);
    void OnPageCancel(wxCommandEvent& event);
    // Sends a click of the toolkit's own (hidden) button of that id.
    void prv_ClickToolkitButton(int id);

    wxSizer* _mainSizer = nullptr;
    wxSizer* _buttonSizer = nullptr;
    std::unique_ptr<NewDrillWizardSelections> _selections;
    myWizardPageSimple* _firstPage = nullptr;

    wxDECLARE_EVENT_TABLE();
};
