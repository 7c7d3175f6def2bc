/*
 * Builds the skinned meshes of the James and Sally bodies, their uniform accessories and the
 * marker pawn out of lathes, tubes, ellipsoids and boxes. Sizes come from FigureOf and most
 * positions from the joints of the skeleton passed in, so one set of builders serves both kinds.
 * The body is modelled in its rest pose with z up, the front towards -y and the left side at +x.
 * Each shape gets a skin that binds it to one bone or blends two neighbours where the body must
 * bend. LowerBody expects the lower skeleton, UpperBody and Accessories the upper one, since
 * joints are looked up by those indices.
 */
#include "Body.h"

#include <cmath>

namespace modelgen
{
namespace
{
using namespace upper;

// Turns local +z onto model -y and local +y onto +z: a lathe along the foot.
const Quat kAlongFoot = FromAxes(Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, -1, 0));

// Holds the measurements that differ between the kinds, while limb lengths come from the skeleton.
// FigureOf fills it by position, so swapping two float fields here would compile and silently
// exchange their values.
struct Figure
{
    // Torso rings, bottom to top.
    std::vector<Ring> torso;
    float upperArmRadius;
    float forearmRadius;
    Vec3 headRadii;
    float thighRadius;
    float shinRadius;
    bool skirt;
    bool hairBun;
};

// Any kind other than James gets the second set. Both torso lists need at least five rings,
// because Accessories sizes the sashes from torso[4].
Figure FigureOf(Kind kind)
{
    if (kind == Kind::James)
        return {{{84, 17.6f, 12.2f, 0, 0.5f},
                 {93, 16.6f, 11.4f},
                 {104, 15.0f, 10.6f},
                 {117, 16.8f, 11.4f, 0, -0.6f},
                 {130, 18.4f, 11.8f, 0, -0.9f},
                 {139, 19.0f, 11.0f, 0, -0.4f},
                 {144, 15.6f, 9.0f},
                 {147.5f, 9.0f, 7.0f},
                 {149.5f, 6.0f, 5.4f}},
                5.2f,
                4.3f,
                Vec3(8.8f, 10.2f, 11.5f),
                7.0f,
                5.8f,
                false,
                false};
    return {{{86, 16.2f, 11.2f, 0, 0.5f},
             {95, 14.4f, 10.0f},
             {106, 12.8f, 9.2f},
             {117, 14.6f, 10.4f, 0, -1.2f},
             {127, 15.6f, 10.8f, 0, -1.6f},
             {136, 16.6f, 9.8f, 0, -0.4f},
             {141, 13.6f, 8.2f},
             {144.5f, 8.0f, 6.2f},
             {146.5f, 5.4f, 4.8f}},
            4.6f,
            3.8f,
            Vec3(8.2f, 9.6f, 11.0f),
            6.8f,
            5.0f,
            true,
            true};
}

void Shoe(Mesh& mesh, const Skeleton& s, int foot, int toes)
{
    const Vec3 ankle = s[foot].joint;
    const float toesY = s[toes].joint.y;
    // Rigid on the foot behind the ball, on the toes in front of it.
    const Skin skin = [=](const Vec3& p, float) {
        // The toes' weight grows over 6 units centred on the toe joint: 0 at toesY + 3, one half
        // at the joint and 1 at toesY - 3, as forward is -y. The two weights sum to 1 at every
        // point.
        const float t = std::clamp((toesY + 3.0f - p.y) / 6.0f, 0.0f, 1.0f);
        return t <= 0.0f ? Influences{{foot, 1.0f}} : Influences{{foot, 1.0f - t}, {toes, t}};
    };
    // Ring heights run from heel to toe once kAlongFoot has turned the lathe, so -7 lies behind
    // the ankle and 20.6 in front of it. The zero radii at both ends close the shoe.
    const std::vector<Ring> rings = {{-7.0f, 0.0f, 0.0f},  {-5.5f, 4.2f, 4.8f}, {3.0f, 5.2f, 5.0f},
                                     {12.0f, 5.1f, 4.2f},  {18.5f, 3.8f, 2.9f}, {20.6f, 0.0f, 0.0f}};
    // The height of 4.6 is fixed and does not follow the ankle joint, so the sole stays near the
    // ground at z = 0.
    mesh.Lathe(region::Shoes, Frame(kAlongFoot, Vec3(ankle.x, ankle.y, 4.6f)), rings, 8, skin);
}

// Half of an elliptic lathe on each leg's region, split at x = 0.
// Hips and skirt take the top quarter of the legs' images.
void LeftRightHalves(Mesh& mesh, const std::vector<Ring>& rings, int segments, const Skin& skin, bool capStart)
{
    const UvRect hips{0.0f, 0.0f, 1.0f, 0.25f};
    // Angle 0 is +x and 270 is -y, so -90 to 90 covers the left half and 90 to 270 the right. Both
    // calls share the rings and the segment count, which makes the seam at x = 0 line up.
    mesh.Lathe(region::LegLeft, Frame(), rings, segments, skin, hips, -90.0f, 90.0f, capStart, false);
    mesh.Lathe(region::LegRight, Frame(), rings, segments, skin, hips, 90.0f, 270.0f, capStart, false);
}
} // namespace

