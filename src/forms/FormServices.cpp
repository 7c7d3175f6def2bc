/*
 * Answers the label setting from the global settings and passes rotate text to the drill set list.
 */
#include "forms/FormServices.h"

#include "app/GlobalSettings.h"
#include "sets/DrillSetListSingleton.h"

bool FormServices::AdjustLabelsOnForms() const
{
    return GlobalSettings::GetInstance()->GetAdjustLabelsOnForms();
}

void FormServices::ShowRotateText(const wxString& text)
{
    GetDrillSetList().SetRotateAndExpandText(text);
}

