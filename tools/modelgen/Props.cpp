/*
 * Builds rigid props, instruments and furniture for a pit and stands, a stadium and an arena for
 * venues, out of boxes, tubes and lathed surfaces, then writes them to disk. Shapes are laid out
 * in centimetres with z up and the ground at 0. A builder returns a StagedModel whose name, mesh
 * and material list belong together: the thread number given to a surface is the index of its
 * material in that list. PitModels and VenueModels gather the results, and WriteStagedModel turns
 * one model into a skeleton, a mesh, its material files and the cfg that ties them together.
 */
#include "Props.h"

#include "Skeleton.h"

#include <fstream>

namespace modelgen
{
namespace
{
// Centimetres in a foot. Instruments and the chair are sized in feet, venues in kUnit, and both
// end up as centimetres in the mesh.
constexpr float kFoot = 30.48f;
constexpr float kUnit = 304.8f; // one field unit, ten feet
// Binds every vertex to bone 0, which is the single "Root" bone that WriteStagedModel adds to the
// skeleton.
const Skin kRigid = Rigid(0);

const Rgb kWood{150, 96, 52};
const Rgb kRosewood{120, 52, 36};
const Rgb kBlack{34, 34, 38};
const Rgb kSilver{196, 198, 204};
const Rgb kBrass{206, 168, 74};
const Rgb kCopper{184, 112, 64};
const Rgb kHead{236, 232, 220};
const Rgb kShell{150, 24, 36};

// An axis-aligned box given by two opposite corners. Each coordinate of `low` must not exceed that
// of `high`, or a half size turns negative; this is why callers that mirror a box swap its bounds
// by side instead of multiplying both by -1.
void Block(Mesh& mesh, int thread, const Vec3& low, const Vec3& high)
{
    mesh.Box(thread, Frame((low + high) * 0.5f), (high - low) * 0.5f, kRigid);
}

// A straight tube of constant radius with undomed ends, so it stops exactly at the two points and
// adds no length beyond them.
void Post(Mesh& mesh, int thread, const Vec3& from, const Vec3& to, float radius)
{
    mesh.Tube(thread, from, to, radius, radius, 8, kRigid, {}, false, false);
}

// A closed cylinder of the radius between two heights on a vertical axis.
void Drum(Mesh& mesh, int shell, int head, const Vec3& base, float radius, float height)
{
    // Shell and heads are separate lathes because a lathe writes to one thread. Together the rings
    // walk one closed outline, from the bottom centre out to the rim, up the side and back in to
    // the top centre, which keeps the sweep direction consistent over the three surfaces.
    // Reversing one ring list would turn that surface inside out.
    mesh.Lathe(shell, Frame(base), {{0.0f, radius, radius}, {height, radius, radius}}, 20, kRigid);
    mesh.Lathe(head, Frame(base), {{height, radius, radius}, {height, 0.0f, 0.0f}}, 20, kRigid);
    mesh.Lathe(head, Frame(base), {{0.0f, 0.0f, 0.0f}, {0.0f, radius, radius}}, 20, kRigid);
}

// A drum whose heads face front and back, centred on the point.
void FacingDrum(Mesh& mesh, int shell, int head, const Vec3& centre, float radius, float depth)
{
    // The turn lays the lathe's z axis along +y, so ring heights run from front to back. Starting
    // half a depth before the centre puts the two heads at -depth/2 and +depth/2.
    const Frame frame(AxisAngle(Vec3(1, 0, 0), -90.0f), centre + Vec3(0.0f, -depth * 0.5f, 0.0f));
    mesh.Lathe(shell, frame, {{0.0f, radius, radius}, {depth, radius, radius}}, 24, kRigid);
    mesh.Lathe(head, frame, {{0.0f, 0.0f, 0.0f}, {0.0f, radius, radius}}, 24, kRigid);
    mesh.Lathe(head, frame, {{depth, radius, radius}, {depth, 0.0f, 0.0f}}, 24, kRigid);
}

// A cymbal of the radius at the point, on a stand from the ground.
void Cymbal(Mesh& mesh, int metal, int stand, const Vec3& at, float radius)
{
    // The stand ends at the cymbal's rim height. The metal then rises to a small bell: for a
    // radius of 20 it is 2.4 higher at radius 4 and closes 3.2 above the rim.
    Post(mesh, stand, Vec3(at.x, at.y, 0.0f), at, 1.2f);
    mesh.Lathe(metal, Frame(at), {{0.0f, radius, radius}, {radius * 0.12f, radius * 0.2f, radius * 0.2f},
                                  {radius * 0.16f, 0.0f, 0.0f}},
               20, kRigid);
}

// Bars of a mallet instrument on a frame: naturals in front, accidentals
// behind, long low bars on the left; resonators below unless `resonators`
// is off. Sizes in feet.
StagedModel Keyboard(const std::string& name, float widthFt, float depthFt, float heightFt, Rgb bars, Rgb tubes)
{
    // These enumerators are both thread numbers and positions in the material list below, so the
    // two orders must stay in step. The other builders with such an enum follow the same rule.
    enum
    {
        kBars,
        kFrame,
        kTubes
    };
    StagedModel model{name, {}, {bars, kBlack, tubes}};
    Mesh& mesh = model.mesh;
    const float w = widthFt * kFoot * 0.5f;
    const float d = depthFt * kFoot * 0.5f;
    const float h = heightFt * kFoot;
    const int naturals = 22;
    // Leaves 8 cm free at each end for the end frames. A 6.5 ft instrument has w = 99.06, so the
    // pitch is 182.12 / 22, about 8.28 cm, of which a natural bar fills 80 percent.
    const float pitch = (2.0f * w - 16.0f) / static_cast<float>(naturals);
    for (int i = 0; i < naturals; ++i)
    {
        const float x = -w + 8.0f + pitch * (static_cast<float>(i) + 0.5f);
        // Runs from 0 at the lowest bar to 1 at the highest; bar and tube lengths both shrink with
        // it.
        const float t = static_cast<float>(i) / static_cast<float>(naturals - 1);
        // From 0.95 d down to 0.5 d. With d = 38.1 the longest natural ends at y = 0.1, just short
        // of the accidentals, which start at 0.05 d = 1.9.
        const float length = d * (0.95f - 0.45f * t);
        Block(mesh, kBars, Vec3(x - pitch * 0.4f, -d + 2.0f, h - 6.0f), Vec3(x + pitch * 0.4f, -d + 2.0f + length, h - 3.0f));
        // The lowest tube is h - 22 long and hangs from h - 8, so it stops 14 cm above the ground
        // whatever the height; the highest is 30 percent of that length.
        const float tube = (h - 22.0f) * (1.0f - 0.7f * t);
        Post(mesh, kTubes, Vec3(x, -d * 0.45f, h - 8.0f), Vec3(x, -d * 0.45f, h - 8.0f - tube), pitch * 0.35f);
        // Accidentals come in twos and threes: none after the third and
        // seventh natural of each octave.
        const int inOctave = i % 7;
        // With i = 0 as the first note of an octave, the skips leave groups of two and three. The
        // last natural is skipped too, since its accidental would sit half a pitch past the end of
        // the row: 22 naturals get 15 accidentals.
        if (inOctave == 2 || inOctave == 6 || i == naturals - 1)
            continue;
        // Centred on the boundary between this natural and the next, and raised so that its top is
        // 3 cm above theirs.
        const float ax = x + pitch * 0.5f;
        Block(mesh, kBars, Vec3(ax - pitch * 0.35f, d * 0.05f, h - 3.5f), Vec3(ax + pitch * 0.35f, d * 0.05f + length * 0.85f, h));
        Post(mesh, kTubes, Vec3(ax, d * 0.5f, h - 8.0f), Vec3(ax, d * 0.5f, h - 8.0f - tube * 0.9f), pitch * 0.3f);
    }
    // Rails under the bars, end frames, a stretcher and wheels.
    Block(mesh, kFrame, Vec3(-w + 6.0f, -d + 4.0f, h - 9.0f), Vec3(w - 6.0f, -d + 8.0f, h - 6.0f));
    Block(mesh, kFrame, Vec3(-w + 6.0f, d - 8.0f, h - 9.0f), Vec3(w - 6.0f, d - 4.0f, h - 6.0f));
    for (float side : {-1.0f, 1.0f})
    {
        // The end frame is 8 cm wide, so its outer face lies exactly at w. The wheels below are
        // centred 5 cm up with a vertical radius of 5 and therefore just touch the ground.
        const float x = side * (w - 4.0f);
        Block(mesh, kFrame, Vec3(x - 4.0f, -d * 0.9f, 8.0f), Vec3(x + 4.0f, d * 0.9f, h - 6.0f));
        for (float y : {-d * 0.8f, d * 0.8f})
            mesh.Ellipsoid(kFrame, Frame(Vec3(x, y, 5.0f)), Vec3(4.0f, 5.0f, 5.0f), 8, 4, kRigid);
    }
    Block(mesh, kFrame, Vec3(-w + 8.0f, -3.0f, 20.0f), Vec3(w - 8.0f, 3.0f, 26.0f));
    return model;
}

// A kettle drum of the width (feet) and height 2.2 feet.
StagedModel Timpani(const std::string& name, float widthFt)
{
    enum
    {
        kBowl,
        kSkin,
        kLegs
    };
    StagedModel model{name, {}, {kCopper, kHead, kBlack}};
    Mesh& mesh = model.mesh;
    const float r = widthFt * kFoot * 0.5f;
    const float h = 2.2f * kFoot;
    // Height where bowl and head meet. The bowl starts at 0.3 rim and its last ring is 0.7 rim
    // higher, so it ends at this height with radius r, the same circle the head starts from.
    // Change one of these fractions and the other must follow.
    const float rim = h - 2.0f;
    mesh.Lathe(kBowl, Frame(Vec3(0, 0, rim * 0.3f)),
               {{0.0f, 0.0f, 0.0f}, {rim * 0.08f, r * 0.55f, r * 0.55f}, {rim * 0.3f, r * 0.88f, r * 0.88f},
                {rim * 0.55f, r * 0.99f, r * 0.99f}, {rim * 0.7f, r, r}},
               24, kRigid);
    mesh.Lathe(kSkin, Frame(Vec3(0, 0, rim)), {{0.0f, r, r}, {2.0f, r * 0.98f, r * 0.98f}, {2.0f, 0.0f, 0.0f}}, 24,
               kRigid);
    for (int i = 0; i < 3; ++i)
    {
        // Feet at 90, 210 and 330 degrees: one behind and two in front, with the pedal between the
        // front pair. The legs lean in to 0.595 r at 0.4 rim, close to the bowl's radius of about
        // 0.58 r there.
        const float a = Radians(90.0f + 120.0f * static_cast<float>(i));
        const Vec3 foot(std::cos(a) * r * 0.85f, std::sin(a) * r * 0.85f, 0.0f);
        Post(mesh, kLegs, foot, Vec3(foot.x * 0.7f, foot.y * 0.7f, rim * 0.4f), 1.8f);
    }
    Block(mesh, kLegs, Vec3(-3.0f, -r * 0.95f, 0.0f), Vec3(3.0f, -r * 0.6f, 3.0f)); // the pedal
    return model;
}

StagedModel ConcertBass()
{
    enum
    {
        kShellMat,
        kHeadMat,
        kStand
    };
    StagedModel model{"ConcertBass", {}, {kShell, kHead, kBlack}};
    Mesh& mesh = model.mesh;
    // The drum's centre is placed at h - r, so its top is exactly at the full height h, and the
    // cradle heights below are measured from the same two values.
    const float r = 1.5f * kFoot - 3.0f;
    const float h = 5.5f * kFoot;
    const float depth = 1.3f * kFoot;
    FacingDrum(mesh, kShellMat, kHeadMat, Vec3(0, 0, h - r), r, depth);
    // A cradle: a ring of posts either side from the ground to the hoops.
    for (float side : {-1.0f, 1.0f})
    {
        // Two legs per side start at front and back and meet at 0.6 x in the middle of the depth;
        // a third post goes on from there, outwards and up to the height of the drum's centre. All
        // three must share that meeting point to stay joined.
        const float x = side * (r - 6.0f);
        Post(mesh, kStand, Vec3(x, -depth * 0.5f, 0.0f), Vec3(x * 0.6f, 0.0f, h - r * 1.6f), 2.0f);
        Post(mesh, kStand, Vec3(x, depth * 0.5f, 0.0f), Vec3(x * 0.6f, 0.0f, h - r * 1.6f), 2.0f);
        Post(mesh, kStand, Vec3(x * 0.6f, 0.0f, h - r * 1.6f), Vec3(x, 0.0f, h - r), 2.0f);
    }
    return model;
}

StagedModel DrumKit()
{
    enum
    {
        kShellMat,
        kHeadMat,
        kMetal,
        kStand
    };
    StagedModel model{"DrumKit", {}, {kShell, kHead, kBrass, kBlack}};
    Mesh& mesh = model.mesh;
    const float w = 3.5f * kFoot * 0.5f;
    const float d = 3.0f * kFoot * 0.5f;
    const float h = 3.5f * kFoot;
    // Radius 27 about a height of 28 leaves 1 cm to the ground and puts the top at 55, 3 cm under
    // the rack toms.
    FacingDrum(mesh, kShellMat, kHeadMat, Vec3(0.0f, 12.0f, 28.0f), 27.0f, 40.0f);
    Drum(mesh, kShellMat, kHeadMat, Vec3(-26.0f, -d + 18.0f, 52.0f), 17.0f, 14.0f); // snare
    Post(mesh, kStand, Vec3(-26.0f, -d + 18.0f, 0.0f), Vec3(-26.0f, -d + 18.0f, 52.0f), 1.5f);
    Drum(mesh, kShellMat, kHeadMat, Vec3(30.0f, -10.0f, 18.0f), 20.0f, 36.0f); // floor tom
    for (float x : {-13.0f, 13.0f})
        Drum(mesh, kShellMat, kHeadMat, Vec3(x, 0.0f, 58.0f), 13.0f, 16.0f); // rack toms
    // Cymbals are placed from the kit's outer edges, at least their radius inwards: the hi-hat
    // reaches exactly to -w, while the ride stays 1 cm and the crash 3 cm inside. A larger radius
    // needs a larger offset.
    Cymbal(mesh, kMetal, kStand, Vec3(-w + 17.0f, -8.0f, 80.0f), 17.0f);      // hi-hat
    Cymbal(mesh, kMetal, kStand, Vec3(w - 21.0f, d - 22.0f, h - 4.0f), 20.0f); // ride
    Cymbal(mesh, kMetal, kStand, Vec3(-w + 22.0f, d - 22.0f, h - 10.0f), 19.0f); // crash
    Block(mesh, kStand, Vec3(-8.0f, -d, 0.0f), Vec3(8.0f, -d + 14.0f, 46.0f)); // the stool
    return model;
}

StagedModel Gong()
{
    enum
    {
        kMetal,
        kFrame
    };
    StagedModel model{"Gong", {}, {kBrass, kBlack}};
    Mesh& mesh = model.mesh;
    const float w = 3.5f * kFoot * 0.5f;
    const float d = 0.5f * kFoot * 0.5f;
    const float h = 4.2f * kFoot;
    for (float side : {-1.0f, 1.0f})
    {
        // Subtracting side * 4 shifts the 8 cm post inwards, so it spans w - 8 to w on the right
        // and -w to -w + 8 on the left, with low still below high on both sides.
        Block(mesh, kFrame, Vec3(side * w - 4.0f - side * 4.0f, -3.0f, 0.0f), Vec3(side * w + 4.0f - side * 4.0f, 3.0f, h - 6.0f));
        Block(mesh, kFrame, Vec3(side * (w - 4.0f) - 5.0f, -d, 0.0f), Vec3(side * (w - 4.0f) + 5.0f, d, 4.0f));
    }
    Block(mesh, kFrame, Vec3(-w, -3.0f, h - 8.0f), Vec3(w, 3.0f, h));
    // Leaves 6 cm between the disc's edge and the inner faces of the posts. The centre height used
    // next puts the top of the disc at h - 14, also 6 cm below the beam.
    const float r = w - 14.0f;
    const Frame disc(AxisAngle(Vec3(1, 0, 0), 90.0f), Vec3(0.0f, 0.0f, h - 14.0f - r));
    mesh.Lathe(kMetal, disc, {{-2.0f, 0.0f, 0.0f}, {-2.0f, r * 0.2f, r * 0.2f}, {0.0f, r * 0.25f, r * 0.25f},
                              {0.0f, r, r}, {3.0f, r, r}, {3.0f, 0.0f, 0.0f}},
               28, kRigid);
    // The cords start just inside the rim: at half the radius the edge is 0.866 r above the
    // centre, or 0.134 r below the disc's top, and the cords begin at 0.15 r below it.
    for (float side : {-1.0f, 1.0f})
        Post(mesh, kFrame, Vec3(side * r * 0.5f, 0.0f, h - 14.0f - r * 0.15f), Vec3(side * r * 0.4f, 0.0f, h - 8.0f), 0.6f);
    return model;
}

StagedModel Synth()
{
    enum
    {
        kBody,
        kWhite,
        kStand
    };
    StagedModel model{"Synth", {}, {kBlack, Rgb{244, 244, 240}, Rgb{90, 90, 96}}};
    Mesh& mesh = model.mesh;
    const float w = 5.0f * kFoot * 0.5f;
    const float d = 1.5f * kFoot * 0.5f;
    const float h = 2.8f * kFoot;
    Block(mesh, kBody, Vec3(-w, -d, h - 12.0f), Vec3(w, d, h - 3.0f));
    Block(mesh, kBody, Vec3(-w, d - 14.0f, h - 3.0f), Vec3(w, d, h)); // the panel behind the keys
    // The white keys are one slab without gaps; the black keys on top are what divides it
    // visually.
    Block(mesh, kWhite, Vec3(-w + 8.0f, -d + 1.0f, h - 3.0f), Vec3(w - 8.0f, -d + 17.0f, h - 1.5f));
    // Black keys in twos and threes: no key after the third and seventh
    // white key of each octave.
    const int whites = 42;
    for (int i = 0; i < whites - 1; ++i)
    {
        // The boundary between white key i and the next one. The 42 keys share 136.4 cm, about
        // 3.25 each, and the loop stops at whites - 1 because there is no boundary after the last
        // key. Six octaves give 30 black keys.
        const float x = -w + 8.0f + (2.0f * w - 16.0f) * static_cast<float>(i + 1) / static_cast<float>(whites);
        if (i % 7 == 2 || i % 7 == 6)
            continue;
        Block(mesh, kBody, Vec3(x - 0.7f, -d + 7.0f, h - 1.5f), Vec3(x + 0.7f, -d + 17.0f, h - 0.5f));
    }
    for (float x : {-w * 0.55f, w * 0.55f})
    {
        // Each pair of posts forms an X: they start on opposite sides at the front and cross above
        // the middle of the depth, ending at h - 12, the underside of the body.
        Post(mesh, kStand, Vec3(x - 20.0f, -d + 4.0f, 0.0f), Vec3(x + 20.0f, d - 4.0f, h - 12.0f), 2.0f);
        Post(mesh, kStand, Vec3(x + 20.0f, -d + 4.0f, 0.0f), Vec3(x - 20.0f, d - 4.0f, h - 12.0f), 2.0f);
    }
    return model;
}

StagedModel TubeBells()
{
    enum
    {
        kTubesMat,
        kFrame
    };
    StagedModel model{"TubeBells", {}, {kBrass, kBlack}};
    Mesh& mesh = model.mesh;
    const float w = 2.8f * kFoot * 0.5f;
    const float d = 0.5f * kFoot * 0.5f;
    const float h = 5.5f * kFoot;
    for (float side : {-1.0f, 1.0f})
    {
        const float x = side * (w - 3.0f);
        Block(mesh, kFrame, Vec3(x - 3.0f, -3.0f, 0.0f), Vec3(x + 3.0f, 3.0f, h - 4.0f));
        Block(mesh, kFrame, Vec3(x - 5.0f, -d, 0.0f), Vec3(x + 5.0f, d, 4.0f));
    }
    Block(mesh, kFrame, Vec3(-w, -3.0f, h - 6.0f), Vec3(w, 3.0f, h));
    const int tubes = 9;
    for (int i = 0; i < tubes; ++i)
    {
        const float t = static_cast<float>(i) / static_cast<float>(tubes - 1);
        // Spreads the tubes evenly with the first and last centred 14 cm inside the frame. That is
        // a spacing of about 7.2 cm for tubes 5.2 cm thick, so more tubes or a larger radius would
        // soon make them touch.
        const float x = -w + 14.0f + (2.0f * w - 28.0f) * t;
        // Tops line up at h - 10 while lengths fall from 120 to 75 cm from left to right. These
        // lengths don't scale with h, so h has to stay above 130 to keep the longest tube off the
        // ground.
        Post(mesh, kTubesMat, Vec3(x, 0.0f, h - 10.0f), Vec3(x, 0.0f, h - 10.0f - (120.0f - 45.0f * t)), 2.6f);
    }
    return model;
}

StagedModel BigChair()
{
    enum
    {
        kUpholstery,
        kFrame
    };
    StagedModel model{"BigChair", {}, {Rgb{128, 30, 44}, kWood}};
    Mesh& mesh = model.mesh;
    const float w = 5.5f * kFoot * 0.5f;
    const float d = 5.0f * kFoot * 0.5f;
    const float h = 2.85f * kFoot;
    Block(mesh, kFrame, Vec3(-w, -d, 0.0f), Vec3(w, d, 10.0f));
    // The seat fills the space between the two 22 cm arms and stops where the 30 cm back begins.
    // Seat, arms and back all stand on the 10 cm base.
    Block(mesh, kUpholstery, Vec3(-w + 22.0f, -d + 4.0f, 10.0f), Vec3(w - 22.0f, d - 30.0f, 40.0f));
    Block(mesh, kUpholstery, Vec3(-w, d - 30.0f, 10.0f), Vec3(w, d, h));
    for (float side : {-1.0f, 1.0f})
        Block(mesh, kUpholstery, Vec3(side > 0 ? w - 22.0f : -w, -d, 10.0f), Vec3(side > 0 ? w : -w + 22.0f, d - 30.0f, 60.0f));
    return model;
}

// Tiers of seats rising away from the front edge along +x, `length` long in
// y (field units): a concrete step per row with seats in sections between
// aisles.
void Tiers(Mesh& mesh, int concrete, int seats, float halfLength, float depth, int rows, float rise, int sections)
{
    // Expects at least one row and one section, since both are divisors.
    const float step = depth / static_cast<float>(rows);
    const float aisle = 0.5f * kUnit;
    // There is one aisle fewer than sections, so seats reach both ends. In Stands six sections
    // share 40 units less five aisles of half a unit, which gives 6.25 units each.
    const float section = (2.0f * halfLength - aisle * static_cast<float>(sections - 1)) / static_cast<float>(sections);
    for (int row = 0; row < rows; ++row)
    {
        const float x0 = step * static_cast<float>(row);
        const float top = rise * static_cast<float>(row + 1);
        // Each step runs from its own front edge all the way to the back, so higher rows rest
        // inside lower ones and no gap can open between them.
        Block(mesh, concrete, Vec3(x0, -halfLength, 0.0f), Vec3(depth, halfLength, top));
        for (int s = 0; s < sections; ++s)
        {
            const float y0 = -halfLength + (section + aisle) * static_cast<float>(s);
            Block(mesh, seats, Vec3(x0 + step * 0.15f, y0, top), Vec3(x0 + step * 0.55f, y0 + section, top + rise * 0.45f));
        }
    }
}

StagedModel Stands()
{
    StagedModel model{"Stands", {}, {Rgb{168, 168, 160}, Rgb{40, 70, 150}, Rgb{110, 110, 118}}};
    const float half = 20.0f * kUnit;
    const float depth = 8.0f * kUnit;
    // Threads 0, 1 and 2 are the concrete, seats and walls of the list above. Fourteen rows of
    // 0.28 units reach 3.92, below the 4.6 units of the back wall.
    Tiers(model.mesh, 0, 1, half, depth, 14, 0.28f * kUnit, 6);
    Block(model.mesh, 2, Vec3(depth, -half, 0.0f), Vec3(depth + 0.2f * kUnit, half, 4.6f * kUnit)); // back wall
    Block(model.mesh, 2, Vec3(-0.1f * kUnit, -half, 0.0f), Vec3(0.0f, half, 0.35f * kUnit));         // front wall
    return model;
}

StagedModel StadiumSide()
{
    StagedModel model{"StadiumSide", {}, {Rgb{176, 172, 164}, Rgb{160, 30, 40}, Rgb{96, 98, 108}}};
    Mesh& mesh = model.mesh;
    const float half = 24.0f * kUnit;
    const float depth = 10.0f * kUnit;
    Tiers(mesh, 0, 1, half, depth, 18, 0.24f * kUnit, 8);
    // Underside of the roof, 1.28 units above the top row at 18 * 0.24 = 4.32. The roof starts at
    // x = 5 units, which is the front edge of row 9, so it covers the upper half of the rows.
    const float roof = 5.6f * kUnit;
    Block(mesh, 2, Vec3(depth, -half, 0.0f), Vec3(depth + 0.25f * kUnit, half, roof));
    Block(mesh, 2, Vec3(-0.1f * kUnit, -half, 0.0f), Vec3(0.0f, half, 0.4f * kUnit));
    // The roof over the upper rows, held by the back wall; the light towers
    // rise above it.
    Block(mesh, 2, Vec3(5.0f * kUnit, -half, roof), Vec3(depth + 0.25f * kUnit, half, roof + 0.2f * kUnit));
    return model;
}

StagedModel StadiumEnd()
{
    // The rows rise along +y, away from the field; x runs across.
    StagedModel side{"StadiumEnd", {}, {Rgb{176, 172, 164}, Rgb{160, 30, 40}, Rgb{96, 98, 108}}};
    // Swaps the box's x and y: in the half sizes below, the first value is the extent along the
    // model's y and the second the extent across.
    const Quat turn = AxisAngle(Vec3(0, 0, 1), 90.0f);
    Mesh& mesh = side.mesh;
    const float half = 20.0f * kUnit;
    const float depth = 8.0f * kUnit;
    const int rows = 14;
    const float rise = 0.3f * kUnit;
    const float step = depth / static_cast<float>(rows);
    for (int row = 0; row < rows; ++row)
    {
        const float y0 = step * static_cast<float>(row);
        const float top = rise * static_cast<float>(row + 1);
        // Covers y0 to depth, as a step in Tiers does: the centre is the mean of the two and the
        // half size half their distance.
        mesh.Box(0, Frame(turn, Vec3(0.0f, (y0 + depth) * 0.5f, top * 0.5f)), Vec3((depth - y0) * 0.5f, half, top * 0.5f),
                 kRigid);
        // A single strip of seats without aisles, 0.3 units short of each end. Centre 0.35 and
        // half size 0.2 of a step give the same 0.15 to 0.55 as in Tiers.
        mesh.Box(1, Frame(turn, Vec3(0.0f, y0 + step * 0.35f, top + rise * 0.22f)),
                 Vec3(step * 0.2f, half - 0.3f * kUnit, rise * 0.22f), kRigid);
    }
    Block(mesh, 2, Vec3(-half, depth, 0.0f), Vec3(half, depth + 0.2f * kUnit, 5.0f * kUnit));
    return side;
}

StagedModel StadiumLights()
{
    enum
    {
        kPole,
        kLamp,
        kPanel
    };
    StagedModel model{"Lights/StadiumLights", {}, {Rgb{120, 122, 130}, Rgb{255, 250, 220}, Rgb{60, 62, 70}}};
    Mesh& mesh = model.mesh;
    const float top = 8.0f * kUnit;
    Post(mesh, kPole, Vec3(0.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, top - 0.6f * kUnit), 0.2f * kUnit);
    // The lamp bank leans towards the field (-x).
    const Frame bank(AxisAngle(Vec3(0, 1, 0), -20.0f), Vec3(-0.2f * kUnit, 0.0f, top - 0.6f * kUnit));
    mesh.Box(kPanel, bank, Vec3(0.1f * kUnit, 1.2f * kUnit, 0.6f * kUnit), kRigid);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 6; ++column)
        {
            // Positions are in the panel's own frame. The lamps reach from -0.19 to -0.09 in x and
            // the panel's face is at -0.1, so they stand out yet stay slightly embedded. Columns
            // run from -1 to 1 and rows from -0.4 to 0.4, inside the panel's edges.
            const Vec3 at(-0.14f * kUnit, (-1.0f + 0.4f * static_cast<float>(column)) * kUnit,
                          (-0.4f + 0.4f * static_cast<float>(row)) * kUnit);
            // Multiplying by the bank's frame makes each lamp lean with the panel.
            mesh.Box(kLamp, bank * Frame(at), Vec3(0.05f * kUnit, 0.15f * kUnit, 0.15f * kUnit), kRigid);
        }
    return model;
}

// The arena: a floor apron and a bowl of seats around a custom canvas,
// walls, a ceiling and an outside shell, all centred on the canvas.
constexpr float kHallX = 12.0f, kHallY = 10.0f, kHallHeight = 5.0f;

StagedModel BasketballArena()
{
    enum
    {
        kApron,
        kConcrete,
        kSeats,
        kWall
    };
    StagedModel model{"BasketballArena", {}, {Rgb{70, 50, 40}, Rgb{150, 150, 146}, Rgb{30, 90, 160}, Rgb{200, 196, 186}}};
    Mesh& mesh = model.mesh;
    // Half sizes of the floor inside the seats. The apron takes the outer unit of it on every
    // side, which leaves 12 by 8 units open for the canvas.
    const float ix = 7.0f * kUnit, iy = 5.0f * kUnit;
    // The apron around the canvas, just above the floor.
    for (float side : {-1.0f, 1.0f})
    {
        Block(mesh, kApron, Vec3(-ix, side > 0 ? iy - 1.0f * kUnit : -iy, 0.0f),
              Vec3(ix, side > 0 ? iy : -iy + 1.0f * kUnit, 1.0f));
        Block(mesh, kApron, Vec3(side > 0 ? ix - 1.0f * kUnit : -ix, -iy, 0.0f),
              Vec3(side > 0 ? ix : -ix + 1.0f * kUnit, iy, 1.0f));
    }
    const int rows = 10;
    // Divides the space between floor and hall walls, so the last row ends exactly at the walls.
    // Both steps come to half a unit here.
    const float stepX = (kHallX * kUnit - ix) / static_cast<float>(rows);
    const float stepY = (kHallY * kUnit - iy) / static_cast<float>(rows);
    const float rise = 0.33f * kUnit;
    for (int row = 0; row < rows; ++row)
    {
        const float x0 = ix + stepX * static_cast<float>(row), y0 = iy + stepY * static_cast<float>(row);
        const float top = rise * static_cast<float>(row + 1);
        // Rows alternate between the seat and concrete colours instead of carrying separate seat
        // boxes.
        const int thread = row % 2 == 0 ? kSeats : kConcrete;
        for (float side : {-1.0f, 1.0f})
        {
            Block(mesh, thread, Vec3(-x0, side > 0 ? y0 : -y0 - stepY, 0.0f), Vec3(x0, side > 0 ? y0 + stepY : -y0, top));
            Block(mesh, thread, Vec3(side > 0 ? x0 : -x0 - stepX, -y0, 0.0f), Vec3(side > 0 ? x0 + stepX : -x0, y0, top));
        }
    }
    // The walls' inner faces lie on the hall's limits and they end at h, where ArenaCeiling's slab
    // begins. The three arena models share the kHall constants and must be changed together to
    // keep fitting.
    const float ox = kHallX * kUnit, oy = kHallY * kUnit, h = kHallHeight * kUnit;
    for (float side : {-1.0f, 1.0f})
    {
        Block(mesh, kWall, Vec3(-ox, side > 0 ? oy : -oy - 20.0f, 0.0f), Vec3(ox, side > 0 ? oy + 20.0f : -oy, h));
        Block(mesh, kWall, Vec3(side > 0 ? ox : -ox - 20.0f, -oy, 0.0f), Vec3(side > 0 ? ox + 20.0f : -ox, oy, h));
    }
    return model;
}

StagedModel ArenaCeiling()
{
    StagedModel model{"BasketballArenaCeiling", {}, {Rgb{90, 92, 100}, Rgb{250, 248, 230}}};
    const float ox = kHallX * kUnit, oy = kHallY * kUnit, h = kHallHeight * kUnit;
    Block(model.mesh, 0, Vec3(-ox, -oy, h), Vec3(ox, oy, h + 30.0f));
    // Fifteen light panels, 80 cm square and 3 units apart, hanging 10 cm below the ceiling.
    for (int i = -2; i <= 2; ++i)
        for (int j = -1; j <= 1; ++j)
            Block(model.mesh, 1, Vec3(i * 3.0f * kUnit - 40.0f, j * 3.0f * kUnit - 40.0f, h - 10.0f),
                  Vec3(i * 3.0f * kUnit + 40.0f, j * 3.0f * kUnit + 40.0f, h));
    return model;
}

StagedModel ArenaOutside()
{
    StagedModel model{"BasketballArenaOutside", {}, {Rgb{176, 160, 140}, Rgb{80, 84, 96}}};
    // The shell is 20 cm thick and its inner face is 20 cm outside the hall's limits, right
    // against the outer face of BasketballArena's walls. Its extra 60 cm of height clears the 30
    // cm ceiling slab.
    const float ox = kHallX * kUnit + 40.0f, oy = kHallY * kUnit + 40.0f, h = kHallHeight * kUnit + 60.0f;
    for (float side : {-1.0f, 1.0f})
    {
        Block(model.mesh, 0, Vec3(-ox, side > 0 ? oy - 20.0f : -oy, 0.0f), Vec3(ox, side > 0 ? oy : -oy + 20.0f, h));
        Block(model.mesh, 0, Vec3(side > 0 ? ox - 20.0f : -ox, -oy, 0.0f), Vec3(side > 0 ? ox : -ox + 20.0f, oy, h));
    }
    Block(model.mesh, 1, Vec3(-ox, -oy, h), Vec3(ox, oy, h + 40.0f));
    return model;
}

// Binary mode keeps the line ends as they are in the string on every platform. A file that can't
// be opened also gives false, because a failed stream stays failed through the write.
bool WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}
} // namespace