Mesh LowerBody(Kind kind, const Skeleton& s)
{
    const Figure f = FigureOf(kind);
    Mesh mesh;
    // The pelvis is rigid on the hips and overlaps the tops of the thigh tubes, so it still covers
    // the joint when a leg swings.
    LeftRightHalves(mesh, {{79, 13.5f, 9.6f}, {85, 15.6f, 10.6f}, {96, 16.0f, 10.4f}, {106, 14.8f, 10.0f}}, 6,
                    Rigid(lower::Hips), true);
    // The skirt is a second, flared shell from z = 107 down to 74. It follows the hips alone, so
    // the legs move inside it without dragging it along.
    if (f.skirt)
        LeftRightHalves(mesh, {{74, 23.0f, 18.0f}, {84, 19.5f, 14.6f}, {96, 15.8f, 11.6f}, {107, 14.2f, 10.4f}}, 7,
                        Rigid(lower::Hips), false);
    for (int side = 0; side < 2; ++side)
    {
        const int thigh = side == 0 ? lower::LThigh : lower::RThigh;
        const int shin = side == 0 ? lower::LShin : lower::RShin;
        const int foot = side == 0 ? lower::LFoot : lower::RFoot;
        const int toes = side == 0 ? lower::LToes : lower::RToes;
        // The variable may share its name with the namespace, because lookup of a name before ::
        // ignores variables.
        const int region = side == 0 ? region::LegLeft : region::LegRight;
        const Vec3 hip = s[thigh].joint, knee = s[shin].joint, ankle = s[foot].joint;
        // Trousers: the thigh's top half blends into the hips, the knee
        // into the shin, so that the legs bend without cracks.
        mesh.Tube(region, hip + Vec3(-0.8f * (side == 0 ? 1.0f : -1.0f), 0, 0), knee, f.thighRadius,
                  f.shinRadius + 0.4f, 8,
                  [=](const Vec3&, float along) {
                      // The hips' share fades from 0.35 at the top to 0 at 12% of the length.
                      // Halfway, at 0.06, the hips have 0.175 and the thigh 0.825.
                      if (along < 0.12f)
                          return Influences{{lower::Hips, 0.35f * (1.0f - along / 0.12f)},
                                            {thigh, 1.0f - 0.35f * (1.0f - along / 0.12f)}};
                      // Over the last tenth the shin's share climbs from 0 to one half: at 0.95 it
                      // is 0.25, and at the knee both bones pull equally.
                      if (along > 0.9f)
                          return Influences{{thigh, 1.0f - 0.5f * (along - 0.9f) / 0.1f},
                                            {shin, 0.5f * (along - 0.9f) / 0.1f}};
                      return Influences{{thigh, 1.0f}};
                  },
                  {0, 0.25f, 1, 0.62f}, true, false);
        // Starts with the radius the thigh tube ended on, shinRadius + 0.4, and continues its
        // image rectangle at 0.62, so that surface and texture meet at the knee. It stops 2 above
        // the ankle joint, where the shoe takes over.
        mesh.Tube(region, knee, ankle + Vec3(0, 0, 2), f.shinRadius + 0.4f, f.shinRadius * 0.82f, 8,
                  Blend(thigh, shin, -0.05f, 0.08f), {0, 0.62f, 1, 1}, true, false);
        Shoe(mesh, s, foot, toes);
    }
    return mesh;
}

