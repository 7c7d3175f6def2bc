// The generated figures against what the program relies on: every model
// configuration loads without a logged line; the lower body's animations
// sit in the slots the motion types address and move the feet the way their
// slot says; the cymbal and flag meshes sit where the equipment code looks;
// the default uniforms dress every region; every material map is a power of
// two and images run top row first; a figure stays within its triangle
// budget.
#include "core/KeyValueFile.h"
#include "core/TgaImage.h"
#include "models/CalCoreModelLoader.h"
#include "models/ModelGroup.h"
#include "models/ModelPart.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

#include <cal3d/bone.h>
#include <cal3d/corebone.h>
#include <cal3d/corematerial.h>
#include <cal3d/coremesh.h>
#include <cal3d/coremodel.h>
#include <cal3d/coreskeleton.h>
#include <cal3d/coresubmesh.h>
#include <cal3d/mixer.h>
#include <cal3d/model.h>
#include <cal3d/skeleton.h>

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/utils.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using testsupport::LogCapture;

// Loads the generated files through Cal3D and the program's own loaders and checks the properties
// that other code addresses by number, name or position. The helpers turn files into plain values
// (file lists, a foot's path, image sizes, triangle counts, a tree's bytes), and the tests compare
// these with fixed tables and limits. Paths are relative, so the working folder must hold the
// data, Uniforms and bitmaps folders and the generator. Each test loads what it needs and leaves
// no state for another; only the last one runs the generator, into temporary folders.
std::vector<fs::path> FilesUnder(const fs::path& root, const std::string& extension)
{
    std::vector<fs::path> files;
    // A missing root throws here, so the calling test fails instead of passing over an empty list.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes the files come up in the same order on
    // every run.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(GeneratedAssets, EveryModelConfigurationLoadsWithoutALoggedLine)
{
    int loaded = 0;
    for (const fs::path& file : FilesUnder("data", ".cfg"))
    {
        // It shares the extension but is neither loaded as a core model nor counted.
        if (file.filename() == "ModelParts.cfg")
            continue;
        SCOPED_TRACE(file.string());
        // Made anew for each file, so the count below belongs to that file alone.
        LogCapture log;
        EXPECT_TRUE(CalCoreModelLoader().LoadCalCoreModel(file.string()));
        EXPECT_EQ(0, log.Count(wxLOG_Warning) + log.Count(wxLOG_Error));
        ++loaded;
    }
    // The marker and both halves of both kinds.
    EXPECT_GE(loaded, 5);
}

// Where the left foot goes over one cycle of an animation played alone: its
// range along each axis, and where it is at the step's start (t = 0) and a
// quarter later.
struct FootPath
{
    // The low and high corners are taken axis by axis, so neither needs to be a point the foot
    // really passed through.
    CalVector low, high, start, quarter;
};

// Plays the animation alone on a temporary instance and samples the foot bone at sixteen times,
// from 0 to 15/16. The time 1 is left out, as in a one-second cycle it would repeat the sample at
// 0. The core model is only borrowed and must outlive the call.
FootPath LeftFoot(CalCoreModel* core, int animation)
{
    CalModel model(core);
    model.getMixer()->blendCycle(animation, 1.0f, 0.0f);
    // The mixer needs one update before a time is set, or that time is lost.
    model.update(0.0f);
    // The extremes start inside out, so the first sample replaces both on every axis.
    FootPath path{CalVector(1e9f, 1e9f, 1e9f), CalVector(-1e9f, -1e9f, -1e9f), CalVector(), CalVector()};
    for (int k = 0; k < 16; ++k)
    {
        model.getMixer()->setAnimationTime(static_cast<float>(k) / 16.0f);
        // A step of zero applies the time just set without moving past it; the bone's absolute
        // position is only right after this.
        model.update(0.0f);
        const CalVector p = model.getSkeleton()->getBone(3)->getTranslationAbsolute();
        path.low = CalVector(std::min(path.low.x, p.x), std::min(path.low.y, p.y), std::min(path.low.z, p.z));
        path.high = CalVector(std::max(path.high.x, p.x), std::max(path.high.y, p.y), std::max(path.high.z, p.z));
        if (k == 0)
            path.start = p;
        // Sample 4 is at time 4/16 = 0.25.
        if (k == 4)
            path.quarter = p;
    }
    return path;
}

TEST(GeneratedAssets, LowerBodySlotsMoveTheFeetAsTheirSlotsSay)
{
    const CoreModelPtr lower = CalCoreModelLoader().LoadCalCoreModel("data/Male01Bottom.cfg");
    ASSERT_TRUE(lower);
    // The count must be exact because the loop below uses the same number as animation id and as
    // index into the slot table.
    ASSERT_EQ(24, lower->getCoreAnimationCount());
    enum Way
    {
        Still,
        Marking,
        Forward,
        Right,
        Left,
        Backward,
    };
    // Slot k: its way, and its step size rank within its group (0 tiny,
    // 1 thirty inches, 2 forty-five inches).
    const struct
    {
        Way way;
        int size;
    } slots[24] = {{Still, 0},   {Marking, 0},  {Forward, 0},  {Forward, 1},  {Forward, 1},  {Forward, 2},
                   {Forward, 0}, {Forward, 1},  {Forward, 2},  {Right, 0},    {Right, 1},    {Right, 2},
                   {Left, 0},    {Left, 1},     {Left, 2},     {Backward, 0}, {Backward, 1}, {Backward, 2},
                   {Right, 0},   {Right, 1},    {Right, 2},    {Left, 0},     {Left, 1},     {Left, 2}};
    // Indexed first by way, then by slot number; the six entries match the six values of Way.
    std::map<int, float> reachOf[6];
    for (int k = 0; k < 24; ++k)
    {
        SCOPED_TRACE("slot " + std::to_string(k));
        const FootPath path = LeftFoot(lower.get(), k);
        const float x = path.high.x - path.low.x, y = path.high.y - path.low.y, z = path.high.z - path.low.z;
        switch (slots[k].way)
        {
        case Still:
            // The ranges cannot be negative, so a small sum means that the foot stays put on every
            // axis.
            EXPECT_LT(x + y + z, 0.01f);
            break;
        case Marking:
            // Mostly up and down: a lift of 10 allows less than 6 of sideways and lengthwise
            // travel together. These are unscaled model units.
            EXPECT_GT(z, 8.0f);
            EXPECT_LT(x + y, z * 0.6f);
            break;
        case Forward:
        case Backward:
            // Figures face negative y. A foot that is ahead at the start of a forward step
            // therefore has a smaller y then than a quarter later, when the body has caught up;
            // backward is the reverse.
            EXPECT_GT(y, x);
            // At the step's start the left foot is ahead in the way of travel.
            if (slots[k].way == Forward)
                EXPECT_LT(path.start.y, path.quarter.y);
            else
                EXPECT_GT(path.start.y, path.quarter.y);
            reachOf[slots[k].way][k] = y;
            break;
        case Right:
        case Left:
            // A crab step may also swing lengthwise, but only so far: a y range of 50 needs an x
            // range above 40. The right of a figure facing negative y is negative x, hence the
            // signs below.
            EXPECT_GT(x, y * 0.8f);
            if (slots[k].way == Right)
                EXPECT_LT(path.start.x, path.quarter.x);
            else
                EXPECT_GT(path.start.x, path.quarter.x);
            reachOf[slots[k].way][k] = x;
            break;
        }
    }
    // Within a group, longer steps reach further.
    for (int first : {2, 6, 9, 12, 15, 18, 21})
    {
        const int way = slots[first].way;
        // The first forward group has four slots, 2 to 5, the others three, such as 9 to 11. Only
        // the ends of a group are compared, not the slots between them.
        const int last = first == 2 ? 5 : first + 2;
        EXPECT_LT(reachOf[way][first], reachOf[way][last]) << "group from slot " << first;
    }
}

TEST(GeneratedAssets, KindsPutTheirMeshesWhereTheEquipmentCodeLooks)
{
    const struct
    {
        const char* kind;
        const char* folder;
        const char* part;       // the neighbour-sensitive part
        const char* partMesh;
        const char* neighbour;  // the core mesh just before it
    } kinds[] = {{"James", "Male01", "cymbal", "cymbal_mesh.xmf", "cymbalLeft18_mesh.xmf"},
                 {"Sally", "Sally", "Flag", "guardFlagDown_mesh.xmf", "guardFlag_mesh.xmf"}};
    const CoreModelPtr lowerAlone = CalCoreModelLoader().LoadCalCoreModel("data/SallyBottom.cfg");
    for (const auto& k : kinds)
    {
        SCOPED_TRACE(k.kind);
        // Opened before the group is made, so it also catches what the loading logs.
        LogCapture log;
        ModelGroup group(k.kind);
        ASSERT_TRUE(group.LoadModelFiles(k.folder));
        EXPECT_EQ(0, log.Count(wxLOG_Warning) + log.Count(wxLOG_Error));
        CalCoreModel* upper = group.GetUpperCoreModel();
        CalCoreModel* lower = group.GetLowerCoreModel();

        const ModelPart* part = group.GetPart(k.part);
        ASSERT_NE(nullptr, part);
        EXPECT_EQ(k.partMesh, upper->getCoreMesh(part->coreMeshId)->getName());
        // The part's mesh id minus one must be the named neighbour, so a mesh loaded between the
        // two fails here even when both names still exist.
        EXPECT_EQ(k.neighbour, upper->getCoreMesh(part->coreMeshId - 1)->getName());
        // The first part after the regions.
        const auto& parts = group.GetParts();
        const auto firstOther = std::find_if(parts.begin(), parts.end(), [](const auto& p) { return p->accessory != "No"; });
        EXPECT_EQ(k.part, (*firstOther)->name);

        // Threads: regions below 1800 (upper) or from 4000 (lower),
        // equipment 1800-2099, each found in its half; mesh 0 is the body.
        std::set<int> ids;
        for (const auto& p : parts)
        {
            SCOPED_TRACE(std::string(p->name.utf8_str()));
            // The insert reports false for an id already seen, so no two parts of a kind may share
            // a thread, even across the two halves.
            EXPECT_TRUE(ids.insert(p->bodyPartId).second);
            const bool equipment = p->accessory == "Equip";
            // Compared as equal truths, this works both ways: equipment outside 1800-2099 fails,
            // and so does anything else inside it.
            EXPECT_EQ(equipment, p->bodyPartId >= 1800 && p->bodyPartId <= 2099);
            EXPECT_GE(p->coreMeshId, 0);
            if (p->accessory == "No")
                EXPECT_EQ(0, p->coreMeshId);
            // Says that an id from 4000 up must belong to a region. For 1710 both sides are false
            // and it passes; for 4002 on an "Equip" part the left is true and the right false, and
            // it fails.
            EXPECT_EQ(p->bodyPartId >= 4000, p->accessory == "No" && p->bodyPartId >= 4000);
            // The animation name is built from the part's name, so the part "cymbal" needs
            // "cymbalAttention_animation.xaf" and its Play and Pop fellows. Renaming a part
            // without its files breaks this.
            if (equipment && std::string(k.kind) == "James")
                for (const char* pose : {"Attention", "Play", "Pop"})
                    EXPECT_NE(-1, upper->getCoreAnimationId(std::string(p->name.utf8_str()) + pose + "_animation.xaf"));
            if (equipment && std::string(k.kind) == "Sally")
            {
                // Guard equipment needs a repeating "Set" to hold and, checked below, at least one
                // animation that plays once and has a loaded id.
                const ModelAnimation* set = FindEquipmentItemByName(const_cast<ModelPart*>(p.get()), "Set");
                ASSERT_NE(nullptr, set);
                EXPECT_TRUE(set->repeat);
                EXPECT_TRUE(std::any_of(p->animations.begin(), p->animations.end(),
                                        [](const ModelAnimation& a) { return !a.repeat && a.calId >= 0; }));
            }
        }
        if (std::string(k.kind) == "Sally")
            EXPECT_NE(nullptr, FindEquipmentItemByName(group.GetPart("Flag"), "Spin"));
        else
            EXPECT_GE(upper->getCoreAnimationCount(), 3);

        // The lower body: 24 slots, then "None" and the actions, at most 32.
        EXPECT_EQ(1u, group.GetLowerAnimations().count("None"));
        EXPECT_LE(lower->getCoreAnimationCount(), 32);
        // Slots 0 to 23 come first, so "None" must get id 24. With the limit of 32 this leaves ids
        // 25 to 31 for actions.
        EXPECT_EQ(24, group.GetLowerAnimations().at("None").calId);
        // Bone 0 is the same point in all three skeletons.
        const CalVector hip = lowerAlone->getCoreSkeleton()->getCoreBone(0)->getTranslation();
        for (CalCoreModel* model : {upper, lower})
        {
            const CalVector root = model->getCoreSkeleton()->getCoreBone(0)->getTranslation();
            EXPECT_FLOAT_EQ(hip.z, root.z);
            EXPECT_FLOAT_EQ(hip.y, root.y);
        }
    }
}

// Cal3D loads nothing into a core model that has no skeleton.
struct CheckModel : CalCoreModel
{
    // The marker's skeleton serves just to let loading work; the tests using this model read
    // materials and meshes, not bones.
    CheckModel() : CalCoreModel("check") { loadCoreSkeleton("data/LowPolyMarker/marker.xsf"); }
};

bool PowerOfTwo(int n)
{
    // Taking one away flips the lowest set bit and those below it: 64 & 63 is 0, but 96 & 95
    // leaves 64. Zero is refused, so an image that did not read, with size (0, 0), fails too.
    return n > 0 && (n & (n - 1)) == 0;
}

// The size of an image file; (0, 0) when it does not read.
wxSize ImageSize(const fs::path& file)
{
    if (file.extension() == ".tga")
    {
        TgaImage tga;
        return tga.LoadTga(file.string().c_str()) ? wxSize(tga.GetWidth(), tga.GetHeight()) : wxSize();
    }
    wxInitAllImageHandlers();
    wxImage image;
    // Silences the image library while loading; a bad file shows up through the size instead.
    wxLogNull quiet;
    return image.LoadFile(file.string()) ? image.GetSize() : wxSize();
}

TEST(GeneratedAssets, EveryMaterialMapIsAPowerOfTwoImage)
{
    int maps = 0;
    for (const char* root : {"data", "Uniforms", "bitmaps/Equipment"})
        for (const fs::path& file : FilesUnder(root, ".xrf"))
        {
            SCOPED_TRACE(file.string());
            CheckModel model;
            const int id = model.loadCoreMaterial(file.string());
            ASSERT_GE(id, 0);
            CalCoreMaterial* material = model.getCoreMaterial(id);
            for (int map = 0; map < material->getMapCount(); ++map)
            {
                // Map names are relative to the folder of the material file, not to the root
                // searched.
                const wxSize size = ImageSize(file.parent_path() / material->getMapFilename(map));
                EXPECT_TRUE(PowerOfTwo(size.x) && PowerOfTwo(size.y)) << material->getMapFilename(map);
                ++maps;
            }
        }
    // Without this the test would pass if no material with a map were found.
    EXPECT_GT(maps, 0);
}

TEST(GeneratedAssets, DefaultUniformsDressEveryRegion)
{
    for (const char* kind : {"James", "Sally"})
    {
        SCOPED_TRACE(kind);
        ModelGroup group(kind);
        ASSERT_TRUE(group.LoadUniformParts(std::string("data/") + (std::string(kind) == "James" ? "Male01" : "Sally")));
        const std::string folder = std::string("Uniforms/") + kind;
        std::map<int, std::string> materials;
        KeyValueFile profile;
        ASSERT_EQ(KeyValueFile::Status::kOk, profile.Read(folder + "/Stridera.uni"));
        std::vector<std::string> worn;
        for (const KeyValueFile::Entry& entry : profile.GetEntries())
        {
            // A profile may name several accessories under the same key, so they are gathered in a
            // list, while the numeric keys are thread ids that each map to one material file.
            if (entry.key == "Accessory")
                worn.push_back(entry.value);
            else if (std::isdigit(static_cast<unsigned char>(entry.key[0])))
                materials[std::stoi(entry.key)] = entry.value;
        }
        for (const auto& part : group.GetParts())
        {
            const std::string name(part->name.utf8_str());
            SCOPED_TRACE(name);
            const bool wornAccessory =
                std::find(worn.begin(), worn.end(), std::string(part->mesh.utf8_str())) != worn.end();
            // Regions are always dressed, accessories only when the profile wears their mesh; the
            // others need no material line.
            if (part->accessory == "No" || wornAccessory)
            {
                // Stops before the lookup below, which would otherwise insert an empty file name
                // for a missing thread.
                ASSERT_EQ(1u, materials.count(part->bodyPartId));
                CheckModel model;
                EXPECT_GE(model.loadCoreMaterial(folder + "/Stridera/" + materials[part->bodyPartId]), 0);
            }
            if (part->accessory == "Equip")
                continue;
            // The uniform editor's default image and shape of every region and
            // accessory.
            const std::string group = name.rfind("Sash", 0) == 0 ? "Sash" : name;
            // Parts whose names begin with "Sash" share one folder, but the shape file checked
            // next still carries the part's own name.
            EXPECT_TRUE(fs::exists(folder + "/Basics/" + group + "/" + std::string(part->defaultTexture.utf8_str())));
            EXPECT_TRUE(fs::exists(folder + "/Shapes/" + group + "/" + name + "_Default.tga"));
        }
    }
}

// The correlation of height and v over a submesh's vertices.
float HeightAgainstV(CalCoreSubmesh& submesh)
{
    // Positions and texture coordinates run in parallel, one pair for each vertex; the first set
    // of coordinates is used.
    const auto& vertices = submesh.getVectorVertex();
    const auto& uv = submesh.getVectorVectorTextureCoordinate()[0];
    const float n = static_cast<float>(vertices.size());
    // Each term is divided by the count before adding, so these end up as the means.
    float mz = 0, mv = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        mz += vertices[i].position.z / n;
        mv += uv[i].v / n;
    }
    float szv = 0, szz = 0, svv = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        const float dz = vertices[i].position.z - mz, dv = uv[i].v - mv;
        szv += dz * dv;
        szz += dz * dz;
        svv += dv * dv;
    }
    // The result lies between -1 and 1, whatever the units of height. If height or v does not vary
    // at all this is zero over zero, and the resulting NaN fails the caller's less-than check.
    return szv / std::sqrt(szz * svv);
}

