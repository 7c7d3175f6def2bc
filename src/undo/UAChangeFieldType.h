#pragma once
// A field preset chosen or the canvas size entered. A preset brings its own
// size and hash distance back; only for the custom field are the kept ones
// applied.

#include "undo/UndoAction.h"

class Gui;

class UAChangeFieldType : public UndoAction
{
public:
    explicit UAChangeFieldType(Gui* gui);
    void HandleUndo() override;

private:
    void prv_Read();

    Gui* _gui;
    int _fieldType = 0;
    float _hashDistance = 0.0f;
    float _width = 0.0f;
    float _depth = 0.0f;
};
