/*
 * Draws instruments and guard equipment into a mesh from a few primitives: tubes, boxes,
 * ellipsoids and turned profiles. Each shape is laid out in fixed or size-driven coordinates of
 * its own and carried to its place by the frame it is given; the sousaphone alone has no placement
 * and is drawn straight in model space. The winds share two helpers, one for straight tubing and
 * one for the flared bell, and consecutive pieces reuse the same end points so that they join.
 */
#include "Shapes.h"

#include <cmath>

namespace modelgen
{
Frame Along(const Vec3& origin, const Vec3& direction)
{
    return Frame(FromTo(Vec3(0, 0, 1), direction), origin);
}

namespace
{
// A bell flaring from the bore to its rim over the length, along local +z.
void Bell(Mesh& mesh, int thread, const Frame& frame, const Skin& skin, float bore, float rim, float length,
          int segments = 10)
{
    std::vector<Ring> rings;
    // The steps crowd towards the rim because the power curve does nearly all its widening there.
    // With bore 2 and rim 12.5 the radius is about 2.8 at 0.45 of the length but already 9.5 at
    // 0.9.
    const float steps[] = {0.0f, 0.45f, 0.75f, 0.9f, 0.97f, 1.0f};
    for (float s : steps)
    {
        // The radius grows slowly, then opens out at the rim.
        const float r = bore + (rim - bore) * std::pow(s, 3.2f);
        rings.push_back({length * s, r, r});
    }
    // A second ring at the same height, 4% wider, gives the rim a flat lip.
    rings.push_back({length, rim * 1.04f, rim * 1.04f});
    mesh.Lathe(thread, frame, rings, segments, skin);
}

void Pipe(Mesh& mesh, int thread, const Frame& place, const Skin& skin, const Vec3& a, const Vec3& b, float r,
          int segments = 6)
{
    mesh.Tube(thread, place.Point(a), place.Point(b), r, r, segments, skin, {}, false, false);
}

// Local +z of the placement onto a direction given in its own space.
Frame LocalAlong(const Frame& place, const Vec3& origin, const Vec3& direction)
{
    // The direction is turned within the instrument's own space first and the placement applied
    // after, so a bell follows however the instrument is held.
    return place * Along(origin, direction);
}
} // namespace

void Horn(Mesh& mesh, int thread, const Frame& place, const Skin& skin, const HornSize& size)
{
    // The tubing stops one flare short of the length, so the bell's rim lands exactly on it:
    // length 50 and flare 15 start the bell at y = -35 and end it at -50. The lower tube runs from
    // -4 to 2 short of the bell, so the length must exceed the flare by more than 6 for it to run
    // forward.
    const float valvesY = -size.length * 0.38f;
    Pipe(mesh, thread, place, skin, Vec3(0, -0.5f, 0), Vec3(0, -size.length + size.flare, 0), size.bore);
    Pipe(mesh, thread, place, skin, Vec3(0, -4, -5.5f), Vec3(0, -size.length + size.flare + 2, -5.5f), size.bore);
    mesh.Box(thread, place * Frame(Vec3(0, valvesY, -1.5f)), Vec3(1.6f, 3.6f, 4.2f), skin);
    Bell(mesh, thread, LocalAlong(place, Vec3(0, -size.length + size.flare, 0), Vec3(0, -1, 0)), skin, size.bore,
         size.bell, size.flare);
}

void Baritone(Mesh& mesh, int thread, const Frame& place, const Skin& skin)
{
    Pipe(mesh, thread, place, skin, Vec3(0, 0, 0), Vec3(0, -14, -8), 1.1f);
    mesh.Box(thread, place * Frame(Vec3(0, -20, -13)), Vec3(3.0f, 7.0f, 5.5f), skin);
    mesh.Box(thread, place * Frame(Vec3(0, -18, -5)), Vec3(1.8f, 4.0f, 3.0f), skin);
    // The bell starts at y = -24 and is 34 long, so its rim stands 58 in front of the mouthpiece.
    Bell(mesh, thread, LocalAlong(place, Vec3(0, -24, -8), Vec3(0, -1, 0)), skin, 2.0f, 12.5f, 34.0f, 12);
}

void Tuba(Mesh& mesh, int thread, const Frame& place, const Skin& skin)
{
    Pipe(mesh, thread, place, skin, Vec3(0, 0, 0), Vec3(5, -9, -8), 1.2f);
    mesh.Tube(thread, place.Point(Vec3(9, -14, -26)), place.Point(Vec3(10, -16, 12)), 9.0f, 7.0f, 10, skin);
    mesh.Box(thread, place * Frame(Vec3(1, -14, -8)), Vec3(2.2f, 4.0f, 4.5f), skin);
    // The small z in the direction tips the bell slightly upwards from straight ahead.
    Bell(mesh, thread, LocalAlong(place, Vec3(10, -16, 16), Vec3(0, -1, 0.12f)), skin, 5.0f, 21.0f, 42.0f, 12);
}

void Trombone(Mesh& mesh, int thread, const Frame& place, const Skin& skin)
{
    // The slide in front, the bell section to the player's left.
    Pipe(mesh, thread, place, skin, Vec3(-1.5f, -4, -2), Vec3(-1.5f, -72, -2), 0.9f);
    Pipe(mesh, thread, place, skin, Vec3(-1.5f, -8, -9), Vec3(-1.5f, -72, -9), 0.9f);
    Pipe(mesh, thread, place, skin, Vec3(-1.5f, -72, -2), Vec3(-1.5f, -74, -9), 1.0f);
    mesh.Box(thread, place * Frame(Vec3(-1.5f, -42, -5.5f)), Vec3(0.8f, 1.2f, 4.0f), skin);
    // The tubing first goes back past the mouthpiece to y = 14, then forward to -22 where the bell
    // begins. The rim ends at -58, short of the slide's end at -74.
    Pipe(mesh, thread, place, skin, Vec3(0, -2, 0), Vec3(4, 14, 4), 1.0f);
    Pipe(mesh, thread, place, skin, Vec3(4, 14, 4), Vec3(4, -22, 4), 1.1f);
    Bell(mesh, thread, LocalAlong(place, Vec3(4, -22, 4), Vec3(0, -1, 0)), skin, 1.2f, 10.5f, 36.0f);
}

void Flute(Mesh& mesh, int thread, const Frame& place, const Skin& skin, float length, float radius)
{
    // The mouthpiece at the origin lies 7 in from one end: a length of 60 runs from x = 7 to -53.
    mesh.Tube(thread, place.Point(Vec3(7, 0, 0)), place.Point(Vec3(7 - length, 0, 0)), radius, radius, 6, skin);
}

void Clarinet(Mesh& mesh, int thread, const Frame& place, const Skin& skin, float length, float bell)
{
    Pipe(mesh, thread, place, skin, Vec3(0, 0, 0), Vec3(0, -7, 0), 1.0f);
    mesh.Tube(thread, place.Point(Vec3(0, -7, 0)), place.Point(Vec3(0, -length, 0)), 1.5f, 1.7f, 8, skin, {}, false,
              false);
    // The bell's 9 come on top of the length, so a length of 50 reaches y = -59.
    Bell(mesh, thread, LocalAlong(place, Vec3(0, -length, 0), Vec3(0, -1, 0)), skin, 1.7f, bell, 9.0f, 8);
}

void Saxophone(Mesh& mesh, int thread, const Frame& place, const Skin& skin, float body, float bell)
{
    Pipe(mesh, thread, place, skin, Vec3(0, 0, 0), Vec3(0, -9, -6), 0.9f);
    // The body is measured down from the end of the neck, and the bow and bell are placed from its
    // foot. A body of 40 ends at z = -46, the bow rises to -44, and the bell, 0.45 of the body or
    // 18 long, climbs to about -26.5.
    mesh.Tube(thread, place.Point(Vec3(0, -9, -6)), place.Point(Vec3(0, -11, -6 - body)), 1.6f, 3.6f, 8, skin, {},
              false, true);
    mesh.Tube(thread, place.Point(Vec3(0, -11, -6 - body)), place.Point(Vec3(0, -20, -4 - body)), 3.6f, 4.0f, 8,
              skin, {}, true, false);
    Bell(mesh, thread, LocalAlong(place, Vec3(0, -20, -4 - body), Vec3(0, -0.25f, 1)), skin, 4.0f, bell, body * 0.45f,
         10);
}

void BassClarinet(Mesh& mesh, int thread, const Frame& place, const Skin& skin)
{
    Pipe(mesh, thread, place, skin, Vec3(0, 0, 0), Vec3(0, -9, -7), 1.0f);
    mesh.Tube(thread, place.Point(Vec3(0, -9, -7)), place.Point(Vec3(0, -10, -78)), 2.2f, 2.4f, 8, skin, {}, false,
              true);
    Bell(mesh, thread, LocalAlong(place, Vec3(0, -10, -78), Vec3(0, -1, 0.9f)), skin, 2.4f, 6.5f, 14.0f, 8);
}

void Sousaphone(Mesh& mesh, int thread, const Skin& skin)
{
    // The big loop rests on the left shoulder and passes under the right
    // arm; the bell stands above the head, facing forward.
    const Vec3 centre(1, 2, 120);
    // The loop is an ellipse spanned by u, rising towards the left shoulder, and v, front to back.
    // The cosine goes with u and the sine with v, giving half axes of 33 and 19.
    const Vec3 u = Normalized(Vec3(0.75f, 0, 0.66f));
    const Vec3 v(0, 1, 0);
    const int pieces = 10;
    for (int i = 0; i < pieces; ++i)
    {
        const float a0 = 2.0f * kPi * static_cast<float>(i) / pieces;
        // The end angle of a piece is the start angle of the next, so the ten pieces of 36 degrees
        // close the loop.
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / pieces;
        const Vec3 p0 = centre + u * (std::cos(a0) * 33.0f) + v * (std::sin(a0) * 19.0f);
        const Vec3 p1 = centre + u * (std::cos(a1) * 33.0f) + v * (std::sin(a1) * 19.0f);
        mesh.Tube(thread, p0, p1, 4.0f, 4.0f, 6, skin, {}, false, false);
    }
    // The neck leaves the loop at its highest point, angle 0, about (25.8, 2, 141.8), and ends
    // where the bell starts.
    mesh.Tube(thread, centre + u * 33.0f, Vec3(14, -2, 176), 4.5f, 6.0f, 8, skin, {}, false, false);
    Bell(mesh, thread, Along(Vec3(14, -2, 176), Vec3(0, -1, 0.35f)), skin, 6.0f, 32.0f, 38.0f, 10);
    mesh.Box(thread, Frame(Vec3(-12, -20, 124)), Vec3(2.4f, 4.0f, 5.0f), skin);
    mesh.Tube(thread, Vec3(-2, -12, 156), Vec3(-11, -19, 130), 1.0f, 1.0f, 6, skin, {}, false, false);
}

void CymbalPlate(Mesh& mesh, int thread, const Frame& place, const Skin& skin)
{
    mesh.Ellipsoid(thread, place, Vec3(23.0f, 23.0f, 1.0f), 14, 4, skin);
    // The dome is set off centre towards local -z, so the placement decides which way the cup
    // points.
    mesh.Ellipsoid(thread, place * Frame(Vec3(0, 0, -1.2f)), Vec3(5.0f, 5.0f, 2.4f), 8, 3, skin);
}

void Drum(Mesh& mesh, int thread, const Frame& place, float radius, float depth, const Skin& skin)
{
    // The origin is the middle of the shell, not a head: depth 30 spans -15 to 15. The ring 1.2
    // below the top is 3% wider than the shell and stands out as a hoop.
    const float h = depth * 0.5f;
    std::vector<Ring> rings = {{-h, radius, radius}, {h - 1.2f, radius * 1.03f, radius * 1.03f},
                               {h, radius * 0.98f, radius * 0.98f}};
    // Larger drums get more segments to look round; a radius of exactly 25 still gets 10.
    const int segments = radius > 25.0f ? 14 : 10;
    mesh.Lathe(thread, place, rings, segments, skin, {}, 0.0f, 360.0f, true, true);
}

void Stick(Mesh& mesh, int thread, const Frame& palm, float length, bool mallet, const Skin& skin)
{
    const Vec3 butt = palm.Point(Vec3(0, 5, 0));
    const Vec3 tip = palm.Point(Vec3(0, -length, 0));
    // The shaft begins 5 behind the palm, so it is 5 longer than the given length. The last flag
    // is off for a mallet, whose ball covers the tip.
    mesh.Tube(thread, butt, tip, 0.8f, 0.6f, 5, skin, {}, false, !mallet);
    if (mallet)
        mesh.Ellipsoid(thread, palm * Frame(Vec3(0, -length, 0)), Vec3(3.2f, 3.2f, 3.2f), 6, 3, skin);
}

void FlagPole(Mesh& mesh, int pole, const Frame& place, const Skin& skin)
{
    mesh.Tube(pole, place.Point(Vec3(0, 0, 0)), place.Point(Vec3(0, 0, kPoleLength)), 1.2f, 1.1f, 6, skin);
    mesh.Ellipsoid(pole, place * Frame(Vec3(0, 0, kPoleLength + 1.5f)), Vec3(2.0f, 2.0f, 2.0f), 6, 3, skin);
    mesh.Ellipsoid(pole, place * Frame(Vec3(0, 0, -1.0f)), Vec3(2.2f, 2.2f, 2.2f), 6, 3, skin);
}

void FlagCloth(Mesh& mesh, int cloth, const Frame& place, const Skin& skin, bool flying)
{
    // Flying: the cloth stands out from the pole to the right of the pole
    // in its own space (+x), 120 cm long and kClothDrop high, in a gentle
    // wave. Furled: it hangs close along the pole.
    const float top = kPoleLength - 2.0f;
    // The flying cloth is divided more finely along its length, where its wave runs, and the
    // furled one along its height for the same reason.
    mesh.Sheet(cloth, place, flying ? 8 : 3, flying ? 4 : 6,
               [&](float s, float t) {
                   if (flying)
                   {
                       // Here s runs out from the pole and t up the cloth. The sine is multiplied
                       // by s, so the edge at the pole stays straight while the wave grows
                       // outwards. The lower corner sags by 4 at the free end: the bottom goes
                       // from 91 at the pole to 87, while the top stays at 181.
                       const float x = 1.2f + 120.0f * s;
                       return Vec3(x, 6.0f * std::sin(kPi * 2.2f * s) * s, top - kClothDrop + kClothDrop * t -
                                                                               4.0f * s * (1.0f - t));
                   }
                   // Furled, the cloth covers heights 71 to 181 along the pole and is only 14
                   // wide, with its free edge 6 lower.
                   const float z = top - 110.0f + 110.0f * t;
                   return Vec3(1.2f + 14.0f * s, 3.0f * std::sin(kPi * 3.0f * t) * s, z - 6.0f * s);
               },
               skin);
}

void Sabre(Mesh& mesh, int thread, const Frame& place, const Skin& skin)
{
    // The origin lies inside the grip, which reaches from -7 to 3, so the placement is where the
    // hand holds it and not the butt.
    mesh.Tube(thread, place.Point(Vec3(0, 0, -7)), place.Point(Vec3(0, 0, 3)), 1.2f, 1.3f, 6, skin);
    mesh.Box(thread, place * Frame(Vec3(0, 0, 3.8f)), Vec3(5.0f, 1.0f, 0.6f), skin);
    // The blade, thin across the edge, curving a little towards its point.
    mesh.Box(thread, place * Frame(Vec3(0, 0, 24)), Vec3(0.35f, 1.4f, 20.0f), skin);
    mesh.Box(thread, place * Frame(AxisAngle(Vec3(1, 0, 0), 4.0f), Vec3(0, -0.9f, 62)), Vec3(0.3f, 1.1f, 18.5f),
             skin);
}

void Rifle(Mesh& mesh, int thread, const Frame& place, const Skin& skin)
{
    mesh.Box(thread, place * Frame(AxisAngle(Vec3(1, 0, 0), -6.0f), Vec3(0, -2, 16)), Vec3(1.8f, 4.5f, 16.0f), skin);
    mesh.Box(thread, place * Frame(Vec3(0, 0, 50)), Vec3(2.0f, 3.0f, 19.0f), skin);
    // The barrel carries on from the body and ends at 100.
    mesh.Tube(thread, place.Point(Vec3(0, -1, 68)), place.Point(Vec3(0, -1, 100)), 1.1f, 1.0f, 6, skin);
    mesh.Box(thread, place * Frame(Vec3(0, 2.5f, 44)), Vec3(0.8f, 0.8f, 4.0f), skin);
}
} // namespace modelgen