// A model's name becomes its folder and cfg name, so names must be unique among the models written
// to the same folder; a duplicate would overwrite the earlier one.
std::vector<StagedModel> PitModels()
{
    std::vector<StagedModel> models;
    models.push_back(BigChair());
    models.push_back(ConcertBass());
    models.push_back(DrumKit());
    models.push_back(Gong());
    models.push_back(Keyboard("Marimba", 6.5f, 2.5f, 3.0f, kRosewood, kBlack));
    models.push_back(Synth());
    models.push_back(Timpani("Timpani20", 1.5f));
    models.push_back(Timpani("Timpani23", 2.0f));
    models.push_back(Timpani("Timpani26", 2.2f));
    models.push_back(Timpani("Timpani29", 2.5f));
    models.push_back(Timpani("Timpani33", 2.5f));
    models.push_back(TubeBells());
    models.push_back(Keyboard("Vibraphone", 5.2f, 2.5f, 3.0f, kSilver, kSilver));
    models.push_back(Keyboard("Xylophone", 6.2f, 2.5f, 3.0f, kWood, kBrass));
    return models;
}

std::vector<StagedModel> VenueModels()
{
    std::vector<StagedModel> models;
    models.push_back(Stands());
    models.push_back(StadiumSide());
    models.push_back(StadiumEnd());
    models.push_back(StadiumLights());
    models.push_back(BasketballArena());
    models.push_back(ArenaCeiling());
    models.push_back(ArenaOutside());
    return models;
}

