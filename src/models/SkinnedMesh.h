#pragma once
// A model instance's attached submeshes skinned on the processor into one
// vertex array that is kept between frames, with what drawing them needs:
// per-vertex colours, the texture coordinates of textured submeshes and the
// faces numbered into the one array.
//
// What a frame costs is the skinning: the layout (which submeshes, in which
// materials) is read again each frame but only rebuilt when it changed, and
// the vertices are only skinned again when a bone moved or the layout
// changed, so a figure that holds still between frames costs a comparison.
// Runs of untextured submeshes that share a specular colour are drawn in
// one draw, their ambient and diffuse colours carried by the vertices; the
// draws keep the model's order of submeshes, so the picture is the one
// drawn submesh by submesh.

#include <cal3d/global.h>

#include <vector>

class CalCoreSubmesh;
class CalModel;
class CalRenderer;
class CalSubmesh;

class SkinnedMesh
{
public:
    // One draw: a range of `indices`. A group's submeshes share `slot`'s
    // specular colour and take the other colours from their vertices; a
    // single submesh draws with its own material and maps.
    struct Draw
    {
        int firstIndex = 0;
        int indexCount = 0;
        int slot = 0;
        bool group = false;
    };

    // One attached submesh as laid out: where its vertices start and the
    // material it was laid out in.
    struct Slot
    {
        CalSubmesh* submesh = nullptr;
        const CalCoreSubmesh* coreSubmesh = nullptr;
        int meshId = 0;
        int submeshId = 0;
        int materialId = -1;
        int vertexCount = 0;
        int faceCount = 0;
        int firstVertex = 0;
        int mapCount = 0;
        bool textured = false;
        // Skinned by the library rather than here (springs, morph targets).
        bool byLibrary = false;
        unsigned char ambient[4] = {};
        unsigned char diffuse[4] = {};
        unsigned char specular[4] = {};
    };

    // Positions and normals interleaved, six floats a vertex.
    static constexpr int kStride = 6 * sizeof(float);

    // Brings the layout and the skinned vertices up to the model's current
    // pose and materials. `textures` says whether submeshes with maps are
    // drawn textured. The renderer must be between beginRendering and
    // endRendering.
    void Update(CalModel& model, CalRenderer& renderer, bool textures);

    const std::vector<float>& VerticesAndNormals() const { return _vertices; }
    const std::vector<unsigned char>& Colours() const { return _colours; }
    const std::vector<float>& TextureCoordinates() const { return _textureCoordinates; }
    const std::vector<CalIndex>& Indices() const { return _indices; }
    const std::vector<Slot>& Slots() const { return _slots; }
    const std::vector<Draw>& Draws() const { return _draws; }
    // The submesh drawn last in the model's own order, or -1 when none is.
    int LastSlot() const { return _slots.empty() ? -1 : static_cast<int>(_slots.size()) - 1; }

    // Times the vertices were skinned; they are not while nothing moved.
    long SkinCount() const { return _skins; }

private:
    // Reads the attached submeshes and their materials; true when the
    // submeshes or what draws them changed, and the layout is to be built
    // again. New colours alone are taken at once.
    bool prv_ReadLayout(CalModel& model, CalRenderer& renderer, bool textures);
    void prv_BuildLayout(CalModel& model, CalRenderer& renderer);
    // Gives the slot's vertices its diffuse colour.
    void prv_Colour(const Slot& slot);
    // The bones' transforms of the pose; true when they differ from the
    // pose last skinned.
    bool prv_ReadPose(CalModel& model);
    void prv_Skin(CalRenderer& renderer);

    std::vector<Slot> _slots;
    std::vector<Slot> _read;
    std::vector<float> _pose;
    std::vector<float> _readPose;
    std::vector<float> _vertices;
    std::vector<unsigned char> _colours;
    std::vector<float> _textureCoordinates;
    std::vector<CalIndex> _indices;
    std::vector<Draw> _draws;
    bool _skinned = false;
    long _skins = 0;
};
