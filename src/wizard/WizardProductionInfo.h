#pragma once
// Step 1 of the New Drill Wizard: the show's title, the performing
// ensemble, the drill writer and notes. The page shows what the selections
// hold whenever it is shown and writes the four texts back whenever it is
// left, in either direction; nothing is required.

#include "wizard/myWizardPageSimple.h"

class SrdTextCtrl;

class WizardProductionInfo : public myWizardPageSimple
{
public:
    explicit WizardProductionInfo(wxWizard* parent);

    void OnPageChanged(wxWizardEvent& event);
    void OnPageChanging(wxWizardEvent& event);

    SrdTextCtrl* GetShowTitleText() const { return _showTitleText; }
    SrdTextCtrl* GetEnsembleText() const { return _ensembleText; }
    SrdTextCtrl* GetWriterText() const { return _writerText; }
    SrdTextCtrl* GetNotesText() const { return _notesText; }

private:
    myStaticText* _titleText = nullptr;
    myStaticText* _showTitleLabel = nullptr;
    myStaticText* _ensembleLabel = nullptr;
    myStaticText* _writerLabel = nullptr;
    myStaticText* _notesLabel = nullptr;
    SrdTextCtrl* _showTitleText = nullptr;
    SrdTextCtrl* _ensembleText = nullptr;
    SrdTextCtrl* _writerText = nullptr;
    SrdTextCtrl* _notesText = nullptr;

    wxDECLARE_EVENT_TABLE();
};