TEST(GeneratedAssets, RegionImagesRunTopRowFirstDownTheBody)
{
    for (const char* folder : {"Male01", "Sally"})
        for (const char* mesh : {"upperBody_mesh.xmf", "lowerBody_mesh.xmf"})
        {
            CheckModel model;
            const int id = model.loadCoreMesh(std::string("data/") + folder + "/" + mesh);
            ASSERT_GE(id, 0);
            CalCoreMesh* core = model.getCoreMesh(id);
            for (int s = 0; s < core->getCoreSubmeshCount(); ++s)
            {
                CalCoreSubmesh* submesh = core->getCoreSubmesh(s);
                const int thread = submesh->getCoreMaterialThreadId();
                // Shoes run along the foot; every other region down the body.
                if (thread == 4002)
                    continue;
                SCOPED_TRACE(std::string(folder) + " thread " + std::to_string(thread));
                // Row 0 is the top of the image, so v must grow as height falls and the
                // correlation must be clearly negative. The limit of -0.5 leaves room for regions
                // whose v does not follow height exactly.
                EXPECT_LT(HeightAgainstV(*submesh), -0.5f);
            }
        }
}

int Triangles(CalCoreModel& model, const std::string& file)
{
    // Faces are added up over all submeshes, since a mesh is split by material thread.
    const int id = model.loadCoreMesh(file);
    int faces = 0;
    CalCoreMesh* mesh = model.getCoreMesh(id);
    for (int s = 0; s < mesh->getCoreSubmeshCount(); ++s)
        faces += mesh->getCoreSubmesh(s)->getFaceCount();
    return faces;
}

