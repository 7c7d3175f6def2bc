#pragma once
// One animation of a model kind as its animation file lists it: the name
// callers ask for, the Cal3D file (also the name Cal3D registers it under),
// whether it repeats as a cycle or plays once as an action, its Cal3D id
// once loaded and the fade-in the performance detail tool copies into the
// events it makes.

#include <wx/string.h>

class ModelAnimation
{
public:
    wxString name;
    wxString fileName;
    bool repeat = false;
    int calId = -1;
    float fadeIn = 0.5f;
};
