#pragma once
// One entry of the field scene's equipment list: an instrument or piece of
// guard equipment a performer can carry, with its id, name and categories.

#include <wx/string.h>

class EquipmentTexture
{
public:
    wxString materialPath;
    int DrillEnum = 0;
    wxString name;
    wxString root1;
    wxString root2;
    float width = 0.0f;  // width x scale at the time the width was read
    float height = 0.0f; // height x scale at the time the height was read
    float scale = 1.0f;
    // The GL list that draws the entry's image in the field view; 0 while
    // the entry has none.
    unsigned int displayList = 0;
};
