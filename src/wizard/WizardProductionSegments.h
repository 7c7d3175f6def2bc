#pragma once
// Step 2 of the New Drill Wizard: how many productions the show has (1 to
// 100), each with a title and a music file. The number changes the show at
// once; titles and music are stored when the page is left, in either
// direction, which a blank or repeated title refuses.
//
// The rows live in a three-column grid behind a header row: row i is grid
// items 3i+3 (its number and title), 3i+4 (its music field) and 3i+5 (its
// Browse button).

#include "wizard/myWizardPageSimple.h"

class SrdTextCtrl;
class mySkinScrolledWindow;
class mySpinCtrl;
class wxFlexGridSizer;
class wxSpinEvent;

class WizardProductionSegments : public myWizardPageSimple
{
public:
    static constexpr int kMaxProductions = 100;
    // The title field of row i has the id kFirstRowId + i.
    static constexpr int kFirstRowId = 100;
    static constexpr int kBrowseButton = 0;

    explicit WizardProductionSegments(wxWizard* parent);

    // Appends the row of that id (kFirstRowId + its index).
    void AddSegmentRow(int rowId);

    void OnPageChanged(wxWizardEvent& event) {}
    void OnPageChanging(wxWizardEvent& event);
    void OnSpinCount(wxSpinEvent& event);
    void OnButtonBrowse(wxCommandEvent& event);

    mySpinCtrl* GetCountSpin() const { return _countSpin; }
    int GetRowCount() const;
    SrdTextCtrl* GetTitleField(int row) const;
    SrdTextCtrl* GetMusicField(int row) const;
    wxWindow* GetBrowseButton(int row) const;

private:
    wxFlexGridSizer* prv_Grid() const;

    myStaticText* _titleText = nullptr;
    myStaticText* _countLabel = nullptr;
    myStaticText* _titleHeader = nullptr;
    myStaticText* _musicHeader = nullptr;
    myStaticText* _latestNumber = nullptr;
    mySpinCtrl* _countSpin = nullptr;
    mySkinScrolledWindow* _rowsWindow = nullptr;
    SrdTextCtrl* _latestTitle = nullptr;
    SrdTextCtrl* _latestMusic = nullptr;
    myPropertiesButtonHalf* _latestBrowse = nullptr;

    wxDECLARE_EVENT_TABLE();
};
