/*
 * Models the instruments and guard equipment and computes the arm poses that go with them. Each
 * item is described by palm frames: where the hands hold it in its own space and where it is
 * placed in front of the body. Holding turns palm frames into a pose through PlaceArm, and Still
 * or Sampled turns poses into clips. Hand-held items are bound to the right hand's equipment bone
 * at rest, so posing the hand carries them along; drums and the sousaphone are bound to the
 * harness and the hands go to them. JamesEquipment, SallyEquipment and JamesBodyPoses collect the
 * results.
 */
#include "Equipment.h"

#include "Rigs.h"
#include "Shapes.h"

#include <cmath>
#include <functional>

namespace modelgen
{
namespace
{
// The mouth of the musician, where mouthpieces go.
const Vec3 kMouth(0.0f, -10.5f, 158.5f);
// Play cycles hold two beats, so eight intervals give four keys a beat, which hit the peaks of
// sin(4 pi t) exactly: 0, 1, 0, -1. With four intervals that sine would be sampled only at its
// zeros and the motion would vanish.
constexpr int kPlayKeys = 8;

// A hand's hold in some space: its palm centre and turn, the turn mapping
// the hand at rest (fingers down, thumb forward, palm facing the body's
// middle) onto the fingers' and the palm's directions.
Frame Grip(const Vec3& palm, const Vec3& fingers, const Vec3& facing, bool right)
{
    // At rest the right hand hangs at -x and its palm faces +x; the left is the mirror image.
    // Callers pass directions that are not unit length, such as (0, -0.3, -1), and leave it to
    // Align to cope.
    return Frame(Align(Vec3(0, 0, -1), Vec3(right ? 1.0f : -1.0f, 0, 0), fingers, facing), palm);
}

// A hand holding a stick or a mallet (along the thumb) pointing at the tip.
Frame StickHand(const Vec3& palm, const Vec3& tip, bool right)
{
    // The palm faces inwards and somewhat down. The tip sets only a direction, since the stick's
    // length is fixed in its mesh, but it must differ from the palm or there is no direction to
    // align to.
    const Vec3 facing(right ? 1.0f : -1.0f, 0.0f, -0.6f);
    return Frame(Align(Vec3(0, -1, 0), Vec3(right ? 1.0f : -1.0f, 0, 0), tip - palm, facing), palm);
}

// A wind instrument placed with its mouthpiece at the origin, the bore
// raised by the pitch (degrees), turned about the vertical by the yaw.
Frame Placed(const Vec3& origin, float pitchUp, float yaw = 0.0f)
{
    // Bores run along -y, so a negative turn about x lifts the far end: at 70 degrees it points
    // mostly upwards. The pitch is applied first and the yaw then turns the raised instrument.
    return Frame(AxisAngle(Vec3(0, 0, 1), yaw) * AxisAngle(Vec3(1, 0, 0), -pitchUp), origin);
}

Frame MixFrames(const Frame& a, const Frame& b, float t)
{
    // Gives a at t = 0 and b at 1. Origin and turn are mixed separately, so the equipment's own
    // origin travels in a straight line whatever the rotation does.
    return Frame(Slerp(a.rotation, b.rotation, t), Lerp(a.origin, b.origin, t));
}

// Poses one arm so that its palm lands on the given frame, leaving the other arm untouched.
void PlaceArm(Pose& pose, bool right, const Frame& palm)
{
    const int arm = right ? upper::RUpperArm : upper::LUpperArm;
    const int fore = right ? upper::RForearm : upper::LForearm;
    const int hand = right ? upper::RHand : upper::LHand;
    // Reach works on the wrist, so the palm's offset from it, turned as the hand will be, is taken
    // off first.
    const Vec3 wrist = palm.origin - palm.rotation.Rotate(kPalm);
    // Steers the elbow outwards, back and down, mirrored for the two arms.
    const Vec3 pole(right ? -0.65f : 0.65f, 0.35f, -1.0f);
    pose.Reach(arm, fore, hand, wrist, pole);
    // Must follow Reach, which turns the arm bones that the hand hangs from.
    pose.SetWorldRotation(hand, palm.rotation);
}

// A null frame leaves that arm as it is in the rest pose. The pointers are read only during the
// call, so callers may pass addresses of locals.
Pose Holding(const Skeleton& s, const Frame* right, const Frame* left)
{
    Pose pose(s);
    if (right)
        PlaceArm(pose, true, *right);
    if (left)
        PlaceArm(pose, false, *left);
    return pose;
}

Frame RestPalm(const Skeleton& s, bool right)
{
    // The frame has no rotation: at rest the palm's own axes are taken to be the body's axes.
    // Binding meshes below depends on this.
    return Frame(s[right ? upper::REquip : upper::LEquip].joint);
}

Clip Still(const Pose& pose, float duration = 1.0f)
{
    // Two equal keys, at the start and the end, hold the pose for the whole duration.
    Clip clip(duration);
    clip.Key(0.0f, pose);
    clip.Key(duration, pose);
    return clip;
}

Clip Sampled(float duration, int keys, const std::function<Pose(float)>& at)
{
    Clip clip(duration);
    // Writes keys + 1 poses, both ends included, so eight intervals over one second give 0, 0.125
    // and so on up to 1. The count must be above zero because it divides. For a cycle to close,
    // the function must return the same pose at 0 and at the full duration.
    for (int k = 0; k <= keys; ++k)
    {
        const float t = duration * static_cast<float>(k) / keys;
        clip.Key(t, at(t));
    }
    return clip;
}

EquipmentAnimation Cycle(const std::string& part, const std::string& name, Clip clip)
{
    // Part and animation name form the file name, as in trumpetPlay_animation.xaf.
    return {name, part + name + "_animation.xaf", true, std::move(clip)};
}

// A hand-held instrument: its shape in its own space, the hands' holds on
// it and where it is held in each pose.
struct Held
{
    const char* name;
    int id;
    std::function<void(Mesh&, int, const Frame&, const Skin&)> shape;
    // Both holds are palm frames in the instrument's own space and do not change between poses.
    Frame right;
    bool twoHands;
    Frame left;
    // Where the instrument's own space lies in the body's space for each pose; multiplied by a
    // hold, this gives a palm's place.
    Frame attention, play, pop;
    // When false, the left arm hangs at rest in the attention pose and the right hand carries the
    // instrument alone.
    bool leftAtAttention;
};

Pose HoldAt(const Skeleton& s, const Held& h, const Frame& place, bool withLeft)
{
    const Frame right = place * h.right;
    const Frame left = place * h.left;
    return Holding(s, &right, withLeft && h.twoHands ? &left : nullptr);
}

EquipmentModel MakeHeld(const Skeleton& s, const Held& h)
{
    EquipmentModel model{h.name, h.id, {}, {}};
    Mesh mesh;
    // Undoing the right hold at the resting palm puts the mesh where that hand would be holding it
    // at rest. When a pose then moves the palm to place * right, the two holds cancel and the
    // instrument lands exactly on place. The left hand plays no part in this; it merely reaches
    // for its hold.
    h.shape(mesh, h.id, RestPalm(s, true) * h.right.Inverse(), Rigid(upper::REquip));
    model.meshes.emplace_back(std::string(h.name) + "_mesh.xmf", std::move(mesh));
    model.animations.push_back(Cycle(h.name, "Attention", Still(HoldAt(s, h, h.attention, h.leftAtAttention))));
    // Playing, the instrument moves a little with the beat, twice a cycle.
    model.animations.push_back(Cycle(h.name, "Play", Sampled(1.0f, kPlayKeys, [&](float t) {
                                         // The tilt swings 2.5 degrees either way and is back at
                                         // zero at t = 1, so the cycle closes.
                                         const float nod = 2.5f * std::sin(4.0f * kPi * t);
                                         // Multiplied on the right, the nod turns about the
                                         // instrument's own origin. With the mouthpiece there, it
                                         // stays at the lips while the far end moves.
                                         const Frame place = h.play * Frame(AxisAngle(Vec3(1, 0, 0), nod), Vec3());
                                         return HoldAt(s, h, place, true);
                                     })));
    model.animations.push_back(Cycle(h.name, "Pop", Still(HoldAt(s, h, h.pop, true))));
    return model;
}

// A horn's holds: the right hand at the valves, the left around the casing.
Held Horn(const char* name, int id, const HornSize& size)
{
    // Holds scale with the horn: a length of 49 puts the valves at y = -18.6, the right palm at
    // -17.6 and the left at -20.6. The shape builder below needs its modelgen:: prefix, because
    // inside this namespace the plain name finds only this function.
    const float valves = -size.length * 0.38f;
    return {name,
            id,
            [size](Mesh& m, int t, const Frame& p, const Skin& k) { modelgen::Horn(m, t, p, k, size); },
            Grip(Vec3(-4.0f, valves + 1.0f, -1.0f), Vec3(0, -0.3f, -1), Vec3(1, 0, 0), true),
            true,
            Grip(Vec3(4.0f, valves - 2.0f, -3.5f), Vec3(0, 0.2f, -1), Vec3(-1, 0, 0), false),
            Placed(Vec3(-5, -22, 116), 70.0f),
            Placed(kMouth, -4.0f),
            Placed(kMouth + Vec3(0, 0, 2), 28.0f),
            false};
}

std::vector<Held> HeldInstruments()
{
    // The shapes are kept as std::function, so the lambdas below capture their sizes by value:
    // they are called long after the helper that made them has returned.
    std::vector<Held> held;
    held.push_back(Horn("trumpet", 1901, {49.0f, 6.2f, 22.0f, 0.9f}));
    held.push_back(Horn("mellophone", 1902, {53.0f, 10.0f, 25.0f, 1.1f}));
    held.push_back({"baritone", 1903, Baritone, Grip(Vec3(-4.5f, -18, -6), Vec3(0, -0.2f, -1), Vec3(1, 0, 0), true),
                    true, Grip(Vec3(4.5f, -22, -15), Vec3(0, 0, -1), Vec3(-1, 0, 0.4f), false),
                    Placed(Vec3(-4, -20, 124), 55.0f), Placed(kMouth, -4.0f), Placed(kMouth + Vec3(0, 0, 3), 25.0f),
                    true});
    held.push_back({"tenorTrombone", 1905, Trombone,
                    Grip(Vec3(-3.5f, -42, -6), Vec3(0, 0, -1), Vec3(1, 0, 0), true), true,
                    Grip(Vec3(3.5f, -10, -3), Vec3(0, -0.3f, -1), Vec3(-1, 0, 0), false),
                    Placed(Vec3(-4, -16, 112), 75.0f), Placed(kMouth, -6.0f), Placed(kMouth + Vec3(0, 0, 2), 25.0f),
                    true});
    held.push_back({"tuba", 1906, Tuba, Grip(Vec3(-3.5f, -12, -6), Vec3(0, -0.2f, -1), Vec3(1, 0, 0), true), true,
                    Grip(Vec3(18.5f, -14, -6), Vec3(0, 0, -1), Vec3(-1, 0, 0), false), Placed(kMouth, -3.0f),
                    Placed(kMouth, -3.0f), Placed(kMouth + Vec3(0, 0, 3), 12.0f), true});
    held.push_back(Horn("flugel", 1908, {46.0f, 7.8f, 24.0f, 1.0f}));
    // Flutes lie across to the player's right, both palms under them.
    auto flute = [](const char* name, int id, float length, float radius) {
        // The left palm stays 4 from the mouthpiece while the right moves with the length: 36.9
        // along for the flute's 67, 17.6 for the piccolo's 32.
        return Held{name,
                    id,
                    [length, radius](Mesh& m, int t, const Frame& p, const Skin& k) {
                        Flute(m, t, p, k, length, radius);
                    },
                    Grip(Vec3(-length * 0.55f, 0, -2.5f), Vec3(0, -1, 0.3f), Vec3(0, 0.3f, 1), true),
                    true,
                    Grip(Vec3(-4, 0, -2.5f), Vec3(0, -1, 0.3f), Vec3(0, 0.3f, 1), false),
                    Placed(Vec3(-10, -16, 110), 0.0f, 80.0f) * Frame(AxisAngle(Vec3(0, 1, 0), -70.0f), Vec3()),
                    Frame(AxisAngle(Vec3(0, 1, 0), -12.0f), kMouth + Vec3(0, 1, -1)),
                    Frame(AxisAngle(Vec3(0, 1, 0), -2.0f), kMouth + Vec3(0, 1, 1)),
                    false};
    };
    held.push_back(flute("piccolo", 1910, 32.0f, 0.8f));
    // Clarinets point down and forward from the mouth.
    auto clarinet = [](const char* name, int id, float length, float bell) {
        // Both palms scale with the length, the left nearer the mouth. For the clarinet's 58 they
        // lie 16.2 and 36.0 down the bore.
        return Held{name,
                    id,
                    [length, bell](Mesh& m, int t, const Frame& p, const Skin& k) { Clarinet(m, t, p, k, length, bell); },
                    Grip(Vec3(-2.5f, -length * 0.62f, -1), Vec3(1, 0, -0.2f), Vec3(0, 0, 1), true),
                    true,
                    Grip(Vec3(-2.5f, -length * 0.28f, -1), Vec3(1, 0, -0.2f), Vec3(0, 0, 1), false),
                    Placed(Vec3(-6, -18, 118), 75.0f),
                    Placed(kMouth, -45.0f),
                    Placed(kMouth + Vec3(0, 0, 2), -15.0f),
                    false};
    };
    held.push_back(clarinet("clarinet", 1930, 58.0f, 3.8f));
    // The body hangs down from the mouthpiece, so the hands are spread along z, not along the
    // bore's -y, and the pitch changes by only a few degrees between poses.
    held.push_back({"bassClarinet", 1931, BassClarinet,
                    Grip(Vec3(-3, -10, -55), Vec3(0, -1, 0), Vec3(1, 0, 0), true), true,
                    Grip(Vec3(3, -10, -30), Vec3(0, -1, 0), Vec3(-1, 0, 0), false), Placed(kMouth, -8.0f),
                    Placed(kMouth, -4.0f), Placed(kMouth + Vec3(0, 0, 2), 6.0f), true});
    held.push_back(flute("flute", 1940, 67.0f, 1.0f));
    auto sax = [](const char* name, int id, float body, float bell) {
        // The hands hold the hanging body at 35% and 75% of its length, below a fixed drop of 6.
        // For the alto's 42 that is z = -20.7 for the left palm and -37.5 for the right.
        return Held{name,
                    id,
                    [body, bell](Mesh& m, int t, const Frame& p, const Skin& k) { Saxophone(m, t, p, k, body, bell); },
                    Grip(Vec3(-3, -12, -6 - body * 0.75f), Vec3(0, -1, 0), Vec3(1, 0, 0), true),
                    true,
                    Grip(Vec3(3, -12, -6 - body * 0.35f), Vec3(0, -1, 0), Vec3(-1, 0, 0), false),
                    Placed(kMouth + Vec3(0, -4, -6), -10.0f),
                    Placed(kMouth, -8.0f),
                    Placed(kMouth + Vec3(0, 0, 2), 10.0f),
                    true};
    };
    held.push_back(sax("altoSax", 1961, 42.0f, 6.5f));
    held.push_back(sax("tenorSax", 1962, 54.0f, 7.5f));
    held.push_back(sax("baritoneSax", 1963, 66.0f, 9.0f));
    return held;
}

// Drums and the sousaphone hang on the harness; the hands' palms in each
// pose and at each moment of the play cycle.
struct Carried
{
    const char* name;
    int id;
    // Takes no frame, unlike a held shape: it is built directly in the body's space at its carried
    // position.
    std::function<void(Mesh&, int, const Skin&)> shape;
    bool sticks;
    bool mallets;
    // Palm frames: right, left, for a pose (0 attention, 1 play, 2 pop) at t.
    std::function<std::pair<Frame, Frame>(int, float)> hands;
};

EquipmentModel MakeCarried(const Skeleton& s, const Carried& c)
{
    EquipmentModel model{c.name, c.id, {}, {}};
    Mesh mesh;
    // Bound to the harness, the instrument ignores the arms; the palm frames have to be chosen to
    // meet it.
    c.shape(mesh, c.id, Rigid(upper::Harness));
    if (c.sticks || c.mallets)
    {
        // One stick per hand, each bound to that hand's equipment bone at its resting palm, so it
        // follows the hand in all poses. If both flags are set, as for the tenor drums, the mallet
        // shape and its length of 34 win.
        Stick(mesh, c.id, RestPalm(s, true), c.mallets ? 34.0f : 40.0f, c.mallets, Rigid(upper::REquip));
        Stick(mesh, c.id, RestPalm(s, false), c.mallets ? 34.0f : 40.0f, c.mallets, Rigid(upper::LEquip));
    }
    model.meshes.emplace_back(std::string(c.name) + "_mesh.xmf", std::move(mesh));
    auto pose = [&](int which, float t) {
        const auto palms = c.hands(which, t);
        return Holding(s, &palms.first, &palms.second);
    };
    model.animations.push_back(Cycle(c.name, "Attention", Still(pose(0, 0.0f))));
    model.animations.push_back(
        Cycle(c.name, "Play", Sampled(1.0f, kPlayKeys, [&](float t) { return pose(1, t); })));
    model.animations.push_back(Cycle(c.name, "Pop", Still(pose(2, 0.0f))));
    return model;
}

// Alternating strokes, two a cycle for each hand: 0 up, 1 on the head.
float Stroke(float t, bool right)
{
    // The hands are half a cycle of the cosine apart: at t = 0 the right gives 1 and the left 0,
    // at 0.25 it is the other way round, and at 0.5 the start returns.
    const float phase = 4.0f * kPi * t + (right ? 0.0f : kPi);
    return 0.5f + 0.5f * std::cos(phase);
}

// Two bars run from the chest forward and down to the drum. They take the drum's skin so that both
// stay together on the harness.
void CarrierBars(Mesh& mesh, int thread, const Skin& skin)
{
    for (float side : {1.0f, -1.0f})
        mesh.Tube(thread, Vec3(11 * side, -11, 113), Vec3(11 * side, -24, 100), 1.0f, 1.0f, 5, skin, {}, false,
                  false);
}

// Sticks over a drum head: tips at the points, the palms above and behind.
std::function<std::pair<Frame, Frame>(int, float)> StickHands(const Vec3& rightTip, const Vec3& leftTip)
{
    // Captures copies of the tips, as the returned function outlives the arguments.
    return [=](int pose, float t) {
        if (pose == 0)
        {
            // Sticks crossed over the drum, ready.
            return std::make_pair(StickHand(Vec3(-10, -19, 104), Vec3(6, -40, 109), true),
                                  StickHand(Vec3(10, -19, 104), Vec3(-6, -40, 109), false));
        }
        if (pose == 2)
            return std::make_pair(StickHand(Vec3(-15, -22, 122), Vec3(-10, -30, 155), true),
                                  StickHand(Vec3(15, -22, 122), Vec3(10, -30, 155), false));
        // A value of 1 raises the palm by 6 and the aimed tip by 14; at 0 the stick points at the
        // given tip. The palm moves less than the tip, which makes the stick pivot as well as
        // lift.
        const float r = Stroke(t, true), l = Stroke(t, false);
        return std::make_pair(StickHand(Vec3(-12, -19, 104 + 6 * r), rightTip + Vec3(0, 0, 14 * r), true),
                              StickHand(Vec3(12, -19, 104 + 6 * l), leftTip + Vec3(0, 0, 14 * l), false));
    };
}

std::vector<Carried> CarriedInstruments()
{
    std::vector<Carried> carried;
    carried.push_back({"snare", 1801,
                       [](Mesh& m, int t, const Skin& k) {
                           // The axis leans about 10 degrees back towards the player, from 0.17
                           // over 1.
                           Drum(m, t, Along(Vec3(0, -33, 93), Vec3(0, 0.17f, 1)), 17.8f, 15.0f, k);
                           CarrierBars(m, t, k);
                       },
                       true, false, StickHands(Vec3(-5, -33, 102), Vec3(5, -35, 102))});
    carried.push_back({"tenorDrums", 1802,
                       [](Mesh& m, int t, const Skin& k) {
                           // The radii shrink from the player's right to the left. The play tips
                           // given below aim at the two front drums, at x = -6 and 7.
                           const struct
                           {
                               Vec3 centre;
                               float radius;
                           } drums[] = {{Vec3(-17, -30, 95), 13.5f}, {Vec3(-6, -45, 95), 12.5f},
                                        {Vec3(7, -45, 95), 11.5f},   {Vec3(17, -30, 95), 10.5f}};
                           for (const auto& d : drums)
                               Drum(m, t, Along(d.centre, Vec3(0, 0, 1)), d.radius, 13.0f, k);
                           CarrierBars(m, t, k);
                       },
                       true, true, StickHands(Vec3(-6, -44, 102), Vec3(7, -44, 102))});
    const int inches[] = {18, 20, 22, 24, 26, 28, 30, 32};
    for (int i = 0; i < 8; ++i)
    {
        // Half a diameter in inches, in centimetres: 2.54 / 2 = 1.27, so 18 inches gives a radius
        // of 22.86.
        const float radius = static_cast<float>(inches[i]) * 1.27f;
        // Moving the centre out by the radius keeps the edge next to the player at y = -13 for all
        // sizes.
        const Vec3 centre(0, -13.0f - radius, 100.0f);
        static const char* const names[] = {"bass18", "bass20", "bass22", "bass24",
                                            "bass26", "bass28", "bass30", "bass32"};
        // Names and inches are matched by index, and ids run from 1810 to 1817; longer lists would
        // reach the cymbals' 1820.
        carried.push_back({names[i], 1810 + i,
                           [centre, radius](Mesh& m, int t, const Skin& k) {
                               Drum(m, t, Along(centre, Vec3(1, 0, 0)), radius, 34.0f, k);
                               CarrierBars(m, t, k);
                           },
                           false, true,
                           [centre, radius](int pose, float t) {
                               // Mallets on the heads either side of the drum.
                               const float y = centre.y + radius * 0.45f;
                               if (pose == 0)
                                   return std::make_pair(StickHand(Vec3(-25, y, 96), Vec3(-25, y - 6, 64), true),
                                                         StickHand(Vec3(25, y, 96), Vec3(25, y - 6, 64), false));
                               if (pose == 2)
                                   return std::make_pair(StickHand(Vec3(-25, y, 118), Vec3(-25, y - 4, 150), true),
                                                         StickHand(Vec3(25, y, 118), Vec3(25, y - 4, 150), false));
                               // The strokes go sideways, as the drum's axis lies along x. At 1
                               // the right palm is at x = -32 with its tip aimed at -26; at 0 they
                               // are at -27 and -18, close to the head. The left hand mirrors this
                               // half a beat later.
                               const float r = Stroke(t, true), l = Stroke(t, false);
                               return std::make_pair(
                                   StickHand(Vec3(-27 - 5 * r, y, 104), Vec3(-18 - 8 * r, centre.y, centre.z + 4), true),
                                   StickHand(Vec3(27 + 5 * l, y, 104), Vec3(18 + 8 * l, centre.y, centre.z + 4), false));
                           }});
    }
    carried.push_back({"sousaphone", 1907, Sousaphone, false, false, [](int pose, float t) {
                           // Only the right hand moves, by 1.5 up and down while playing. The
                           // instrument rests on the harness and stays still.
                           const float nod = pose == 1 ? 1.5f * std::sin(4.0f * kPi * t) : 0.0f;
                           return std::make_pair(Grip(Vec3(-13, -26, 128 + nod), Vec3(0, -0.4f, -1), Vec3(1, 0, 0), true),
                                                 Grip(Vec3(21, -17, 122), Vec3(0, -0.3f, -1), Vec3(-1, 0, 0), false));
                       }});
    return carried;
}

EquipmentModel Cymbals(const Skeleton& s)
{
    EquipmentModel model{"cymbal", 1820, {}, {}};
    Mesh right, left;
    // Each plate is its own mesh on its own hand's bone, 2.5 from the palm towards the body's
    // middle, so the two can part and meet as the hands do.
    CymbalPlate(right, 1820, RestPalm(s, true) * Along(Vec3(2.5f, 0, 0), Vec3(1, 0, 0)), Rigid(upper::REquip));
    CymbalPlate(left, 1820, RestPalm(s, false) * Along(Vec3(-2.5f, 0, 0), Vec3(-1, 0, 0)), Rigid(upper::LEquip));
    model.meshes.emplace_back("cymbal_mesh.xmf", std::move(right));
    model.meshes.emplace_back("cymbalLeft18_mesh.xmf", std::move(left));
    const Quat up = AxisAngle(Vec3(1, 0, 0), 180.0f);
    // Mirrors the hands about x = 0 but gives both the same turn, so it only suits turns that
    // leave the palms facing each other.
    auto plates = [&](float apart, float z, float y, const Quat& turn) {
        const Frame r(turn, Vec3(-apart, y, z));
        const Frame l(turn, Vec3(apart, y, z));
        return Holding(s, &r, &l);
    };
    model.animations.push_back(Cycle("cymbal", "Attention", Still(Pose(s))));
    model.animations.push_back(Cycle("cymbal", "Play", Sampled(1.0f, kPlayKeys, [&](float t) {
                                         // Starts fully open, with the palms 17.5 from the middle,
                                         // and closes to 5.5 at t = 0.25 and 0.75. The plates are
                                         // then 3 from the middle, given their offset of 2.5.
                                         const float open = 0.5f + 0.5f * std::cos(4.0f * kPi * t);
                                         return plates(5.5f + 12.0f * open, 120.0f, -30.0f, Quat());
                                     })));
    // The half turn about x points the fingers up for the raised hands and leaves the x axis
    // alone, so the palms still face inwards.
    model.animations.push_back(Cycle("cymbal", "Pop", Still(plates(16.0f, 178.0f, -12.0f, up))));
    return model;
}

// Guard equipment held in the right hand (and the left where it holds):
// where it is in the set position, the point it turns about, the axis of
// its spin and of its turn in the air.
struct Guard
{
    std::string name;
    int id;
    // As with held instruments, the mesh is bound through the right hold, so the grip given here
    // must also be the one used to place the mesh.
    Frame right;
    bool twoHands;
    Frame left;
    Frame set;
    // Turned puts this point on the spin's centre, whatever the angle.
    Vec3 pivot;        // in its own space
    Vec3 spinCentre;   // where the pivot is while spinning
    Vec3 spinAxis;
    // Keep this a whole number: the spin then ends in the orientation it began with, and the blend
    // back to the set position adds no extra swing.
    float spinTurns;
};

Frame Turned(const Vec3& centre, const Vec3& axis, float degrees, const Vec3& pivot)
{
    // Read from the right: move the pivot to the origin, turn, then move to the centre. The pivot
    // therefore lands on the centre at any angle.
    return Frame(centre) * Frame(AxisAngle(axis, degrees), Vec3()) * Frame(-pivot);
}

Pose GuardPose(const Skeleton& s, const Guard& g, const Frame& place)
{
    const Frame right = place * g.right;
    const Frame left = place * g.left;
    return Holding(s, &right, g.twoHands ? &left : nullptr);
}

std::vector<EquipmentAnimation> GuardAnimations(const Skeleton& s, const Guard& g, const std::string& fileBase)
{
    std::vector<EquipmentAnimation> animations;
    animations.push_back({"Set", fileBase + "Set_animation.xaf", true, Still(GuardPose(s, g, g.set))});

    // Spin: into the turn, round, and back to the set position.
    animations.push_back({"Spin", fileBase + "Spin_animation.xaf", false, Sampled(2.0f, 24, [&](float t) {
                              // The turn runs from u = 0.1 to 0.9, relying on Smooth to stay at 0
                              // before and 1 after. Two turns in 1.6 seconds average 37.5 degrees
                              // a key. Steps must stay well under 180, as interpolation between
                              // keys takes the shorter way round.
                              const float u = t / 2.0f;
                              const Frame spinning =
                                  Turned(g.spinCentre, g.spinAxis, 360.0f * g.spinTurns * Smooth((u - 0.1f) / 0.8f),
                                         g.pivot);
                              // Rises to 1 by u = 0.12 and falls again from 0.88, so the first and
                              // last keys are exactly the set position.
                              const float in = Smooth(u / 0.12f) * Smooth((1.0f - u) / 0.12f);
                              return GuardPose(s, g, MixFrames(g.set, spinning, in));
                          })});

    // Toss: down, up and away out of the hands, a turn in the air, caught
    // where it left, back to the set position.
    const Frame release = Turned(g.spinCentre + Vec3(0, 0, 18), g.spinAxis, 0.0f, g.pivot);
    animations.push_back({"Toss", fileBase + "Toss_animation.xaf", false, Sampled(2.0f, 32, [&](float t) {
                              const float a = 0.5f, b = 1.5f;
                              if (t <= a || t >= b)
                              {
                                  // Runs from 0 to 1 while the hands go to the release point, and
                                  // from 1 back to 0 after the catch. With 32 intervals in 2
                                  // seconds, release at 0.5 and catch at 1.5 fall exactly on keys
                                  // 8 and 24.
                                  const float w = t <= a ? Smooth(t / a) : Smooth((2.0f - t) / (2.0f - b));
                                  return GuardPose(s, g, MixFrames(g.set, release, w));
                              }
                              const float u = (t - a) / (b - a);
                              // The height follows a parabola, 600 * u * (1 - u): 0 at both ends
                              // and 150 at the middle. With one full turn over the same time, the
                              // flight starts and ends on the release frame, 22.5 degrees a key.
                              const Frame flying = Frame(Vec3(0, 0, 150.0f * 4.0f * u * (1.0f - u))) *
                                                   Turned(g.spinCentre + Vec3(0, 0, 18), g.spinAxis, 360.0f * u, g.pivot);
                              // The hands wait where they let go; the
                              // equipment's bone carries it through the air.
                              Pose pose = GuardPose(s, g, release);
                              // The bone gets the frame the palm would have if it still held the
                              // equipment. At release this equals the real palm, so the equipment
                              // leaves and returns without a jump. It must be set after GuardPose,
                              // which places the hand that the bone otherwise follows.
                              const Frame equip = flying * g.right;
                              pose.SetWorldRotation(upper::REquip, equip.rotation);
                              pose.SetWorldJoint(upper::REquip, equip.origin);
                              return pose;
                          })});
    return animations;
}

void Pole(Mesh& mesh, const Frame& place, bool flying, int cloth)
{
    // Pole and cloth go on separate threads but the same bone, so they move as one piece.
    FlagPole(mesh, kFlagPoleThread, place, Rigid(upper::REquip));
    FlagCloth(mesh, cloth, place, Rigid(upper::REquip), flying);
}
} // namespace

std::vector<EquipmentModel> JamesEquipment(const Skeleton& s)
{
    // The order of the result is fixed: cymbals, then carried instruments, then held ones.
    std::vector<EquipmentModel> models;
    models.push_back(Cymbals(s));
    for (const Carried& c : CarriedInstruments())
        models.push_back(MakeCarried(s, c));
    for (const Held& h : HeldInstruments())
        models.push_back(MakeHeld(s, h));
    return models;
}

std::vector<EquipmentModel> SallyEquipment(const Skeleton& s)
{
    std::vector<EquipmentModel> models;
    const Vec3 x(1, 0, 0), y(0, 1, 0);
    const Frame restRight = RestPalm(s, true);

    // The pivot at 109 is midway between the palms at 122 and 96, so the pole spins about a point
    // between the hands, in a plane facing the front.
    Guard flag{"Flag", 2005,
               Grip(Vec3(-3, 0, 122), Vec3(0, -1, 0), Vec3(1, 0, 0), true), true,
               Grip(Vec3(3, 0, 96), Vec3(0, -1, 0), Vec3(-1, 0, 0), false),
               Frame(Vec3(-4, -24, 0)), Vec3(0, 0, 109), Vec3(-2, -30, 112), y, 2.0f};
    EquipmentModel flagModel{flag.name, flag.id, {}, GuardAnimations(s, flag, "flag")};
    Mesh lowered, raised;
    // Both cloths are built on the same placement, so the one set of flag animations fits either
    // mesh.
    Pole(lowered, restRight * flag.right.Inverse(), false, flag.id);
    Pole(raised, restRight * flag.right.Inverse(), true, flag.id);
    flagModel.meshes.emplace_back("guardFlagDown_mesh.xmf", std::move(lowered));
    flagModel.meshes.emplace_back("guardFlag_mesh.xmf", std::move(raised));
    models.push_back(std::move(flagModel));

    // One hand only: the empty left frame is never used for a pose. The pivot lies at the grip's
    // height, -2, and the spin about x swings the blade in a plane running front to back.
    Guard sabre{"Saber", 2040, Grip(Vec3(-2.5f, 0, -2), Vec3(0, -1, 0), Vec3(1, 0, 0), true), false, Frame(),
                Frame(Vec3(-15, -26, 112)), Vec3(0, 0, -2), Vec3(-16, -30, 118), x, 2.0f};
    EquipmentModel sabreModel{sabre.name, sabre.id, {}, GuardAnimations(s, sabre, "saber")};
    Mesh blade;
    Sabre(blade, sabre.id, restRight * sabre.right.Inverse(), Rigid(upper::REquip));
    sabreModel.meshes.emplace_back("saber_mesh.xmf", std::move(blade));
    models.push_back(std::move(sabreModel));

    // Again the pivot, 45, is midway between the palms at 30 and 60. In the set position the rifle
    // leans 35 degrees, and its spin makes one turn where the flag and sabre make two.
    Guard rifle{"Rifle", 2030, Grip(Vec3(-3, 0, 30), Vec3(0, -1, 0), Vec3(1, 0, 0), true), true,
                Grip(Vec3(3, 0, 60), Vec3(0, -1, 0), Vec3(-1, 0, 0), false),
                Frame(AxisAngle(y, 35.0f), Vec3(-12, -25, 70)), Vec3(0, 0, 45), Vec3(-2, -30, 112), y, 1.0f};
    EquipmentModel rifleModel{rifle.name, rifle.id, {}, GuardAnimations(s, rifle, "rifle")};
    Mesh gun;
    Rifle(gun, rifle.id, restRight * rifle.right.Inverse(), Rigid(upper::REquip));
    rifleModel.meshes.emplace_back("rifle_mesh.xmf", std::move(gun));
    models.push_back(std::move(rifleModel));
    return models;
}

std::vector<NamedClip> JamesBodyPoses(const Skeleton& s)
{
    // Arms at the sides; playing without an instrument the forearms come up
    // a little, as if holding one.
    const Frame right = Grip(Vec3(-16, -22, 108), Vec3(0, -1, -0.3f), Vec3(1, 0, 0), true);
    // Mirrors the right hold: the palms are 32 apart and face each other, with the fingers forward
    // and slightly down.
    const Frame left = Grip(Vec3(16, -22, 108), Vec3(0, -1, -0.3f), Vec3(-1, 0, 0), false);
    // Attention and pop are both the plain rest pose; only play moves the arms.
    return {{"attention.xaf", Still(Pose(s))},
            {"play.xaf", Still(Holding(s, &right, &left))},
            {"pop.xaf", Still(Pose(s))}};
}
} // namespace modelgen
