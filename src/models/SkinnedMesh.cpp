#include "models/SkinnedMesh.h"

#include <cal3d/bone.h>
#include <cal3d/coresubmesh.h>
#include <cal3d/mesh.h>
#include <cal3d/model.h>
#include <cal3d/renderer.h>
#include <cal3d/skeleton.h>
#include <cal3d/submesh.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>

namespace
{
// A bone's transform as skinning reads it: the rotation's rows, then the
// translation in bone space.
constexpr std::size_t kBoneFloats = 12;

long layoutsBuilt = 0;

bool SameColour(const unsigned char* a, const unsigned char* b)
{
    return std::memcmp(a, b, 4) == 0;
}

bool SameColours(const SkinnedMesh::Slot& a, const SkinnedMesh::Slot& b)
{
    return SameColour(a.ambient, b.ambient) && SameColour(a.diffuse, b.diffuse) && SameColour(a.specular, b.specular);
}

// Drawn in a group: untextured, with a vertex colour that can stand for
// both its ambient and its diffuse colour.
bool DrawnInGroup(const SkinnedMesh::Slot& slot)
{
    return !slot.textured && SameColour(slot.ambient, slot.diffuse);
}

// The same submeshes in the same materials, drawn in the same draws: the
// colours may differ where that does not move a submesh between draws.
bool SameLayout(const SkinnedMesh::Slot& a, const SkinnedMesh::Slot& b)
{
    return a.coreSubmesh == b.coreSubmesh && a.meshId == b.meshId && a.submeshId == b.submeshId &&
           a.materialId == b.materialId && a.vertexCount == b.vertexCount && a.faceCount == b.faceCount &&
           a.mapCount == b.mapCount && a.textured == b.textured && DrawnInGroup(a) == DrawnInGroup(b) &&
           (!DrawnInGroup(a) || SameColour(a.specular, b.specular));
}

bool SameLayoutAndColours(const SkinnedMesh::Slot& a, const SkinnedMesh::Slot& b)
{
    return SameLayout(a, b) && SameColours(a, b);
}

template <class Same>
bool SameSlots(const std::vector<SkinnedMesh::Slot>& a, const std::vector<SkinnedMesh::Slot>& b, Same same)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

// The layouts in use, by every instance: one an instance gives up goes
// with it.
std::vector<std::weak_ptr<SkinnedMesh::Layout>>& LayoutsInUse()
{
    static std::vector<std::weak_ptr<SkinnedMesh::Layout>> layouts;
    return layouts;
}

std::shared_ptr<SkinnedMesh::Layout> FindInUse(const std::vector<SkinnedMesh::Slot>& read)
{
    auto& layouts = LayoutsInUse();
    layouts.erase(std::remove_if(layouts.begin(), layouts.end(), [](const auto& l) { return l.expired(); }),
                  layouts.end());
    for (const auto& entry : layouts)
    {
        std::shared_ptr<SkinnedMesh::Layout> layout = entry.lock();
        if (layout && SameSlots(read, layout->slots, SameLayoutAndColours))
            return layout;
    }
    return nullptr;
}

// The skinned vertices in use, by every instance, under the hash of their
// pose: an instance whose layout and pose match takes them rather than
// skinning its own. Vertices the library skinned are not listed: they
// depend on more than the pose.
using SkinnedInUse = std::unordered_multimap<std::size_t, std::weak_ptr<SkinnedMesh::Skinned>>;

SkinnedInUse& SkinnedVerticesInUse()
{
    static SkinnedInUse skinned;
    return skinned;
}

std::shared_ptr<SkinnedMesh::Skinned> FindSkinned(const SkinnedMesh::Layout* layout, const std::vector<float>& pose,
                                                  std::size_t hash)
{
    auto& inUse = SkinnedVerticesInUse();
    auto [first, last] = inUse.equal_range(hash);
    for (auto entry = first; entry != last;)
    {
        std::shared_ptr<SkinnedMesh::Skinned> skinned = entry->second.lock();
        if (!skinned)
        {
            entry = inUse.erase(entry);
            continue;
        }
        if (skinned->layout.get() == layout && skinned->pose == pose)
            return skinned;
        ++entry;
    }
    return nullptr;
}

// Lists the vertices; now and then drops the entries of vertices that went
// with the last instance holding them.
void List(const std::shared_ptr<SkinnedMesh::Skinned>& skinned)
{
    static std::size_t sweepAt = 64;
    auto& inUse = SkinnedVerticesInUse();
    if (inUse.size() >= sweepAt)
    {
        for (auto entry = inUse.begin(); entry != inUse.end();)
            entry = entry->second.expired() ? inUse.erase(entry) : std::next(entry);
        sweepAt = std::max<std::size_t>(64, inUse.size() * 2);
    }
    inUse.emplace(skinned->poseHash, skinned);
}

// Takes the vertices out of the list before they change.
void Unlist(const std::shared_ptr<SkinnedMesh::Skinned>& skinned)
{
    auto& inUse = SkinnedVerticesInUse();
    auto [first, last] = inUse.equal_range(skinned->poseHash);
    for (auto entry = first; entry != last; ++entry)
        if (entry->second.lock() == skinned)
        {
            inUse.erase(entry);
            return;
        }
}

std::size_t PoseHash(const std::vector<float>& pose)
{
    std::size_t hash = pose.size();
    for (float value : pose)
        hash = hash * 1099511628211ULL ^ std::hash<float>()(value);
    return hash;
}

// The library skins a submesh that has springs or morph targets, or an
// influence of a bone the skeleton lacks; the rest is skinned here.
bool SkinnedByLibrary(CalSubmesh& submesh, int boneCount)
{
    CalCoreSubmesh& core = *submesh.getCoreSubmesh();
    if ((core.getSpringCount() > 0 && submesh.hasInternalData()) || submesh.getMorphTargetWeightCount() > 0)
        return true;
    const auto& vertices = core.getVectorVertex();
    const int count = submesh.getVertexCount();
    if (count > static_cast<int>(vertices.size()))
        return true;
    for (int v = 0; v < count; ++v)
        for (const CalCoreSubmesh::Influence& influence : vertices[static_cast<std::size_t>(v)].vectorInfluence)
            if (influence.boneId < 0 || influence.boneId >= boneCount)
                return true;
    return false;
}

// Gives the slot's vertices its diffuse colour.
void Colour(const SkinnedMesh::Slot& slot, std::vector<unsigned char>& colours)
{
    unsigned char* colour = &colours[static_cast<std::size_t>(slot.firstVertex) * 4];
    for (int v = 0; v < slot.vertexCount; ++v)
        std::memcpy(colour + static_cast<std::size_t>(v) * 4, slot.diffuse, 4);
}

// The library's blend of bone transforms, operation for operation, so the
// vertices come out the same: each influence moves the rest position and
// turns the rest normal by its bone, weighted; the normal is made unit.
void SkinVertices(const std::vector<CalCoreSubmesh::Vertex>& vertices, int count, const float* pose, float* out)
{
    for (int v = 0; v < count; ++v, out += 6)
    {
        const CalCoreSubmesh::Vertex& vertex = vertices[static_cast<std::size_t>(v)];
        const CalVector& p = vertex.position;
        const CalVector& n = vertex.normal;
        float x = p.x, y = p.y, z = p.z;
        float nx = n.x, ny = n.y, nz = n.z;
        if (!vertex.vectorInfluence.empty())
        {
            x = y = z = nx = ny = nz = 0.0f;
            for (const CalCoreSubmesh::Influence& influence : vertex.vectorInfluence)
            {
                const float* b = pose + static_cast<std::size_t>(influence.boneId) * kBoneFloats;
                const float w = influence.weight;
                x += w * ((b[0] * p.x + b[1] * p.y + b[2] * p.z) + b[9]);
                y += w * ((b[3] * p.x + b[4] * p.y + b[5] * p.z) + b[10]);
                z += w * ((b[6] * p.x + b[7] * p.y + b[8] * p.z) + b[11]);
                nx += w * (b[0] * n.x + b[1] * n.y + b[2] * n.z);
                ny += w * (b[3] * n.x + b[4] * n.y + b[5] * n.z);
                nz += w * (b[6] * n.x + b[7] * n.y + b[8] * n.z);
            }
        }
        const float scale = 1.0f / std::sqrt(nx * nx + ny * ny + nz * nz);
        out[0] = x;
        out[1] = y;
        out[2] = z;
        out[3] = nx * scale;
        out[4] = ny * scale;
        out[5] = nz * scale;
    }
}
} // namespace

