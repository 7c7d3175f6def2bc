#pragma once
// One part of a drill set: a run of counts, which may be a halt.

class Subset
{
public:
    Subset() = default;
    ~Subset();
    Subset(const Subset&) = delete;
    Subset& operator=(const Subset&) = delete;

    bool IsHalt() const { return isHalt; }
    void SetIsHalt(bool halt) { isHalt = halt; }

    int GetCounts() const { return counts; }
    void SetCounts(int newCounts) { counts = newCounts; }

private:
    bool isHalt = false;
    int counts = 8;
};
