#pragma once
// One part of a model kind, as its parts list names it: a region of the body
// meshes ("No" accessory), an accessory mesh a uniform puts on (its slot:
// "Head", "Arms", "Body", "Neck", "Shoulders", "Legs", "Feet") or hand-held
// equipment ("Equip"). The uniform editor tints a part with its highlight
// colour while the part's not-highlighted flag is false.

#include <wx/colour.h>
#include <wx/string.h>

class ModelPart
{
public:
    wxString name;
    wxString accessory;
    wxString mesh;
    wxString defaultTexture;
    int coreMeshId = -1;
    int submeshIndex = -1;
    // The Cal3D material thread of the part's submesh; above 3999 the part
    // belongs to the lower-body model.
    int bodyPartId = -1;
    int materialId = -1;
    int materialSet = 0;
    wxColour highlightColour{255, 255, 255};
    bool notHighlighted = true;
};
