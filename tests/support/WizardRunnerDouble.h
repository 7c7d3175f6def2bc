#pragma once
// Stands in for the New Drill Wizard where the main window would open it:
// counts the openings and opens nothing, so no modal wizard waits in a test
// that does not drive one.

#include "frame/NewDrillWizardRunner.h"

namespace testsupport
{
class WizardRunnerDouble : public NewDrillWizardRunner
{
public:
    explicit WizardRunnerDouble(int& openings) : _openings(openings) {}

    wxWizard* Create(wxWindow*) override
    {
        ++_openings;
        return nullptr;
    }
    void Run(wxWizard&) override {}

private:
    int& _openings;
};
} // namespace testsupport
