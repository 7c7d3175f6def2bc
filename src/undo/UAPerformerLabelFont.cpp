/*
 * Swaps the kept font with the performer list's label font, so repeated calls alternate between
 * the two.
 */
#include "undo/UAPerformerLabelFont.h"

#include "performers/PerformerList.h"

UAPerformerLabelFont::UAPerformerLabelFont(const wxFont& font) : _font(font)
{
}

void UAPerformerLabelFont::HandleUndo()
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    const wxFont current = list->GetLabelFont();
    list->SetLabelFont(_font);
    _font = current;
}