long SkinnedMesh::LayoutsBuilt()
{
    return layoutsBuilt;
}

const std::vector<float>& SkinnedMesh::VerticesAndNormals() const
{
    static const std::vector<float> kNone;
    return _skinned ? _skinned->vertices : kNone;
}

const SkinnedMesh::Layout& SkinnedMesh::prv_Layout() const
{
    static const Layout kNone;
    return _layout ? *_layout : kNone;
}

void SkinnedMesh::Update(CalModel& model, CalRenderer& renderer, bool textures)
{
    // Read into one list for every instance: an instance keeps none.
    thread_local std::vector<Slot> read;
    prv_ReadSlots(model, renderer, textures, read);
    bool relaid = false;
    if (!_layout || !SameSlots(read, _layout->slots, SameLayout))
    {
        _layout = prv_Find(read, model, renderer);
        relaid = true;
    }
    else if (!SameSlots(read, _layout->slots, SameColours))
        prv_Recolour(read);
    const bool moved = prv_ReadPose(model);
    if (relaid || moved || _layout->byLibrary)
        prv_Skin(renderer);
}

void SkinnedMesh::prv_ReadSlots(CalModel& model, CalRenderer& renderer, bool textures, std::vector<Slot>& read)
{
    read.clear();
    std::vector<CalMesh*>& meshes = model.getVectorMesh();
    const int meshCount = renderer.getMeshCount();
    int vertices = 0;
    for (int mesh = 0; mesh < meshCount; ++mesh)
    {
        const int submeshCount = renderer.getSubmeshCount(mesh);
        for (int submesh = 0; submesh < submeshCount; ++submesh)
        {
            if (!renderer.selectMeshSubmesh(mesh, submesh))
                continue;
            CalSubmesh* calSubmesh = meshes[static_cast<std::size_t>(mesh)]->getSubmesh(submesh);
            Slot slot;
            slot.vertexCount = renderer.getVertexCount();
            slot.faceCount = renderer.getFaceCount();
            // A submesh without vertices or faces has nothing to draw.
            if (!calSubmesh || slot.vertexCount <= 0 || slot.faceCount <= 0)
                continue;
            slot.coreSubmesh = calSubmesh->getCoreSubmesh();
            slot.meshId = mesh;
            slot.submeshId = submesh;
            slot.materialId = calSubmesh->getCoreMaterialId();
            slot.mapCount = renderer.getMapCount();
            slot.textured = textures && slot.mapCount > 0 && !slot.coreSubmesh->getVectorVectorTextureCoordinate().empty();
            slot.firstVertex = vertices;
            vertices += slot.vertexCount;
            renderer.getAmbientColor(slot.ambient);
            renderer.getDiffuseColor(slot.diffuse);
            renderer.getSpecularColor(slot.specular);
            read.push_back(slot);
        }
    }
}

