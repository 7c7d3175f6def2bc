#pragma once
// The New Drill Wizard: a start page, then five steps (show information,
// productions and music, performer sections, wardrobe, field), over one
// NewDrillWizardSelections that every page reads and writes. Finishing the
// last page builds the new drill from it; cancelling drops it. The toolkit's
// own buttons, separator and border are taken out of its layout: the pages
// carry skinned buttons whose clicks the wizard re-sends as the toolkit's.
// Only the first page is built with the wizard: each step page is built the
// first time the page before it asks for its next one, so a wizard that is
// closed on its start page never builds the five steps.

#include <wx/wizard.h>

#include <functional>
#include <memory>
#include <vector>

class NewDrillWizardSelections;
class myWizardPageSimple;
class wxSizer;

class Wizard : public wxWizard
{
public:
    // The smallest size of the wizard and of its page column.
    static constexpr int kMinWidth = 611;
    static constexpr int kMinHeight = 449;
    // The page area the step pages are laid out for (the field page is the
    // widest, the show information page the tallest), given before they are
    // built so that the wizard keeps one size through its steps.
    static constexpr int kPageAreaWidth = 735;
    static constexpr int kPageAreaHeight = 553;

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

    // The step that follows the page, built now when it is the last page
    // built so far; null after the last step, and while the toolkit
    // measures the pages (it measures those built).
    myWizardPageSimple* BuildPageAfter(const myWizardPageSimple* page);

    // The toolkit's page area size, over the pages built so far.
    wxSize GetPageSize() const override;
    // Whether a step follows the page, built or not.
    bool HasNextPage(wxWizardPage* page) override;

private:
    void CreatePages(bool startPage);
    // Grows a shown wizard when the page built last does not fit its page
    // area; it never shrinks.
    void prv_FitBuiltPage();
    void OnWizardFinished(wxWizardEvent& event);
    void OnPageBackNext(wxCommandEvent& event);
    void OnPageCancel(wxCommandEvent& event);
    // Escape cancels as the pages' Cancel button does.
    void OnCharHook(wxKeyEvent& event);
    // Gives the keyboard to the current page (or its first control that
    // takes it). A page whose controls take none (buttons drawn by the
    // program, a list that is disabled) would leave the keyboard nowhere once
    // the toolkit's hidden Next button lost it: no key would reach the wizard.
    void prv_FocusPage();
    // The first control inside the window, in Tab's order, that takes the
    // keyboard; null for none.
    static wxWindow* prv_FirstToTakeKeys(wxWindow* window);
    // Sends a click of the toolkit's own (hidden) button of that id.
    void prv_ClickToolkitButton(int id);

    wxSizer* _mainSizer = nullptr;
    wxSizer* _buttonSizer = nullptr;
    std::unique_ptr<NewDrillWizardSelections> _selections;
    myWizardPageSimple* _firstPage = nullptr;
    myWizardPageSimple* _lastBuiltPage = nullptr;
    // The makers of the step pages after the last one built, in order.
    std::vector<std::function<myWizardPageSimple*()>> _unbuiltSteps;
    mutable bool _measuring = false;

    wxDECLARE_EVENT_TABLE();
};
