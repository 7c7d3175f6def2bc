#pragma once
// A production shaped like the shows drill writers bring: sections of
// labelled performers ("T1", "C4", ...), forms spread over the whole field,
// and every fourth set a "huddle" where performers stand stacked eight to a
// dot. Used where a benchmark must meet what a user meets: labels drawn on
// every page, stacked dots found and skipped, sets across the field.

#include "LargeProduction.h"
#include "core/Vector.h"
#include "performers/Performer.h"

#include <cmath>
#include <string>

namespace benchsupport
{
// 200 performers over 34 sets (the usual show), 358 over 34 (the biggest
// ensemble measured), and the biggest real show printed: 190 over 38.
constexpr ProductionShape kRealShowShape{200, 34, 33 * 32};
constexpr ProductionShape kRealShow358Shape{358, 34, 33 * 32};
constexpr ProductionShape kRealShow190Shape{190, 38, 1154};

// The label a performer of a real show carries: a section letter and a number within it.
inline std::string RealShowLabel(int number)
{
    static const char* const sections[] = {"T", "C", "M", "B", "S", "F", "P", "G"};
    constexpr int kSections = 8;
    const int section = (number - 1) % kSections;
    return std::string(sections[section]) + std::to_string((number - 1) / kSections + 1);
}

// Where performer `number` of `count` stands at `set`, in field units (ten
// feet; a football field spans -18..18 by -8..8).
inline VECTOR3 RealShowDot(int number, int count, int set)
{
    const int i = number - 1;
    switch (set % 4)
    {
    case 0: // stacked eight to a dot, the dots in a line along the 50
    {
        const int dot = i / 8;
        return VECTOR3(-14.0f + 0.9f * static_cast<float>(dot % 32), -2.0f + 1.5f * static_cast<float>(dot / 32), 0.0f);
    }
    case 1: // a block over the middle of the field, four steps apart
        return VECTOR3(-12.0f + 0.5f * static_cast<float>(i % 48), -6.0f + 0.6f * static_cast<float>(i / 48), 0.0f);
    case 2: // an arc from end line to end line
    {
        const float angle = 3.14159265f * (0.1f + 0.8f * static_cast<float>(i) / static_cast<float>(count));
        const float radius = 10.0f + 0.4f * static_cast<float>(i % 5);
        return VECTOR3(-radius * std::cos(angle), radius * std::sin(angle) - 7.0f, 0.0f);
    }
    default: // lines across the field, shifted a little each set
    {
        const float shift = 0.25f * static_cast<float>(set % 7);
        return VECTOR3(-16.0f + shift + 0.45f * static_cast<float>(i % 70), -7.0f + 2.5f * static_cast<float>(i / 70), 0.0f);
    }
    }
}

// Builds the production into the process-wide lists, as `BuildProduction`
// does, with labels and real dots; `dress` adds what a benchmark needs more.
template <class Dress>
void BuildRealShow(const ProductionShape& shape, Dress dress)
{
    BuildProduction(shape, [&](const boost::shared_ptr<Performer>& performer, int number) {
        performer->SetTag(RealShowLabel(number));
        for (int set = 1; set <= shape.sets; ++set)
            performer->SetPositionFromVector(RealShowDot(number, shape.performers, set), set, 0);
        dress(performer, number);
    });
}
} // namespace benchsupport
