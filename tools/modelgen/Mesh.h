#pragma once
// A Cal3D mesh built from a few procedural surfaces: lathed rings (ellipses
// swept along an axis), tubes between two points, ellipsoids, boxes and
// two-sided sheets. Each surface goes into the submesh of a material thread
// (a uniform region or a part id) and each vertex is skinned by a callback:
// one bone for rigid parts, two near a joint so that limbs bend without
// cracks. Texture coordinates fill a rectangle of the thread's image with
// v = 0 at the top of the surface.

#include "Geometry.h"

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

namespace modelgen
{
struct Influence
{
    int bone;
    float weight;
};
using Influences = std::vector<Influence>;

// The influences of a vertex from its point in model space and its place
// along the surface (0 at its start, 1 at its end).
using Skin = std::function<Influences(const Vec3& point, float along)>;

// One bone for every vertex.
Skin Rigid(int bone);
// The first bone up to `from` along the surface, the second from `to`, a
// linear blend between.
Skin Blend(int first, int second, float from, float to);
// Blend along the model's z: the lower bone below zFrom, the upper above zTo.
Skin BlendZ(int lower, int upper, float zFrom, float zTo);

struct UvRect
{
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

// One cross-section of a lathe: an ellipse of radii rx, ry about (cx, cy)
// at height z along the lathe's axis.
struct Ring
{
    float z;
    float rx;
    float ry;
    float cx = 0.0f;
    float cy = 0.0f;
};

struct MeshVertex
{
    Vec3 position;
    Vec3 normal;
    float u = 0.0f, v = 0.0f;
    Influences influences;
};

struct Submesh
{
    int thread;
    std::vector<MeshVertex> vertices;
    std::vector<std::array<int, 3>> faces;
};

class Mesh
{
public:
    // Sweeps the rings (listed along +z of the frame) around the frame's z
    // axis between two angles (degrees from +x towards +y). Rings of radius 0
    // close the surface; a repeated ring makes a crease. Caps close the
    // first and last ring with flat fans.
    void Lathe(int thread, const Frame& frame, const std::vector<Ring>& rings, int segments, const Skin& skin,
               const UvRect& uv = {}, float fromAngle = 0.0f, float toAngle = 360.0f, bool capStart = false,
               bool capEnd = false);
    // A round tube from one point to another, the radius going from r0 to
    // r1, with rounded (domed) ends where asked; the image's top at `from`.
    void Tube(int thread, const Vec3& from, const Vec3& to, float r0, float r1, int segments, const Skin& skin,
              const UvRect& uv = {}, bool roundStart = true, bool roundEnd = true, float spin = 0.0f);
    // An ellipsoid of the radii about the frame's origin.
    void Ellipsoid(int thread, const Frame& frame, const Vec3& radii, int segments, int rings, const Skin& skin,
                   const UvRect& uv = {});
    // A box of the half sizes about the frame's origin, flat faces.
    void Box(int thread, const Frame& frame, const Vec3& half, const Skin& skin, const UvRect& uv = {});
    // A grid over (x, z) of the frame, seen from both sides; the callback
    // places each grid point (s, t from 0 to 1) in the frame.
    void Sheet(int thread, const Frame& frame, int columns, int rows, const std::function<Vec3(float, float)>& place,
               const Skin& skin, const UvRect& uv = {});

    int Triangles() const;
    const std::vector<Submesh>& Submeshes() const { return _submeshes; }
    // Moves every vertex by the offset (a kind's shifted upper half).
    void Translate(const Vec3& offset);
    // Writes the mesh with Cal3D's saver (".xmf": its XML form), one
    // submesh per thread in the order the threads were first used.
    bool Save(const std::filesystem::path& path) const;

private:
    Submesh& prv_Part(int thread);
    void prv_Face(Submesh& part, int a, int b, int c);

    std::vector<Submesh> _submeshes;
};
} // namespace modelgen
