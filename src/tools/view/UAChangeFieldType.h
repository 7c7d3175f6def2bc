#pragma once
// A field preset chosen or the canvas size entered. Choosing a preset may
// replace the size, the hash distance, the grid spacing and alignment, the
// floor image and the canvas file path; the action keeps all of them and
// puts them back as they were, in both directions.

#include "undo/UndoAction.h"

#include <wx/string.h>

class Gui;

class UAChangeFieldType : public UndoAction
{
public:
    explicit UAChangeFieldType(Gui* gui);
    void HandleUndo() override;

private:
    struct FieldState
    {
        int fieldType = 0;
        float hashDistance = 0.0f;
        float width = 0.0f;
        float depth = 0.0f;
        float majorDistance[2] = {0.0f, 0.0f};
        int minorDivisions[2] = {0, 0};
        int alignWidthType = 0;
        int alignDepthType = 0;
        float alignWidthOffset = 0.0f;
        float alignDepthOffset = 0.0f;
        wxString texturePath;
        bool usingTexture = false;
        wxString canvasPath;
    };

    FieldState prv_Read() const;
    void prv_Apply(const FieldState& state);

    Gui* _gui;
    FieldState _state;
};
