/*
 * Builds skinned, textured shapes and saves them as a Cal3D mesh. Each shape call finds or opens
 * the submesh of its material thread and appends vertices and faces to it, so several shapes can
 * share one submesh. Tube and Ellipsoid only work out a profile of rings and hand it to Lathe; Box
 * and Sheet write their own vertices. A Skin is called with each vertex's position after the frame
 * is applied and a fraction along the shape, and its answer is cleaned up before it is stored.
 * Save copies the collected submeshes into Cal3D objects at the end.
 */
#include "Mesh.h"

#include "CalFiles.h"

#include <cal3d/coremesh.h>
#include <cal3d/coresubmesh.h>
#include <cal3d/saver.h>

#include <algorithm>

namespace modelgen
{
namespace
{
// Makes a skin's answer fit to store: tiny weights go first, then the rest are divided by their
// own sum, so 0.0005 and 0.9995 become a single 1. If nothing is above the threshold the result is
// empty, and the zero total is never divided by.
Influences Normalise(Influences influences)
{
    influences.erase(std::remove_if(influences.begin(), influences.end(),
                                    [](const Influence& i) { return i.weight <= 0.001f; }),
                     influences.end());
    // Bone order makes the stored list independent of the order in which a skin names its bones.
    std::sort(influences.begin(), influences.end(), [](const Influence& a, const Influence& b) { return a.bone < b.bone; });
    float total = 0.0f;
    for (const Influence& i : influences)
        total += i.weight;
    for (Influence& i : influences)
        i.weight = CalFiles::Snap(i.weight / total);
    return influences;
}

// Shares a vertex between two bones, t being the second one's part. At either end, or when both
// bones are the same, it returns one influence, so no zero weight or repeated bone gets out.
Influences Two(int first, int second, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    if (first == second || t <= 0.0f)
        return {{first, 1.0f}};
    if (t >= 1.0f)
        return {{second, 1.0f}};
    return {{first, 1.0f - t}, {second, t}};
}
} // namespace

Skin Rigid(int bone)
{
    return [bone](const Vec3&, float) { return Influences{{bone, 1.0f}}; };
}

Skin Blend(int first, int second, float from, float to)
{
    return [=](const Vec3&, float along) { return Two(first, second, (along - from) / std::max(to - from, 1e-4f)); };
}

// Ignores the fraction along the shape and blends by the z of the placed vertex, so the limits are
// heights in the mesh's space, not in the frame's.
Skin BlendZ(int lower, int upper, float zFrom, float zTo)
{
    return [=](const Vec3& p, float) { return Two(lower, upper, (p.z - zFrom) / std::max(zTo - zFrom, 1e-4f)); };
}

// Looks a submesh up by thread and appends an empty one on first use. Callers fetch the reference
// once and open no other part while they hold it, as adding a part may move the others.
Submesh& Mesh::prv_Part(int thread)
{
    for (Submesh& part : _submeshes)
        if (part.thread == thread)
            return part;
    _submeshes.push_back({thread, {}, {}});
    return _submeshes.back();
}

// The indices count within this part, and its vertices must already be there because the area is
// measured from them. The order a, b, c is kept, so the caller decides which side faces out.
void Mesh::prv_Face(Submesh& part, int a, int b, int c)
{
    const Vec3& pa = part.vertices[static_cast<std::size_t>(a)].position;
    const Vec3& pb = part.vertices[static_cast<std::size_t>(b)].position;
    const Vec3& pc = part.vertices[static_cast<std::size_t>(c)].position;
    // A face of no area (where a ring closes to a point) is left out.
    if (Length(Cross(pb - pa, pc - pa)) < 1e-6f)
        return;
    part.faces.push_back({a, b, c});
}

// Sweeps the rings from fromAngle to toAngle about the frame's z axis. Rings must be given in
// rising z and the angles must increase, or the normals or the faces turn inwards. At least one
// ring and one segment are needed.
void Mesh::Lathe(int thread, const Frame& frame, const std::vector<Ring>& rings, int segments, const Skin& skin,
                 const UvRect& uv, float fromAngle, float toAngle, bool capStart, bool capEnd)
{
    Submesh& part = prv_Part(thread);
    const int count = static_cast<int>(rings.size());
    auto local = [&](int i, float degrees) {
        const Ring& r = rings[static_cast<std::size_t>(i)];
        const float a = Radians(degrees);
        return Vec3(r.cx + r.rx * std::cos(a), r.cy + r.ry * std::sin(a), r.z);
    };
    // Two equal rings in a row mark a crease: each copy takes its slope from its own side only,
    // which keeps the edge hard, and the faces between them have no area and are dropped.
    auto same = [&](int i, int j) {
        const Ring& a = rings[static_cast<std::size_t>(i)];
        const Ring& b = rings[static_cast<std::size_t>(j)];
        return std::fabs(a.z - b.z) < 1e-4f && std::fabs(a.rx - b.rx) < 1e-4f && std::fabs(a.ry - b.ry) < 1e-4f;
    };
    // Length along the profile, for the texture and the skin.
    std::vector<float> along(static_cast<std::size_t>(count), 0.0f);
    for (int i = 1; i < count; ++i)
    {
        const Ring& a = rings[static_cast<std::size_t>(i - 1)];
        const Ring& b = rings[static_cast<std::size_t>(i)];
        // The small extra keeps the length growing even between the two equal rings of a crease.
        along[static_cast<std::size_t>(i)] =
            along[static_cast<std::size_t>(i - 1)] + Length(Vec3(b.rx - a.rx, b.cy - a.cy, b.z - a.z)) + 1e-3f;
    }
    const float total = std::max(along.back(), 1e-3f);

    // The part may already hold other shapes, so the face indices below start from here.
    const int base = static_cast<int>(part.vertices.size());
    for (int i = 0; i < count; ++i)
    {
        // Neighbours along the profile, one-sided at a crease.
        const int below = i > 0 && !same(i, i - 1) ? i - 1 : i;
        const int above = i + 1 < count && !same(i, i + 1) ? i + 1 : i;
        // One column more than there are segments: on a full turn the last column lies on the
        // first but has the other end of u, so the image does not run backwards across the closing
        // segment.
        for (int j = 0; j <= segments; ++j)
        {
            const float degrees = fromAngle + (toAngle - fromAngle) * static_cast<float>(j) / segments;
            const Vec3 p = local(i, degrees);
            // The normal comes from differences: half a degree either way around the ring, crossed
            // with the step between neighbouring rings. For a cylinder at 0 degrees that is +y
            // cross +z, which is +x, outwards.
            const Vec3 alongRing = local(i, degrees + 0.5f) - local(i, degrees - 0.5f);
            Vec3 alongProfile = local(above, degrees) - local(below, degrees);
            // With no distinct neighbour there is no slope to measure; taking the axis instead
            // makes the normal point straight out from the ring.
            if (Length(alongProfile) < 1e-6f)
                alongProfile = Vec3(0, 0, 1);
            Vec3 normal = Cross(alongRing, alongProfile);
            if (Length(normal) < 1e-6f)
            {
                // A pole: the axis, outwards from the neighbouring ring.
                const int neighbour = i == 0 ? std::min(1, count - 1) : i - 1;
                normal = Vec3(0, 0, rings[static_cast<std::size_t>(i)].z > rings[static_cast<std::size_t>(neighbour)].z ? 1.0f : -1.0f);
            }
            MeshVertex vertex;
            vertex.position = frame.Point(p);
            vertex.normal = Normalized(frame.Direction(Normalized(normal)));
            const float t = along[static_cast<std::size_t>(i)] / total;
            vertex.u = uv.u0 + (uv.u1 - uv.u0) * static_cast<float>(j) / segments;
            // The first ring gets v1 and the last v0, so the image's top lies at the highest ring.
            vertex.v = uv.v0 + (uv.v1 - uv.v0) * (1.0f - t);
            vertex.influences = Normalise(skin(vertex.position, t));
            part.vertices.push_back(vertex);
        }
    }
    const int columns = segments + 1;
    for (int i = 0; i + 1 < count; ++i)
        for (int j = 0; j < segments; ++j)
        {
            // Corners of one cell: b is the next column, d the next ring, c both. With 8 segments
            // there are 9 columns, so ring 1, column 2 gives a = base + 11, b = base + 12, c =
            // base + 21 and d = base + 20.
            const int a = base + i * columns + j;
            const int b = a + 1;
            const int c = b + columns;
            const int d = a + columns;
            prv_Face(part, a, b, c);
            prv_Face(part, a, c, d);
        }

    // Closes an end with a fan about its centre. The rim vertices are made anew, since those of
    // the wall carry sideways normals and sharing them would round off the edge. A ring that is
    // already a point needs no cap.
    auto cap = [&](int ring, bool start) {
        const Ring& r = rings[static_cast<std::size_t>(ring)];
        if (r.rx <= 0.0f && r.ry <= 0.0f)
            return;
        const Vec3 normal = Normalized(frame.Direction(Vec3(0, 0, start ? -1.0f : 1.0f)));
        const int centre = static_cast<int>(part.vertices.size());
        MeshVertex middle;
        middle.position = frame.Point(Vec3(r.cx, r.cy, r.z));
        middle.normal = normal;
        middle.u = (uv.u0 + uv.u1) * 0.5f;
        middle.v = (uv.v0 + uv.v1) * 0.5f;
        middle.influences = Normalise(skin(middle.position, start ? 0.0f : 1.0f));
        part.vertices.push_back(middle);
        for (int j = 0; j <= segments; ++j)
        {
            const float degrees = fromAngle + (toAngle - fromAngle) * static_cast<float>(j) / segments;
            const float a = Radians(degrees);
            MeshVertex rim;
            rim.position = frame.Point(local(ring, degrees));
            rim.normal = normal;
            // The cap shows an ellipse cut from the middle of the texture rectangle, reaching to
            // its edges.
            rim.u = middle.u + (uv.u1 - uv.u0) * 0.5f * std::cos(a);
            rim.v = middle.v + (uv.v1 - uv.v0) * 0.5f * std::sin(a);
            rim.influences = Normalise(skin(rim.position, start ? 0.0f : 1.0f));
            part.vertices.push_back(rim);
        }
        for (int j = 0; j < segments; ++j)
        {
            // The start cap is seen from below, so its triangles run the other way round.
            if (start)
                prv_Face(part, centre, centre + 2 + j, centre + 1 + j);
            else
                prv_Face(part, centre, centre + 1 + j, centre + 2 + j);
        }
    };
    if (capStart)
        cap(0, true);
    if (capEnd)
        cap(count - 1, false);
}

// Lays a profile along local z and turns that onto the line between the two points, which must
// differ because the skin divides by the squared length. Domes reach 0.8 of the radius beyond the
// points. `spin` turns the section about the tube's axis.
void Mesh::Tube(int thread, const Vec3& from, const Vec3& to, float r0, float r1, int segments, const Skin& skin,
                const UvRect& uv, bool roundStart, bool roundEnd, float spin)
{
    const Vec3 axis = to - from;
    const float length = Length(axis);
    const Frame frame(FromTo(Vec3(0, 0, 1), axis) * AxisAngle(Vec3(0, 0, 1), spin), from);
    std::vector<Ring> rings;
    // Domes of two rings each; the skin sees the place along the axis.
    if (roundStart)
        for (float a : {90.0f, 40.0f})
            rings.push_back({-r0 * std::sin(Radians(a)) * 0.8f, r0 * std::cos(Radians(a)), r0 * std::cos(Radians(a))});
    // Rings are added in rising z, as Lathe needs. With r0 = 5 the start dome gives z = -4 with
    // radius 0, then about -2.57 with radius 3.83, then this ring at 0 with radius 5.
    rings.push_back({0.0f, r0, r0});
    rings.push_back({length, r1, r1});
    if (roundEnd)
        for (float a : {40.0f, 90.0f})
            rings.push_back({length + r1 * std::sin(Radians(a)) * 0.8f, r1 * std::cos(Radians(a)), r1 * std::cos(Radians(a))});
    // Replaces Lathe's profile length with the projection onto the axis: a quarter of the way
    // gives 0.25, and both domes clamp to 0 or 1, so they move with their end. The captures by
    // reference hold because Lathe calls the skin only before it returns.
    const Skin alongAxis = [&](const Vec3& p, float) {
        return skin(p, std::clamp(Dot(p - from, axis) / (length * length), 0.0f, 1.0f));
    };
    // The image's top (v0) at the start: limbs run down from their joint.
    const UvRect fromTop{uv.u0, uv.v1, uv.u1, uv.v0};
    // An end without a dome gets a flat cap, so the tube is closed either way. Swapping v0 and v1
    // undoes Lathe's habit of giving the first ring v1.
    Lathe(thread, frame, rings, segments, alongAxis, fromTop, 0.0f, 360.0f, !roundStart, !roundEnd);
}

// Takes rings + 1 cross-sections from pole to pole at equal angles: 8 rings step by 22.5 degrees,
// with the full radii at i = 4. The pole rings shrink to points, where Lathe uses the axis as
// normal.
void Mesh::Ellipsoid(int thread, const Frame& frame, const Vec3& radii, int segments, int rings, const Skin& skin,
                     const UvRect& uv)
{
    std::vector<Ring> profile;
    for (int i = 0; i <= rings; ++i)
    {
        const float a = -90.0f + 180.0f * static_cast<float>(i) / rings;
        const float c = std::cos(Radians(a));
        profile.push_back({radii.z * std::sin(Radians(a)), radii.x * c, radii.y * c});
    }
    Lathe(thread, frame, profile, segments, skin, uv);
}

// `half` holds half the edge lengths. Each face has four vertices of its own, so the edges stay
// hard, and shows the whole texture rectangle.
void Mesh::Box(int thread, const Frame& frame, const Vec3& half, const Skin& skin, const UvRect& uv)
{
    Submesh& part = prv_Part(thread);
    const Vec3 axes[3] = {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f})
        {
            const Vec3 n = axes[axis] * sign;
            // Flipping s along with n keeps s × t on n for both signs: for -x, s is -y and t is
            // +z, whose product is -x.
            const Vec3 s = axes[(axis + 1) % 3] * sign;
            const Vec3 t = axes[(axis + 2) % 3];
            const Vec3 centre = n.Scaled(half);
            const Vec3 su = s.Scaled(half);
            const Vec3 tv = t.Scaled(half) * (sign > 0.0f ? 1.0f : 1.0f);
            const int base = static_cast<int>(part.vertices.size());
            const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (const auto& c : corners)
            {
                MeshVertex vertex;
                vertex.position = frame.Point(centre + su * c[0] + tv * c[1]);
                vertex.normal = Normalized(frame.Direction(n));
                vertex.u = uv.u0 + (uv.u1 - uv.u0) * (c[0] + 1.0f) * 0.5f;
                vertex.v = uv.v0 + (uv.v1 - uv.v0) * (1.0f - (c[1] + 1.0f) * 0.5f);
                // The fraction is fixed at 0.5, so a Blend skin gives the whole box one mix, while
                // BlendZ still varies with height.
                vertex.influences = Normalise(skin(vertex.position, 0.5f));
                part.vertices.push_back(vertex);
            }
            // s × t points along n, so the corners run anticlockwise seen
            // from outside.
            prv_Face(part, base, base + 1, base + 2);
            prv_Face(part, base, base + 2, base + 3);
        }
}

