#pragma once
// A chain of child motion objects used as one path. Each child's percentOfSet
// is the fraction of this path at which the child ends (the last one at 1);
// a fraction of the path is turned into the covering child's own fraction
// (0 at its start, 1 at its end), as the motion control hands every motion
// object. Handed on unchanged, the chain's fraction would play only a part
// of each child, and the performer would jump from one child to the next.

#include "motion/MotionObject.h"

class MOMulti : public MotionObject
{
public:
    // Deepest nesting of chains read from a file.
    static constexpr int kMaxDepth = 16;

    MOMulti();
    MOMulti(const MOMulti&) = delete;
    ~MOMulti() override;

    void Calculate() override;
    void Draw(unsigned int renderMode, bool showHandles) override;
    void AddLines(LineBatch& lines) const override;
    float GetAngleAt(float fraction) const override;
    boost::shared_ptr<MotionObject> Clone() const override;
    float GetLength() const override;
    float GetLengthBetween(float a, float b) const override { return GetLength() * (b - a); }
    boost::shared_ptr<MotionObject> SplitAt(float fraction) override;
    VECTOR3 GetPointAt(float fraction) const override;
    void SaveWithType(srd::archive::OutputArchive& ar) const override;
    void SetColour(const VECTOR4&) override {}
    void SetFirstPoint(const VECTOR3&) override {}
    void SetLastPoint(const VECTOR3&) override {}
    void Save(srd::archive::OutputArchive& ar) const override;
    void Load(srd::archive::InputArchive& ar) override;
    MotionObject& operator=(const MotionObject& other) override;
    MOMulti& operator=(const MOMulti& other);

    // Takes ownership of the child.
    void AddChild(MotionObject* child);
    const std::vector<MotionObject*>& GetPathList() const { return _pathList; }

    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    void prv_Clear();
    static MotionObject* prv_NewCopy(const MotionObject& child);
    // Index of the child covering the fraction, with the child's own fraction; -1 when none.
    int prv_FindChild(float fraction, float& local) const;

    std::vector<MotionObject*> _pathList;
};

STRIDERA_ARCHIVE_CLASS(MOMulti, 0)
STRIDERA_EXPORT_KEY(MOMulti)
