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

namespace
{
// A bone's transform as skinning reads it: the rotation's rows, then the
// translation in bone space.
constexpr std::size_t kBoneFloats = 12;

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
    return a.submesh == b.submesh && a.coreSubmesh == b.coreSubmesh && a.meshId == b.meshId &&
           a.submeshId == b.submeshId && a.materialId == b.materialId && a.vertexCount == b.vertexCount &&
           a.faceCount == b.faceCount && a.mapCount == b.mapCount && a.textured == b.textured &&
           DrawnInGroup(a) == DrawnInGroup(b) && (!DrawnInGroup(a) || SameColour(a.specular, b.specular));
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

void SkinnedMesh::Update(CalModel& model, CalRenderer& renderer, bool textures)
{
    const bool relaid = prv_ReadLayout(model, renderer, textures);
    if (relaid)
        prv_BuildLayout(model, renderer);
    const bool moved = prv_ReadPose(model);
    const bool library = std::any_of(_slots.begin(), _slots.end(), [](const Slot& s) { return s.byLibrary; });
    if (relaid || moved || library || !_skinned)
        prv_Skin(renderer);
}

bool SkinnedMesh::prv_ReadLayout(CalModel& model, CalRenderer& renderer, bool textures)
{
    _read.clear();
    std::vector<CalMesh*>& meshes = model.getVectorMesh();
    const int meshCount = renderer.getMeshCount();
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
            slot.submesh = calSubmesh;
            slot.coreSubmesh = calSubmesh->getCoreSubmesh();
            slot.meshId = mesh;
            slot.submeshId = submesh;
            slot.materialId = calSubmesh->getCoreMaterialId();
            slot.mapCount = renderer.getMapCount();
            slot.textured =
                textures && slot.mapCount > 0 && !calSubmesh->getCoreSubmesh()->getVectorVectorTextureCoordinate().empty();
            renderer.getAmbientColor(slot.ambient);
            renderer.getDiffuseColor(slot.diffuse);
            renderer.getSpecularColor(slot.specular);
            _read.push_back(slot);
        }
    }
    if (_read.size() != _slots.size() || !std::equal(_read.begin(), _read.end(), _slots.begin(), SameLayout))
    {
        _slots.swap(_read);
        return true;
    }
    if (std::equal(_read.begin(), _read.end(), _slots.begin(), SameColours))
        return false;
    // Only the colours changed (a tinted marker): the vertices take them,
    // the submeshes keep their draws.
    for (std::size_t s = 0; s < _slots.size(); ++s)
    {
        const Slot& read = _read[s];
        Slot& slot = _slots[s];
        std::memcpy(slot.ambient, read.ambient, 4);
        std::memcpy(slot.diffuse, read.diffuse, 4);
        std::memcpy(slot.specular, read.specular, 4);
        prv_Colour(slot);
    }
    return false;
}

void SkinnedMesh::prv_Colour(const Slot& slot)
{
    unsigned char* colour = &_colours[static_cast<std::size_t>(slot.firstVertex) * 4];
    for (int v = 0; v < slot.vertexCount; ++v)
        std::memcpy(colour + static_cast<std::size_t>(v) * 4, slot.diffuse, 4);
}

void SkinnedMesh::prv_BuildLayout(CalModel& model, CalRenderer& renderer)
{
    int vertices = 0;
    for (Slot& slot : _slots)
    {
        slot.firstVertex = vertices;
        vertices += slot.vertexCount;
    }
    const std::size_t total = static_cast<std::size_t>(vertices);
    _vertices.assign(total * 6, 0.0f);
    _colours.resize(total * 4);
    _textureCoordinates.assign(total * 2, 0.0f);
    _indices.clear();
    _draws.clear();
    _skinned = false;

    std::vector<CalIndex> faces;
    auto addFaces = [&](const Slot& slot) {
        renderer.selectMeshSubmesh(slot.meshId, slot.submeshId);
        faces.resize(static_cast<std::size_t>(slot.faceCount) * 3);
        const int count = renderer.getFaces(faces.data());
        for (int i = 0; i < count * 3; ++i)
            _indices.push_back(faces[static_cast<std::size_t>(i)] + slot.firstVertex);
    };
    const int boneCount = static_cast<int>(model.getSkeleton()->getVectorBone().size());
    for (Slot& slot : _slots)
    {
        slot.byLibrary = SkinnedByLibrary(*slot.submesh, boneCount);
        prv_Colour(slot);
        if (slot.textured)
        {
            renderer.selectMeshSubmesh(slot.meshId, slot.submeshId);
            renderer.getTextureCoordinates(0, &_textureCoordinates[static_cast<std::size_t>(slot.firstVertex) * 2]);
        }
    }

    // Drawn in the model's order, so that where two submeshes meet at one
    // depth the later still wins: runs of submeshes that draw in a group
    // and share a specular colour make one draw.
    for (std::size_t s = 0; s < _slots.size(); ++s)
    {
        const Slot& slot = _slots[s];
        const bool group = DrawnInGroup(slot);
        if (group && !_draws.empty() && _draws.back().group &&
            SameColour(_slots[static_cast<std::size_t>(_draws.back().slot)].specular, slot.specular))
        {
            addFaces(slot);
            _draws.back().indexCount = static_cast<int>(_indices.size()) - _draws.back().firstIndex;
            continue;
        }
        Draw draw;
        draw.firstIndex = static_cast<int>(_indices.size());
        draw.slot = static_cast<int>(s);
        draw.group = group;
        addFaces(slot);
        draw.indexCount = static_cast<int>(_indices.size()) - draw.firstIndex;
        _draws.push_back(draw);
    }
}

bool SkinnedMesh::prv_ReadPose(CalModel& model)
{
    const std::vector<CalBone*>& bones = model.getSkeleton()->getVectorBone();
    _readPose.resize(bones.size() * kBoneFloats);
    float* out = _readPose.data();
    for (CalBone* bone : bones)
    {
        const CalMatrix& m = bone->getTransformMatrix();
        const CalVector& t = bone->getTranslationBoneSpace();
        const float row[kBoneFloats] = {m.dxdx, m.dxdy, m.dxdz, m.dydx, m.dydy, m.dydz,
                                        m.dzdx, m.dzdy, m.dzdz, t.x,    t.y,    t.z};
        std::memcpy(out, row, sizeof row);
        out += kBoneFloats;
    }
    if (_readPose == _pose)
        return false;
    _pose.swap(_readPose);
    return true;
}

void SkinnedMesh::prv_Skin(CalRenderer& renderer)
{
    for (const Slot& slot : _slots)
    {
        float* out = &_vertices[static_cast<std::size_t>(slot.firstVertex) * 6];
        if (slot.byLibrary)
        {
            renderer.selectMeshSubmesh(slot.meshId, slot.submeshId);
            renderer.getVerticesAndNormals(out, kStride);
            continue;
        }
        SkinVertices(slot.submesh->getCoreSubmesh()->getVectorVertex(), slot.vertexCount, _pose.data(), out);
    }
    _skinned = true;
    ++_skins;
}