// Makes a thin two-sided cloth from `place`, which maps s and t, both 0 to 1, to a point in the
// frame. `place` must move with both s and t at every vertex, as the normal is the cross product
// of the two slopes.
void Mesh::Sheet(int thread, const Frame& frame, int columns, int rows, const std::function<Vec3(float, float)>& place,
                 const Skin& skin, const UvRect& uv)
{
    Submesh& part = prv_Part(thread);
    for (int side = 0; side < 2; ++side)
    {
        const int base = static_cast<int>(part.vertices.size());
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= columns; ++c)
            {
                const float s = static_cast<float>(c) / columns;
                const float t = static_cast<float>(r) / rows;
                const float ds = 0.5f / columns, dt = 0.5f / rows;
                // Slopes span half a cell to each side and become one-sided at the borders: with 4
                // columns, s = 0.5 uses 0.375 to 0.625 and s = 0 uses 0 to 0.125. `place` is thus
                // never asked for a point outside 0 to 1.
                const Vec3 alongS = place(std::min(s + ds, 1.0f), t) - place(std::max(s - ds, 0.0f), t);
                const Vec3 alongT = place(s, std::min(t + dt, 1.0f)) - place(s, std::max(t - dt, 0.0f));
                Vec3 normal = Normalized(Cross(alongS, alongT));
                if (side == 1)
                    normal = -normal;
                MeshVertex vertex;
                // Each side is pushed out along its own normal, leaving them 0.3 apart; in the
                // same place they would flicker through each other. The normal must be flipped
                // before this.
                vertex.position = frame.Point(place(s, t) + normal * 0.15f);
                vertex.normal = Normalized(frame.Direction(normal));
                vertex.u = uv.u0 + (uv.u1 - uv.u0) * s;
                vertex.v = uv.v0 + (uv.v1 - uv.v0) * (1.0f - t);
                vertex.influences = Normalise(skin(vertex.position, t));
                part.vertices.push_back(vertex);
            }
        const int stride = columns + 1;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
            {
                const int a = base + r * stride + c;
                if (side == 0)
                {
                    prv_Face(part, a, a + 1, a + 1 + stride);
                    prv_Face(part, a, a + 1 + stride, a + stride);
                }
                else
                {
                    // The back takes the same cells with the winding reversed, to agree with its
                    // flipped normals.
                    prv_Face(part, a, a + 1 + stride, a + 1);
                    prv_Face(part, a, a + stride, a + 1 + stride);
                }
            }
    }
}

