#pragma once
// The font of every performer label, exchanged with the live one at each call.

#include <wx/font.h>

#include "undo/UndoAction.h"

class UAPerformerLabelFont : public UndoAction
{
public:
    explicit UAPerformerLabelFont(const wxFont& font);
    void HandleUndo() override;

private:
    wxFont _font;
};