std::shared_ptr<SkinnedMesh::Layout> SkinnedMesh::prv_Find(const std::vector<Slot>& read, CalModel& model,
                                                           CalRenderer& renderer)
{
    if (std::shared_ptr<Layout> layout = FindInUse(read))
        return layout;
    std::shared_ptr<Layout> layout = prv_Build(read, model, renderer);
    LayoutsInUse().push_back(layout);
    ++layoutsBuilt;
    return layout;
}

std::shared_ptr<SkinnedMesh::Layout> SkinnedMesh::prv_Build(const std::vector<Slot>& read, CalModel& model,
                                                            CalRenderer& renderer)
{
    auto layout = std::make_shared<Layout>();
    layout->slots = read;
    const std::size_t total = read.empty() ? 0 : static_cast<std::size_t>(read.back().firstVertex + read.back().vertexCount);
    layout->vertexCount = static_cast<int>(total);
    layout->colours.resize(total * 4);
    layout->textureCoordinates.assign(total * 2, 0.0f);
    std::size_t faces = 0;
    for (const Slot& slot : read)
        faces += static_cast<std::size_t>(slot.faceCount) * 3;
    layout->indices.reserve(faces);

    std::vector<CalIndex> submeshFaces;
    auto addFaces = [&](const Slot& slot) {
        renderer.selectMeshSubmesh(slot.meshId, slot.submeshId);
        submeshFaces.resize(static_cast<std::size_t>(slot.faceCount) * 3);
        const int count = renderer.getFaces(submeshFaces.data());
        for (int i = 0; i < count * 3; ++i)
            layout->indices.push_back(submeshFaces[static_cast<std::size_t>(i)] + slot.firstVertex);
    };
    std::vector<CalMesh*>& meshes = model.getVectorMesh();
    const int boneCount = static_cast<int>(model.getSkeleton()->getVectorBone().size());
    for (Slot& slot : layout->slots)
    {
        CalSubmesh& submesh = *meshes[static_cast<std::size_t>(slot.meshId)]->getSubmesh(slot.submeshId);
        slot.byLibrary = SkinnedByLibrary(submesh, boneCount);
        layout->byLibrary = layout->byLibrary || slot.byLibrary;
        Colour(slot, layout->colours);
        if (slot.textured)
        {
            renderer.selectMeshSubmesh(slot.meshId, slot.submeshId);
            renderer.getTextureCoordinates(0, &layout->textureCoordinates[static_cast<std::size_t>(slot.firstVertex) * 2]);
        }
    }

    // Drawn in the model's order, so that where two submeshes meet at one
    // depth the later still wins: runs of submeshes that draw in a group
    // and share a specular colour make one draw.
    std::vector<Draw>& draws = layout->draws;
    const std::vector<Slot>& slots = layout->slots;
    for (std::size_t s = 0; s < slots.size(); ++s)
    {
        const Slot& slot = slots[s];
        const bool group = DrawnInGroup(slot);
        if (group && !draws.empty() && draws.back().group &&
            SameColour(slots[static_cast<std::size_t>(draws.back().slot)].specular, slot.specular))
        {
            addFaces(slot);
            draws.back().indexCount = static_cast<int>(layout->indices.size()) - draws.back().firstIndex;
            continue;
        }
        Draw draw;
        draw.firstIndex = static_cast<int>(layout->indices.size());
        draw.slot = static_cast<int>(s);
        draw.group = group;
        addFaces(slot);
        draw.indexCount = static_cast<int>(layout->indices.size()) - draw.firstIndex;
        draws.push_back(draw);
    }
    return layout;
}

