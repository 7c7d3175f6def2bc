#pragma once
// Adding performers to the production, apart from the panel: a number of one
// performer type (an entry of the field scene's equipment list), or the
// people of an ensemble file. New performers stand in every set and wait in
// the bull pen beside the field, one bull pen form per group added. Each
// adding is one undo step, which takes the performers out again.

#include <wx/string.h>

#include <functional>

class EquipmentTexture;
class PerformerMetadataList;

namespace newperformers
{
// The model of a performer type: the guard model "Sally" from id 2000 up,
// else the musician model "James".
wxString ModelForEquipment(int drillEnum);

// Adds `amount` performers of the type: tags of the type's label letter
// numbered on from those the instrument already has, the selection made of
// them alone, one new bull pen form. Afterwards set 1, count 0 is current
// and the performer mode is on. The number of performers made.
int AddPerformersOfType(const EquipmentTexture& entry, int amount);

// Adds the people of an ensemble: each instrument one bull pen form, the
// musicians' first, each grouping in order of instrument name, the call given
// made after each form (the panel waits there for the camera to settle); the
// camera is not moved. An ensemble above the size the program holds is
// refused with a message (0 made).
int AddEnsemble(const PerformerMetadataList& ensemble, const std::function<void()>& afterGroup = nullptr);
} // namespace newperformers
