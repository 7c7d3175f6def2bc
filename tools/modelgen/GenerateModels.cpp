// Writes the character models of the performers and everything they wear
// and carry, in Cal3D's XML forms, with the text files that tie them
// together:
//
//   data/LowPolyMarker.cfg, data/LowPolyMarker/       the low-poly marker
//   data/LowerBody/                                   the shared lower skeleton,
//                                                     its 24 slot cycles and
//                                                     lowerAnimations.xml
//   data/Male01Bottom.cfg, data/Male01Top.cfg,
//   data/Male01/                                      James: body, instruments,
//                                                     accessories, parts list
//   data/SallyBottom.cfg, data/SallyTop.cfg,
//   data/Sally/                                       Sally: body, guard
//                                                     equipment, accessories
//   bitmaps/Equipment/*_material.xrf                  equipment materials
//   Uniforms/James/, Uniforms/Sally/                  default uniforms, Basics,
//                                                     Shapes
//   data/Pit/<Name>.cfg, data/Pit/<Name>/             the pit instruments props
//                                                     show
//   data/Extras/                                      the venues around the field
//
// Every figure is built from a few shapes in code and every motion is
// computed, so a build writes the same bytes every time.
//
//     generate_models <output folder>
#include "Body.h"
#include "Equipment.h"
#include "Looks.h"
#include "LowerMotions.h"
#include "Props.h"
#include "Rigs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using namespace modelgen;

// Set by Check on a write that did not succeed and never cleared, so main can carry on through the
// remaining files and still end with exit code 1.
bool failed = false;

// Reports through stderr and carries on instead of stopping, so one run lists the failures it
// meets. Callers whose helper writes several files pass a folder or a model's name, since they get
// a single result back.
void Check(bool ok, const fs::path& path)
{
    if (!ok)
    {
        std::fprintf(stderr, "generate_models: cannot write %s\n", path.string().c_str());
        failed = true;
    }
}

// Makes the parent folders first, because an ofstream does not create them. Binary mode keeps "\n"
// as one byte on each platform. A stream that would not open ignores the text and tests false, so
// the one Check covers that case too.
void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    Check(static_cast<bool>(out), path);
}

// One ANIMATION element. The file is written as given: the lower actions carry a "LowerBody/"
// prefix, while equipment motions are bare names beside their XML file.
struct XmlAnimation
{
    std::string name;
    std::string file;
    bool repeat;
    float fadeIn;
};

// Builds the document by joining strings, with nothing escaped, so names and files must not
// contain characters such as & or <. The order of the list is kept, and an empty list gives a root
// element with no animations in it.
std::string AnimationXml(const std::string& root, const std::vector<XmlAnimation>& animations)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">\n";
    for (const XmlAnimation& a : animations)
    {
        char fade[16];
        // Two decimals, so 0.25 becomes "0.25" and 0.5 becomes "0.50". The buffer holds 15
        // characters and snprintf would cut anything longer.
        std::snprintf(fade, sizeof fade, "%.2f", static_cast<double>(a.fadeIn));
        xml += "  <ANIMATION NAME=\"" + a.name + "\">\n    <ANIMATION_FILENAME>" + a.file +
               "</ANIMATION_FILENAME>\n    <REPEAT>" + (a.repeat ? "true" : "false") + "</REPEAT>\n    <FADEIN>" +
               fade + "</FADEIN>\n  </ANIMATION>\n";
    }
    return xml + "</" + root + ">\n";
}

// One block of ModelParts.cfg. An empty mesh, texture or animations string means that its line is
// left out of the block, not written with an empty value.
struct PartLine
{
    std::string name;
    int id;
    std::string accessory;
    std::string mesh;
    std::string texture;
    std::string animations;
};

// Writes the blocks in the order given. The heading promises body regions, then equipment, then
// accessories, and it is WriteKind that has to add them in that order.
std::string PartsList(const std::string& kind, const std::vector<PartLine>& parts)
{
    std::string text = "# The parts of the model " + kind +
                       ": regions of the body meshes (Accessory = No), then\n"
                       "# equipment (Equip) and the accessories a uniform puts on. The Id is\n"
                       "# the material thread of the part's submesh.\n";
    for (const PartLine& p : parts)
    {
        text += "\nName = " + p.name + "\nId = " + std::to_string(p.id) + "\nAccessory = " + p.accessory + "\n";
        if (!p.mesh.empty())
            text += "Mesh = " + p.mesh + "\n";
        if (!p.texture.empty())
            text += "DefaultTexture = " + p.texture + "\n";
        if (!p.animations.empty())
            text += "Animations = " + p.animations + "\n";
    }
    return text;
}

// Runs parallel to kRegionIds: entry i of one belongs to entry i of the other, and WriteKind walks
// both with a fixed count of nine. A new region needs a line in both arrays and a new count there.
const char* const kRegions[] = {"Head", "ShirtFront", "ShirtBack", "ArmLeft", "ArmRight", "Hands",
                                "LegLeft", "LegRight", "Shoes"};