void SkinnedMesh::prv_Recolour(const std::vector<Slot>& read)
{
    // A layout no other instance draws takes the colours itself (the
    // marker, tinted for each performer it stands for); a shared one
    // is left to the others.
    if (_layout.use_count() > 1)
    {
        if (std::shared_ptr<Layout> found = FindInUse(read))
        {
            _layout = found;
            return;
        }
        _layout = std::make_shared<Layout>(*_layout);
        LayoutsInUse().push_back(_layout);
    }
    for (std::size_t s = 0; s < read.size(); ++s)
    {
        Slot& slot = _layout->slots[s];
        std::memcpy(slot.ambient, read[s].ambient, 4);
        std::memcpy(slot.diffuse, read[s].diffuse, 4);
        std::memcpy(slot.specular, read[s].specular, 4);
        Colour(slot, _layout->colours);
    }
}

bool SkinnedMesh::prv_ReadPose(CalModel& model)
{
    const std::vector<CalBone*>& bones = model.getSkeleton()->getVectorBone();
    bool moved = _pose.size() != bones.size() * kBoneFloats;
    if (moved)
        _pose.resize(bones.size() * kBoneFloats);
    float* out = _pose.data();
    for (CalBone* bone : bones)
    {
        const CalMatrix& m = bone->getTransformMatrix();
        const CalVector& t = bone->getTranslationBoneSpace();
        const float row[kBoneFloats] = {m.dxdx, m.dxdy, m.dxdz, m.dydx, m.dydy, m.dydz,
                                        m.dzdx, m.dzdy, m.dzdz, t.x,    t.y,    t.z};
        if (!moved && !std::equal(row, row + kBoneFloats, out))
            moved = true;
        std::memcpy(out, row, sizeof row);
        out += kBoneFloats;
    }
    if (moved)
        _poseHash = PoseHash(_pose);
    return moved;
}

void SkinnedMesh::prv_Skin(CalRenderer& renderer)
{
    const bool shared = !_layout->byLibrary;
    if (shared)
        if (std::shared_ptr<Skinned> found = FindSkinned(_layout.get(), _pose, _poseHash))
        {
            _skinned = found;
            return;
        }
    // Vertices no other instance draws are skinned again in place; shared
    // ones are left to the others.
    if (_skinned && _skinned.use_count() == 1)
        Unlist(_skinned);
    else
        _skinned = std::make_shared<Skinned>();
    _skinned->layout = _layout;
    _skinned->pose = _pose;
    _skinned->poseHash = _poseHash;
    std::vector<float>& vertices = _skinned->vertices;
    vertices.resize(static_cast<std::size_t>(_layout->vertexCount) * 6);
    for (const Slot& slot : _layout->slots)
    {
        float* out = &vertices[static_cast<std::size_t>(slot.firstVertex) * 6];
        if (slot.byLibrary)
        {
            renderer.selectMeshSubmesh(slot.meshId, slot.submeshId);
            renderer.getVerticesAndNormals(out, kStride);
            continue;
        }
        SkinVertices(slot.coreSubmesh->getVectorVertex(), slot.vertexCount, _pose.data(), out);
    }
    if (shared)
        List(_skinned);
    ++_skins;
}