// Counts what is stored, so faces dropped for having no area are not included.
int Mesh::Triangles() const
{
    int total = 0;
    for (const Submesh& part : _submeshes)
        total += static_cast<int>(part.faces.size());
    return total;
}

// Moves positions only. Weights were settled when the vertices were made, so a BlendZ skin is not
// evaluated again at the new height.
void Mesh::Translate(const Vec3& offset)
{
    for (Submesh& part : _submeshes)
        for (MeshVertex& vertex : part.vertices)
            vertex.position += offset;
}

bool Mesh::Save(const std::filesystem::path& path) const
{
    CalCoreMeshPtr mesh(new CalCoreMesh());
    for (const Submesh& part : _submeshes)
    {
        auto* submesh = new CalCoreSubmesh();
        // Makes room for one texture map and no springs. This has to precede the setters below,
        // which fill existing slots by index.
        submesh->reserve(static_cast<int>(part.vertices.size()), 1, static_cast<int>(part.faces.size()), 0);
        submesh->setCoreMaterialThreadId(part.thread);
        submesh->setLodCount(0);
        for (std::size_t i = 0; i < part.vertices.size(); ++i)
        {
            const MeshVertex& source = part.vertices[i];
            CalCoreSubmesh::Vertex vertex;
            vertex.position = CalFiles::Vector(source.position);
            vertex.normal = CalFiles::Vector(source.normal);
            // No vertex collapses into another, in line with the LOD count of 0: the mesh has a
            // single level of detail.
            vertex.collapseId = -1;
            vertex.faceCollapseCount = 0;
            for (const Influence& influence : source.influences)
                vertex.vectorInfluence.push_back({influence.bone, influence.weight});
            submesh->setVertex(static_cast<int>(i), vertex);
            submesh->setTextureCoordinate(static_cast<int>(i), 0,
                                          {CalFiles::Snap(source.u), CalFiles::Snap(source.v)});
        }
        for (std::size_t f = 0; f < part.faces.size(); ++f)
        {
            CalCoreSubmesh::Face face;
            for (int k = 0; k < 3; ++k)
                face.vertexId[k] = part.faces[f][static_cast<std::size_t>(k)];
            submesh->setFace(static_cast<int>(f), face);
        }
        // The mesh takes the submesh over, so it is not deleted here.
        mesh->addCoreSubmesh(submesh);
    }
    // Nothing is written unless Ready accepts the path first; a failure of either step comes back
    // as false.
    return CalFiles::Ready(path) && CalSaver::saveCoreMesh(path.string(), mesh.get());
}
} // namespace modelgen