Mesh UpperBody(Kind kind, const Skeleton& s)
{
    const Figure f = FigureOf(kind);
    Mesh mesh;
    // Below z = 106 the torso follows the spine, above 124 the chest. The sashes use the same
    // range so that they bend with the shirt; change both together.
    const Skin torso = BlendZ(Spine, Chest, 106.0f, 124.0f);
    // The front faces -y: angles 180-360 are the front, seen with the
    // performer's right on the image's left.
    mesh.Lathe(region::ShirtFront, Frame(), f.torso, 8, torso, {}, 180.0f, 360.0f);
    // Same rings, segments and skin as the front, so the two halves share their edges at angles 0
    // and 180.
    mesh.Lathe(region::ShirtBack, Frame(), f.torso, 8, torso, {}, 0.0f, 180.0f);

    const Vec3 neck = s[Neck].joint, head = s[Head].joint;
    // The neck reaches from 3 below its joint to 9 above it, so its ends are buried in the torso
    // and the head. It uses only a small rectangle of the head's image.
    mesh.Tube(region::Head, neck + Vec3(0, 0.5f, -3), neck + Vec3(0, 0.3f, 9), 5.2f, 4.9f, 8,
              BlendZ(Chest, Neck, neck.z - 1.0f, neck.z + 2.0f), {0.7f, 0.8f, 0.8f, 0.95f}, false, false);
    // The centre of the head relative to its joint. Accessories repeats this offset to seat the
    // hats, so the two must change together.
    const Vec3 skull = head + Vec3(0, -0.8f, 11.0f);
    mesh.Ellipsoid(region::Head, Frame(skull), f.headRadii, 10, 7, Rigid(Head));
    mesh.Box(region::Head, Frame(AxisAngle(Vec3(1, 0, 0), -12.0f), skull + Vec3(0, -f.headRadii.y - 0.4f, -1.5f)),
             Vec3(1.0f, 1.4f, 1.9f), Rigid(Head), {0.73f, 0.55f, 0.77f, 0.6f});
    // The bun sits at the back, +y, with its centre 1 unit inside the head's surface so that no
    // gap shows.
    if (f.hairBun)
        mesh.Ellipsoid(region::Head, Frame(skull + Vec3(0, f.headRadii.y - 1.0f, 5.0f)), Vec3(5.0f, 4.4f, 4.8f), 8, 5,
                       Rigid(Head), {0.2f, 0.02f, 0.3f, 0.1f});

    for (int side = 0; side < 2; ++side)
    {
        const bool left = side == 0;
        const int arm = left ? LUpperArm : RUpperArm;
        const int fore = left ? LForearm : RForearm;
        const int hand = left ? LHand : RHand;
        const int region = left ? region::ArmLeft : region::ArmRight;
        const Vec3 shoulder = s[arm].joint, elbow = s[fore].joint, wrist = s[hand].joint;
        // The arm has no blended weights: each tube is rigid on its own bone, and the two overlap
        // around the elbow with nearly equal radii, forearmRadius + 0.3 against + 0.2. The pair
        // splits the arm's image at one half.
        mesh.Tube(region, shoulder, elbow, f.upperArmRadius, f.forearmRadius + 0.3f, 8, Rigid(arm), {0, 0, 1, 0.5f},
                  true, true);
        mesh.Tube(region, elbow, wrist + Vec3(0, 0, 0.8f), f.forearmRadius + 0.2f, f.forearmRadius * 0.85f, 8,
                  Rigid(fore), {0, 0.5f, 1, 1}, true, false);
        // The hand hangs with its palm towards the body: thin across.
        mesh.Ellipsoid(region::Hands, Frame(wrist + Vec3(0, -0.4f, -7.0f)), Vec3(2.4f, 4.3f, 7.2f), 6, 4,
                       Rigid(hand));
        // The thumb starts on the front of the hand and runs forward, down and slightly towards
        // the body, hence the mirrored x offsets.
        mesh.Tube(region::Hands, wrist + Vec3(left ? -0.5f : 0.5f, -3.4f, -2.0f),
                  wrist + Vec3(left ? -1.2f : 1.2f, -5.6f, -6.5f), 1.1f, 1.0f, 5, Rigid(hand), {}, false, false);
    }
    return mesh;
}

