#pragma once
// How figures and equipment look: the material files (.xrf, in the one form
// every material of the project is written in), the region images and the
// default uniforms. A region's image carries the detail relative to its
// colour: white where the region shows its own colour, darker for seams,
// belts and hair, so that the material colour tints it as the uniform
// editor's colours do, and the figure keeps its colours with performer
// textures switched off.

#include <filesystem>
#include <string>
#include <vector>

namespace modelgen
{
struct Rgb
{
    int r, g, b;
};

// An image of RGB bytes, top row first.
struct Image
{
    int width, height;
    std::vector<unsigned char> rgb;

    Image(int w, int h, Rgb fill);
    void Set(int x, int y, Rgb colour);
    // Fills the rectangle of texture coordinates (u, v from 0 to 1).
    void FillUv(float u0, float v0, float u1, float v1, Rgb colour);
    // A disc about a texture coordinate, its radius a fraction of the width.
    void DiscUv(float u, float v, float radius, Rgb colour);
};

// A Cal3D material file: ambient, diffuse, specular as four integers, then
// shininess and the maps, no XML declaration and no byte-order mark.
bool WriteMaterial(const std::filesystem::path& path, Rgb ambient, Rgb diffuse, Rgb specular, int shininess,
                   const std::vector<std::string>& maps);

struct RegionLook
{
    std::string name;  // part name, also the file base of its material and image
    int id;
    Rgb colour;        // the tint
    Image detail;      // relative to the tint
};

// The parts and looks of a kind's default uniform "Stridera".
std::vector<RegionLook> JamesUniform();
std::vector<RegionLook> SallyUniform();

// Writes Uniforms/<kind>/Stridera.uni and its folder (materials, images,
// banner, preview), and the Basics and Shapes folders of every region and
// accessory of the kind; `accessories` are the part names and meshes a
// uniform may put on, `worn` the meshes the default wears.
struct AccessoryName
{
    std::string name;
    int id;
    std::string mesh;
};
bool WriteUniforms(const std::filesystem::path& root, const std::string& kind, const std::vector<RegionLook>& regions,
                   const std::vector<AccessoryName>& accessories, const std::vector<std::string>& worn);

// The materials of the equipment list (bitmaps/Equipment) and of the marker.
bool WriteEquipmentMaterials(const std::filesystem::path& equipmentFolder);
bool WriteMarkerMaterial(const std::filesystem::path& path);
} // namespace modelgen
