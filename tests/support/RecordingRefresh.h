#pragma once
// A refresh seam that records what the windows are told, one text per call:
// the call's name, with the set (and "playing") of a position change and the
// source of a page's change.

#include "core/ViewRefresh.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport
{
class RecordingRefresh : public ViewRefresh
{
public:
    std::vector<std::string> calls;

    void PositionChanged(int set, bool playing) override
    {
        calls.push_back("PositionChanged " + std::to_string(set) + (playing ? " playing" : ""));
    }
    void StructureChanged() override { calls.push_back("StructureChanged"); }
    void SelectionChanged() override { calls.push_back("SelectionChanged"); }
    void PerformersMoved() override { calls.push_back("PerformersMoved"); }
    void DrawingChanged() override { calls.push_back("DrawingChanged"); }
    void FieldChanged() override { calls.push_back("FieldChanged"); }
    void PageContentChanged(const char* source) override { calls.push_back(std::string("PageContentChanged ") + source); }

    // How many of the calls were of this name.
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};
} // namespace testsupport
