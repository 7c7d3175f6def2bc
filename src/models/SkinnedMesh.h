#pragma once
// A model instance's attached submeshes skinned on the processor into one
// vertex array that is kept between frames, with what drawing them needs:
// per-vertex colours, the texture coordinates of textured submeshes and the
// faces numbered into the one array.
//
// What a frame costs is the skinning: the layout (which submeshes, in which
// materials) is read again each frame but only looked up again when it
// changed, and the vertices are only skinned again when a bone moved or the
// layout changed, so a figure that holds still between frames costs a
// comparison. Runs of untextured submeshes that share a specular colour are
// drawn in one draw, their ambient and diffuse colours carried by the
// vertices; the draws keep the model's order of submeshes, so the picture
// is the one drawn submesh by submesh.
//
// A layout depends only on the core submeshes and their materials, so the
// figures dressed alike share one (a field of them holds one per dressing):
// an instance keeps only its pose. The skinned vertices depend only on the
// layout and the pose, so the figures of one layout standing in one pose
// (a block of players at attention) share them too.

#include <cal3d/global.h>

#include <memory>
#include <vector>

class CalCoreSubmesh;
class CalModel;
class CalRenderer;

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
        CalCoreSubmesh* coreSubmesh = nullptr;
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

    // What every instance of one layout draws alike.
    struct Layout
    {
        std::vector<Slot> slots;
        std::vector<unsigned char> colours;
        std::vector<float> textureCoordinates;
        std::vector<CalIndex> indices;
        std::vector<Draw> draws;
        int vertexCount = 0;
        bool byLibrary = false;
    };

    // Positions and normals interleaved, six floats a vertex.
    static constexpr int kStride = 6 * sizeof(float);

    // Brings the layout and the skinned vertices up to the model's current
    // pose and materials. `textures` says whether submeshes with maps are
    // drawn textured. The renderer must be between beginRendering and
    // endRendering.
    void Update(CalModel& model, CalRenderer& renderer, bool textures);

    const std::vector<float>& VerticesAndNormals() const;
    const std::vector<unsigned char>& Colours() const { return prv_Layout().colours; }
    const std::vector<float>& TextureCoordinates() const { return prv_Layout().textureCoordinates; }
    const std::vector<CalIndex>& Indices() const { return prv_Layout().indices; }
    const std::vector<Slot>& Slots() const { return prv_Layout().slots; }
    const std::vector<Draw>& Draws() const { return prv_Layout().draws; }
    // The submesh drawn last in the model's own order, or -1 when none is.
    int LastSlot() const { return static_cast<int>(Slots().size()) - 1; }
    // The layout drawn, shared with every instance laid out alike; null
    // before the first update.
    const Layout* GetLayout() const { return _layout.get(); }

    // Times the vertices were skinned; they are not while nothing moved.
    long SkinCount() const { return _skins; }
    // Layouts built (not found among those in use) since the program
    // started, by every instance.
    static long LayoutsBuilt();

    // Skinned vertices of a layout in a pose.
    struct Skinned
    {
        std::shared_ptr<const Layout> layout;
        std::vector<float> pose;
        std::size_t poseHash = 0;
        std::vector<float> vertices;
    };

private:
    const Layout& prv_Layout() const;
    // Reads the attached submeshes and their materials into `read`.
    static void prv_ReadSlots(CalModel& model, CalRenderer& renderer, bool textures, std::vector<Slot>& read);
    // The layout of the slots: one in use by another instance, or built.
    static std::shared_ptr<Layout> prv_Find(const std::vector<Slot>& read, CalModel& model, CalRenderer& renderer);
    static std::shared_ptr<Layout> prv_Build(const std::vector<Slot>& read, CalModel& model, CalRenderer& renderer);
    // The layout drawn in the colours read: new colours alone move no
    // submesh between draws.
    void prv_Recolour(const std::vector<Slot>& read);
    // The bones' transforms of the pose; true when they differ from the
    // pose last skinned.
    bool prv_ReadPose(CalModel& model);
    void prv_Skin(CalRenderer& renderer);

    std::shared_ptr<Layout> _layout;
    std::vector<float> _pose;
    std::size_t _poseHash = 0;
    std::shared_ptr<Skinned> _skinned;
    long _skins = 0;
};
