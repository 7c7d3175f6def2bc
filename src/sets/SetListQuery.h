#pragma once
// What a performer's set data may ask about the drill's structure. The set
// list owns the one object and hands it to every set data it creates.

class SetListQuery
{
public:
    // Whether the drill has that subset of that set.
    bool IsValidSubset(int set, int subset) const;
    // The count, from the start of the set, at which the subset begins.
    int GetSubsetStartCount(int set, int subset) const;
};
