#pragma once
// One performer section of a new drill: a kind of performer (an entry of the
// field scene's equipment list), how many, their figure and their uniform.

#include <wx/string.h>

class EquipmentTexture;

struct SectionSelection
{
    // The kind of performer; not owned (the field scene's list holds it).
    const EquipmentTexture* equipment = nullptr;
    int count = 0;
    wxString uniformName;
    // The folder of the uniform's profile file, and that file's name.
    wxString uniformFolder;
    wxString uniformFile;
    // The character model: "James" or "Sally".
    wxString modelName;
};
