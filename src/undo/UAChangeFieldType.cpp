/*
 * Keeps one field state and exchanges it with the live one on each call.
 */
#include "undo/UAChangeFieldType.h"

#include "view/Gui.h"

UAChangeFieldType::UAChangeFieldType(Gui* gui) : _gui(gui)
{
    if (gui)
        prv_Read();
}

void UAChangeFieldType::prv_Read()
{
    _fieldType = _gui->GetFieldType();
    _hashDistance = _gui->GetHashDistance();
    _width = _gui->GetCanvasWidth();
    _depth = _gui->GetCanvasDepth();
}

void UAChangeFieldType::HandleUndo()
{
    if (!_gui)
        return;
    // The kept values move to locals first because prv_Read overwrites the members with the live
    // state, which must itself be read before SetFieldType changes it.
    const int fieldType = _fieldType;
    const float hashDistance = _hashDistance;
    const float width = _width;
    const float depth = _depth;
    prv_Read();
    _gui->SetFieldType(fieldType, true);
    if (fieldType == Gui::kFieldCustom)
    {
        _gui->SetHashDistance(hashDistance);
        _gui->SetCanvasSize(width, depth);
    }
}
