#pragma once
// One performer's record for one subset of a set: the form it stands in, the
// groups it belongs to and where its label sits.

#include "core/ArchiveSupport.h"
#include "core/Vector.h"

#include <boost/serialization/string.hpp>
#include <rapidjson/document.h>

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
    void SetLabel(const VECTOR2& direction, float length)
    {
        labelDirection = direction;
        labelLength = length;
    }

    // Adds "formName", "groups", "labelDirection" and "labelLength" (in
    // tenths) to the object; the subset number travels with the motion.
    void EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const;
    void ImportJsonRapid(const rapidjson::Value& object);

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int) const;
    template <class Archive>
    void load(Archive& ar, unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    int subset = 0;
    std::string formName;
    std::vector<std::string> groups;
    VECTOR2 labelDirection;
    float labelLength = 0.0f;
};

STRIDERA_ARCHIVE_CLASS(PerformerSubsetData, 0)