// `dataPath` is joined to the name as plain text, so it has to bring its own trailing separator.
// The result is false if any file fails, but files already written stay in place.
bool WriteStagedModel(const std::filesystem::path& folder, const std::string& dataPath, const StagedModel& model)
{
    const std::filesystem::path files = folder / model.name;
    // A name may contain a slash: "Lights/StadiumLights" creates the nested folders, and this must
    // happen before the cfg is written beside them in "Lights". Failure here throws instead of
    // returning false.
    std::filesystem::create_directories(files);
    Skeleton skeleton;
    // The first bone, with -1 for no parent, is the bone 0 that kRigid refers to.
    skeleton.Add("Root", -1, Vec3());
    bool ok = skeleton.Save(files / "skeleton.xsf") && model.mesh.Save(files / "mesh.xmf");
    // The scale is 1 / 304.8 and turns centimetres into field units, so a length of kUnit becomes
    // 1.
    std::string cfg = "# " + model.name +
                      ": one mesh on one bone, in centimetres; a submesh's thread is the\n"
                      "# index of its material below.\nscale = 0.00328084\npath = " +
                      dataPath + model.name + "/\nskeleton = skeleton.xsf\nmesh = mesh.xmf\n";
    // Materials are numbered and listed in the order of the vector, because the position of a cfg
    // line is what a submesh's thread refers to.
    for (std::size_t i = 0; i < model.materials.size(); ++i)
    {
        const Rgb c = model.materials[i];
        const std::string file = "material" + std::to_string(i) + ".xrf";
        // The call stands before `&& ok` so that it still runs after an earlier failure and the
        // remaining materials get written; the cfg below is written on the same terms.
        ok = WriteMaterial(files / file, c, c, Rgb{c.r / 4, c.g / 4, c.b / 4}, 20, {}) && ok;
        cfg += "material = " + file + "\n";
    }
    return WriteText(folder / (model.name + ".cfg"), cfg) && ok;
}
} // namespace modelgen
