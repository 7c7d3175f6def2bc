/*
 * Moves the performers' form records from the leaving forms to the arriving ones by comparing two
 * maps of performer name to form name. Outdated records are removed first and the arriving ones
 * set afterwards.
 */
#include "forms/FormHandover.h"

#include "forms/Form.h"
#include "forms/PerformerLink.h"

#include <map>
#include <utility>
#include "core/SeamSlot.h"

namespace
{
// Performer name to the name of the form it stands on, over the forms.
std::map<wxString, wxString> Standing(const std::vector<FormPtr>& forms, bool heal)
{
    // A performer found on several forms keeps only the last one in the list. Null forms and dots
    // without a name are skipped.
    std::map<wxString, wxString> standing;
    for (const FormPtr& form : forms)
    {
        if (!form)
            continue;
        const wxString formName = form->NameText();
        for (const auto& dot : form->GetDotList())
        {
            const wxString name = heal ? dot->GetPerformerName() : dot->GetStoredName();
            if (!name.empty())
                standing[name] = formName;
        }
    }
    return standing;
}
} // namespace

void FormHandover::HandOver(const std::vector<FormPtr>& leaving, const std::vector<FormPtr>& arriving)
{
    for (const FormPtr& form : leaving)
        if (form)
            form->SetNotifyPerformerOnDelete(false);
    const std::map<wxString, wxString> before = Standing(leaving, false);
    const std::map<wxString, wxString> after = Standing(arriving, true);
    PerformerLink& link = SeamSlot<PerformerLink>::Get();
    for (const auto& [performer, formName] : before)
    {
        const auto kept = after.find(performer);
        // A performer going from form F1 to F2 loses F1 here and gains F2 below; one that stays on
        // F1 is only set again.
        if (kept == after.end() || kept->second != formName)
            link.RemoveFormWithName(performer, formName);
    }
    for (const auto& [performer, formName] : after)
        link.SetForm(performer, formName);
}
