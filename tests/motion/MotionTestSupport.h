#pragma once
// Small builders shared by the motion tests: straight moves and holds, and a
// control filled from a table of them.

#include "motion/MOBezier.h"
#include "motion/MotionControl.h"
#include "motion/MotionObject.h"

#include "support/LogCapture.h"

#include "core/Archives.h"
#include <gtest/gtest.h>
#include <wx/log.h>

#include <sstream>
#include <string>

#include <vector>

namespace motiontest
{
using LogCapture = testsupport::LogCapture;

// A motion object archived with its type code, as a motion control writes it.
inline std::string SaveWithType(const MotionObject& motion)
{
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        motion.SaveWithType(archive);
    }
    return out.str();
}

// Reads back what SaveWithType wrote.
inline boost::shared_ptr<MotionObject> LoadWithType(const std::string& text)
{
    std::istringstream in(text);
    srd::archive::InputArchive archive(in);
    return LoadThisMO(archive, 0);
}

struct Move
{
    int subset;
    int counts;
    bool subhold;
    VECTOR3 start;
    VECTOR3 end;
};

inline boost::shared_ptr<MotionObject> MakeMove(const Move& move)
{
    boost::shared_ptr<MotionObject> motion = MotionObject::Create(MotionObject::kTypeBezier);
    motion->SetFirstPoint(move.start);
    motion->SetLastPoint(move.end);
    motion->SetSubset(move.subset);
    motion->SetCounts(move.counts);
    motion->SetSubhold(move.subhold);
    return motion;
}

// Replaces the control's list by the moves and computes the percents for the
// sum of their counts (or the given total).
inline void Fill(MotionControl& control, const std::vector<Move>& moves, int total = -1)
{
    control.GetPathList().clear();
    int sum = 0;
    for (const Move& move : moves)
    {
        control.GetPathList().push_back(MakeMove(move));
        sum += move.counts;
    }
    control.CalculatePercents(total < 0 ? sum : total);
}

struct Shape
{
    int subset;
    int counts;
    bool subhold;
};

inline std::vector<Shape> ShapeOf(const MotionControl& control)
{
    std::vector<Shape> shape;
    for (const auto& motion : control.GetPathList())
        shape.push_back({motion->GetSubset(), motion->GetCounts(), motion->IsSubhold()});
    return shape;
}

inline bool operator==(const Shape& a, const Shape& b)
{
    return a.subset == b.subset && a.counts == b.counts && a.subhold == b.subhold;
}

inline std::ostream& operator<<(std::ostream& out, const Shape& s)
{
    return out << "{subset " << s.subset << ", counts " << s.counts << (s.subhold ? ", hold}" : "}");
}

inline void ExpectNear(const VECTOR3& actual, const VECTOR3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two paths agree at a spread of fractions of the set.
inline void ExpectSamePath(const MotionObject& a, const MotionObject& b, float tolerance = 1e-4f)
{
    for (float f : {0.0f, 0.1f, 0.25f, 0.37f, 0.5f, 0.6f, 0.93f, 1.0f})
    {
        SCOPED_TRACE(f);
        ExpectNear(a.GetPointAt(f), b.GetPointAt(f), tolerance);
    }
}

// The corners of an 8 by 6 rectangle, walked counter-clockwise from the origin.
inline const VECTOR3 A(0, 0, 0), B(8, 0, 0), C(8, 6, 0), D(0, 6, 0);
} // namespace motiontest