// The same ids stand beside the same names in JamesUniform and SallyUniform, where they tie a
// material to its region. Changing one here means changing it there too.
const int kRegionIds[] = {1000, 1001, 1002, 1003, 1004, 1005, 4000, 4001, 4002};

// What differs between the two figures. The name labels the files and picks the uniform folder,
// while the folder is where the model data goes; for James these are "James" and "Male01".
struct KindFiles
{
    std::string name;    // James, Sally
    std::string folder;  // Male01, Sally
    Kind kind;
    Build build;
};

// The lower skeleton and its motions, shared by both kinds.
std::vector<std::string> WriteLowerBody(const fs::path& data)
{
    const fs::path folder = data / "LowerBody";
    const Skeleton skeleton = LowerSkeleton();
    Check(skeleton.Save(folder / "lower.xsf"), folder / "lower.xsf");
    // Keeps the order of LowerSlotCycles. WriteKind turns this list into the animation lines of
    // the bottom .cfg, where the position of a line is its slot number, so sorting or skipping an
    // entry would shift the slots after it.
    std::vector<std::string> slotFiles;
    for (const NamedClip& cycle : LowerSlotCycles(skeleton))
    {
        Check(cycle.clip.Save(folder / cycle.file), folder / cycle.file);
        slotFiles.push_back(cycle.file);
    }
    std::vector<XmlAnimation> actions;
    // Matched by position with the clips of LowerActions, so both must have the same order, and
    // there must not be more clips than the four names here.
    const char* const names[] = {"None", "Kneel", "Lunge", "Sit"};
    int i = 0;
    for (const NamedClip& action : LowerActions(skeleton))
    {
        Check(action.clip.Save(folder / action.file), folder / action.file);
        // The actions play once, with a fade-in of 0.50. Their path starts at the data folder,
        // unlike the bare names in the equipment's XML.
        actions.push_back({names[i++], "LowerBody/" + action.file, false, 0.5f});
    }
    WriteText(folder / "lowerAnimations.xml", AnimationXml("REGION", actions));
    return slotFiles;
}

