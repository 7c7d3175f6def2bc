#pragma once
// One performer's record for one subset of a set: the form it stands in, the
// groups it belongs to and where its label sits.

#include "core/Vector.h"

#include <string>
#include <vector>

class PerformerSubsetData
{
public:
    int GetSubset() const { return subset; }
    void SetSubset(int value) { subset = value; }
    // Moves the record by delta subsets (a subset inserted or removed before it).
    void AddToSubset(int delta) { subset += delta; }
    const std::string& GetFormName() const { return formName; }
    void SetFormName(const std::string& name) { formName = name; }
    const std::vector<std::string>& GetGroups() const { return groups; }
    void SetGroups(const std::vector<std::string>& names) { groups = names; }
    const VECTOR2& GetLabelDirection() const { return labelDirection; }
    void SetLabelDirection(const VECTOR2& direction) { labelDirection = direction; }
    float GetLabelLength() const { return labelLength; }
    void SetLabelLength(float length) { labelLength = length; }

private:
    int subset = 0;
    std::string formName;
    std::vector<std::string> groups;
    VECTOR2 labelDirection;
    float labelLength = 0.0f;
};
