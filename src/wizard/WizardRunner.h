#pragma once
// The main window's New Drill Wizard: made over the main window and run
// modally from its start page.

#include "frame/NewDrillWizardRunner.h"

class WizardRunner : public NewDrillWizardRunner
{
public:
    wxWizard* Create(wxWindow* parent) override;
    void Run(wxWizard& wizard) override;
};
