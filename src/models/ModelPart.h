#pragma once
// One part of a model kind, as its parts list names it: a region of the body
// meshes ("No" accessory), an accessory mesh a uniform puts on (its slot:
// "Head", "Arms", "Body", "Neck", "Shoulders", "Legs", "Feet") or hand-held
// equipment ("Equip") with its animations. The body-part id is the Cal3D
// material thread of the part's submesh; the core mesh id and submesh index
// say where that submesh is. The uniform editor tints a part with its
// highlight colour while the part's not-highlighted flag is false.

#include "models/ModelAnimation.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <vector>

class ModelPart
{
public:
    wxString name;
    wxString accessory;
    wxString mesh;
    wxString defaultTexture;
    int coreMeshId = -1;
    int submeshIndex = -1;
    // Above 3999 the part belongs to the lower-body model.
    int bodyPartId = -1;
    int materialId = -1;
    int materialSet = 0;
    wxColour highlightColour{255, 255, 255};
    bool notHighlighted = true;
    std::vector<ModelAnimation> animations;
};

// The entry of the part's animation list of that name; null when none.
ModelAnimation* FindEquipmentItemByName(ModelPart* part, const wxString& name);
