#pragma once
// The models that stand on the field or around it: the pit instruments a
// prop can show (data/Pit) and the venues drawn around the field
// (data/Extras). Each is one mesh on a single root bone, in centimetres, its
// origin at the centre of its footprint on the ground, front towards -y. A
// submesh's thread is the index of its material in the model's list, which
// is how a prop picks its materials.

#include "Looks.h"
#include "Mesh.h"

#include <filesystem>
#include <string>
#include <vector>

namespace modelgen
{
struct StagedModel
{
    std::string name;        // file base: <name>.cfg, folder <name>/
    Mesh mesh;
    std::vector<Rgb> materials;
};

// The fourteen pit instruments, sized to their full width, depth and height.
std::vector<StagedModel> PitModels();
// The venues by their configuration paths below data/Extras (without
// ".cfg"): Stands, StadiumSide, StadiumEnd, Lights/StadiumLights and the
// three parts of the arena.
std::vector<StagedModel> VenueModels();

// Writes <folder>/<name>.cfg naming the Cal3D files written into
// <folder>/<name>/: skeleton, mesh and materials, scaled from centimetres to
// field units. `dataPath` is the folder as the program names it ("data/Pit/").
bool WriteStagedModel(const std::filesystem::path& folder, const std::string& dataPath, const StagedModel& model);
} // namespace modelgen
