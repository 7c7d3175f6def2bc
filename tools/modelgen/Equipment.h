#pragma once
// What performers carry, as meshes on the upper body with the upper-body
// motions that hold them: James's instruments (their poses attention, play
// and pop, as repeating cycles) and Sally's guard equipment (a "Set" cycle
// and the one-shot "Spin" and "Toss"). Hand-held equipment rides the bone of
// the hand that holds it; drums and the sousaphone hang on the harness.

#include "LowerMotions.h"
#include "Mesh.h"

#include <string>
#include <vector>

namespace modelgen
{
struct EquipmentAnimation
{
    std::string name;  // as the program asks for it ("Play", "Spin")
    std::string file;  // also its Cal3D name, unique in the model
    bool repeat;
    Clip clip;
};

struct EquipmentModel
{
    std::string name;  // part name, as the equipment list names it
    int id;            // part id and material thread
    std::vector<std::pair<std::string, Mesh>> meshes;  // file name, mesh
    std::vector<EquipmentAnimation> animations;
};

// Every instrument of the equipment list, cymbal first; the skeleton is the
// musician's upper skeleton.
std::vector<EquipmentModel> JamesEquipment(const Skeleton& upper);
// Flag (its lowered mesh first, then the raised one), Saber and Rifle.
std::vector<EquipmentModel> SallyEquipment(const Skeleton& upper);
// The musician's own poses without an instrument: attention, play, pop.
std::vector<NamedClip> JamesBodyPoses(const Skeleton& upper);

constexpr int kFlagPoleThread = 2000;
} // namespace modelgen
