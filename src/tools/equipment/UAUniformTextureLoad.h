#pragma once
// An image loaded onto a uniform region in the uniform editor, as its colour
// image or its shape image: each call loads the kept file again through the
// editor and keeps the other file for the next call.

#include "undo/UndoAction.h"

#include <wx/string.h>

class ModelPart;
class ToolUEPanel;

class UAUniformTextureLoad : public UndoAction
{
public:
    // The panel and the region are borrowed; the folders end with a path
    // separator. An empty file name stands for no image.
    UAUniformTextureLoad(ToolUEPanel* panel, ModelPart* region, const wxString& oldDirectory,
                         const wxString& newDirectory, const wxString& oldFileName, const wxString& newFileName,
                         bool shapeMap);
    void HandleUndo() override;

private:
    ToolUEPanel* _panel;
    ModelPart* _region;
    wxString _applyFileName;
    wxString _otherFileName;
    wxString _applyDirectory;
    wxString _otherDirectory;
    bool _shapeMap;
};