// Writes one figure from its skeleton outwards. The parts list grows along the way: nine body
// regions, then equipment, then accessories. It is written only once the last of them is in. The
// slot files must come from WriteLowerBody, in its order.
void WriteKind(const fs::path& root, const KindFiles& k, const std::vector<std::string>& slotFiles)
{
    const fs::path data = root / "data";
    const fs::path folder = data / k.folder;
    const Skeleton upper = UpperSkeleton(k.build);
    // Meshes and poses are built against the unshifted upper skeleton. The shift is added on the
    // way to disk to the skeleton, the body mesh, the equipment with its motions and the
    // accessories, so that they still fit each other. Building from the shifted skeleton as well
    // would move them twice.
    const Vec3 shift = k.build.shift;
    Check(upper.Shifted(shift).Save(folder / "upper.xsf"), folder / "upper.xsf");

    Mesh lowerMesh = LowerBody(k.kind, LowerSkeleton());
    Check(lowerMesh.Save(folder / "lowerBody_mesh.xmf"), folder / "lowerBody_mesh.xmf");
    Mesh upperMesh = UpperBody(k.kind, upper);
    upperMesh.Translate(shift);
    Check(upperMesh.Save(folder / "upperBody_mesh.xmf"), folder / "upperBody_mesh.xmf");

    // Two path lines, because the skeleton and cycles come from the shared folder and the mesh
    // from the figure's own. Each path stands before the names that belong to it.
    std::string bottom = "# Lower body of " + k.name + ": the shared skeleton and its 24 slot cycles\n"
                         "# (slot k is animation k), then the kind's own legs.\npath = data/LowerBody/\n"
                         "skeleton = lower.xsf\n";
    for (const std::string& file : slotFiles)
        bottom += "animation = " + file + "\n";
    bottom += "path = data/" + k.folder + "/\nmesh = lowerBody_mesh.xmf\n";
    WriteText(data / (k.folder + "Bottom.cfg"), bottom);

    std::vector<PartLine> parts;
    // Regions are submeshes of the body mesh, so they name no mesh of their own, only an id and a
    // default texture such as "Head.png".
    for (int i = 0; i < 9; ++i)
        parts.push_back({kRegions[i], kRegionIds[i], "No", "", std::string(kRegions[i]) + ".png", ""});

    // The text of the top .cfg, finished in the branch for the kind. File names are spelled out
    // there, so they must stay equal to the names that JamesBodyPoses and the equipment models
    // give their files.
    std::string top = "# Upper body of " + k.name + ": mesh 0 is the body";
    std::vector<EquipmentModel> equipment;
    if (k.kind == Kind::James)
    {
        for (const NamedClip& pose : JamesBodyPoses(upper))
            Check(pose.clip.Save(folder / pose.file), folder / pose.file);
        equipment = JamesEquipment(upper);
        top += "; the last mesh is the\n# cymbal pair's left plate, so that the cymbal part's mesh follows it.\n"
               "path = data/Male01/\nskeleton = upper.xsf\nanimation = attention.xaf\nanimation = play.xaf\n"
               "animation = pop.xaf\nmesh = upperBody_mesh.xmf\nmesh = cymbalLeft18_mesh.xmf\n";
    }
    else
    {
        equipment = SallyEquipment(upper);
        top += "; the last mesh is the\n# raised flag, so that the flag part's (lowered) mesh follows it.\n"
               "path = data/Sally/\nskeleton = upper.xsf\nmesh = upperBody_mesh.xmf\nmesh = guardFlag_mesh.xmf\n";
    }
    WriteText(data / (k.folder + "Top.cfg"), top);

    // Not const, because Translate moves a mesh in place. Each mesh must pass here just once, or
    // it would be shifted again.
    for (EquipmentModel& model : equipment)
    {
        for (auto& [file, mesh] : model.meshes)
        {
            mesh.Translate(shift);
            Check(mesh.Save(folder / file), folder / file);
        }
        std::vector<XmlAnimation> xml;
        for (const EquipmentAnimation& animation : model.animations)
        {
            Check(animation.clip.Save(folder / animation.file, shift), folder / animation.file);
            xml.push_back({animation.name, animation.file, animation.repeat, 0.25f});
        }
        // "Rifle" gives "RifleAnimations.xml", and the same string goes into the part's block so
        // that the two agree. The part takes the first mesh of the model, so a model needs at
        // least one mesh and their order matters.
        const std::string animations = model.name + "Animations.xml";
        WriteText(folder / animations, AnimationXml("EQUIPMENT", xml));
        // The part's mesh: the instrument's own, the lowered flag.
        parts.push_back({model.name, model.id, "Equip", model.meshes.front().first, "", animations});
    }

    // Collected for WriteUniforms, which gives an accessory a default image and shape unless the
    // uniform already dresses a region of that name.
    std::vector<AccessoryName> accessoryNames;
    for (Accessory& accessory : Accessories(k.kind, upper))
    {
        accessory.shape.Translate(shift);
        Check(accessory.shape.Save(folder / accessory.mesh), folder / accessory.mesh);
        parts.push_back({accessory.name, accessory.id, accessory.slot, accessory.mesh, accessory.name + ".png", ""});
        accessoryNames.push_back({accessory.name, accessory.id, accessory.mesh});
    }
    WriteText(folder / "ModelParts.cfg", PartsList(k.name, parts));

    // James's uniform puts the shako on by its mesh file name; Sally's starts with no accessory.
    const bool james = k.kind == Kind::James;
    Check(WriteUniforms(root, k.name, james ? JamesUniform() : SallyUniform(), accessoryNames,
                        james ? std::vector<std::string>{"shako_mesh.xmf"} : std::vector<std::string>{}),
          root / "Uniforms" / k.name);
}

// The marker does not move its limbs, so its skeleton is a single root bone at the origin, with
// parent -1 for none.
void WriteMarker(const fs::path& data)
{
    const fs::path folder = data / "LowPolyMarker";
    Skeleton skeleton;
    skeleton.Add("Root", -1, Vec3());
    Check(skeleton.Save(folder / "marker.xsf"), folder / "marker.xsf");
    Check(MarkerPawn().Save(folder / "marker_mesh.xmf"), folder / "marker_mesh.xmf");
    Check(WriteMarkerMaterial(folder / "marker_material.xrf"), folder / "marker_material.xrf");
    WriteText(data / "LowPolyMarker.cfg", "# The low-poly performer marker: one mesh, one material, recoloured\n"
                                          "# per performer.\npath = data/LowPolyMarker/\nskeleton = marker.xsf\n"
                                          "mesh = marker_mesh.xmf\nmaterial = marker_material.xrf\n");
}
} // namespace

// Returns 0 when the files were written, 1 when a write failed and 2 for a wrong call, in which
// case nothing is written.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: generate_models <output folder>\n");
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path data = root / "data";
    WriteMarker(data);
    // Must come before both WriteKind calls, as each lists these cycle files in its own bottom
    // .cfg.
    const std::vector<std::string> slotFiles = WriteLowerBody(data);
    WriteKind(root, {"James", "Male01", Kind::James, kJamesBuild}, slotFiles);
    WriteKind(root, {"Sally", "Sally", Kind::Sally, kSallyBuild}, slotFiles);
    Check(WriteEquipmentMaterials(root / "bitmaps" / "Equipment"), root / "bitmaps" / "Equipment");
    // The folder says where to write and the string is the same place as seen from the output
    // root.
    for (const StagedModel& model : PitModels())
        Check(WriteStagedModel(data / "Pit", "data/Pit/", model), data / "Pit" / model.name);
    for (const StagedModel& model : VenueModels())
        Check(WriteStagedModel(data / "Extras", "data/Extras/", model), data / "Extras" / model.name);
    return failed ? 1 : 0;
}
