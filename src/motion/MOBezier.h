#pragma once
// The ordinary motion object: the performer walks along a curve path from its
// first node to its last. A straight move is a curve of two nodes joined by a
// line segment. Almost every operation forwards to the curve.

#include "core/Bezier.h"
#include "motion/MotionObject.h"

class MOBezier : public MotionObject
{
public:
    // A straight two-node curve at the origin.
    MOBezier();
    // Holds the given curve, shared with whoever handed it in.
    explicit MOBezier(boost::shared_ptr<Bezier> path);
    // Without a curve, for a reader that reads one at once.
    struct Unread
    {
    };
    explicit MOBezier(Unread);
    MOBezier(const MOBezier&) = delete;
    ~MOBezier() override;

    void Calculate() override;
    void ImportJsonRapid(const rapidjson::Value& value) override;
    void EmitJsonRapid(rapidjson::Value& object,
                       rapidjson::MemoryPoolAllocator<>& allocator) const override;
    void Draw(unsigned int renderMode, bool showHandles) override;
    void AddLines(LineBatch& lines) const override;
    float GetAngleAt(float fraction) const override;
    boost::shared_ptr<MotionObject> Clone() const override;
    float GetLength() const override;
    float GetLengthBetween(float a, float b) const override { return GetLength() * (b - a); }
    boost::shared_ptr<MotionObject> SplitAt(float fraction) override;
    VECTOR3 GetPointAt(float fraction) const override;
    void MoveHandle(int nameCount, std::vector<int>& names, const VECTOR3& point, bool recalculate) override;
    void ClickHandle(int nameCount, unsigned int names[], const VECTOR3& point) override;
    void SaveWithType(srd::archive::OutputArchive& ar) const override;
    void SetColour(const VECTOR4& colour) override;
    void SetFirstPoint(const VECTOR3& point) override;
    void SetLastPoint(const VECTOR3& point) override;
    void Save(srd::archive::OutputArchive& ar) const override;
    void Load(srd::archive::InputArchive& ar) override;
    MotionObject& operator=(const MotionObject& other) override;
    // A deep copy: the curves stay separate objects.
    MOBezier& operator=(const MOBezier& other);

    // The curve pointer itself (the path tools edit the curve through it).
    boost::shared_ptr<Bezier> GetBezier() const { return _path; }
    // An empty pointer is refused and the old curve stays.
    void SetBezier(boost::shared_ptr<Bezier> path);

    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    void prv_LoadLegacy(srd::archive::InputArchive& ar);
    // Layouts that store the curve in place read it into a curve of its own.
    void prv_EnsurePathToRead();
    // A curve read from a file must have two nodes at least; otherwise it is
    // replaced by a straight line between the given points.
    void prv_EnsureUsablePath(const VECTOR3& start, const VECTOR3& end);
    // Places the ends read on the path, a straight one at the origin when
    // the motion has none yet.
    void prv_PlaceEndsOnPath(const JsonEnds& ends);

    boost::shared_ptr<Bezier> _path;
};

STRIDERA_ARCHIVE_CLASS(MOBezier, 1)
STRIDERA_EXPORT_KEY(MOBezier)

namespace boost::serialization
{
// Read through a pointer, the motion reads its curve: none is made first.
template <class Archive>
void load_construct_data(Archive&, MOBezier* motion, const unsigned int)
{
    ::new (motion) MOBezier(MOBezier::Unread());
}
} // namespace boost::serialization
