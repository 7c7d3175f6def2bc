#pragma once
// Which of the objects OpenGL selection reports under the pointer a click
// means. Depth does not decide: a fixed order of name keys does, and among
// hits of the same key the first in the selection buffer wins.

#include <cstddef>
#include <vector>

class PriorityHitList
{
public:
    struct HitRecord
    {
        // The name that decides the hit's priority; -1 when its name stack
        // is too short to hold one.
        int key = -1;
        double minDepth = 0.0;
        double maxDepth = 0.0;
        // Outermost first.
        std::vector<int> names;
    };

    // Reads that many standard hit records (name count, minimum depth,
    // maximum depth, names) from a selection buffer of bufferSize words; a
    // record that would run past the buffer ends the reading. A count of
    // zero or less gives an empty list.
    PriorityHitList(int hitCount, const unsigned int* buffer, std::size_t bufferSize);

    // The name stack of the winning hit; throws std::range_error without hits.
    std::vector<int> GetHighestPriorityIndex() const;
    const std::vector<HitRecord>& GetHits() const { return _hits; }

private:
    std::vector<int> _priority;
    std::vector<HitRecord> _hits;

    static int prv_Key(const std::vector<int>& names);
};