std::vector<Accessory> Accessories(Kind kind, const Skeleton& s)
{
    const Figure f = FigureOf(kind);
    const Vec3 skull = s[Head].joint + Vec3(0, -0.8f, 11.0f);
    // The height at which most hats sit, a little over half way from the head's centre to its top:
    // for James 11.5 * 0.55, about 6.3 above the centre.
    const float crown = skull.z + f.headRadii.z * 0.55f;
    std::vector<Accessory> list;
    // The returned reference points into the list and dies when a later push_back reallocates it.
    // Finish each accessory's shape before calling add again, as the code below does.
    auto add = [&](const char* name, int id, const char* slot, const char* file) -> Mesh& {
        list.push_back({name, id, slot, file, Mesh()});
        return list.back().shape;
    };
    const Skin head = Rigid(Head);

    // Shako: a tall drum of a hat with a black visor and a white plume, all
    // on one image (body above, visor and plume in the bottom corners).
    Mesh& shako = add("Shako", 1100, "Head", "shako_mesh.xmf");
    // Ring heights are relative to the skull because the frame already sits there, which is why
    // skull.z is taken off the crown. The visor and plume use body coordinates instead.
    shako.Lathe(1100, Frame(skull), {{crown - skull.z, 10.6f, 11.4f, 0, -0.4f}, {crown - skull.z + 18.0f, 11.6f, 12.1f},
                                     {crown - skull.z + 18.0f, 11.6f, 12.1f}, {crown - skull.z + 18.6f, 0.0f, 0.0f}},
                12, head, {0, 0, 1, 0.62f});
    shako.Ellipsoid(1100, Frame(Vec3(0, -9.5f, crown - 0.2f)), Vec3(9.0f, 6.0f, 0.8f), 10, 3, head,
                    {0.02f, 0.78f, 0.4f, 0.98f});
    // Centred 26 above the crown with a half height of 9, the plume begins at crown + 17, inside
    // the drum, which ends at crown + 18.6.
    shako.Ellipsoid(1100, Frame(Vec3(0, -8.0f, crown + 26.0f)), Vec3(2.3f, 2.3f, 9.0f), 8, 4, head,
                    {0.6f, 0.78f, 0.98f, 0.98f});

    Mesh& busby = add("Busby", 1101, "Head", "busby_mesh.xmf");
    busby.Ellipsoid(1101, Frame(Vec3(0, 0.5f, crown + 10.0f)), Vec3(11.5f, 12.5f, 17.0f), 12, 6, head);

    Mesh& helmet = add("Helmet", 1102, "Head", "helmet_mesh.xmf");
    // Heights here count from the head's centre, not the crown. The closing point at 12.6 clears
    // the taller of the two heads, whose half height is 11.5.
    helmet.Lathe(1102, Frame(skull), {{0.5f, 11.0f, 12.4f}, {1.0f, 10.0f, 11.2f}, {6.0f, 9.6f, 10.8f},
                                      {10.0f, 7.5f, 8.5f}, {12.6f, 0.0f, 0.0f}},
                 12, head);
    helmet.Ellipsoid(1102, Frame(skull + Vec3(0, 0, 0.4f)), Vec3(13.0f, 14.5f, 0.6f), 12, 2, head);

    for (int i = 0; i < 2; ++i)
    {
        // Slouch hats; the second with its left brim pinned up.
        Mesh& hat = add(i == 0 ? "Aussie01" : "Aussie02", 1103 + i, "Head",
                        i == 0 ? "aussie01_mesh.xmf" : "aussie02_mesh.xmf");
        const Frame brim = Frame(AxisAngle(Vec3(0, 1, 0), i == 0 ? 0.0f : 8.0f), Vec3(0, 0, crown - 1.0f));
        hat.Ellipsoid(1103 + i, brim, Vec3(19.0f, 19.0f, 0.7f), 14, 2, head);
        hat.Lathe(1103 + i, Frame(Vec3(0, 0, crown - 1.0f)), {{0.0f, 10.4f, 11.2f}, {8.0f, 9.4f, 10.0f},
                                                           {10.0f, 6.0f, 6.4f}, {11.0f, 0.0f, 0.0f}},
                  12, head);
    }

    const Vec3 neck = s[Neck].joint;
    Mesh& collar = add("Collar", 1110, "Neck", "collar_mesh.xmf");
    // The narrowest ring, 6.0 by 5.6, still clears the neck tube's 5.2. The blend lets the lower
    // edge stay with the chest while the upper one turns with the neck.
    collar.Lathe(1110, Frame(), {{neck.z - 3.5f, 8.6f, 7.8f}, {neck.z + 2.5f, 6.6f, 6.2f}, {neck.z + 3.0f, 6.0f, 5.6f}},
                 10, BlendZ(Chest, Neck, neck.z - 2.0f, neck.z + 2.0f));

    for (int i = 0; i < 2; ++i)
    {
        // A band over one shoulder across to the other hip.
        const float lean = i == 0 ? -32.0f : 32.0f;
        Mesh& sash = add(i == 0 ? "Sash Right" : "Sash Left", 1120 + i, "Body",
                         i == 0 ? "sashRight_mesh.xmf" : "sashLeft_mesh.xmf");
        // The torso ring at chest height sets the band's size, with a margin to lie over the
        // shirt: for James 18.4 + 0.8 by 11.8 + 1.2.
        const Ring& chest = f.torso[4];
        sash.Lathe(1120 + i, Frame(AxisAngle(Vec3(0, 1, 0), lean), Vec3(0, 0, 122)),
                   {{-3.0f, chest.rx + 0.8f, chest.ry + 1.2f}, {3.0f, chest.rx + 0.8f, chest.ry + 1.2f}}, 16,
                   BlendZ(Spine, Chest, 106.0f, 124.0f));
    }

    Mesh& wings = add("Shoulder Wings", 1130, "Shoulders", "shoulderWings_mesh.xmf");
    for (int side = 0; side < 2; ++side)
    {
        // Both wings go into one mesh, but each is rigid on its own upper arm and so lifts with
        // it.
        const int arm = side == 0 ? LUpperArm : RUpperArm;
        const Vec3 shoulder = s[arm].joint;
        wings.Ellipsoid(1130, Frame(AxisAngle(Vec3(0, 1, 0), side == 0 ? 20.0f : -20.0f),
                                    shoulder + Vec3(side == 0 ? -1.5f : 1.5f, 0, 4.0f)),
                        Vec3(8.0f, 7.0f, 2.2f), 10, 3, Rigid(arm));
    }

    for (int i = 0; i < 2; ++i)
    {
        const float grow = i == 0 ? 1.0f : 1.25f;
        Mesh& gauntlets = add(i == 0 ? "Gauntlets Winds" : "Gauntlets Drums", 1140 + i, "Arms",
                              i == 0 ? "gauntletsWinds_mesh.xmf" : "gauntletsDrums_mesh.xmf");
        for (int side = 0; side < 2; ++side)
        {
            const int fore = side == 0 ? LForearm : RForearm;
            const Vec3 elbow = s[fore].joint, wrist = s[side == 0 ? LHand : RHand].joint;
            // The cuff starts 55% of the way down the forearm and flares past the wrist. For James
            // it widens from 4.9 to 6.5, or to about 8.1 with the drummers' factor of 1.25.
            gauntlets.Tube(1140 + i, Lerp(elbow, wrist, 0.55f), wrist + Vec3(0, 0, -1.5f), f.forearmRadius + 0.6f,
                           (f.forearmRadius + 2.2f) * grow, 8, Rigid(fore), {}, false, false);
        }
    }
    return list;
}

Mesh MarkerPawn()
{
    Mesh mesh;
    // The first two rings share height 0, which gives the pawn a flat, closed base.
    const std::vector<Ring> body = {{0.0f, 0.0f, 0.0f},    {0.0f, 26.0f, 26.0f},  {8.0f, 26.0f, 26.0f},
                                    {14.0f, 18.0f, 18.0f}, {90.0f, 11.0f, 11.0f}, {118.0f, 13.0f, 13.0f},
                                    {128.0f, 17.0f, 17.0f}, {134.0f, 11.0f, 11.0f}, {138.0f, 0.0f, 0.0f}};
    mesh.Lathe(0, Frame(), body, 10, Rigid(0));
    // The ball spans z = 136 to 176, so it overlaps the body's tip at 138 and sets the total
    // height.
    mesh.Ellipsoid(0, Frame(Vec3(0, 0, 156)), Vec3(20.0f, 20.0f, 20.0f), 10, 6, Rigid(0));
    // The nose shows which way the marker faces.
    mesh.Box(0, Frame(Vec3(0, -21, 156)), Vec3(4.0f, 6.0f, 4.0f), Rigid(0));
    return mesh;
}
} // namespace modelgen
