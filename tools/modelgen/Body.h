#pragma once
// The bodies of the two kinds: the lower half (legs and shoes, Sally with a
// short skirt) on the shared lower skeleton, the upper half (torso front
// and back, arms, hands, head) on the kind's upper skeleton, and the
// accessories a uniform puts on. Each region is a submesh on its material
// thread, textured over the whole of its image.

#include "Mesh.h"
#include "Rigs.h"

#include <string>
#include <vector>

namespace modelgen
{
enum class Kind
{
    James,
    Sally,
};

Mesh LowerBody(Kind kind, const Skeleton& lowerSkeleton);
Mesh UpperBody(Kind kind, const Skeleton& upperSkeleton);

struct Accessory
{
    std::string name;     // part name
    int id;               // part id and thread
    std::string slot;     // where it goes: Head, Neck, Body, Shoulders, Arms
    std::string mesh;     // file name
    Mesh shape;
};

std::vector<Accessory> Accessories(Kind kind, const Skeleton& upperSkeleton);

// The low-poly marker: a pawn about 176 cm tall, its nose towards -y, one
// submesh on thread 0 rigid on the single root bone.
Mesh MarkerPawn();
} // namespace modelgen