TEST(GeneratedAssets, AFigureWithItsEquipmentStaysSmall)
{
    CheckModel model;
    // Both body halves and the shako are the fixed part of the figure, on which each piece of
    // equipment is added.
    const int james = Triangles(model, "data/Male01/upperBody_mesh.xmf") +
                      Triangles(model, "data/Male01/lowerBody_mesh.xmf") + Triangles(model, "data/Male01/shako_mesh.xmf");
    EXPECT_LE(james + Triangles(model, "data/Male01/trumpet_mesh.xmf"), 1500);
    int heaviest = 0;
    // Body meshes are skipped because they are already in the sum. The heaviest remaining mesh
    // stands for the worst single item: a figure of 1200 would leave it 600.
    for (const fs::path& file : FilesUnder("data/Male01", ".xmf"))
        if (file.filename().string().find("Body") == std::string::npos)
            heaviest = std::max(heaviest, Triangles(model, file.string()));
    EXPECT_LE(james + heaviest, 1800);
    const int sally = Triangles(model, "data/Sally/upperBody_mesh.xmf") +
                      Triangles(model, "data/Sally/lowerBody_mesh.xmf") + Triangles(model, "data/Sally/guardFlag_mesh.xmf");
    EXPECT_LE(sally, 1600);
}

// Every file of the tree under the root, by its path below it, with its bytes.
std::map<std::string, std::string> Tree(const fs::path& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = testsupport::ReadBytes(entry.path());
    return files;
}

TEST(GeneratedAssets, TwoRunsOfTheGeneratorWriteTheSameBytes)
{
    const std::string first = testsupport::TempFolder("generated/first");
    const std::string second = testsupport::TempFolder("generated/second");
    // A synchronous run returns the program's exit code, or -1 when it cannot be started, so this
    // catches both kinds of failure.
    ASSERT_EQ(0, wxExecute("./generate_models " + first, wxEXEC_SYNC));
    ASSERT_EQ(0, wxExecute("./generate_models " + second, wxEXEC_SYNC));
    const auto a = Tree(first), b = Tree(second);
    // Two empty trees would also be equal; the minimum count shows that the generator really wrote
    // its files.
    EXPECT_GT(a.size(), 300u);
    // Compared as a plain truth value, so a difference does not print the contents of all the
    // files.
    EXPECT_TRUE(a == b);
}
} // namespace
