#pragma once
// How the main window opens the New Drill Wizard. The wizard's own folder
// makes and runs it (wizard/WizardRunner, named by the start-up wiring, so
// the main window includes nothing of the wizard); tests put a recorder in
// its place, so no modal wizard waits in a test that does not drive one.

#include <memory>

class wxWindow;
class wxWizard;

class NewDrillWizardRunner
{
public:
    virtual ~NewDrillWizardRunner() = default;

    // A new wizard over the parent, starting on its start page; null when
    // there is none to run.
    virtual wxWizard* Create(wxWindow* parent) = 0;
    // Runs the wizard modally from its first page; returns once it closed.
    virtual void Run(wxWizard& wizard) = 0;

    static std::unique_ptr<NewDrillWizardRunner> MakeDefault();
};
