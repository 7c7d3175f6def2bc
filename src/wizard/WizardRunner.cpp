/*
 * Creates a Wizard and runs it; Run's unchecked cast needs a Wizard object.
 */
#include "wizard/WizardRunner.h"

#include "wizard/Wizard.h"

wxWizard* WizardRunner::Create(wxWindow* parent)
{
    return new Wizard(parent, true);
}

void WizardRunner::Run(wxWizard& wizard)
{
    auto& ours = static_cast<Wizard&>(wizard);
    ours.RunWizard(ours.GetFirstPage());
}
