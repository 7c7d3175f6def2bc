#include "tools/view/UAChangeFieldType.h"

#include "view/Gui.h"

UAChangeFieldType::UAChangeFieldType(Gui* gui) : _gui(gui)
{
    if (gui)
        _state = prv_Read();
}

UAChangeFieldType::FieldState UAChangeFieldType::prv_Read() const
{
    FieldState state;
    state.fieldType = _gui->GetFieldType();
    state.hashDistance = _gui->GetHashDistance();
    state.width = _gui->GetCanvasWidth();
    state.depth = _gui->GetCanvasDepth();
    const std::pair<float, float> distances = _gui->GetMajorDistances();
    state.majorDistance[0] = distances.first;
    state.majorDistance[1] = distances.second;
    state.minorDivisions[0] = _gui->GetMinorDivisionsWidth();
    state.minorDivisions[1] = _gui->GetMinorDivisionsDepth();
    state.alignWidthType = _gui->GetGridAlignWidthType();
    state.alignDepthType = _gui->GetGridAlignDepthType();
    state.alignWidthOffset = _gui->GetGridAlignWidthOffset();
    state.alignDepthOffset = _gui->GetGridAlignDepthOffset();
    state.texturePath = _gui->GetTexturePath();
    state.usingTexture = _gui->IsUsingTexture();
    state.canvasPath = _gui->GetCanvasPath();
    return state;
}

// The type is set without its reset (which would replace the grid, the image
// and the path); everything it may have changed is then set as kept.
void UAChangeFieldType::prv_Apply(const FieldState& state)
{
    _gui->SetFieldType(state.fieldType, false);
    _gui->SetHashDistance(state.hashDistance);
    _gui->SetCanvasSize(state.width, state.depth);
    _gui->SetGridDistanceBetweenMajorLines(state.majorDistance[0], Gui::kAxisWidth);
    _gui->SetGridDistanceBetweenMajorLines(state.majorDistance[1], Gui::kAxisDepth);
    _gui->SerGridDivisionsBetweenMajorLines(state.minorDivisions[0], Gui::kAxisWidth);
    _gui->SerGridDivisionsBetweenMajorLines(state.minorDivisions[1], Gui::kAxisDepth);
    // An offset makes the alignment custom at that origin; a type that is
    // not custom then puts the origin where the type says.
    _gui->SetGridAlignWidthOffset(state.alignWidthOffset, true);
    _gui->SetGridAlignWidthType(state.alignWidthType, true);
    _gui->SetGridAlignDepthOffset(state.alignDepthOffset, true);
    _gui->SetGridAlignDepthType(state.alignDepthType, true);
    if (state.texturePath != _gui->GetTexturePath())
    {
        _gui->ClearFloorTexture();
        if (!state.texturePath.empty() && !_gui->LoadFloorTexture(state.texturePath))
            _gui->SetTexturePath(state.texturePath);
    }
    _gui->SetUsingTexture(state.usingTexture);
    _gui->SetCanvasPath(state.canvasPath);
}

void UAChangeFieldType::HandleUndo()
{
    if (!_gui)
        return;
    const FieldState current = prv_Read();
    prv_Apply(_state);
    _state = current;
}
