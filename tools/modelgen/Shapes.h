#pragma once
// The shapes of the instruments and guard equipment, each drawn in its own
// space through a placement: winds with the mouthpiece at the origin and the
// bore pointing along -y (valves up, +z); flutes along -x; the guard's
// poles, blades and rifles along +z from their butt. Drums are drawn where
// they hang in front of the body at rest.

#include "Mesh.h"

namespace modelgen
{
// Turns local +z onto the direction (a bell's or a drum's axis).
Frame Along(const Vec3& origin, const Vec3& direction);

struct HornSize
{
    float length;      // mouthpiece to bell rim
    float bell;        // bell radius
    float flare;       // length of the bell's flare
    float bore;        // tubing radius
};

void Horn(Mesh& mesh, int thread, const Frame& place, const Skin& skin, const HornSize& size);
void Baritone(Mesh& mesh, int thread, const Frame& place, const Skin& skin);
void Tuba(Mesh& mesh, int thread, const Frame& place, const Skin& skin);
void Trombone(Mesh& mesh, int thread, const Frame& place, const Skin& skin);
void Flute(Mesh& mesh, int thread, const Frame& place, const Skin& skin, float length, float radius);
void Clarinet(Mesh& mesh, int thread, const Frame& place, const Skin& skin, float length, float bell);
// A saxophone hanging from its mouthpiece: neck, body down, bow and bell up.
void Saxophone(Mesh& mesh, int thread, const Frame& place, const Skin& skin, float body, float bell);
void BassClarinet(Mesh& mesh, int thread, const Frame& place, const Skin& skin);
// The sousaphone around the body, in model space at rest.
void Sousaphone(Mesh& mesh, int thread, const Skin& skin);
void CymbalPlate(Mesh& mesh, int thread, const Frame& place, const Skin& skin);

// A drum of the radius and depth, its axis along the placement's +z.
void Drum(Mesh& mesh, int thread, const Frame& place, float radius, float depth, const Skin& skin);
// A stick or a mallet from the palm forward (the hand's thumb side).
void Stick(Mesh& mesh, int thread, const Frame& palm, float length, bool mallet, const Skin& skin);

// Guard equipment: a pole with its cloth (two threads), a sabre, a rifle.
void FlagPole(Mesh& mesh, int pole, const Frame& place, const Skin& skin);
void FlagCloth(Mesh& mesh, int cloth, const Frame& place, const Skin& skin, bool flying);
void Sabre(Mesh& mesh, int thread, const Frame& place, const Skin& skin);
void Rifle(Mesh& mesh, int thread, const Frame& place, const Skin& skin);

// Height of the flag pole and where the cloth's edge along it begins.
constexpr float kPoleLength = 183.0f;
constexpr float kClothDrop = 90.0f;
} // namespace modelgen
