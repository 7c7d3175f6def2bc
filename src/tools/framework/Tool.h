#pragma once
// The base of every tool, in the least form the document classes need: the
// tool may hold the mouse exclusively, and it refreshes its panel from the
// document when asked.

class Tool
{
public:
    virtual ~Tool() = default;

    // While true, positions do not change and other field hits are ignored.
    virtual bool IsMouseExclusive() const { return false; }
    // Rebuilds the tool's panel from the document.
    virtual void UpdateToolDisplay() {}
};
