#include "tools/equipment/UAUniformTextureLoad.h"

#include "tools/equipment/ToolUEPanel.h"

#include <utility>

UAUniformTextureLoad::UAUniformTextureLoad(ToolUEPanel* panel, ModelPart* region, const wxString& oldDirectory,
                                           const wxString& newDirectory, const wxString& oldFileName,
                                           const wxString& newFileName, bool shapeMap)
    : _panel(panel), _region(region), _applyFileName(oldFileName), _otherFileName(newFileName),
      _applyDirectory(oldDirectory), _otherDirectory(newDirectory), _shapeMap(shapeMap)
{
}

void UAUniformTextureLoad::HandleUndo()
{
    // A file that no longer loads is reported by the editor; the pair is
    // swapped all the same, so undo and redo keep alternating.
    _panel->LoadTexture(_applyDirectory, _applyFileName, _region, _shapeMap);
    std::swap(_applyDirectory, _otherDirectory);
    std::swap(_applyFileName, _otherFileName);
}
